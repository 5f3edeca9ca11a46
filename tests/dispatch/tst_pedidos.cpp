// The order follow-up over the sample data: the last 100 orders coloured by the caller's telephone
// category, the edit of an order (value to the cent, rider on duty, typing dropped when not
// stored), the orders of a day and of its shifts at the minutes around each shift change, and the
// printed list of the orders shown.
#include "core/udmbusca.h"
#include "core/udmrelatorio.h"
#include "core/uservicos.h"
#include "dispatch/ufrmatualizapedido.h"
#include "dispatch/ufrmconsultapedido.h"
#include "dispatch/ufrmmovimentocorridas.h"
#include "dispatch/ufrmondechamar.h"
#include "dispatch/ufrmtrajeto.h"
#include "reports/ufrmpedidodata.h"
#include "reports/ufrmpedidodatas.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "platform/reportpreview.h"
#include "support/gui.h"
#include "support/printed.h"
#include "support/screens.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using Msg::Answer;

namespace {

// One text covers three refusals in orderEditRefused: no rider typed, a rider without a radio, and
// a number that belongs to no rider.
const QString kSemRadio = QStringLiteral("Este motoqueiro não tem um rádio locado!");
const QString kAtualizado = QStringLiteral("Pedido do cliente atualizado com sucesso!");

using Gui::inside;

// Every column of one stored order, as text.
QStringList storedOrder(Database& db, qint64 id)
{
    // The tests address these columns by position: 1 is the requester, 9 the value, 10 the rider,
    // 13 the observation and 14 the date. A column added or moved here shifts those indexes and
    // the count of 15 checked in orderEditStored.
    const ResultSet rs = db.query(QStringLiteral(
        "SELECT telefone, solicitante, id_logradouro, numero, complemento, antiga, id_bairro, id_destino, "
        "id_trajeto, valor, id_motoqueiro, id_categoria, id_usuario, obs, datacad FROM pedido WHERE id_pedido = :id"),
        {{QStringLiteral("id"), id}});
    QStringList out;
    // An unknown id gives an empty list, so a caller that indexes into the result needs an id that
    // exists.
    if (rs.rows.isEmpty()) return out;
    for (int c = 0; c < rs.rows[0].size(); ++c) {
        const QVariant v = rs.rows[0][c];
        // The value goes through Money and comes out in cents, so 8,50 reads "850" whatever text
        // form the database value has. The date is put in ISO form for the same reason.
        if (c == 9) out << QString::number(dbvalue::toMoney(v).cents());
        else if (c == 14) out << dbvalue::toDateTime(v).toString(Qt::ISODate);
        else out << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    }
    return out;
}

} // namespace

