// The waiting list of rider candidates and the customers' complaints through the base register
// form, over the sample data: a candidate saved through the procedure with its whole texts (and a
// longer text refused by the procedure), edited, deleted and found by the filter; a complaint
// stored with its status and date shown, edited, deleted (one of two alike), filtered, and a reason
// longer than its column refused.
#include "core/udmbusca.h"
#include "core/ufrmlogin.h"
#include "database/errors.h"
#include "dispatch/ufrmaguardavaga.h"
#include "dispatch/ufrmreclamacaocliente.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "support/desk.h"
#include "support/faults.h"
#include "support/gui.h"
#include "support/screens.h"
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

using Msg::Kind;

namespace {
const QString kCandidatos = QStringLiteral(
    "SELECT NOME_CANDIDATO, TELEFONE, CELULAR, ENDERECO, OBS FROM TB_AGUARDA_VAGA ORDER BY id_aguarda_vaga");
const QString kReclamacoes = QStringLiteral(
    "SELECT TELEFONE_CLIENTE, NM_CLIENTE, DS_MOTIVO_RECLAMACAO, status FROM TB_RECLAMACAO_CLIENTE ORDER BY id_reclamacao");
} // namespace

class TestListas : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;

    Database& db() { return f->db.db(); }
    QString gridRows(const QString& sql) { return rowsAsText(db(), {sql}); }

    template <class T> std::unique_ptr<T> openScreen() { return Gui::openScreen<T>(); }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void typeText(QLineEdit* box, const QString& text) { Gui::retype(box, text); }
    // The texts of a grid's column, top to bottom.
    QStringList gridColumn(QAbstractItemView* grid, int column) {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r) out << grid->model()->index(r, column).data().toString();
        return out;
    }
    void chooseRow(QAbstractItemView* grid, int row) {
        const QRect r = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    void init() {
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
        IdUsuarioLogado = Desk::addOperator(f->db);
    }
    void cleanup() {
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        f.reset();
    }

    // ------------------------------------------------------------------ waiting list

    void candidateStoredWithWholeTexts() {
        auto w = openScreen<TfrmAguardaVaga>();
        QCOMPARE(w->windowTitle(), QStringLiteral("frmAguardaVaga"));
        QCOMPARE(w->DBTELEFONE->maxLength(), 15);
        QCOMPARE(w->DBCELULAR->maxLength(), 15);
        QCOMPARE(w->DBNOME->maxLength(), 100);
        QCOMPARE(w->DBENDERECO->maxLength(), 100);
        QCOMPARE(w->DBOBS->maxLength(), 100);
        const QString antes = gridRows(kCandidatos);
        click(w->btnIncluir);
        QCOMPARE(w->PageControl1->currentWidget(), w->tbCadastro);
        typeText(w->DBNOME, QStringLiteral("rui barbosa"));
        typeText(w->DBTELEFONE, QStringLiteral("(35) 3521-40409"));   // 15 characters
        typeText(w->DBCELULAR, QStringLiteral("+55 35 99100-77"));    // 15 characters
        typeText(w->DBENDERECO, QStringLiteral("rua das flores, 10"));
        typeText(w->DBOBS, QStringLiteral("tem moto"));

        click(w->btnSalvar);

        QCOMPARE(f->msgs.texts(), QStringList{QStringLiteral("Cadastro realizado com sucesso!")});
        QCOMPARE(Msg::toString(f->msgs.last().kind), Msg::toString(Kind::Plain));
        QCOMPARE(gridRows(kCandidatos), antes.chopped(2) +
                 QStringLiteral("RUI BARBOSA|(35) 3521-40409|+55 35 99100-77|RUA DAS FLORES, 10|TEM MOTO\n--"));
        // Five empty boxes on the record page, ready for the next candidate; the typed row is
        // neither posted nor applied.
        for (QLineEdit* e : {w->DBNOME, w->DBTELEFONE, w->DBCELULAR, w->DBENDERECO, w->DBOBS})
            QCOMPARE(e->text(), QString());
        QCOMPARE(w->PageControl1->currentWidget(), w->tbCadastro);
        QVERIFY(w->ac_Salvar->isEnabled());
        QCOMPARE(DMBUSCA->cdsAguardaVaga->State(), DataSetState::Insert);

        // A second candidate at once; then cancel, and the list read again shows both.
        typeText(w->DBNOME, QStringLiteral("sara lima"));
        click(w->btnSalvar);
        QCOMPARE(f->msgs.count(), 2);
        click(w->btnCancelar);
        DMBUSCA->cdsAguardaVaga->Close();
        click(w->btnVisualizar);
        click(w->btnIncluir);
        click(w->btnCancelar);
        QCOMPARE(gridColumn(w->DBGrid1, 0).mid(2), (QStringList{"RUI BARBOSA", "SARA LIMA"}));
        QCOMPARE(gridColumn(w->DBGrid1, 1).value(2), QStringLiteral("(35) 3521-40409"));
    }

    // "Incluir" leaves the focus in the first box of the record page, so what the operator types
    // next goes into the new row; the list grids show the sample's rows whole.
    void includeThenTypeAndListShownWhole_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("waiting list") << "aguardavaga";
        QTest::newRow("complaints") << "reclamacao";
    }
    void includeThenTypeAndListShownWhole() {
        QFETCH(QString, screen);
        std::unique_ptr<TfrmModeloCad> w;
        QLineEdit* first = nullptr;
        if (screen == u"aguardavaga") {
            auto s = openScreen<TfrmAguardaVaga>();
            first = s->DBNOME;
            w = std::move(s);
        } else {
            auto s = openScreen<TfrmReclamacaoCliente>();
            first = s->DBEdit1;
            w = std::move(s);
        }
        const QStringList cut = Gui::cutCells(w->DBGrid1);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        click(w->btnIncluir);
        QCOMPARE(w->PageControl1->currentWidget(), w->tbCadastro);
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(first));
        Gui::type(w.get(), QStringLiteral("35"));
        QCOMPARE(first->text(), QStringLiteral("35"));
        click(w->btnCancelar);
    }

    // The procedure takes each text whole up to its column's length and refuses a longer one.
    void procedureRefusesLongText_data() {
        QTest::addColumn<int>("parametro");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("telefone de 15") << 2 << 15 << true;
        QTest::newRow("telefone de 16") << 2 << 16 << false;
        QTest::newRow("celular de 13") << 3 << 13 << true;
        QTest::newRow("celular de 16") << 3 << 16 << false;
        QTest::newRow("nome de 101") << 0 << 101 << false;
        QTest::newRow("obs de 100") << 4 << 100 << true;
    }
    void procedureRefusesLongText() {
        QFETCH(int, parametro);
        QFETCH(int, tamanho);
        QFETCH(bool, aceito);
        auto w = openScreen<TfrmAguardaVaga>();
        const QString antes = gridRows(kCandidatos);
        const QString texto(tamanho, u'9');
        for (int i = 0; i < 5; ++i) w->Proc_CAD->Params(i).setAsString(i == parametro ? texto : QStringLiteral("X"));
        bool recusado = false;
        try {
            w->Proc_CAD->ExecProc();
        } catch (const EDatabaseError&) {
            recusado = true;
        }
        QCOMPARE(recusado, !aceito);
        const ResultSet rs = db().query(kCandidatos);
        if (aceito) QCOMPARE(rs.rows.last().value(parametro == 0 ? 0 : parametro == 1 ? 3 : parametro == 2 ? 1 : parametro == 3 ? 2 : 4).toString(), texto);
        else QCOMPARE(gridRows(kCandidatos), antes);
    }

    void candidateEditedDeletedAndFiltered() {
        auto w = openScreen<TfrmAguardaVaga>();
        QCOMPARE(gridColumn(w->DBGrid1, 0), (QStringList{"NELSON PEREIRA DUARTE", "OTAVIO SANTANA"}));

        // Edit: the texts of the row go to the procedure as a new candidate; the grid row is left
        // as the boxes were emptied until cancel.
        chooseRow(w->DBGrid1, 1);
        click(w->btnAtualizar);
        QCOMPARE(w->DBNOME->text(), QStringLiteral("OTAVIO SANTANA"));
        typeText(w->DBOBS, QStringLiteral("qualquer turno"));
        click(w->btnSalvar);
        QCOMPARE(f->msgs.last().text, QStringLiteral("Cadastro realizado com sucesso!"));
        click(w->btnCancelar);
        QCOMPARE(gridColumn(w->DBGrid1, 0), (QStringList{"NELSON PEREIRA DUARTE", "OTAVIO SANTANA"}));
        const ResultSet rs = db().query(kCandidatos);
        QCOMPARE(rs.rows.size(), 3);
        QCOMPARE(rs.rows.last().value(0).toString(), QStringLiteral("OTAVIO SANTANA"));
        QCOMPARE(rs.rows.last().value(4).toString(), QStringLiteral("QUALQUER TURNO"));

        // Read again, filter on the name's beginning, delete the row found.
        DMBUSCA->cdsAguardaVaga->Close();
        click(w->btnFiltrar);
        w->cbbCampo->setCurrentIndex(w->cbbCampo->findText(QStringLiteral("NOME_CANDIDATO")));
        typeText(w->edtvalor, QStringLiteral("ot"));
        click(w->btnPesquisar);
        QCOMPARE(gridColumn(w->DBGrid2, 0), (QStringList{"OTAVIO SANTANA", "OTAVIO SANTANA"}));
        click(w->btnExcluir);
        QCOMPARE(db().query(QStringLiteral("SELECT COUNT(*) FROM TB_AGUARDA_VAGA WHERE NOME_CANDIDATO = 'OTAVIO SANTANA'"))
                     .rows.value(0).value(0).toInt(), 1);
        QCOMPARE(w->DBGrid2->model()->rowCount(), 1);
        QCOMPARE(db().query(kCandidatos).rows.size(), 2);
        DMBUSCA->cdsAguardaVaga->setFiltered(false);
    }

    // ------------------------------------------------------------------ complaints

    void complaintAddedEditedAndDeleted() {
        auto w = openScreen<TfrmReclamacaoCliente>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Reclamação do Cliente "));
        QCOMPARE(w->ac_Incluir->toolTip(), QStringLiteral("Inclui novo contato"));
        QCOMPARE(w->DBEdit2->maxLength(), 100);
        const int antes = db().query(kReclamacoes).rows.size();
        const QDateTime inicio = QDateTime::currentDateTime().addSecs(-1);

        for (int i = 0; i < 2; ++i) {   // two complaints alike
            click(w->btnIncluir);
            typeText(w->DBEdit1, QStringLiteral("35x21-9999"));   // only the digits go in
            typeText(w->DBEdit2, QStringLiteral("JOSE DAS COUVES"));
            w->DBMemo1->setFocus();
            Gui::keyClicks(w->DBMemo1, QStringLiteral("MOTOQUEIRO ATRASOU"));
            click(w->btnSalvar);
            QCOMPARE(f->msgs.last().text, QStringLiteral("Cadastro realizado com sucesso"));
        }
        ResultSet rs = db().query(kReclamacoes);
        QCOMPARE(rs.rows.size(), antes + 2);
        QCOMPARE(rowsAsText(db(), {kReclamacoes}).split(u'\n').mid(antes, 2),
                 (QStringList{"35219999|JOSE DAS COUVES|MOTOQUEIRO ATRASOU|ABERTA", "35219999|JOSE DAS COUVES|MOTOQUEIRO ATRASOU|ABERTA"}));
        // The grid shows the status and the date stored: the rows of the two, as the grid holds them.
        QList<int> novas;
        for (int r = 0; r < w->DBGrid1->model()->rowCount(); ++r)
            if (w->DBGrid1->model()->index(r, 1).data().toString() == u"JOSE DAS COUVES") novas << r;
        QCOMPARE(novas.size(), 2);
        // Each new row shows its own stored time (the two may fall in different seconds).
        const ResultSet datas = db().query(QStringLiteral(
            "SELECT dt_cadastro FROM TB_RECLAMACAO_CLIENTE WHERE NM_CLIENTE = 'JOSE DAS COUVES' ORDER BY id_reclamacao"));
        QCOMPARE(datas.rows.size(), 2);
        // The grid's order of two rows of the same customer is not fixed: compare the times as sets.
        QStringList shown, stored;
        for (int i = 0; i < 2; ++i) {
            const QDateTime gravada = datas.rows.value(i).value(0).toDateTime();
            QVERIFY(gravada >= inicio.addSecs(-1));
            QCOMPARE(w->DBGrid1->model()->index(novas[i], 3).data().toString(), QStringLiteral("ABERTA"));
            shown << w->DBGrid1->model()->index(novas[i], 4).data().toString();
            stored << gravada.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        }
        shown.sort();
        stored.sort();
        QCOMPARE(shown, stored);

        // Edit one of them.
        chooseRow(w->DBGrid1, novas[1]);
        click(w->btnAtualizar);
        w->PageControl1->setCurrentWidget(w->tbCadastro);
        typeText(w->DBEdit2, QStringLiteral("JOSE DAS COUVES FILHO"));
        click(w->btnSalvar);
        rs = db().query(kReclamacoes);
        QCOMPARE(rs.rows.size(), antes + 2);
        QStringList nomes;
        for (const QVariantList& r : rs.rows.mid(antes)) nomes << r.value(1).toString();
        nomes.sort();
        QCOMPARE(nomes, (QStringList{"JOSE DAS COUVES", "JOSE DAS COUVES FILHO"}));
        // Alike again, and one of the two deleted: the other stays.
        chooseRow(w->DBGrid1, novas[1]);
        click(w->btnAtualizar);
        w->PageControl1->setCurrentWidget(w->tbCadastro);
        typeText(w->DBEdit2, QStringLiteral("JOSE DAS COUVES"));
        click(w->btnSalvar);

        chooseRow(w->DBGrid1, novas[0]);
        click(w->btnExcluir);
        rs = db().query(kReclamacoes);
        QCOMPARE(rs.rows.size(), antes + 1);
        QCOMPARE(rs.rows.last().value(1).toString(), QStringLiteral("JOSE DAS COUVES"));
        QCOMPARE(w->DBGrid1->model()->rowCount(), antes + 1);

        // Filtered by the name's beginning.
        click(w->btnFiltrar);
        w->cbbCampo->setCurrentIndex(w->cbbCampo->findText(QStringLiteral("NM_CLIENTE")));
        typeText(w->edtvalor, QStringLiteral("jose d"));
        click(w->btnPesquisar);
        QCOMPARE(gridColumn(w->DBGrid2, 1), QStringList{"JOSE DAS COUVES"});
        DMBUSCA->cdsReclamacaoCliente->setFiltered(false);
    }

    void reasonLongerThanTheColumnRefused() {
        auto w = openScreen<TfrmReclamacaoCliente>();
        const QString antes = gridRows(kReclamacoes);
        click(w->btnIncluir);
        typeText(w->DBEdit1, QStringLiteral("35210000"));
        typeText(w->DBEdit2, QStringLiteral("MARIA"));
        w->DBMemo1->setPlainText(QString(301, u'A'));
        click(w->btnSalvar);
        QCOMPARE(f->msgs.count(), 1);
        QCOMPARE(Msg::toString(f->msgs.last().kind), Msg::toString(Kind::Error));
        QVERIFY(f->msgs.last().text.contains(QStringLiteral("Descrição do Motivo da Reclamação")));
        QCOMPARE(gridRows(kReclamacoes), antes);
        // Shortened to its column's length it is stored whole.
        w->DBMemo1->setPlainText(QString(300, u'A'));
        click(w->btnSalvar);
        QCOMPARE(f->msgs.last().text, QStringLiteral("Cadastro realizado com sucesso"));
        QCOMPARE(db().query(kReclamacoes).rows.last().value(2).toString(), QString(300, u'A'));
    }
};

QTEST_MAIN(TestListas)
#include "tst_listas.moc"
