// The rider lists over the sample data and small fixtures: the statement of a rider (entries on
// both sides of the period's limits, their count and total, both printed forms with their text,
// an inverted period, the rides), the riders of a shift and those not working at each item of the
// shift boxes, the riders without a photo, the radio partners (query by partner, the update and its
// refusals, what the rental screen then says) and the rental histories of a radio, of a rider over
// a period and between two dates.
#include "core/caixaaberto.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/udmmotoqueiro.h"
#include "core/udmrelatorio.h"
#include "core/ufrmlogin.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "platform/reportpreview.h"
#include "riders/ufrmextratomotoqueiro.h"
#include "riders/ufrmlocacaoanterior.h"
#include "riders/ufrmlocacoesradio.h"
#include "riders/ufrmmotoqueiroausente.h"
#include "riders/ufrmmotosemfoto.h"
#include "riders/ufrmmovimentacaomotoqueiro.h"
#include "riders/ufrmparceirosradio.h"
#include "riders/ufrmradiolocar.h"
#include "riders/ufrmrelturnomotoqueiro.h"
#include "support/desk.h"
#include "support/faults.h"
#include "support/gui.h"
#include "support/printed.h"
#include "support/screens.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

using Msg::Kind;

namespace {
// Shown with "Turno do dia: " or "Turno da noite: " in front, so a test has to add the prefix to
// tell which of the two numbers was refused.
const QString kNaoLocalizado = QStringLiteral("Motoqueiro não localizado,verifique o numero da matricula !");
// The order by id_parceria fixes each partnership's position. updatedPartnerSeenInTheRental reads
// row 2 as radio 103, and the refusal tests compare the whole result as text, so another order
// would break both.
const QString kParcerias = QStringLiteral("SELECT radio, ParceiroDia, Parceironoite FROM tb_Radio_Parceiro ORDER BY id_parceria");
// Seconds are a parameter because the fixtures place rows on the very edge of a period, such as
// 23:59:59 on its last day and 00:00:00 on the day after.
QDateTime at(int y, int m, int d, int h, int mi, int s) { return QDateTime(QDate(y, m, d), QTime(h, mi, s)); }
} // namespace