// Each test hands a lambda to inside for the screen it expects, then opens that screen with
// AbreForm; the lambda drives the widgets while the screen is up, and the stored rows are compared
// after AbreForm returns. The lambda must be registered before the call that opens its screen, and
// screens opened from other screens nest the same way. A failed QCOMPARE or QVERIFY returns from
// the lambda only, so the statements after AbreForm still run.
class TestPedidos : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;

    Database& db() { return f->db.db(); }
    // MAX without GROUP BY gives one row even over an empty table, so the first cell can be read
    // without a check; it would be null there and come out as 0.
    qint64 newestOrder() { return db().query(QStringLiteral("SELECT MAX(id_pedido) FROM pedido")).rows[0][0].toLongLong(); }
    // Telephone, destination, value and rider are fixed; the requester serves as the mark by which
    // the tests find the order again in a grid. The category is a QVariant so that an empty one
    // can store an order with no category. The time must be written as "yyyy-MM-dd HH:mm:ss", or
    // fromString yields an invalid date.
    void addOrder(const QString& when, const QVariant& categoria, const QString& solicitante) {
        db().exec(QStringLiteral("INSERT INTO pedido (telefone, solicitante, id_destino, valor, id_motoqueiro, id_categoria, datacad) "
                                 "VALUES (35210101, :s, 1, 850, '1001', :c, :d)"),
                  {{QStringLiteral("s"), solicitante}, {QStringLiteral("c"), categoria},
                   {QStringLiteral("d"), QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
    }

private slots:
    // Qt calls init before each data row as well as before each plain test, so every row gets its
    // own fixture and an empty start for the messages checked through f.
    void init() {
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
    }
    void cleanup() {
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(QLatin1Char('\n'))));
        // The fixture is ended here, before the next init builds its own. Assignment in init alone
        // would construct the new fixture while the old one was still alive.
        f.reset();
    }

    // The row colour by telephone category, as the last-orders grid and the shift grid draw it.
    void colourByCategory_data() {
        // An invalid QColor stands for "the model gives no background of its own". Category 1
        // differs from that: the model must answer with the window's base colour explicitly,
        // although both look alike on an ordinary grid.
        QTest::addColumn<QVariant>("categoria");
        QTest::addColumn<QColor>("cor");
        QTest::newRow("1: window colour") << QVariant(1) << QApplication::palette().color(QPalette::Active, QPalette::Base);
        QTest::newRow("2: light red") << QVariant(2) << QColor(0xFF, 0x80, 0x80);
        QTest::newRow("3: light yellow") << QVariant(3) << QColor(0xFF, 0xFF, 0x97);
        QTest::newRow("4: light blue") << QVariant(4) << QColor(0x9D, 0xDB, 0xF9);
        QTest::newRow("5: the grid's own") << QVariant(5) << QColor();
        QTest::newRow("0: the grid's own") << QVariant(0) << QColor();
        QTest::newRow("none: the grid's own") << QVariant() << QColor();
    }
    void colourByCategory() {
        QFETCH(QVariant, categoria);
        QFETCH(QColor, cor);
        // The order under test is five minutes older than the second one. It is therefore row 1 in
        // the last-orders grid, which runs newest first, and row 0 in the day grid, which runs
        // oldest first.
        addOrder(QStringLiteral("2027-03-15 10:00:00"), categoria, QStringLiteral("PINTADO"));
        addOrder(QStringLiteral("2027-03-15 10:05:00"), 1, QStringLiteral("MAIS NOVO"));
        // When the model has no value for the background role, the empty QVariant converts to an
        // invalid QColor, which is what the rows for categories 5, 0 and none expect.
        auto background = [](TDBGrid* grid, int row) {
            return grid->model()->data(grid->model()->index(row, 3), Qt::BackgroundRole).value<QColor>();
        };
        inside<TfrmMovimentoCorridas>([&](TfrmMovimentoCorridas* s) {
            QAbstractItemModel* m = s->grdMovimento->model();
            QCOMPARE(m->data(m->index(1, 3)).toString(), QStringLiteral("PINTADO"));
            QCOMPARE(background(s->grdMovimento, 1), cor);
            // Every column of the row takes the colour.
            QCOMPARE(m->data(m->index(1, 10), Qt::BackgroundRole).value<QColor>(), cor);
            // Only categories 2, 3 and 4 reach the drawing check. An invalid colour gives nothing
            // to compare, and the base colour of category 1 could not be told from an unpainted
            // cell.
            if (cor.isValid() && cor != QApplication::palette().color(QPalette::Base)) {
                // On screen: the row is drawn in its colour, and in the selection colour while selected.
                s->grdMovimento->resize(900, 300);
                // Selecting row 0 leaves row 1 unselected, so the first picture shows its category
                // colour. Row 1 is then selected and the same pixel must no longer have that
                // colour.
                s->grdMovimento->selectRow(0);
                const QRect cell = s->grdMovimento->visualRect(m->index(1, 0));
                QImage shot = s->grdMovimento->viewport()->grab().toImage();
                // The pixel lies two in from the cell's left edge, at half its height. The
                // rectangle is computed once and serves both pictures, since selecting a row does
                // not move it.
                QCOMPARE(QColor(shot.pixel(cell.left() + 2, cell.center().y())).rgb(), cor.rgb());
                s->grdMovimento->selectRow(1);
                shot = s->grdMovimento->viewport()->grab().toImage();
                QVERIFY(QColor(shot.pixel(cell.left() + 2, cell.center().y())).rgb() != cor.rgb());
            }
        });
        AbreForm(frmMovimentoCorridas, -1);

        inside<TfrmconsultaPedido>([&](TfrmconsultaPedido* s) {
            s->dtpData->setDate(QDate(2027, 3, 15));
            // Both orders, at 10:00 and 10:05, fall inside the day shift of 07:00 to 18:59, so
            // exactly two rows are expected.
            s->rbDia->setChecked(true);
            QTest::mouseClick(s->btnConsulta, Qt::LeftButton);
            QCOMPARE(s->grdconsulta->model()->rowCount(), 2);
            // The requester is column 4 in this grid, but column 3 in the last-orders grid.
            QCOMPARE(s->grdconsulta->model()->data(s->grdconsulta->model()->index(0, 4)).toString(), QStringLiteral("PINTADO"));
            QCOMPARE(background(s->grdconsulta, 0), cor);
        });
        AbreForm(frmconsultaPedido, -1);
    }

    // The screen opens on the newest 100 orders, newest first; F2 reads them again and goes back
    // to the newest; Esc, "Sair" close it; "Consulta" and "Trajetos" open their screens.
    void lastOrdersScreen() {
        // "Consulta" runs the main window's "T&urno e data", shown to this operator.
        QWidget principal;
        // A plain widget takes the place of the main window. Nothing passes it or its action to
        // the screen under test, so the two object names are the only link; renaming either one
        // breaks "Consulta".
        principal.setObjectName(QStringLiteral("frmPrincipal"));
        auto* turno = new QAction(&principal);
        turno->setObjectName(QStringLiteral("ac_Turnoedata"));
        connect(turno, &QAction::triggered, [] { AbreForm(frmconsultaPedido, -1); });
        principal.show();
        // With 105 orders the limit of 100 applies however many the sample data holds. They all
        // carry the same time, so the first row expected below, the one with the highest id, also
        // fixes how equal times are ordered.
        for (int i = 0; i < 105; ++i)
            addOrder(QStringLiteral("2027-01-01 10:00:00"), 1, QStringLiteral("CLIENTE %1").arg(i));
        const qint64 newest = newestOrder();
        inside<TfrmMovimentoCorridas>([&](TfrmMovimentoCorridas* s) {
            QCOMPARE(s->windowTitle(), QStringLiteral("Movimento"));
            QCOMPARE(s->grdMovimento->model()->rowCount(), 100);
            QCOMPARE(DMBUSCA->cdsMovimentoPedido->FieldByName(QStringLiteral("ID_PEDIDO")).AsInteger(), newest);
            QCOMPARE(s->focusWidget(), s->grdMovimento);
            // This order arrives while the screen is open, and row 5 is selected before F2. The
            // reload must therefore bring in the new order, move back to record 1 and still show
            // 100 rows, the oldest one having dropped out.
            addOrder(QStringLiteral("2027-01-02 10:00:00"), 2, QStringLiteral("CHEGOU AGORA"));
            s->grdMovimento->selectRow(5);
            QTest::keyClick(s->grdMovimento, Qt::Key_F2);
            QCOMPARE(s->grdMovimento->model()->data(s->grdMovimento->model()->index(0, 3)).toString(), QStringLiteral("CHEGOU AGORA"));
            QCOMPARE(DMBUSCA->cdsMovimentoPedido->RecNo(), 1);
            QCOMPARE(s->grdMovimento->model()->rowCount(), 100);

            // The handler for each inner screen is set just before the action that opens it.
            inside<TfrmconsultaPedido>([](TfrmconsultaPedido* c) { QCOMPARE(c->windowTitle(), QStringLiteral("Consulta por Turno e data")); });
            s->ac_Consulta->trigger();
            inside<TfrmTrajeto>([](TfrmTrajeto* t) { QCOMPARE(t->windowTitle(), QStringLiteral("Tabela de trajetos")); });
            s->rajetos1->trigger();
            QVERIFY(s->isVisible());
            // The inner screens took the activation, so the last-orders screen is made active
            // again, and waited for, before a key is sent to it.
            s->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s));
            // Delete closes the screen too. Esc therefore needs a second opening, done below.
            QTest::keyClick(s->grdMovimento, Qt::Key_Delete);
            QVERIFY(!s->isVisible());
        });
        AbreForm(frmMovimentoCorridas, -1);
        inside<TfrmMovimentoCorridas>([](TfrmMovimentoCorridas* s) {
            QTest::keyClick(s->grdMovimento, Qt::Key_Escape);
            QVERIFY(!s->isVisible());
        });
        AbreForm(frmMovimentoCorridas, -1);
    }

    // The follow-up grids show each order's date and time, telephone category and pick-up point
    // whole (a public telephone's order placed today among them), as the desk reads them.
    void followUpGridsShowWholeCells_data() {
        // Each tag picks a branch in the test body; "ondechamar" has no comparison of its own and
        // is what the final else handles.
        QTest::addColumn<QString>("screen");
        QTest::newRow("last orders") << "movimento";
        QTest::newRow("orders of the day") << "turno";
        QTest::newRow("where to call") << "ondechamar";
        QTest::newRow("orders of one day") << "pedidodata";
        QTest::newRow("orders between two dates") << "pedidodatas";
    }
    void followUpGridsShowWholeCells() {
        QFETCH(QString, screen);
        // The time is read once and used both for the order and for the date asked of the screens,
        // so a run that passes midnight still looks for the order on the day it was stored.
        const QDateTime now = QDateTime::currentDateTime();
        addOrder(now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), 4, QStringLiteral("PASSAGEIRO DO ORELHAO"));
        QStringList cut;
        // An empty grid has no cut cells and would pass unnoticed. Each branch therefore also
        // records whether the grid held the rows expected of it, and that is checked first.
        bool shown = false;
        if (screen == u"movimento") {
            inside<TfrmMovimentoCorridas>([&](TfrmMovimentoCorridas* s) {
                shown = s->grdMovimento->model()->rowCount() > 10;
                cut = Gui::cutCells(s->grdMovimento);
            });
            AbreForm(frmMovimentoCorridas, -1);
        } else if (screen == u"turno") {
            inside<TfrmconsultaPedido>([&](TfrmconsultaPedido* s) {
                s->dtpData->setDate(now.date());
                // The whole-day option is used because the order carries the current time, which
                // may belong to either shift. Its count of one also means that the sample has no
                // other order today.
                s->rbData->setChecked(true);
                QTest::mouseClick(s->btnConsulta, Qt::LeftButton);
                shown = s->grdconsulta->model()->rowCount() == 1;
                cut = Gui::cutCells(s->grdconsulta);
            });
            AbreForm(frmconsultaPedido, -1);
        } else if (screen == u"pedidodata") {
            inside<Tfrmpedidodata>([&](Tfrmpedidodata* s) {
                s->dtpDataI->setDate(now.date());
                QTest::mouseClick(s->btnConsulta, Qt::LeftButton);
                shown = s->grdConsulta->model()->rowCount() == 1;
                cut = Gui::cutCells(s->grdConsulta);
            });
            AbreForm(frmpedidodata, -1);
        } else if (screen == u"pedidodatas") {
            inside<Tfrmpedidodatas>([&](Tfrmpedidodatas* s) {
                // The range starts at a fixed date and ends today, to take in the sample's orders
                // together with the new one; more than ten rows must come back.
                s->dtpInicial->setDate(QDate(2026, 12, 1));
                s->dtpFinal->setDate(now.date());
                QTest::mouseClick(s->btnConsulta, Qt::LeftButton);
                shown = s->grdConsulta1->model()->rowCount() > 10;
                cut = Gui::cutCells(s->grdConsulta1);
            });
            AbreForm(frmpedidodatas, -1);
        } else {
            inside<TfrmOndechamar>([&](TfrmOndechamar* s) {
                // The percent sign is SQL's LIKE wildcard, typed here to list without naming a
                // district; ten rows are expected.
                Gui::typeInto(s->edtBairro, QStringLiteral("%"));
                shown = s->DBGrid1->model()->rowCount() == 10;
                cut = Gui::cutCells(s->DBGrid1);
            });
            AbreForm(frmOndechamar, -1);
        }
        QVERIFY(shown);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // "Onde chamar" and "Antigas" run the main window's menu actions of the street screens.
    void popupEntriesRunTheMenuActions() {
        // As in lastOrdersScreen, the menu actions are reachable only by object name. Here they
        // have no handler: the spies count the triggers and no street screen opens.
        QWidget principal;
        principal.setObjectName(QStringLiteral("frmPrincipal"));
        auto* ondechamar = new QAction(&principal);
        ondechamar->setObjectName(QStringLiteral("ac_ondechamar"));
        auto* antigas = new QAction(&principal);
        antigas->setObjectName(QStringLiteral("ac_Consultaruasantigas"));
        principal.show();
        QSignalSpy whereToCall(ondechamar, &QAction::triggered), ant(antigas, &QAction::triggered);
        inside<TfrmMovimentoCorridas>([&](TfrmMovimentoCorridas* s) {
            // The entries are read by position, so this comparison fixes their order in the menu
            // as well as their texts.
            const QStringList entries{s->PopupMenu1->actions()[0]->text(), s->PopupMenu1->actions()[1]->text(),
                                      s->PopupMenu1->actions()[2]->text(), s->PopupMenu1->actions()[3]->text()};
            QCOMPARE(entries, (QStringList{QStringLiteral("Onde chamar"), QStringLiteral("Cadastro do cliente"),
                                           QStringLiteral("Antigas"), QStringLiteral("Trajetos")}));
            s->Antigas1->trigger();
            QCOMPARE(ant.count(), 1);
            // The other action's count is checked after the first entry runs, so two entries wired
            // the wrong way round would fail here.
            QCOMPARE(whereToCall.count(), 0);
            s->Ondechamar1->trigger();
            QCOMPARE(whereToCall.count(), 1);
        });
        AbreForm(frmMovimentoCorridas, -1);
    }

    // Enter on an order opens its edit; "&Atualiza" stores requester, value to the cent,
    // observation and rider, and nothing else; the grid shows it at once, on the newest order.
    void orderEditStored_data() {
        // The columns are the text typed, the stored value as storedOrder returns it, and the text
        // the grid shows. For example, "7,5" is stored as 750 cents and shown as "7,50", and "12"
        // means twelve reais, 1200 cents, not twelve cents.
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("centavos");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("cents with a comma") << QStringLiteral("8,50") << QStringLiteral("850") << QStringLiteral("8,50");
        QTest::newRow("thousands and cents") << QStringLiteral("1.234,56") << QStringLiteral("123456") << QStringLiteral("1.234,56");
        QTest::newRow("whole reais") << QStringLiteral("12") << QStringLiteral("1200") << QStringLiteral("12,00");
        QTest::newRow("one decimal") << QStringLiteral("7,5") << QStringLiteral("750") << QStringLiteral("7,50");
    }
    void orderEditStored() {
        QFETCH(QString, valor);
        QFETCH(QString, centavos);
        QFETCH(QString, mostrado);
        // The second newest order is edited: after the update the grid is back on the newest.
        const qint64 alvo = newestOrder() - 1;
        QStringList esperado = storedOrder(db(), alvo);
        QCOMPARE(esperado.size(), 15);
        // The expected row is the stored one with four positions replaced. Comparing all 15
        // columns afterwards shows that the update touched nothing else, the date and the operator
        // included.
        esperado[1] = QStringLiteral("PEDRO ALVES");
        esperado[9] = centavos;
        esperado[10] = QStringLiteral("1003");
        esperado[13] = QStringLiteral("SUBIR PELA RUA DE TRAS");
        // Here alvo + 1 is the newest order, the neighbour that must come through the update
        // unchanged.
        const QStringList outroAntes = storedOrder(db(), alvo + 1);

        inside<TfrmMovimentoCorridas>([&](TfrmMovimentoCorridas* s) {
            s->grdMovimento->selectRow(1);
            // This handler has to be in place before the Return key below, which opens the edit.
            inside<TfrmAtualizaPedido>([&](TfrmAtualizaPedido* e) {
                QCOMPARE(e->windowTitle(), QStringLiteral("Atualiza pedido "));
                QCOMPARE(e->dbidpedido->text(), QString::number(alvo));
                QCOMPARE(e->focusWidget(), e->cbbMotoqueiro);
                // The rider box opens empty even when the order already has a rider, so one has to
                // be given on each edit. It also holds the focus, which is why the 1003 typed at
                // the dialog lands in it.
                QCOMPARE(e->cbbMotoqueiro->currentText(), QString());
                QCOMPARE(e->cbbMotoqueiro->count(), 6);
                QCOMPARE(e->lstPlantao->count(), 6);
                Gui::type(e, QStringLiteral("1003"));
                // The boxes open with the order's texts; selecting all first makes the typing
                // replace them instead of adding to them.
                e->dbsolicitante->selectAll();
                QTest::keyClicks(e->dbsolicitante, QStringLiteral("PEDRO ALVES"));
                e->dbvalor->selectAll();
                QTest::keyClicks(e->dbvalor, valor);
                e->dbmobs->selectAll();
                QTest::keyClicks(e->dbmobs, QStringLiteral("SUBIR PELA RUA DE TRAS"));
                QTest::mouseClick(e->btnAtualiza, Qt::LeftButton);
                QVERIFY(!e->isVisible());
            });
            QTest::keyClick(s->grdMovimento, Qt::Key_Return);
            QCOMPARE(f->msgs.last().text, kAtualizado);
            QVERIFY(f->msgs.last().kind == Msg::Kind::Typed);
            QCOMPARE(f->msgs.last().caption, QStringLiteral("Information"));
            // Row 1 was edited, yet the current record is the first again. The new texts are then
            // read from row 1, because the update does not change the order's place in the list.
            QCOMPARE(DMBUSCA->cdsMovimentoPedido->RecNo(), 1);
            QAbstractItemModel* m = s->grdMovimento->model();
            QCOMPARE(m->data(m->index(1, 3)).toString(), QStringLiteral("PEDRO ALVES"));
            QCOMPARE(m->data(m->index(1, 6)).toString(), mostrado);
            QCOMPARE(m->data(m->index(1, 1)).toString(), QStringLiteral("1003"));
        });
        AbreForm(frmMovimentoCorridas, -1);
        // The database is compared only after the screens have closed, so this covers what was
        // really written and not just what the grid shows.
        QCOMPARE(storedOrder(db(), alvo), esperado);
        QCOMPARE(storedOrder(db(), alvo + 1), outroAntes);
    }

    // The stored value shows to the cent in pt-BR, and is stored again unchanged when only the
    // observation changes.
    void orderWithCentsKeepsItsValue() {
        const qint64 alvo = newestOrder();
        // The value is set through Money so that the test starts from exactly 850 cents, whatever
        // the sample holds.
        db().exec(QStringLiteral("UPDATE pedido SET valor = :v WHERE id_pedido = :id"),
                  {{QStringLiteral("v"), QVariant::fromValue(Money::fromCents(850))}, {QStringLiteral("id"), alvo}});
        inside<TfrmMovimentoCorridas>([&](TfrmMovimentoCorridas* s) {
            inside<TfrmAtualizaPedido>([&](TfrmAtualizaPedido* e) {
                QCOMPARE(e->dbvalor->text(), QStringLiteral("8,50"));
                // The value box is left alone, but the rider must still be typed: the box opens
                // empty and an empty rider is refused.
                Gui::type(e, QStringLiteral("1001"));
                QTest::keyClicks(e->dbmobs, QStringLiteral(" TOCAR A CAMPAINHA"));
                QTest::mouseClick(e->btnAtualiza, Qt::LeftButton);
            });
            QTest::keyClick(s->grdMovimento, Qt::Key_Return);
        });
        AbreForm(frmMovimentoCorridas, -1);
        QCOMPARE(storedOrder(db(), alvo)[9], QStringLiteral("850"));
        // Only the end of the observation is compared, since any text already stored may stand
        // before it.
        QVERIFY(storedOrder(db(), alvo)[13].endsWith(QStringLiteral(" TOCAR A CAMPAINHA")));
    }

    // Refusals: nothing is written, the dialog stays open with what was typed.
    void orderEditRefused_data() {
        // The last column is a piece of text that the error message must contain. For a bad value
        // or observation it is the name of the field at fault.
        QTest::addColumn<QString>("moto");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("obs");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("no rider") << QString() << QStringLiteral("8,50") << QString() << kSemRadio;
        QTest::newRow("rider without a radio") << QStringLiteral("1004") << QStringLiteral("8,50") << QString() << kSemRadio;
        QTest::newRow("no such rider") << QStringLiteral("9999") << QStringLiteral("8,50") << QString() << kSemRadio;
        QTest::newRow("value not a number") << QStringLiteral("1001") << QStringLiteral("8,5x") << QString() << QStringLiteral("VALOR");
        // A third decimal is refused instead of being rounded to 8,50 or 8,51.
        QTest::newRow("value with three decimals") << QStringLiteral("1001") << QStringLiteral("8,505") << QString() << QStringLiteral("VALOR");
        // In pt-BR the point groups thousands, as in 1.234,56. "8.50" must be refused, not taken
        // as 8,50 or as 850.
        QTest::newRow("point as the decimal separator") << QStringLiteral("1001") << QStringLiteral("8.50") << QString() << QStringLiteral("VALOR");
        QTest::newRow("empty value") << QStringLiteral("1001") << QString() << QString() << QStringLiteral("VALOR");
        QTest::newRow("negative value") << QStringLiteral("1001") << QStringLiteral("-3,00") << QString() << QStringLiteral("VALOR");
        QTest::newRow("observation too long") << QStringLiteral("1001") << QStringLiteral("8,50") << QString(201, u'A') << QStringLiteral("OBS");
    }
    void orderEditRefused() {
        QFETCH(QString, moto);
        QFETCH(QString, valor);
        QFETCH(QString, obs);
        QFETCH(QString, mensagem);
        const qint64 alvo = newestOrder();
        const QStringList antes = storedOrder(db(), alvo);
        inside<TfrmMovimentoCorridas>([&](TfrmMovimentoCorridas* s) {
            inside<TfrmAtualizaPedido>([&](TfrmAtualizaPedido* e) {
                // With no rider in the data row nothing is typed, and the box stays empty as it
                // opened.
                if (!moto.isEmpty()) Gui::type(e, moto);
                e->dbvalor->selectAll();
                // Typing an empty text sends no keys and would leave the old value in place, so
                // the selected text is removed with Delete.
                if (valor.isEmpty()) QTest::keyClick(e->dbvalor, Qt::Key_Delete);
                else QTest::keyClicks(e->dbvalor, valor);
                // The long text is set directly, without simulated keys, so all 201 characters are
                // in the box when the save is tried.
                if (!obs.isEmpty()) e->dbmobs->setPlainText(obs);
                QTest::mouseClick(e->btnAtualiza, Qt::LeftButton);
                QVERIFY(e->isVisible());
                QVERIFY(f->msgs.last().kind == Msg::Kind::Error);
                QVERIFY2(f->msgs.last().text.contains(mensagem), qPrintable(f->msgs.last().text));
                // The refused text must still be in the box as typed, neither reformatted nor put
                // back to the stored value, so that the operator can correct it.
                QCOMPARE(e->dbvalor->text(), valor);
                Gui::press(e, Qt::Key_Escape);
                QVERIFY(!e->isVisible());
            });
            QTest::keyClick(s->grdMovimento, Qt::Key_Return);
            // Exactly one error: closing the dialog with Esc after the refusal must not try to
            // save again and raise a second one.
            QCOMPARE(f->msgs.count(Msg::Kind::Error), 1);
        });
        AbreForm(frmMovimentoCorridas, -1);
        QCOMPARE(storedOrder(db(), alvo), antes);
    }

    // An edit closed without "&Atualiza" leaves the grid and the rows as stored.
    void unsavedEditIsDropped() {
        const qint64 alvo = newestOrder();
        const QStringList antes = storedOrder(db(), alvo);
        inside<TfrmMovimentoCorridas>([&](TfrmMovimentoCorridas* s) {
            QAbstractItemModel* m = s->grdMovimento->model();
            // The grid's own texts are kept for the comparison after the dialog closes, so the
            // test does not depend on the sample's values.
            const QString solicitante = m->data(m->index(0, 3)).toString();
            const QString valor = m->data(m->index(0, 6)).toString();
            inside<TfrmAtualizaPedido>([&](TfrmAtualizaPedido* e) {
                e->dbsolicitante->selectAll();
                QTest::keyClicks(e->dbsolicitante, QStringLiteral("NAO GRAVADO"));
                e->dbvalor->selectAll();
                QTest::keyClicks(e->dbvalor, QStringLiteral("99,99"));
                QTest::keyClicks(e->dbmobs, QStringLiteral("NAO GRAVADA"));
                // The address boxes show the order and take no typing.
                QTest::keyClicks(e->DBEdit2, QStringLiteral("XYZ"));
                QVERIFY(!e->DBEdit2->text().contains(QStringLiteral("XYZ")));
                // The focus goes back to a box that was edited, so Esc is pressed in the middle of
                // an edit with the typing still in the boxes.
                e->dbsolicitante->setFocus();
                QTest::keyClick(e->dbsolicitante, Qt::Key_Escape);
                QVERIFY(!e->isVisible());
            });
            QTest::keyClick(s->grdMovimento, Qt::Key_Return);
            QCOMPARE(m->data(m->index(0, 3)).toString(), solicitante);
            QCOMPARE(m->data(m->index(0, 6)).toString(), valor);
            // The grid could look right while the dataset still held the edit. Browse state and a
            // change count of zero show that no typed text is left waiting to be applied with a
            // later change.
            QVERIFY(DMBUSCA->cdsMovimentoPedido->State() == DataSetState::Browse);
            QCOMPARE(DMBUSCA->cdsMovimentoPedido->ChangeCount(), 0);
        });
        AbreForm(frmMovimentoCorridas, -1);
        QCOMPARE(storedOrder(db(), alvo), antes);
    }

    // The day, its day shift and the night shift ending on its morning, with the orders of the
    // minute before and after each shift change.
    void shiftQueries_data() {
        // The lists give the orders in the sequence the grid must show them, oldest first, each
        // named by its day and time.
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<QStringList>("pedidos");
        // The night shift belongs to the day it ends on: the night of the 15th runs from 19:00 on
        // the 14th to 06:59 on the 15th. The order at 19:00 on the 15th therefore counts for the
        // night of the 16th.
        const QStringList noite{QStringLiteral("14 19:00"), QStringLiteral("15 00:00"), QStringLiteral("15 06:59")};
        QTest::newRow("Noite of the 15th") << QStringLiteral("Noite") << QDate(2027, 3, 15) << noite;
        QTest::newRow("Dia of the 15th") << QStringLiteral("Dia") << QDate(2027, 3, 15)
                                         << QStringList{QStringLiteral("15 07:00"), QStringLiteral("15 18:59")};
        // The calendar day cuts across the shifts: it takes the end of one night, the whole day
        // shift and the start of the next night, six orders in all.
        QTest::newRow("Data of the 15th") << QStringLiteral("Data") << QDate(2027, 3, 15)
                                          << QStringList{QStringLiteral("15 00:00"), QStringLiteral("15 06:59"), QStringLiteral("15 07:00"),
                                                         QStringLiteral("15 18:59"), QStringLiteral("15 19:00"), QStringLiteral("15 23:59")};
        QTest::newRow("Noite of the 16th") << QStringLiteral("Noite") << QDate(2027, 3, 16)
                                           << QStringList{QStringLiteral("15 19:00"), QStringLiteral("15 23:59")};
        QTest::newRow("Dia of the 14th") << QStringLiteral("Dia") << QDate(2027, 3, 14) << QStringList{QStringLiteral("14 18:59")};
        // A day with no orders must still answer, with an empty grid and "0 pedidos".
        QTest::newRow("a day without orders") << QStringLiteral("Data") << QDate(2027, 3, 20) << QStringList{};
    }
    void shiftQueries() {
        QFETCH(QString, opcao);
        QFETCH(QDate, dia);
        QFETCH(QStringList, pedidos);
        // Nine orders go in for every data row. The one at 07:00 on the 16th is in none of the
        // lists; it is there to show that the night of the 16th stops before it.
        for (const char* when : {"2027-03-14 18:59:00", "2027-03-14 19:00:00", "2027-03-15 00:00:00", "2027-03-15 06:59:00",
                                 "2027-03-15 07:00:00", "2027-03-15 18:59:00", "2027-03-15 19:00:00", "2027-03-15 23:59:00",
                                 "2027-03-16 07:00:00"}) {
            const QDateTime t = QDateTime::fromString(QLatin1String(when), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // The requester is the order's own time, so 2027-03-15 06:59 is stored as "15 06:59"
            // and the grid's requester column can be compared directly with the expected list.
            addOrder(QLatin1String(when), 2, t.toString(QStringLiteral("dd HH:mm")));
        }
        inside<TfrmconsultaPedido>([&](TfrmconsultaPedido* s) {
            QCOMPARE(s->dtpData->date(), QDate::currentDate());
            QCOMPARE(s->lblTotal->text(), QString());
            QVERIFY(!s->rbDia->isChecked() && !s->rbNoite->isChecked() && !s->rbData->isChecked());
            // No option chosen: nothing is queried.
            const int antes = s->grdconsulta->model()->rowCount();
            // The total must stay blank here. That sets this case apart from a query that finds
            // nothing, which writes "0 pedidos".
            QTest::mouseClick(s->btnConsulta, Qt::LeftButton);
            QCOMPARE(s->lblTotal->text(), QString());
            QCOMPARE(s->grdconsulta->model()->rowCount(), antes);

            s->dtpData->setDate(dia);
            QRadioButton* rb = opcao == u"Dia" ? s->rbDia : opcao == u"Noite" ? s->rbNoite : s->rbData;
            // The button's label is checked against the data row, so a wrong pairing of button and
            // option fails here and not as a puzzling list of orders.
            QCOMPARE(rb->text(), opcao);
            QTest::mouseClick(rb, Qt::LeftButton);
            QTest::mouseClick(s->btnConsulta, Qt::LeftButton);
            QCOMPARE(s->lblTotal->text(), QString::number(pedidos.size()) + QStringLiteral(" pedidos"));
            QAbstractItemModel* m = s->grdconsulta->model();
            QStringList vistos;
            for (int r = 0; r < m->rowCount(); ++r) vistos << m->data(m->index(r, 4)).toString();
            QCOMPARE(vistos, pedidos);
        });
        AbreForm(frmconsultaPedido, -1);
    }

    // "&Imprimir" prints the orders the screen shows, with their count.
    void shiftListPrinted() {
        addOrder(QStringLiteral("2027-03-15 07:00:00"), 1, QStringLiteral("PRIMEIRO DO DIA"));
        addOrder(QStringLiteral("2027-03-15 18:59:00"), 3, QStringLiteral("ULTIMO DO DIA"));
        // One minute past the last order of the day shift, this one belongs to the night. It is
        // stored so that its absence from the printed page proves the list was limited to what the
        // screen shows.
        addOrder(QStringLiteral("2027-03-15 19:00:00"), 3, QStringLiteral("PRIMEIRO DA NOITE"));
        QString texto;
        inside<TfrmconsultaPedido>([&](TfrmconsultaPedido* s) {
            s->dtpData->setDate(QDate(2027, 3, 15));
            s->rbDia->setChecked(true);
            QTest::mouseClick(s->btnConsulta, Qt::LeftButton);
            // The preview's handler is set before the button is pressed, and the text of the first
            // page is copied out while the preview still exists. If the dialog were of another
            // type the text would stay empty and the checks below would fail.
            Gui::onDialog(QStringLiteral("Report Preview"), [&](QDialog* d) {
                if (auto* p = qobject_cast<TReportPreview*>(d)) texto = simplified(p->document().pageText(0));
            });
            QTest::mouseClick(s->btnImprimir, Qt::LeftButton);
        });
        AbreForm(frmconsultaPedido, -1);
        // Each check passes the whole page text as its message, so a failure shows what was
        // printed.
        QVERIFY2(texto.contains(QStringLiteral("Consulta por Turno e data")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("15/03/2027 07:00")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("PRIMEIRO DO DIA")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("ULTIMO DO DIA")), qPrintable(texto));
        QVERIFY2(!texto.contains(QStringLiteral("PRIMEIRO DA NOITE")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("2 pedidos")), qPrintable(texto));
    }
};

// Supplies a main that creates the application object the widgets and the palette need. The moc
// output is included after it because the Q_OBJECT class is declared in a source file, not in a
// header.
QTEST_MAIN(TestPedidos)
#include "tst_pedidos.moc"
