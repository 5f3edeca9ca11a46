// The route table over the sample data: the search by the beginning of the name from the fifth
// character, the printed route list, the fare categories, and a route moved to another category
// through the dialog (refused for a category that does not exist), seen by the call desk's next
// route choice.
#include "core/ubusca.h"
#include "core/udmadministrativo.h"
#include "core/udmbusca.h"
#include "core/udmfinanceiro.h"
#include "core/uservicos.h"
#include "dispatch/ufrmatualizavalortrajeto.h"
#include "dispatch/ufrmprincipal.h"
#include "dispatch/ufrmtrajeto.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "platform/reportpreview.h"
#include "support/desk.h"
#include "support/gui.h"
#include "support/printed.h"
#include "support/screens.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

using Gui::inside;

// Reads the column through the grid's model in the display role, so the tests compare the
// formatted text the operator sees, such as "R$ 7,00", and not the dataset's value. Rows come top
// to bottom, so a comparison also fixes their order; a grid without rows gives an empty list.
QStringList column(TDBGrid* grid, int col)
{
    QStringList out;
    QAbstractItemModel* m = grid->model();
    for (int r = 0; r < m->rowCount(); ++r) out << m->data(m->index(r, col)).toString();
    return out;
}

// Opens the category dialog from the route grid, as the operator does: a double-click.
void doubleClickRoutes(TfrmTrajeto* s)
{
    // The click is sent to the viewport, the widget of an item view that receives mouse events
    // over the cells, and the point is in its coordinates: close to the top left, on the first row
    // when there is one. With no rows it falls on empty ground, which emptyGridWritesNothing
    // depends on.
    QTest::mouseDClick(s->DBGrid1->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
}

} // namespace

// Each test method starts from a new ProgramFixture. A screen test first hands inside<> a callback
// and then calls AbreForm; the callback works the screen while it is open, and the checks after
// AbreForm look at what was left in the database and in the messages. A dialog over the screen
// nests a second callback the same way, set before the click or key that opens it.
class TestTrajeto : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;

    // The database belongs to the fixture, so this may be called only between init and cleanup;
    // outside them f is empty.
    Database& db() { return f->db.db(); }
    // Asks the table itself, not the screen's dataset, so a match proves that the change was
    // stored. The first row is taken without a look at the count: the route must exist.
    qint64 categoryOf(int trajeto) {
        return db().query(QStringLiteral("SELECT id_categoria_valor FROM trajeto2009 WHERE id_trajeto = :t"),
                          {{QStringLiteral("t"), trajeto}}).rows[0][0].toLongLong();
    }