// Each test puts its rows straight into the tables, drives a screen by mouse and keys, then reads
// the grids, labels, messages and printed files. The screens read through shared data modules
// (DMMotoqueiro, DmRelatorio), so some checks look at a module's dataset rather than at the
// screen.
class TestListasMotoqueiro : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;
    // Collects what the program prints. Tests of lists that print nothing check that it stays
    // empty, and statementPrinted expects exactly one file in it.
    std::unique_ptr<PrintedFolder> pdfs;
    // Id of the user logged in by init. The fixture rows carry it as their id_usuario, so
    // radioRentals can expect the name ANA in the grid.
    int ana = 0;

    Database& db() { return f->db.db(); }

    template <class T> std::unique_ptr<T> openScreen() { return Gui::openScreen<T>(); }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Clicks near the left edge instead of at the centre: a radio button reacts on its indicator
    // and label, and the centre of a wide button can lie outside that area.
    void choose(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    // The tests count on a second call replacing the first text: radioRentals types 107 and then
    // 1a into the same box, and an empty text leaves the box empty.
    void typeText(QWidget* box, const QString& text) { Gui::retype(box, text); }
    // Reads through the view's model, so the result is the text as displayed ("-R$ 7,50") and not
    // the stored cents. There is one entry per row, which means that comparing with a list also
    // checks the number of rows and their order. A grid without rows gives an empty list.
    QStringList gridColumn(QAbstractItemView* grid, int column) {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r) out << grid->model()->index(r, column).data().toString();
        return out;
    }
    // Writes the entry directly so that its date can be chosen. The amount is given in cents
    // without a sign, and credito alone decides the direction: 750 with false is displayed as -R$
    // 7,50.
    void movement(int moto, bool credito, qint64 centavos, const QDateTime& quando) {
        db().exec(QStringLiteral("INSERT INTO tb_movimento_motoqueiro (nr_matricula, fl_credito, vl_movimento, id_tipo_movimento, "
                                 "id_usuario, dt_movimento) VALUES (:m, :c, :v, 7, :u, :d)"),
                  {{"m", moto}, {"c", credito ? 1 : 0}, {"v", qlonglong(centavos)}, {"u", ana}, {"d", quando}});
    }
    // Stores a rental that is already finished, returned one hour after the pick-up, so radio 107
    // is not left rented. The two payments are separate columns that the rider's history adds up.
    // A pick-up on 30 April at 23:59:59 is returned on 1 May, which also shows that the period
    // goes by the pick-up.
    void rental(const QDateTime& retirada, qint64 pgRetirada, qint64 pgDevolucao) {
        db().exec(QStringLiteral("INSERT INTO tb_locacao_radio (cd_radio, nr_matricula, dt_locacao, id_categoria_locacao, valor_locacao, "
                                 "pg_retirada, id_usuario_retirada, id_status_radio, dt_devolucao, pg_devolucao, id_usuario_devolucao) "
                                 "VALUES (107, 1009, :r, 1, 1500, :pr, :u, 5, :d, :pd, :u)"),
                  {{"r", retirada}, {"pr", qlonglong(pgRetirada)}, {"u", ana}, {"d", retirada.addSecs(3600)}, {"pd", qlonglong(pgDevolucao)}});
    }
    // Rentals of radio 107 by rider 1009 around April 2025: one just before, two at its limits, one
    // just after.
    void rentalsOfApril() {
        rental(at(2025, 3, 31, 23, 59, 59), 100, 200);
        rental(at(2025, 4, 1, 0, 0, 0), 300, 0);
        rental(at(2025, 4, 30, 23, 59, 59), 150, 50);
        rental(at(2025, 5, 1, 0, 0, 0), 500, 500);
    }
    // The statement's fixture: rider 1004's entries around March 2025.
    void postingsOfMarch() {
        // March itself holds credits of 20,00 and 1,25 and a debit of 7,50, which makes 13,75. The
        // first and last rows lie one second outside the month with 100,00 and 50,00, amounts
        // large enough to show in any total they slipped into.
        movement(1004, true, 10000, at(2025, 2, 28, 23, 59, 59));
        movement(1004, true, 2000, at(2025, 3, 1, 0, 0, 0));
        movement(1004, false, 750, at(2025, 3, 15, 12, 0, 0));
        movement(1004, true, 125, at(2025, 3, 31, 23, 59, 59));
        movement(1004, false, 5000, at(2025, 4, 1, 0, 0, 0));
    }
    // Leaves the screen ready but asks for nothing yet: neither option is chosen and no button is
    // pressed. The caller does both, since the choice between entries and rides is part of what is
    // tested.
    std::unique_ptr<TfrmextratoMotoqueiro> statement(const QDate& de, const QDate& ate) {
        auto w = openScreen<TfrmextratoMotoqueiro>();
        w->dtpInicio->setDate(de);
        w->dtpFim->setDate(ate);
        typeText(w->cbbMotoqueiro, QStringLiteral("1004"));
        return w;
    }

