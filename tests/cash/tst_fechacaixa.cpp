// The closing of the cash register over the sample data, through its screen opened as the main
// window opens it: the register closed on the server with its totals, the closing report in its
// preview with the same figures, the messages, the main window closed so the program ends, and the
// next start opening a new register. Then the refusals: No, no register listed, a register closed
// at another desk since the list was read.
#include "cash/ufrmcaixaplantao.h"
#include "cash/ufrmfechacaixa.h"
#include "core/udmfinanceiro.h"
#include "core/uservicos.h"
#include "core/ufrmlogin.h"
#include "database/config.h"
#include "dispatch/ufrmprincipal.h"
#include "platform/datasetmodel.h"
#include "platform/report.h"
#include "platform/reportpreview.h"
#include "support/caixa.h"
#include "support/desk.h"
#include "support/gui.h"
#include "support/screens.h"
#include "support/printed.h"
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using Msg::Answer;

namespace {

const QString kConfirma = QStringLiteral("Você confirma fechamento do caixa ?");
const QString kSucesso = QStringLiteral("Operação fechamento do caixa realizada com sucesso!");
const QString kReinicia = QStringLiteral("O sistema será reiniciado para abertura de um novo caixa");

} // namespace

class TestFechaCaixa : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;
    std::unique_ptr<TfrmPrincipal> principal;   // the main window, as the program runs it
    int ana = 0;
    int caixa = 0;

    Database& db() { return f->db.db(); }
    qint64 scalar(const QString& sql, const SqlParams& p = {}) { return db().query(sql, p).rows.value(0).value(0).toLongLong(); }
    qint64 openRegisters() { return scalar(QStringLiteral("SELECT COUNT(*) FROM tb_abertura_caixa WHERE dt_fechamento IS NULL")); }

    int openRegister(int usuario) { return CashRegister::open(db(), usuario); }
    void postEntry(int tipo, qint64 cents, int moto) { CashRegister::postEntry(db(), caixa, tipo, cents, moto, ana); }
    void postExpense(int tipo, qint64 cents) { CashRegister::postExpense(db(), caixa, tipo, cents, ana); }

    // Opens the closing screen as the menu does and runs action inside it.
    void closeRegister(const std::function<void(Tfrmfechacaixa*)>& action) {
        Gui::whenModal([&](QDialog* d) {
            auto* form = qobject_cast<Tfrmfechacaixa*>(d);
            QVERIFY(form);
            action(form);
        });
        AbreForm(frmfechacaixa, -1);
    }