private slots:
    // Runs before each test and before each data row of one. The session is reset before the new
    // program is built, and the database requirement comes last because it looks inside the
    // fixture.
    void init() {
        Desk::resetSession();
        // The data rows need a fresh start: both rows of categoryMoved expect route 2 in category
        // 2 at first, although each of them moves it.
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
    }
    void cleanup() {
        // The call desk test keeps its main window on the stack. A failed check leaves that test
        // early, before it clears the pointer, so it is cleared here too and does not go on
        // pointing at a destroyed window.
        frmPrincipal = nullptr;
        // The messages live in the fixture, so they are judged before it is released.
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(QLatin1Char('\n'))));
        f.reset();
    }

    // Typed text (then backspaces) and the routes the grid lists.
    void searchBoundaries_data() {
        // One row is a text typed key by key, a number of backspaces after it and the routes then
        // listed. The rows lie around the limit of five characters, below which the grid is left
        // as it was.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("backspaces");
        QTest::addColumn<QStringList>("routes");
        // The order is not alphabetical and it counts, since whole lists are compared.
        const QStringList centro{QStringLiteral("CENTRO/CENTRO"), QStringLiteral("CENTRO/VILA NOVA"),
                                 QStringLiteral("CENTRO/JARDIM DAS ACACIAS"), QStringLiteral("CENTRO/SAO CRISTOVAO"),
                                 QStringLiteral("CENTRO/ALTO DA BOA VISTA"), QStringLiteral("CENTRO/DISTRITO INDUSTRIAL")};
        QTest::newRow("four characters: no query") << QStringLiteral("CENT") << 0 << QStringList{};
        QTest::newRow("the fifth queries") << QStringLiteral("CENTR") << 0 << centro;
        QTest::newRow("each further one again") << QStringLiteral("CENTRO/V") << 0 << QStringList{QStringLiteral("CENTRO/VILA NOVA")};
        // Five characters, so a query does run; the empty list shows that "ENTRO" is not looked
        // for inside "CENTRO/...".
        QTest::newRow("the beginning, not the middle") << QStringLiteral("ENTRO") << 0 << QStringList{};
        QTest::newRow("any case") << QStringLiteral("centro/vila") << 0 << QStringList{QStringLiteral("CENTRO/VILA NOVA")};
        // The underscore reaches the pattern as typed and stands for any single character, so
        // "_ENTRO/S" finds CENTRO/SAO CRISTOVAO.
        QTest::newRow("a typed wildcard") << QStringLiteral("_ENTRO/S") << 0 << QStringList{QStringLiteral("CENTRO/SAO CRISTOVAO")};
        // "VILA N" loses two characters. At "VILA " (five) the query still runs; at "VILA" (four)
        // it does not, and the row found before stays in the grid.
        QTest::newRow("back to four keeps the last rows") << QStringLiteral("VILA N") << 2 << QStringList{QStringLiteral("VILA NOVA/CENTRO")};
        // Twelve characters less seven leave "RODOV", exactly five. The list grows from the one
        // route that begins with "RODOVIARIA/S" to both that begin with "RODOV", so the last query
        // must have been made with the shortened text.
        QTest::newRow("back to five queries again") << QStringLiteral("RODOVIARIA/S") << 7
                                                    << QStringList{QStringLiteral("RODOVIARIA/CENTRO"), QStringLiteral("RODOVIARIA/SANTA RITA")};
    }
    void searchBoundaries() {
        QFETCH(QString, typed);
        QFETCH(int, backspaces);
        QFETCH(QStringList, routes);
        // The callback has to be in place before AbreForm, because the screen is worked and
        // checked while that call is still running.
        inside<TfrmTrajeto>([&](TfrmTrajeto* s) {
            QCOMPARE(s->windowTitle(), QStringLiteral("Tabela de trajetos"));
            QCOMPARE(s->PageControl1->currentWidget(), s->tbTrajeto);
            QCOMPARE(s->focusWidget(), s->edtTrajeto);
            QTest::keyClicks(s->edtTrajeto, typed);
            // One key at a time, so the screen sees each shorter text in turn, as it does when a
            // person deletes.
            for (int i = 0; i < backspaces; ++i) QTest::keyClick(s->edtTrajeto, Qt::Key_Backspace);
            QCOMPARE(column(s->DBGrid1, 1), routes);
            // The search button must agree with typing in every row. With four characters left it
            // neither fills an empty grid nor clears the rows kept from the last query.
            QTest::mouseClick(s->btnConsulta, Qt::LeftButton);
            QCOMPARE(column(s->DBGrid1, 1), routes);
        });
        AbreForm(frmTrajeto, -1);
    }

    // The grid's columns: the day and night fares and the category of each route.
    void routeColumns() {
        inside<TfrmTrajeto>([&](TfrmTrajeto* s) {
            // This text leaves a single route, so row 0 below is CENTRO/VILA NOVA.
            QTest::keyClicks(s->edtTrajeto, QStringLiteral("CENTRO/VILA"));
            QAbstractItemModel* m = s->DBGrid1->model();
            QStringList headers;
            for (int c = 0; c < m->columnCount(); ++c) headers << m->headerData(c, Qt::Horizontal).toString();
            // The order fixes the column numbers used throughout these tests: 1 the route, 2 and 3
            // the fares, 4 the category. The brackets around the list keep its commas from being
            // read as further arguments of the macro.
            QCOMPARE(headers, (QStringList{QStringLiteral("RecNo"), QStringLiteral("TRAJETO"), QStringLiteral("Dia"),
                                           QStringLiteral("Noite"), QStringLiteral("DESCRICAO")}));
            QCOMPARE(m->data(m->index(0, 2)).toString(), QStringLiteral("R$ 7,00"));
            QCOMPARE(m->data(m->index(0, 3)).toString(), QStringLiteral("R$ 8,50"));
            QCOMPARE(m->data(m->index(0, 4)).toString(), QStringLiteral("CURTA DISTANCIA"));
        });
        AbreForm(frmTrajeto, -1);
    }

    // The toolbar: the category page shows the fare categories by itself; "Atualiza" reads the
    // routes and categories again; "C&ancela" closes the screen.
    void toolbarAndCancel() {
        inside<TfrmTrajeto>([&](TfrmTrajeto* s) {
            // The categories are not open yet when the screen appears, so the rows seen after the
            // next line come from showing the page.
            QVERIFY(!DMBUSCA->CdsCategoriaValorCorrida->Active());
            s->ac_Categoria->trigger();
            QCOMPARE(s->PageControl1->currentWidget(), s->tbCatogoria);
            QCOMPARE(column(s->grdCategoriaDiaria, 1).size(), 5);
            // value() gives an empty text when the row is missing, so a short list fails the
            // comparison instead of stopping the program.
            QCOMPARE(column(s->grdCategoriaDiaria, 2).value(4), QStringLiteral("R$ 18,00"));
            s->ac_Trajeto->trigger();
            QCOMPARE(s->PageControl1->currentWidget(), s->tbTrajeto);
            QTest::keyClicks(s->edtTrajeto, QStringLiteral("CENTRO/VILA"));
            // Written straight to the table, unseen by the screen. The column holds cents: 750 is
            // R$ 7,50, and category 2 is the one of the route just listed.
            db().exec(QStringLiteral("UPDATE categoria_valor SET valorDia = 750 WHERE id_categoria_valor = 2"));
            // One action has to refresh two lists. The route grid gets the fare through the
            // route's category, the category grid from the category itself, and both must go from
            // 7,00 to 7,50 without a change of page.
            s->ac_Atualiza->trigger();
            QCOMPARE(s->PageControl1->currentWidget(), s->tbTrajeto);
            QCOMPARE(column(s->DBGrid1, 2), QStringList{QStringLiteral("R$ 7,50")});
            QCOMPARE(column(s->grdCategoriaDiaria, 2).value(1), QStringLiteral("R$ 7,50"));
            QTest::mouseClick(s->BtnCancela, Qt::LeftButton);
            // Checked inside the callback, right after the click, so the button itself closed the
            // screen.
            QVERIFY(!s->isVisible());
        });
        AbreForm(frmTrajeto, -1);
    }

    // "&imprimir" prints the routes found; with four characters or fewer it does nothing.
    void printedRouteList() {
        QString texto;
        bool previewShown = false;
        inside<TfrmTrajeto>([&](TfrmTrajeto* s) {
            // Four characters, one short of a query. The click must bring neither a preview nor a
            // message; the preview's callback is set only after this part.
            QTest::keyClicks(s->edtTrajeto, QStringLiteral("RODO"));
            QTest::mouseClick(s->btnImprimir, Qt::LeftButton);
            QVERIFY(f->msgs.isEmpty());
            // Typed on in the same box, which now holds "RODOVIARIA/".
            QTest::keyClicks(s->edtTrajeto, QStringLiteral("VIARIA/"));
            // Set before the click, which opens the preview. The page text is copied to a local
            // here because the preview's document is reached through the open dialog, while the
            // comparisons come after the screen has closed.
            Gui::onDialog(QStringLiteral("Report Preview"), [&](QDialog* d) {
                previewShown = true;
                if (auto* p = qobject_cast<TReportPreview*>(d)) texto = simplified(p->document().pageText(0));
            });
            QTest::mouseClick(s->btnImprimir, Qt::LeftButton);
        });
        AbreForm(frmTrajeto, -1);
        // Tells a preview that never came up apart from one with the wrong text.
        QVERIFY(previewShown);
        QVERIFY(f->msgs.isEmpty());
        QVERIFY2(texto.contains(QStringLiteral("Relação de trajetos")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("1 RODOVIARIA/CENTRO CENTRO R$ 5,00 R$ 6,00")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("2 RODOVIARIA/SANTA RITA MEDIA DISTANCIA R$ 9,00 R$ 11,00")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Trajetos listados: 2")), qPrintable(texto));
        // The first line reads "RODOVIARIA/CENTRO CENTRO", with a blank between route and
        // category, so it cannot match this text by accident; only a route outside the search
        // would.
        QVERIFY2(!texto.contains(QStringLiteral("CENTRO/CENTRO")), qPrintable(texto));
    }

    // A project without the route list stops the print with an error naming the report.
    void missingReportNamed() {
        // The folder is removed when this object goes, so it has to outlive the print that reads
        // the project from it.
        QTemporaryDir dir;
        QFile project(dir.filePath(QStringLiteral("Admin.rav")));
        QVERIFY(project.open(QIODevice::WriteOnly));
        // A well-formed project with one report over the same dataset but under another name, so
        // the print fails on the missing name and not on a file it cannot read.
        project.write("report outro\n  dataset RvdsconTrajeto\n  [detail]\n  column \"T\" TRAJETO width=50\nend\n");
        project.close();
        const QString before = DmAdministrativo->rvAdministrativo->ProjectFile;
        // The report component is shared by the program, so the path is put back after the screen
        // closes. A failed check inside the callback returns from the callback alone and still
        // reaches that line.
        DmAdministrativo->rvAdministrativo->ProjectFile = project.fileName();
        inside<TfrmTrajeto>([&](TfrmTrajeto* s) {
            QTest::keyClicks(s->edtTrajeto, QStringLiteral("CENTRO/"));
            QTest::mouseClick(s->btnImprimir, Qt::LeftButton);
            // The error ends the print, not the screen.
            QVERIFY(s->isVisible());
        });
        AbreForm(frmTrajeto, -1);
        DmAdministrativo->rvAdministrativo->ProjectFile = before;
        // Exactly one message: the failure is told once, and it names the report that was looked
        // for.
        QCOMPARE(f->msgs.count(), 1);
        QVERIFY(f->msgs.last().kind == Msg::Kind::Error);
        QVERIFY2(f->msgs.last().text.contains(QStringLiteral("rpttrajeto")), qPrintable(f->msgs.last().text));
    }

    // The dialog: a category chosen in its grid, or an existing one typed, moves the route; the
    // route grid shows the new fares at once.
    void categoryMoved_data() {
        // The two ways to name the new category. Row index 3 is category 4, with a day fare of R$
        // 12,00; in the second case the first row is selected and the typed 5 has to win over it,
        // giving R$ 18,00.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("dia");
        QTest::newRow("chosen in the grid") << 3 << QString() << QStringLiteral("R$ 12,00");
        QTest::newRow("typed") << 0 << QStringLiteral("5") << QStringLiteral("R$ 18,00");
    }
    void categoryMoved() {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, dia);
        inside<TfrmTrajeto>([&](TfrmTrajeto* s) {
            // Leaves route 2 alone in the grid, so the double-click can hit no other.
            QTest::keyClicks(s->edtTrajeto, QStringLiteral("CENTRO/V"));
            // Set while the outer callback runs and before the double-click that opens the dialog,
            // so both windows are open at once and the checks after it see the route screen again.
            inside<TfrmAtualizaValorTrajeto>([&](TfrmAtualizaValorTrajeto* d) {
                QCOMPARE(d->windowTitle(), QStringLiteral("Atualiza valor Trajeto "));
                QCOMPARE(d->edtTrajeto->text(), QStringLiteral("CENTRO/VILA NOVA"));
                QCOMPARE(d->edtIdtrajeto->text(), QStringLiteral("2"));
                QCOMPARE(d->edtIdCategoriaValor->text(), QStringLiteral("2"));
                QCOMPARE(d->DBGrid1->model()->rowCount(), 5);
                d->DBGrid1->selectRow(row);
                if (!typed.isEmpty()) {
                    // Selecting a row fills this box with that row's category; without selecting
                    // the text first, the typed digit would be added to the number already there.
                    d->edtidnovovalor->selectAll();
                    QTest::keyClicks(d->edtidnovovalor, typed);
                }
                QTest::mouseClick(d->btnAtualiza, Qt::LeftButton);
                QVERIFY(!d->isVisible());
            });
            doubleClickRoutes(s);
            // Read straight after the dialog closes, with no new search.
            QCOMPARE(column(s->DBGrid1, 2), QStringList{dia});
            // The category list shows the categories as stored: what was typed is not kept.
            QCOMPARE(column(s->grdCategoriaDiaria, 0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                                    QStringLiteral("4"), QStringLiteral("5")}));
        });
        AbreForm(frmTrajeto, -1);
        QVERIFY(f->msgs.isEmpty());
        // The categories are listed as 1 to 5, so the category of a grid row is its index plus
        // one: row 3 stores 4.
        QCOMPARE(categoryOf(2), typed.isEmpty() ? qint64(row + 1) : typed.toLongLong());
        // Route 7 shares the old category. It must stay there, which shows that the update moved
        // one route and not the whole category.
        QCOMPARE(categoryOf(7), qint64(2));
    }

    // Refused: nothing is written and the dialog stays open.
    void categoryRefused_data() {
        // Three texts and two messages: 99 is a number that no category has, while "x" and an
        // empty box are no number at all and share the other message.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such category") << QStringLiteral("99") << QStringLiteral("Categoria 99 não existe: escolha uma das categorias da lista.");
        QTest::newRow("not a number") << QStringLiteral("x") << QStringLiteral("Categoria: informe o código de uma das categorias da lista.");
        QTest::newRow("empty") << QString() << QStringLiteral("Categoria: informe o código de uma das categorias da lista.");
    }
    void categoryRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        inside<TfrmTrajeto>([&](TfrmTrajeto* s) {
            QTest::keyClicks(s->edtTrajeto, QStringLiteral("CENTRO/V"));
            s->DBGrid1->setFocus();
            inside<TfrmAtualizaValorTrajeto>([&](TfrmAtualizaValorTrajeto* d) {
                d->edtidnovovalor->selectAll();
                // keyClicks with an empty text would send nothing and leave the old number in the
                // box, so the empty case deletes the selected text with a key.
                if (typed.isEmpty()) QTest::keyClick(d->edtidnovovalor, Qt::Key_Delete);
                else QTest::keyClicks(d->edtidnovovalor, typed);
                QTest::mouseClick(d->btnAtualiza, Qt::LeftButton);
                QVERIFY(d->isVisible());
                // The fixture is new for each data row, so the one message counted is this
                // refusal.
                QCOMPARE(f->msgs.count(), 1);
                QVERIFY(f->msgs.last().kind == Msg::Kind::Error);
                QCOMPARE(f->msgs.last().text, message);
                // The dialog stayed open after the refusal, so it has to be closed here for the
                // key press that opened it to return.
                QTest::mouseClick(d->btnCancela, Qt::LeftButton);
                QVERIFY(!d->isVisible());
            });
            // A character typed in the grid opens the dialog.
            QTest::keyClick(s->DBGrid1, Qt::Key_A);
            // The grid still shows the old category, and the check after the screen closes finds
            // the same in the table.
            QCOMPARE(column(s->DBGrid1, 4), QStringList{QStringLiteral("CURTA DISTANCIA")});
            // The category typed and not stored is not left in the category list.
            QCOMPARE(DMBUSCA->CdsCategoriaValorCorrida->ChangeCount(), 0);
            // Back in browse state with an empty change log: the refused text left neither an open
            // edit nor a change that a later apply could write.
            QVERIFY(DMBUSCA->CdsCategoriaValorCorrida->State() == DataSetState::Browse);
            QCOMPARE(column(s->grdCategoriaDiaria, 0).value(0), QStringLiteral("1"));
        });
        AbreForm(frmTrajeto, -1);
        QCOMPARE(categoryOf(2), qint64(2));
    }

    // An empty route grid opens the dialog with no route: the update is refused.
    void emptyGridWritesNothing() {
        inside<TfrmTrajeto>([&](TfrmTrajeto* s) {
            // Long enough to query, but no route begins so: the grid is empty because of the
            // search and not because none was made.
            QTest::keyClicks(s->edtTrajeto, QStringLiteral("NENHUM TRAJETO"));
            QCOMPARE(s->DBGrid1->model()->rowCount(), 0);
            inside<TfrmAtualizaValorTrajeto>([&](TfrmAtualizaValorTrajeto* d) {
                QCOMPARE(d->edtTrajeto->text(), QString());
                QTest::mouseClick(d->btnAtualiza, Qt::LeftButton);
                QVERIFY(d->isVisible());
                QVERIFY(f->msgs.last().text.startsWith(QStringLiteral("Nenhum trajeto escolhido")));
                // After the refusal the dialog is still open; Escape is its other way out.
                Gui::press(d, Qt::Key_Escape);
                QVERIFY(!d->isVisible());
            });
            doubleClickRoutes(s);
        });
        AbreForm(frmTrajeto, -1);
        // Counted in the table: no route has joined category 1, so an update without a route did
        // not fall on some other route.
        QCOMPARE(db().query(QStringLiteral("SELECT COUNT(*) FROM trajeto2009 WHERE id_categoria_valor = 1")).rows[0][0].toLongLong(), 2);
    }

    // The call desk: F11 opens the route table; after a route is moved to another category the
    // next choice of that route offers the new fares.
    void categoryMoveSeenByTheCallDesk() {
        Desk::addOperator(f->db);
        DmFinanceiro->cdsfechacaixa->Close();
        TfrmPrincipal w;
        QVERIFY(Desk::start(w));

        // Shared by both choices so that they go through the same keys. Selecting the old text
        // first makes the second choice replace the route already in the box.
        auto chooseRoute = [&](const QString& route) {
            w.edtTrajeto->setFocus();
            w.edtTrajeto->selectAll();
            Gui::type(&w, route);
            Gui::press(&w, Qt::Key_Return);   // leaving the box takes the route's fares
        };
        Desk::call(w, QStringLiteral("35210101"));
        QVERIFY(w.edtSolicitante->isVisible());
        chooseRoute(QStringLiteral("CENTRO/VILA NOVA"));
        // The boxes show the amount without a currency sign, unlike the route grid. These are the
        // fares of category 2 and will be compared with those of category 4 below.
        QCOMPARE(w.edtValorDia->text(), QStringLiteral("7,00"));
        QCOMPARE(w.edtValornoite->text(), QStringLiteral("8,50"));

        inside<TfrmTrajeto>([&](TfrmTrajeto* s) {
            QTest::keyClicks(s->edtTrajeto, QStringLiteral("CENTRO/VILA"));
            inside<TfrmAtualizaValorTrajeto>([&](TfrmAtualizaValorTrajeto* d) {
                d->DBGrid1->selectRow(3);
                // Selecting a row writes its category into the box that the update reads: row 3
                // gives 4.
                QCOMPARE(d->edtidnovovalor->text(), QStringLiteral("4"));
                QTest::mouseClick(d->btnAtualiza, Qt::LeftButton);
            });
            doubleClickRoutes(s);
            // The route table has to close for the F11 key press below to return.
            Gui::press(s, Qt::Key_Escape);
            QVERIFY(!s->isVisible());
        });
        QTest::keyClick(&w, Qt::Key_F11);
        QCOMPARE(categoryOf(2), qint64(4));
        // The route table took the focus. The keys that follow need the main window active again,
        // so the test waits for it.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        chooseRoute(QStringLiteral("CENTRO/VILA NOVA"));
        // The same route text now gives 12,00 and 15,00, so the desk read the fares again instead
        // of keeping those of the first choice.
        QCOMPARE(w.edtValorDia->text(), QStringLiteral("12,00"));
        QCOMPARE(w.edtValornoite->text(), QStringLiteral("15,00"));
        // The fares changed, but the route behind the order is still number 2.
        QCOMPARE(IdTrajetoPedido, 2);
        // The window is a local and goes when this method ends, so the global pointer is cleared
        // first.
        frmPrincipal = nullptr;
    }
};

// Makes the main function that creates the application and runs the slots. The moc file included
// after it is needed because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestTrajeto)
#include "tst_trajeto.moc"