private slots:
    // QtTest runs this before each test function and again before each data row, so a row works
    // with its own fixture and login and does not see what an earlier row inserted.
    void init() {
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
        ana = Desk::logInWithOpenRegister(f->db);
        pdfs = std::make_unique<PrintedFolder>();
    }
    // The messages belong to the fixture, so they are checked before it is released. This catches
    // message trouble in tests that do not look at the messages themselves.
    void cleanup() {
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        f.reset();
        pdfs.reset();
    }

    // ------------------------------------------------------------------ statement

    void statementOfThePeriod() {
        postingsOfMarch();
        auto w = statement(QDate(2025, 3, 1), QDate(2025, 3, 31));
        // Both grids start hidden, so the visibility checks further down show an effect of the
        // query and not the initial state.
        QVERIFY(w->Grddiaria->isHidden() && w->grdcorridas->isHidden());
        choose(w->rbDiaria);
        click(w->btnConsulta);
        QVERIFY(f->msgs.isEmpty());
        QVERIFY(!w->Grddiaria->isHidden());
        // The rows of 28 February and 1 April are missing while those at the first and last second
        // of March are present: both limits belong to the period. The debit gets its minus sign
        // from fl_credito.
        QCOMPARE(gridColumn(w->Grddiaria, 2), (QStringList{"R$ 20,00", "-R$ 7,50", "R$ 1,25"}));
        QCOMPARE(gridColumn(w->Grddiaria, 3), (QStringList{"1004", "1004", "1004"}));
        QCOMPARE(w->dbtxtpagamento->text(), QStringLiteral("3"));
        // 20,00 - 7,50 + 1,25 = 13,75. The total is written without a blank after R$, unlike the
        // amounts in the grid, so the two formats cannot share one expected text.
        QCOMPARE(w->dbtxtLancamento->text(), QStringLiteral("R$13,75"));

        // Switching to the rides hides the entries.
        choose(w->rbCorridas);
        // The query is pressed again with the same rider and dates. For the rides the test checks
        // which grid is visible, not what it contains.
        click(w->btnConsulta);
        QVERIFY(w->Grddiaria->isHidden());
        QVERIFY(!w->grdcorridas->isHidden());
        QVERIFY(f->msgs.isEmpty());
    }

    // porDia selects the button, lancamentos is the number of entries the dataset must hold
    // afterwards, and textos are pieces that must all occur in the printed text, in whatever order
    // the page has them.
    void statementPrinted_data() {
        QTest::addColumn<bool>("porDia");
        QTest::addColumn<QDate>("de");
        QTest::addColumn<QDate>("ate");
        QTest::addColumn<int>("lancamentos");
        QTest::addColumn<QStringList>("textos");
        const QDate marco(2025, 3, 1), fimDeMarco(2025, 3, 31);
        QTest::newRow("por dia") << true << marco << fimDeMarco << 3
            << QStringList{"Extrato de diárias", "01/03/2025 a 31/03/2025", "1004 - DOUGLAS HENRIQUE COSTA",
                           "Dia 15/03/2025", "-R$ 7,50", "Total do período: R$ 13,75", "Lançamentos: 3"};
        // The running balance starts from the entries before the period (100,00 on the last second
        // of February; the first second of March is in the period) and ends on the balance after it.
        QTest::newRow("extrato") << false << marco << fimDeMarco << 3
            << QStringList{"Extrato do motoqueiro", "01/03/2025 a 31/03/2025", "1004 - DOUGLAS HENRIQUE COSTA",
                           "Saldo anterior: R$ 100,00", "R$ 120,00", "Créditos: R$ 21,25", "Débitos: R$ 7,50",
                           "Saldo do período: R$ 13,75", "Saldo após o período: R$ 113,75"};
        // A period without entries still says whose statement it is, of when, and the balance.
        QTest::newRow("por dia, sem lançamentos") << true << QDate(2025, 3, 10) << QDate(2025, 3, 14) << 0
            << QStringList{"Extrato de diárias", "10/03/2025 a 14/03/2025", "1004 - DOUGLAS HENRIQUE COSTA", "Lançamentos: 0",
                           "Total do período: R$ 0,00"};
        // The balance before 10 March is 100,00 from February plus 20,00 from the 1st, so 120,00.
        // The debit of the 15th comes after the period, and the closing balance therefore equals
        // the opening one.
        QTest::newRow("extrato, sem lançamentos") << false << QDate(2025, 3, 10) << QDate(2025, 3, 14) << 0
            << QStringList{"Extrato do motoqueiro", "10/03/2025 a 14/03/2025", "1004 - DOUGLAS HENRIQUE COSTA",
                           "Saldo anterior: R$ 120,00", "Saldo após o período: R$ 120,00"};
    }
    void statementPrinted() {
        QFETCH(bool, porDia);
        QFETCH(QDate, de);
        QFETCH(QDate, ate);
        QFETCH(int, lancamentos);
        QFETCH(QStringList, textos);
        postingsOfMarch();
        auto w = statement(de, ate);
        // The full statement is printed without choosing an option first, so btnimprimiextrato has
        // to work while neither radio button is set.
        if (porDia) choose(w->rbDiaria);
        QString titulo;
        // Has to be registered before the click, because the modal dialog keeps the click from
        // returning until someone answers it. The title is copied out here, as the dialog is
        // finished by the time the test can compare it.
        Gui::whenModal([&](QDialog* d) {
            titulo = d->windowTitle();
            if (auto* o = qobject_cast<TReportOutputOptions*>(d)) o->setChoice(TReportOutputOptions::Printer);
            d->accept();
        });
        click(porDia ? w->btnImprimir : w->btnimprimiextrato);
        QCOMPARE(titulo, QStringLiteral("Output Options"));
        const QStringList files = pdfs->files();
        QCOMPARE(files.size(), 1);
        const QString texto = pdfText(files[0]);
        // On a failure the missing piece is reported together with the whole printed text, which
        // is usually enough to see what the page said instead.
        for (const QString& t : textos) QVERIFY2(texto.contains(t), qPrintable(t + u'\n' + texto));
        // The entries outside the period are not printed.
        QVERIFY2(!texto.contains(QStringLiteral("28/02/2025")) && !texto.contains(QStringLiteral("01/04/2025"))
                     && !texto.contains(QStringLiteral("50,00")),
                 qPrintable(texto));
        // The grid shows the same entries afterwards.
        QCOMPARE(DMMotoqueiro->cdsExtratoDiariaMotoqueiro->RecordCount(), lancamentos);
        QVERIFY(f->msgs.isEmpty());
    }

    // The first day after the last goes as chosen: no entry is found, and nothing is refused.
    void reversedPeriodFindsNothing() {
        postingsOfMarch();
        auto w = statement(QDate(2025, 3, 31), QDate(2025, 3, 1));
        choose(w->rbDiaria);
        click(w->btnConsulta);
        QVERIFY(f->msgs.isEmpty());
        // The limits reach the query as text, the first day from midnight and the last to
        // 23:59:59, in the order they were chosen. If the screen swapped them, the entries of 1
        // and 31 March would be found.
        QCOMPARE(DMMotoqueiro->cdsExtratoDiariaMotoqueiro->Params(1).AsString(), QStringLiteral("2025/03/31 00:00:00"));
        QCOMPARE(DMMotoqueiro->cdsExtratoDiariaMotoqueiro->Params(2).AsString(), QStringLiteral("2025/03/01 23:59:59"));
        QCOMPARE(w->Grddiaria->model()->rowCount(), 0);
        QCOMPARE(w->dbtxtpagamento->text(), QStringLiteral("0"));
    }

    // The three cases differ in how they end: a missing option is reported even with a good rider,
    // a missing rider is passed over in silence, and a rider that is no number is reported by the
    // name of its field.
    void statementRefused_data() {
        QTest::addColumn<QString>("moto");
        QTest::addColumn<bool>("opcao");
        QTest::addColumn<QString>("mensagem");   // empty: nothing happens
        QTest::newRow("sem opção") << "1004" << false << "Informe um valor valido";
        QTest::newRow("sem motoqueiro") << "" << true << "";
        QTest::newRow("não é número") << "10a4" << true << "Motoqueiro";
    }
    void statementRefused() {
        QFETCH(QString, moto);
        QFETCH(bool, opcao);
        QFETCH(QString, mensagem);
        auto w = openScreen<TfrmextratoMotoqueiro>();
        // An empty number is not typed at all, so that case leaves the rider box exactly as the
        // screen opened it.
        if (!moto.isEmpty()) typeText(w->cbbMotoqueiro, moto);
        if (opcao) choose(w->rbDiaria);
        click(w->btnConsulta);
        if (mensagem.isEmpty()) {
            QVERIFY(f->msgs.isEmpty());
            return;
        }
        QCOMPARE(f->msgs.count(), 1);
        QVERIFY2(f->msgs.last().text.contains(mensagem), qPrintable(f->msgs.last().text));
        // With the option chosen and a bad number, no open dataset may be left behind: the text
        // must not get as far as a result.
        if (opcao) QVERIFY(!DMMotoqueiro->cdsExtratoDiariaMotoqueiro->Active());
    }

    // ------------------------------------------------------------------ shift lists

    void ridersOfTheShift_data() {
        // texto is the parameter the query must receive, exactly as the box holds it. The items
        // "NOITE " and "FREE LANCER " end in a blank and still find their riders, and "noite"
        // typed in small letters finds the same four as the item.
        QTest::addColumn<int>("item");        // -1: typed
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("motoqueiros");
        QTest::newRow("DIA") << 0 << "DIA" << QStringList{"1004", "1007", "1010", "1011"};
        QTest::newRow("NOITE com o branco") << 1 << "NOITE " << QStringList{"1001", "1002", "1003", "1006"};
        QTest::newRow("FREE LANCER") << 2 << "FREE LANCER " << QStringList{"1008", "1009"};
        QTest::newRow("12 POR 36") << 3 << "12 POR 36" << QStringList{};
        QTest::newRow("24 HORAS, o último") << 4 << "24 HORAS" << QStringList{"1005"};
        QTest::newRow("digitado") << -1 << "noite" << QStringList{"1001", "1002", "1003", "1006"};
        QTest::newRow("nada") << -2 << "" << QStringList{};
    }
    void ridersOfTheShift() {
        QFETCH(int, item);
        QFETCH(QString, texto);
        QFETCH(QStringList, motoqueiros);
        auto w = openScreen<TfrmRelTurnoMotoqueiro>();
        QCOMPARE(w->cbbTurno->count(), 5);
        // Item -2 matches neither branch, so the box stays as it opened and the query runs with an
        // empty shift.
        if (item >= 0) w->cbbTurno->setCurrentIndex(item);
        else if (item == -1) typeText(w->cbbTurno, texto);
        click(w->btnConsulta);
        QCOMPARE(DmRelatorio->cdsRelMotoTurno->Params(0).AsString(), texto);
        QCOMPARE(gridColumn(w->grdConsulta, 0), motoqueiros);
        QCOMPARE(w->lblTotal->text(), QString::number(motoqueiros.size()));
        // "&Imprimir" reads the list again and prints nothing.
        db().exec("UPDATE tb_motoqueiro SET dt_saida = CURRENT_TIMESTAMP WHERE nr_matricula IN (1004, 1001, 1009, 1005)");
        click(w->btnImprimir);
        // The update gives a leaving date to one rider of each list that has any, so a list read
        // again is one shorter: 4 becomes 3, 2 becomes 1, and 1 becomes 0. The lists that were
        // empty stay at 0.
        QCOMPARE(w->lblTotal->text(), QString::number(motoqueiros.isEmpty() ? 0 : motoqueiros.size() - 1));
        QVERIFY(pdfs->files().isEmpty());
        QVERIFY(f->msgs.isEmpty());
    }

    // This box passes a number, the item's index plus one, and 0 when no item is selected, whether
    // nothing was chosen or the text names none. Its items also differ from those of the other
    // shift screen: index 3 is 24 HORAS here and 12 POR 36 there.
    void ridersNotWorking_data() {
        QTest::addColumn<int>("item");   // -1: nothing chosen, -2: typed text that names no item
        QTest::addColumn<int>("turno");
        QTest::addColumn<QStringList>("motoqueiros");
        QTest::newRow("DIA, o primeiro") << 0 << 1 << QStringList{"1004", "1007", "1010", "1011"};
        QTest::newRow("NOITE") << 1 << 2 << QStringList{"1001"};
        QTest::newRow("FREE LANCER") << 2 << 3 << QStringList{"1009"};
        QTest::newRow("24 HORAS") << 3 << 4 << QStringList{};
        QTest::newRow("o item vazio, o último") << 4 << 5 << QStringList{};
        QTest::newRow("nada escolhido") << -1 << 0 << QStringList{};
        QTest::newRow("digitado fora da lista") << -2 << 0 << QStringList{};
    }
    void ridersNotWorking() {
        QFETCH(int, item);
        QFETCH(int, turno);
        QFETCH(QStringList, motoqueiros);
        // 1001 gives his radio back: he is of the night shift and not working now.
        db().exec("UPDATE tb_locacao_radio SET dt_devolucao = CURRENT_TIMESTAMP, id_status_radio = 5 WHERE nr_matricula = 1001");
        auto w = openScreen<TfrmMotoqueiroAusente>();
        QCOMPARE(w->cbbTurno->count(), 5);
        if (item >= 0) w->cbbTurno->setCurrentIndex(item);
        else if (item == -2) typeText(w->cbbTurno, QStringLiteral("TARDE"));
        click(w->btnConsulta);
        QCOMPARE(DmRelatorio->cdsMotoqueiroAusente->Params(0).AsInteger(), turno);
        // For the night shift the row expects 1001 alone: returning the radio is what puts him in
        // the list, while the other night riders stay out of it.
        QCOMPARE(gridColumn(w->grdConsulta, 0), motoqueiros);
        QCOMPARE(w->lbltotal->text(), QString::number(motoqueiros.size()));
        click(w->btnImprimir);
        QVERIFY(pdfs->files().isEmpty());
        QVERIFY(f->msgs.isEmpty());
        // The dataset belongs to the shared module and outlives the screen, so closing the screen
        // has to close it too. The grid is read before this, while the rows are still there.
        w->close();
        QVERIFY(!DmRelatorio->cdsMotoqueiroAusente->Active());
    }

    // An empty photo path is no photo, as a missing one is.
    void ridersWithoutPhoto() {
        db().exec("UPDATE tb_motoqueiro SET fotopath = '' WHERE nr_matricula = 1004");
        auto w = openScreen<TfrmMotosemfoto>();
        QCOMPARE(gridColumn(w->DBGrid1, 0), (QStringList{"1004", "1010", "1011"}));
        // Read once: a rider's photo removed later shows at the next reading.
        db().exec("UPDATE tb_motoqueiro SET fotopath = NULL WHERE nr_matricula = 1001");
        w.reset();
        w = openScreen<TfrmMotosemfoto>();
        QCOMPARE(w->DBGrid1->model()->rowCount(), 3);
    }

    // ------------------------------------------------------------------ radio partners

    void lookUpByPartner() {
        auto w = openScreen<TfrmParceirosRadio>();
        QCOMPARE(w->PageControl1->currentWidget(), w->tbConsulta);
        QCOMPARE(w->grdConsultaRadio->model()->rowCount(), 0);
        // No button is pressed: typing the number is enough to search. Rider 1010 is found as a
        // day partner, of radio 101.
        typeText(w->edtPdia, QStringLiteral("1010"));
        QCOMPARE(gridColumn(w->grdConsultaRadio, 0), QStringList{"101"});
        typeText(w->edtPNoite, QStringLiteral("1003"));
        // The night search replaces the earlier result instead of narrowing it: radio 101 is gone
        // and 103 is the single row.
        QCOMPARE(gridColumn(w->grdConsultaRadio, 0), QStringList{"103"});
        QCOMPARE(gridColumn(w->grdConsultaRadio, 2), QStringList{"1003"});
        QVERIFY(f->msgs.isEmpty());
    }

    // The update, then the rental screen's partner message for the rider.
    void updatedPartnerSeenInTheRental() {
        // Opens the rental screen just long enough to collect what the look-up of rider 1009 says.
        // The messages are cleared before and after, so the text returned comes from this look-up
        // alone and the later isEmpty checks are not disturbed.
        const auto mensagemLocacao = [this] {
            f->msgs.clear();
            auto l = openScreen<TfrmRadioLocar>();
            typeText(l->edtMatricula, QStringLiteral("1009"));
            const QStringList t = f->msgs.texts();
            f->msgs.clear();
            return t;
        };
        const QStringList antes = mensagemLocacao();
        QVERIFY2(antes.contains(QStringLiteral("Não existe um rádio cadastrado para esse motoqueiro")), qPrintable(antes.join(u'|')));

        auto w = openScreen<TfrmParceirosRadio>();
        w->ac_Atualiza->trigger();
        QCOMPARE(w->PageControl1->currentWidget(), w->tbAtualiza);
        typeText(w->edtRadio, QStringLiteral("103"));
        typeText(w->edtDia, QStringLiteral("1009"));
        // An empty night number is accepted and stored as empty, which removes the night partner
        // 1003 from radio 103.
        typeText(w->edtNoite, QString());
        click(w->btnAtualizaParceiro);
        QVERIFY(f->msgs.isEmpty());
        QCOMPARE(db().query(kParcerias).rows.value(2), (QVariantList{"103", "1009", ""}));
        QVERIFY(gridColumn(w->grdListaradio, 1).contains(QStringLiteral("1009")));
        w.reset();

        // The list must contain this exact string, so the two blanks before the radio's number
        // count.
        QVERIFY(mensagemLocacao().contains(QStringLiteral("Motoqueiro 1009 Usa o rádio  103")));
    }

    // 1012 has left and 9999 does not exist, yet both get the same text. The night case gives a
    // good day rider, so the check gets past the day number and the prefix must name the night
    // shift.
    void updateRefused_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("dia");
        QTest::addColumn<QString>("noite");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem rádio") << "" << "1004" << "" << "Informe:\rRádio\r";
        QTest::newRow("dia saiu") << "104" << "1012" << "" << "Turno do dia: " + kNaoLocalizado;
        QTest::newRow("dia não existe") << "104" << "9999" << "" << "Turno do dia: " + kNaoLocalizado;
        QTest::newRow("noite saiu") << "104" << "1004" << "1012" << "Turno da noite: " + kNaoLocalizado;
        QTest::newRow("não é número") << "104" << "10x4" << "" << "Turno do dia";
    }
    void updateRefused() {
        QFETCH(QString, radio);
        QFETCH(QString, dia);
        QFETCH(QString, noite);
        QFETCH(QString, mensagem);
        const QString antes = rowsAsText(db(), {kParcerias});
        auto w = openScreen<TfrmParceirosRadio>();
        w->ac_Atualiza->trigger();
        typeText(w->edtRadio, radio);
        typeText(w->edtDia, dia);
        typeText(w->edtNoite, noite);
        click(w->btnAtualizaParceiro);
        QCOMPARE(f->msgs.count(), 1);
        QVERIFY2(f->msgs.last().text.contains(mensagem), qPrintable(f->msgs.last().text));
        f->msgs.clear();
        // A refusal must leave each partnership as it was, including the half of the pair that was
        // valid: in the night case rider 1004 is not stored either.
        QCOMPARE(rowsAsText(db(), {kParcerias}), antes);
        QVERIFY(!DM->SQLConnection()->inTransaction());
    }

    // A radio without a partnership changes nothing and says nothing.
    void radioWithoutPartnerChangesNothing() {
        const QString antes = rowsAsText(db(), {kParcerias});
        auto w = openScreen<TfrmParceirosRadio>();
        w->ac_Atualiza->trigger();
        typeText(w->edtRadio, QStringLiteral("109"));
        typeText(w->edtDia, QStringLiteral("1004"));
        click(w->btnAtualizaParceiro);
        QVERIFY(f->msgs.isEmpty());
        QCOMPARE(rowsAsText(db(), {kParcerias}), antes);
    }

    // ------------------------------------------------------------------ rental histories

    void radioRentals() {
        rentalsOfApril();
        auto w = openScreen<TfrmLocacoesRadio>();
        QCOMPARE(w->cbbRadio->lineEdit()->maxLength(), 3);
        typeText(w->cbbRadio, QStringLiteral("107"));
        click(w->btnPesquisar);
        // Four rentals come from the fixture and one from the sample data. The sample's is dated
        // 20/12/2026 and comes first, the one of 31/03/2025 last, so the list runs from newest to
        // oldest.
        QCOMPARE(w->lbltotal->text(), QStringLiteral("5"));
        QCOMPARE(gridColumn(w->DBGrid1, 1), (QStringList{"1009", "1009", "1009", "1009", "1009"}));
        QVERIFY(gridColumn(w->DBGrid1, 2).value(0).startsWith(QStringLiteral("20/12/2026")));
        QVERIFY(gridColumn(w->DBGrid1, 2).value(4).startsWith(QStringLiteral("31/03/2025")));
        QCOMPARE(gridColumn(w->DBGrid1, 3).value(1), QStringLiteral("ANA"));
        QVERIFY(f->msgs.isEmpty());
        typeText(w->cbbRadio, QStringLiteral("1a"));
        click(w->btnPesquisar);
        QCOMPARE(f->msgs.count(), 1);
        QVERIFY(f->msgs.last().text.contains(QStringLiteral("Rádio")));
        // The search before this one had opened the dataset, so a refused number also has to take
        // away the earlier result.
        QVERIFY(!DmRelatorio->cdsRadiolocacoes->Active());
    }

    void riderRentalsInThePeriod() {
        rentalsOfApril();
        auto w = openScreen<TfrmMovimentoLocacaoMotoqueiro>();
        const QDate hoje = QDate::currentDate();
        // The screen proposes the whole current month, up to its last day and not just up to
        // today.
        QCOMPARE(w->dtpI->date(), QDate(hoje.year(), hoje.month(), 1));
        QCOMPARE(w->dtpF->date(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
        w->dtpI->setDate(QDate(2025, 4, 1));
        w->dtpF->setDate(QDate(2025, 4, 30));
        typeText(w->cbbMotoqueiro, QStringLiteral("1009"));
        click(w->btnConsultar);
        QVERIFY(f->msgs.isEmpty());
        QCOMPARE(w->DBGrid1->model()->rowCount(), 2);
        // Here the older rental comes first, the reverse of the radio's history. Both edges of
        // April are included.
        QVERIFY(gridColumn(w->DBGrid1, 3).value(0).startsWith(QStringLiteral("01/04/2025")));
        QVERIFY(gridColumn(w->DBGrid1, 3).value(1).startsWith(QStringLiteral("30/04/2025 23:59:59")));
        QCOMPARE(w->dbtxtLocacoes->text(), QStringLiteral("2"));
        // Pick-up and return payments are added together: 3,00 + 0 + 1,50 + 0,50 = 5,00. Either
        // neighbour of the period would raise it, by 3,00 or by 10,00.
        QCOMPARE(w->dbtxtPagamentos->text(), QStringLiteral("R$5,00"));
    }

    void rentalsBetweenTwoDates() {
        rentalsOfApril();
        auto w = openScreen<TfrmLocacaoAnterior>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Consulta Locações "));
        QCOMPARE(w->dtpDataI->date(), QDate::currentDate());
        QCOMPARE(w->dtpDataF->date(), QDate::currentDate());
        w->dtpDataI->setDate(QDate(2025, 4, 1));
        w->dtpDataF->setDate(QDate(2025, 4, 30));
        click(w->btnConsulta);
        QCOMPARE(w->lblTotal->text(), QStringLiteral("2"));
        QCOMPARE(gridColumn(w->DBGrid1, 1), (QStringList{"107", "107"}));
        QCOMPARE(gridColumn(w->DBGrid1, 4), (QStringList{"IVAN JOSE MARTINS", "IVAN JOSE MARTINS"}));
        // One day at each limit.
        w->dtpDataI->setDate(QDate(2025, 3, 31));
        w->dtpDataF->setDate(QDate(2025, 3, 31));
        // With the same day at both ends, the rental at 23:59:59 is still found: the last day
        // counts up to its final second.
        click(w->btnConsulta);
        QCOMPARE(w->lblTotal->text(), QStringLiteral("1"));
        w->dtpDataI->setDate(QDate(2025, 5, 1));
        w->dtpDataF->setDate(QDate(2025, 4, 30));
        // A first day after the last finds nothing and brings no message, although there are
        // rentals at 00:00:00 on 1 May and at 23:59:59 on 30 April.
        click(w->btnConsulta);
        QCOMPARE(w->lblTotal->text(), QStringLiteral("0"));
        QVERIFY(f->msgs.isEmpty());
    }
};

// Supplies main with the application object that the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestListasMotoqueiro)
#include "tst_listasmotoqueiro.moc"