private slots:
    void init() {
        Desk::resetSession();
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
        for (TRvProject* p : {DmFinanceiro->rvFinanceiro, DmFinanceiro->RvFECHACAIXA})
            p->ProjectFile = QStringLiteral(ZELVORA_SOURCE_DIR "/relatorios/Financeiro.rav");
        ana = Desk::addOperator(f->db);
        IdUsuarioLogado = ana; AcessoUsuario = 3; NomeUsuarioLogado = QStringLiteral("Ana Paula");
        caixa = openRegister(ana);
        IdAberturaCaixa = caixa;
        DmFinanceiro->cdsfechacaixa->Close();
        principal = std::make_unique<TfrmPrincipal>();
        frmPrincipal = principal.get();
        QVERIFY(Gui::showActive(principal.get()));
    }
    void cleanup() {
        principal.reset();
        frmPrincipal = nullptr;
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        f.reset();
    }

    // Entries 45,37, expenses 12,00 and 3,25 (the last posted after the movements view had read the
    // register): the register is closed with those totals, the report shows them and the balance
    // 30,12, the main window closes, and the next start opens a new register.
    void fullClosing() {
        postEntry(1, 4537, 1001);
        postExpense(8, 1200);
        {
            auto view = std::make_unique<TfrmCaixaPlantao>();
            view->createForm();
        }
        postExpense(6, 325);

        bool previewVisto = false;
        QString relatorio;
        closeRegister([&](Tfrmfechacaixa* form) {
            QCOMPARE(form->windowTitle(), QStringLiteral("Fecha o caixa "));
            QAbstractItemModel* m = form->grdconsulta->model();
            QCOMPARE(m->rowCount(), 1);
            QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Funcionario"));
            QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Caixa"));
            QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Data da abertura"));
            QCOMPARE(m->data(m->index(0, 1)).toString(), QString::number(caixa));
            f->msgs.script(Answer::Yes);
            Gui::onDialog(QStringLiteral("Report Preview"), [&](QDialog* d) {
                previewVisto = true;
                QVERIFY(!d->isMaximized());
                // The register is closed on the server before its report shows.
                QVERIFY(!scalar(QStringLiteral("SELECT COUNT(*) FROM tb_abertura_caixa WHERE id_abertura_caixa = :c AND dt_fechamento IS NULL"),
                                {{QStringLiteral("c"), caixa}}));
                if (auto* p = qobject_cast<TReportPreview*>(d)) relatorio = simplified(p->document().pageText(0));
            });
            QTest::mouseClick(form->btnfechacaixa, Qt::LeftButton);
        });

        QVERIFY(previewVisto);
        QVERIFY2(relatorio.contains(QStringLiteral("Fechamento do caixa")), qPrintable(relatorio));
        QVERIFY2(relatorio.contains(QStringLiteral("Caixa nº: %1").arg(caixa)), qPrintable(relatorio));
        QVERIFY2(relatorio.contains(QStringLiteral("Lançamentos: 3")), qPrintable(relatorio));
        QVERIFY2(relatorio.contains(QStringLiteral("Total de entradas: R$ 45,37")), qPrintable(relatorio));
        QVERIFY2(relatorio.contains(QStringLiteral("Total de saídas: R$ 15,25")), qPrintable(relatorio));
        QVERIFY2(relatorio.contains(QStringLiteral("Saldo do caixa: R$ 30,12")), qPrintable(relatorio));

        QCOMPARE(f->msgs.count(), 3);
        QCOMPARE(Msg::toString(f->msgs.at(0).kind), Msg::toString(Msg::Kind::Box));
        QCOMPARE(f->msgs.at(0).caption, QStringLiteral("Caixa"));
        QCOMPARE(f->msgs.at(0).text, kConfirma);
        QCOMPARE(Msg::toString(f->msgs.at(0).buttons), Msg::toString(Msg::Buttons::YesNo));
        QCOMPARE(Msg::toString(f->msgs.at(1).kind), Msg::toString(Msg::Kind::Plain));
        QCOMPARE(f->msgs.at(1).text, kSucesso);
        QCOMPARE(Msg::toString(f->msgs.at(2).kind), Msg::toString(Msg::Kind::Plain));
        QCOMPARE(f->msgs.at(2).text, kReinicia);

        const ResultSet fechamento = db().query(QStringLiteral(
            "SELECT id_status_fechamento_caixa, vl_total_receitas, vl_total_despesas FROM tb_fechamento_caixa WHERE id_abertura_caixa = :c"),
            {{QStringLiteral("c"), caixa}});
        QCOMPARE(fechamento.rows.size(), 1);
        QCOMPARE(fechamento.rows[0][0].toLongLong(), qint64(1));
        QCOMPARE(dbvalue::toMoney(fechamento.rows[0][1]).cents(), qint64(4537));
        QCOMPARE(dbvalue::toMoney(fechamento.rows[0][2]).cents(), qint64(1525));
        QCOMPARE(openRegisters(), qint64(0));
        QCOMPARE(IdAberturaCaixa, 0);
        QVERIFY(!DmFinanceiro->cdsfechacaixa->Active());

        // The main window is closed and no window is left: the program's message loop ends.
        QVERIFY(!principal->isVisible());
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));

        // The next start: a new register right after the login.
        principal.reset();
        principal = std::make_unique<TfrmPrincipal>();
        frmPrincipal = principal.get();
        f->msgs.clear();
        Desk::answerLogin();
        QVERIFY(principal->FormCreate());
        QCOMPARE(openRegisters(), qint64(1));
        QVERIFY(IdAberturaCaixa > caixa);
        QCOMPARE(f->msgs.last().text, QStringLiteral("Um novo caixa foi aberto para o usuario   \rAna Paula"));
    }

    // An older open register chosen in the grid is the one closed; the program ends all the same.
    void closesTheOldestRegister() {
        // Another desk's register, opened later.
        db().exec(QStringLiteral("INSERT INTO tb_abertura_caixa (dt_abertura, cd_usuario) VALUES ({{NOW()}}, :u)"), {{"u", ana}});
        const int novo = int(scalar(QStringLiteral("SELECT MAX(id_abertura_caixa) FROM tb_abertura_caixa")));
        QVERIFY(novo > caixa);
        closeRegister([&](Tfrmfechacaixa* form) {
            QCOMPARE(form->grdconsulta->model()->rowCount(), 2);
            form->grdconsulta->selectRow(1);
            QCOMPARE(DmFinanceiro->cdsfechacaixa->FieldByName(QStringLiteral("id_abertura_caixa")).AsInteger(), qint64(caixa));
            f->msgs.script(Answer::Yes);
            Gui::onDialog(QStringLiteral("Report Preview"), [](QDialog*) {});
            QTest::mouseClick(form->btnfechacaixa, Qt::LeftButton);
        });
        QCOMPARE(scalar(QStringLiteral("SELECT MAX(id_abertura_caixa) FROM tb_abertura_caixa WHERE dt_fechamento IS NULL")), qint64(novo));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tb_fechamento_caixa WHERE id_abertura_caixa = :c"), {{QStringLiteral("c"), caixa}}), qint64(1));
        QCOMPARE(IdAberturaCaixa, 0);
        QVERIFY(!principal->isVisible());
        QCOMPARE(f->msgs.last().text, kReinicia);
    }

    void closingReportOfTheChosenRegister_data() {
        QTest::addColumn<bool>("older");   // the older of two open registers chosen in the grid
        QTest::newRow("older register chosen") << true;
        QTest::newRow("newest register chosen") << false;
    }
    // With two registers open the closing report shows the movements and totals of the register
    // closed, whichever it is, and they are the totals stored with its closing.
    void closingReportOfTheChosenRegister() {
        QFETCH(bool, older);
        db().exec(QStringLiteral("INSERT INTO tb_abertura_caixa (dt_abertura, cd_usuario) VALUES ({{NOW()}}, :u)"), {{"u", ana}});
        const int novo = int(scalar(QStringLiteral("SELECT MAX(id_abertura_caixa) FROM tb_abertura_caixa")));
        postEntry(1, 4537, 1001);
        postExpense(8, 1200);
        CashRegister::postEntry(db(), novo, 3, 999, 1002, ana);
        const int escolhido = older ? caixa : novo;

        QString relatorio;
        closeRegister([&](Tfrmfechacaixa* form) {
            QCOMPARE(form->grdconsulta->model()->rowCount(), 2);
            form->grdconsulta->selectRow(older ? 1 : 0);
            QCOMPARE(DmFinanceiro->cdsfechacaixa->FieldByName(QStringLiteral("id_abertura_caixa")).AsInteger(), qint64(escolhido));
            f->msgs.script(Answer::Yes);
            Gui::onDialog(QStringLiteral("Report Preview"), [&](QDialog* d) {
                if (auto* p = qobject_cast<TReportPreview*>(d)) relatorio = simplified(p->document().pageText(0));
            });
            QTest::mouseClick(form->btnfechacaixa, Qt::LeftButton);
        });

        const QStringList esperado = older
            ? QStringList{QStringLiteral("Caixa nº: %1").arg(caixa), QStringLiteral("Lançamentos: 2"),
                          QStringLiteral("Total de entradas: R$ 45,37"), QStringLiteral("Total de saídas: R$ 12,00"),
                          QStringLiteral("Saldo do caixa: R$ 33,37")}
            : QStringList{QStringLiteral("Caixa nº: %1").arg(novo), QStringLiteral("Lançamentos: 1"),
                          QStringLiteral("Total de entradas: R$ 9,99"), QStringLiteral("Total de saídas: R$ 0,00"),
                          QStringLiteral("Saldo do caixa: R$ 9,99")};
        for (const QString& linha : esperado)
            QVERIFY2(relatorio.contains(linha), qPrintable(linha + QStringLiteral(" | ") + relatorio));
        QVERIFY2(!relatorio.contains(older ? QStringLiteral("9,99") : QStringLiteral("45,37")), qPrintable(relatorio));

        const ResultSet fechamento = db().query(QStringLiteral(
            "SELECT vl_total_receitas, vl_total_despesas FROM tb_fechamento_caixa WHERE id_abertura_caixa = :c"),
            {{QStringLiteral("c"), escolhido}});
        QCOMPARE(fechamento.rows.size(), 1);
        QCOMPARE(dbvalue::toMoney(fechamento.rows[0][0]).cents(), older ? qint64(4537) : qint64(999));
        QCOMPARE(dbvalue::toMoney(fechamento.rows[0][1]).cents(), older ? qint64(1200) : qint64(0));
        QCOMPARE(openRegisters(), qint64(1));
        QCOMPARE(f->msgs.last().text, kReinicia);
    }

    void noKeepsItOpen_data() {
        QTest::addColumn<bool>("pelaJanela");
        QTest::newRow("answer No") << false;
        QTest::newRow("window closed by its button") << true;
    }
    // No (or the window's close button): nothing is closed, the open registers' dataset is left
    // closed, the program goes on.
    void noKeepsItOpen() {
        QFETCH(bool, pelaJanela);
        closeRegister([&](Tfrmfechacaixa* form) {
            if (pelaJanela) {
                form->close();
                return;
            }
            f->msgs.script(Answer::No);
            QTest::mouseClick(form->btnfechacaixa, Qt::LeftButton);
            QVERIFY(!form->isVisible());
        });
        QCOMPARE(openRegisters(), qint64(1));
        QCOMPARE(IdAberturaCaixa, caixa);
        QVERIFY(!DmFinanceiro->cdsfechacaixa->Active());
        QVERIFY(principal->isVisible());
        QCOMPARE(f->msgs.texts(Msg::Kind::Plain), QStringList());
    }

    // No register listed (closed since, at this desk's start or elsewhere): a refusal; register 0
    // is not sent, nothing prints, and the program goes on.
    void noRegisterInTheList() {
        db().call(QStringLiteral("PRI_FECHAMENTO_CAIXA"), {{QStringLiteral("@PIntAberturaCaixa"), caixa}, {QStringLiteral("@STATUSFECHAMENTO"), 1}});
        const qint64 fechamentos = scalar(QStringLiteral("SELECT COUNT(*) FROM tb_fechamento_caixa"));
        bool aberto = false;
        closeRegister([&](Tfrmfechacaixa* form) {
            QCOMPARE(form->grdconsulta->model()->rowCount(), 0);
            QTest::mouseClick(form->btnfechacaixa, Qt::LeftButton);
            aberto = form->isVisible();
        });
        QVERIFY(aberto);
        QCOMPARE(f->msgs.count(), 1);
        QCOMPARE(Msg::toString(f->msgs.last().kind), Msg::toString(Msg::Kind::Error));
        QCOMPARE(f->msgs.last().text, QStringLiteral("Não há caixa aberto para fechar."));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tb_fechamento_caixa")), fechamentos);
        QCOMPARE(IdAberturaCaixa, caixa);
        QVERIFY(principal->isVisible());
    }

    // The register listed was closed at another desk before Yes: a refusal naming it, the list
    // read again; the program goes on.
    void closedAtAnotherTerminal() {
        auto outro = f->db.connectAgain();
        bool aberto = false;
        int gridRows = -1;
        closeRegister([&](Tfrmfechacaixa* form) {
            QCOMPARE(form->grdconsulta->model()->rowCount(), 1);
            outro->call(QStringLiteral("PRI_FECHAMENTO_CAIXA"), {{QStringLiteral("@PIntAberturaCaixa"), caixa},
                                                                {QStringLiteral("@STATUSFECHAMENTO"), 1}});
            f->msgs.script(Answer::Yes);
            QTest::mouseClick(form->btnfechacaixa, Qt::LeftButton);
            aberto = form->isVisible();
            gridRows = form->grdconsulta->model()->rowCount();
        });
        QVERIFY(aberto);
        QCOMPARE(gridRows, 0);
        QCOMPARE(f->msgs.last().text, QStringLiteral("O caixa %1 já foi fechado em outro terminal; escolha um caixa aberto.").arg(caixa));
        QCOMPARE(f->msgs.texts(Msg::Kind::Plain), QStringList());
        QCOMPARE(IdAberturaCaixa, caixa);
        QVERIFY(principal->isVisible());
    }
};

QTEST_MAIN(TestFechaCaixa)
#include "tst_fechacaixa.moc"
