// The finance, receipt, report and administration data modules over the sample data: every
// dataset opens, the register's figures add up to the cent in every view of it, the postings and
// the closing reach the server as the screens send them, and the statistics return the rows and
// columns their screens read.
#include "core/udm.h"
#include "core/udmadministrativo.h"
#include "core/udmfinanceiro.h"
#include "core/udmrecibo.h"
#include "core/udmrelatorio.h"
#include "support/gui.h"
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtTest>
#include <tuple>

namespace {

// The sample data has orders on this day, and the row counts in statistics_data depend on it. The
// bounds travel as plain text, with the last second of the day as the upper end, so a change of
// layout here reaches the server's own date conversion.
const QString Day = QStringLiteral("2026/12/20 00:00:00");
const QString DayEnd = QStringLiteral("2026/12/20 23:59:59");

// Looks the module pointer up at each call instead of keeping it, because fresh() replaces the
// modules. The casts give the branches of the conditional one common type. A module name that
// matches none of the first three falls through to DmRelatorio, so a misspelt one shows up as a
// dataset not found there.
TClientDataSet* findDataSet(const QString& module, const QString& name) {
    QObject* owner = module == u"DmFinanceiro" ? static_cast<QObject*>(DmFinanceiro)
                   : module == u"DMRECIBO" ? static_cast<QObject*>(DMRECIBO)
                   : module == u"DmAdministrativo" ? static_cast<QObject*>(DmAdministrativo)
                   : static_cast<QObject*>(DmRelatorio);
    // The result is null both when the module is not loaded and when no direct child of that name
    // is a TClientDataSet, so callers check it before use.
    return owner ? owner->findChild<TClientDataSet*>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

// Gives the first column of the first row. A query without rows gives -1, which no COUNT can
// return, so an empty result cannot be mistaken for a count of zero.
qint64 scalar(Database& db, const QString& sql, const SqlParams& p = {}) {
    const ResultSet rs = db.query(sql, p);
    return rs.rows.isEmpty() ? -1 : rs.rows[0].value(0).toLongLong();
}

// Postings go to the server through other statements, so an already open dataset still shows the
// rows of its last Open. Closing first makes Open read again, with whatever parameters were set
// last.
void reopen(TClientDataSet* ds) { ds->Close(); ds->Open(); }

} // namespace

// All tests share one fixture, and with it one database and one set of global modules; Qt Test
// runs them in the order of declaration. What a test posts therefore stays for the later ones
// until fresh() is called. Each test works on the id of its own register and closes it, and
// registerDayAndClosing() ends by rebuilding everything, so that the fixed totals in statistics()
// and statisticTotals() are not changed by entries posted before.
class TestFinanceModules : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_fx;
    // Id of CAIXA1 in the current database. fresh() inserts that operator anew, so the value
    // belongs to one fixture and must not be kept across a rebuild.
    int m_operator = 0;

    // Dereferences the fixture, so ready() or fresh() has to come first in every test that uses
    // it.
    Database& db() { return m_fx->db.db(); }

    // A fresh database with the sample data and the modules loaded on it.
    void fresh(bool sample = true) {
        // The old fixture has to be gone before the new one is built. With the assignment alone,
        // the new one would be constructed while the old one was still alive, and both would share
        // the same global module pointers.
        m_fx.reset();
        m_fx = std::make_unique<ProgramFixture>(sample);
        // Without a usable test database no operator is inserted; the caller finds out through
        // available() and stops there.
        if (m_fx->available())
            m_operator = m_fx->db.addOperator(QStringLiteral("CAIXA1"), QStringLiteral("CAIXA UM"), QStringLiteral("1"), QStringLiteral("x"));
    }
    // Builds the fixture on the first call only, so a single test picked on the command line works
    // as well as the whole run. A fixture that turned out to be unavailable is kept, not tried
    // again. An existing fixture is returned as it is, including one without sample data.
    bool ready() { if (!m_fx) fresh(); return m_fx->available(); }

    qint64 openRegister() {
        // RETURNING makes the INSERT answer with a row, so scalar() can hand back the new id. The
        // row is written directly, without any check for another open register, which is why each
        // test closes the one it opened.
        return scalar(db(), QStringLiteral("INSERT INTO tb_abertura_caixa (dt_abertura, cd_usuario) VALUES ({{NOW()}}, :u) RETURNING id_abertura_caixa"),
                      {{QStringLiteral("u"), m_operator}});
    }

    // A cash entry as the rental, return and petty-receipt screens post it (amount as a float).
    void postEntry(qint64 caixa, int type, double value, int rider) {
        // The names in the text and those given to ParamByName differ in letter case
        // (:atipoLancamento against aTipolancamento), so the posting arrives only if the lookup
        // ignores case. Keep the uneven spelling and spacing: they are part of what is tested. A
        // refusal by the procedure comes out as EDatabaseError, which refusedPostings() and
        // postingIntoARegisterNotOpen() rely on.
        TSQLQuery q(DM->SQLConnection());
        q.setSQL(QStringLiteral("exec pri_movimento_Caixa :aidcaixa,:atipoLancamento,:aValor ,:aMatricula,:aUsuario"));
        q.ParamByName(QStringLiteral("aIdCaixa")).setAsInteger(caixa);
        q.ParamByName(QStringLiteral("aTipolancamento")).setAsInteger(type);
        // A double cannot hold amounts such as 0.01 or 14.99 exactly. The "cents" row of
        // summaryBalance_data posts 15.5, 0.01 and 14.99 and needs them to add up to exactly 30.50
        // in the register.
        q.ParamByName(QStringLiteral("aValor")).setAsFloat(value);
        q.ParamByName(QStringLiteral("aMatricula")).setAsInteger(rider);
        q.ParamByName(QStringLiteral("aUsuario")).setAsInteger(m_operator);
        q.ExecSQL();
    }

    // An expense or advance as the expense forms post it: parameters by position, a whole amount.
    void postExpense(qint64 caixa, int type, qint64 value, qint64 who) {
        // The order of the addParam calls fixes the indexes used by Params() below, so moving one
        // of them would put a value into the wrong argument without any name to reveal it.
        TSQLStoredProc p(DM->SQLConnection(), QStringLiteral("proc_lancadespezaCaixa"));
        p.addParam(QStringLiteral("@ID_ABERTURA_CAIXA"), FieldType::Integer);
        p.addParam(QStringLiteral("@ID_TIPO_LANCAMENTO"), FieldType::Integer);
        p.addParam(QStringLiteral("@VL_LANCAMENTO"), FieldType::Money);
        p.addParam(QStringLiteral("@ID_FUNCIONARIO"), FieldType::Integer);
        p.Params(0).setAsInteger(caixa);
        p.Params(1).setAsInteger(type);
        // The parameter is declared as Money but receives an integer, which counts whole reais,
        // not cents: 10 is booked as R$10,00. In the first row of summaryBalance_data, 30.0
        // received less an expense of 10 leaves 2000 cents.
        p.Params(2).setAsInteger(value);
        // For an advance this is the employee who receives it, which may be someone other than the
        // operator of the register; registerDayAndClosing() passes a second operator here and
        // finds that login on the row.
        p.Params(3).setAsInteger(who);
        p.ExecProc();
    }

    // Books the rider's movement only. The money enters the register through a separate
    // postEntry() of type 3, as registerDayAndClosing() does next. The rider is a QVariant so that
    // the value goes to the parameter unconverted.
    qint64 pettyReceipt(const QVariant& rider, qint64 value) {
        TSQLQuery q(DM->SQLConnection());
        q.setSQL(QStringLiteral("DBO.PRI_RECIBO_AVULSO  :aMoto,:aTpCredito,:aValor,:aMovimento,:aUsuario"));
        q.ParamByName(QStringLiteral("aMoto")).setValue(rider);
        q.ParamByName(QStringLiteral("atpCredito")).setAsInteger(1);
        q.ParamByName(QStringLiteral("avalor")).setAsInteger(value);
        q.ParamByName(QStringLiteral("aMovimento")).setAsInteger(1);
        q.ParamByName(QStringLiteral("aUsuario")).setAsInteger(m_operator);
        // Open and not ExecSQL, because the procedure answers with a row that carries the id of
        // the new movement. The voucher is later looked up by that id.
        q.Open();
        return q.FieldByName(QStringLiteral("ID_MOVIMENTO_MOTOQUEIRO")).AsInteger();
    }

    // Closes with status 1, which cdsCaixaNumero afterwards shows as CAIXA FECHADO. Calling it for
    // a register already closed, or for id 0, neither raises an error nor adds a closing, so a
    // test may call it without asking for the state first.
    void closeRegister(qint64 caixa) {
        TSQLStoredProc p(DM->SQLConnection(), QStringLiteral("PRI_FECHAMENTO_CAIXA"));
        p.addParam(QStringLiteral("@PIntAberturaCaixa"), FieldType::Integer).setAsInteger(caixa);
        p.addParam(QStringLiteral("@STATUSFECHAMENTO"), FieldType::Integer).setAsInteger(1);
        p.ExecProc();
    }

private slots:
    // Qt Test calls this after the last test function, so the modules and the database are
    // released while the test object is still complete.
    void cleanupTestCase() { m_fx.reset(); }

    // A database with no register at all, as on the first start: the modules load and the open
    // registers, the open register's movements and its summary are empty.
    void loadsWithoutAnyRegister() {
        // The operator is still added here, but there are no registers or other sample rows.
        fresh(false);
        REQUIRE_TEST_DATABASE(m_fx->db);
        // Being active is checked first, since a count of zero would say little about a dataset
        // that failed to open at load.
        QVERIFY(DmFinanceiro->cdsfechacaixa->Active());
        QCOMPARE(DmFinanceiro->cdsfechacaixa->RecordCount(), 0);
        QCOMPARE(DmFinanceiro->cdsCaixaPlantao->RecordCount(), 0);
        QCOMPARE(DmFinanceiro->CdsDetalhescaixaAberto->RecordCount(), 0);
        QCOMPARE(DmFinanceiro->cdsNumerocaixa->RecordCount(), 0);
        // With no rows to add up, the balance shows an empty text and not R$0,00.
        QCOMPARE(DmFinanceiro->cdsCaixaPlantao->AggregateByName(QStringLiteral("SALDOCAIXA")).Text(), QString());
        // ready() keeps whatever fixture exists, so without this rebuild all the following tests
        // would run on the database without sample data.
        fresh();
    }

    // One row for each dataset, with its object name as the tag. A dataset added to one of the
    // modules is tested only once it is listed here, together with the state it should have right
    // after loading.
    void everyDataSetOpens_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("activeAtLoad");
        const QList<std::tuple<const char*, const char*, bool>> sets = {
            {"DmFinanceiro", "cdsfechacaixa", true}, {"DmFinanceiro", "cdsCaixaPlantao", true},
            {"DmFinanceiro", "cdsCaixa", true}, {"DmFinanceiro", "CdsDetalhescaixaAberto", true},
            {"DmFinanceiro", "cdsCaixaNumero", false}, {"DmFinanceiro", "cdsNumerocaixa", true},
            {"DMRECIBO", "cdsReciboDiaria", false}, {"DMRECIBO", "cdsReciboAvulso", true},
            {"DmAdministrativo", "cdsConsultaTrajeto", true}, {"DmAdministrativo", "cdsCortezia", true},
            {"DmRelatorio", "cdsRelPedidoMes", true}, {"DmRelatorio", "cdsrelMovimentoCaixaAno", true},
            {"DmRelatorio", "cdsConsultapedido", true}, {"DmRelatorio", "cdsChamadasBairro", true},
            {"DmRelatorio", "cdsRelmotoqueiro", true}, {"DmRelatorio", "cdsRelLogradouro", true},
            {"DmRelatorio", "cdsRelSetor", true}, {"DmRelatorio", "cdsReltelefone", true},
            {"DmRelatorio", "cdsReltP", true}, {"DmRelatorio", "cdsRelClienteFixo", true},
            {"DmRelatorio", "cdsRelUsuario", true}, {"DmRelatorio", "cdsRelExtratoMotoqueiro", false},
            {"DmRelatorio", "cdsRelLocacaoTurno", true}, {"DmRelatorio", "cdsSaidaMotoqueiro", true},
            {"DmRelatorio", "cdsMotoqueiroAusente", true}, {"DmRelatorio", "cdsRelMotoTurno", true},
            {"DmRelatorio", "cdsDiasTrabalhado", true}, {"DmRelatorio", "cdsMovimentacaoMotoqueiro", true},
            {"DmRelatorio", "cdsRadiolocacoes", true}, {"DmRelatorio", "cdsPedidoMensal", true},
            {"DmRelatorio", "cdsRadioAusentes", true}, {"DmRelatorio", "cdsRelBairroTurno", true},
            {"DmRelatorio", "cdsRelValeFuncionario", false}, {"DmRelatorio", "cdsRelTrajeto", true},
            {"DmRelatorio", "ClientDataSet1", false}, {"DmRelatorio", "ClientDataSet2", true}};
        // The first element goes through findDataSet(), which treats any name it does not know as
        // DmRelatorio, so the module names have to be spelt exactly.
        for (const auto& [module, name, active] : sets)
            QTest::newRow(name) << QString::fromLatin1(module) << QString::fromLatin1(name) << active;
    }

    // Each dataset is active after the load exactly when its module marks it so, and each opens
    // with its parameters empty (an empty period selects nothing rather than failing).
    void everyDataSetOpens() {
        QFETCH(QString, module);
        QFETCH(QString, name);
        QFETCH(bool, activeAtLoad);
        QVERIFY(ready());
        TClientDataSet* ds = findDataSet(module, name);
        QVERIFY2(ds, qPrintable(name));
        // This depends on the order of the tests: the modules were just loaded by fresh(), and no
        // test so far has opened or closed a dataset. Later tests leave some of them in another
        // state, cdsCaixaNumero for one.
        QCOMPARE(ds->Active(), activeAtLoad);
        reopen(ds);
        QVERIFY(ds->Active());
    }

    // Three units meet in this table: receipts are reais with decimals, expenses are whole reais,
    // and the balance is in cents. In the row "cents", 15.5 + 0.01 + 14.99 gives 30.50, less 3 + 7
    // leaves 20.50, hence 2050.
    void summaryBalance_data() {
        QTest::addColumn<QList<double>>("receipts");     // amounts as the screens send them
        QTest::addColumn<QList<qint64>>("expenses");
        QTest::addColumn<int>("expenseType");
        QTest::addColumn<qint64>("balance");             // cents
        QTest::addColumn<QString>("shown");
        QTest::newRow("30 in, 10 out") << QList<double>{30.0} << QList<qint64>{10} << 6 << qint64(2000) << QStringLiteral("R$20,00");
        QTest::newRow("cents") << QList<double>{15.5, 0.01, 14.99} << QList<qint64>{3, 7} << 6 << qint64(2050) << QStringLiteral("R$20,50");
        // The sign is kept as typed: 10.00 less -5.00 gives 15.00, so a negative expense raises
        // the balance.
        QTest::newRow("negative expense as typed") << QList<double>{10.0} << QList<qint64>{-5} << 6 << qint64(1500) << QStringLiteral("R$15,00");
        // Receipts of 2.50 less 4.00 leave -1.50, and the minus sign stands before the currency
        // symbol in the text.
        QTest::newRow("expenses above receipts") << QList<double>{2.5} << QList<qint64>{4} << 5 << qint64(-150) << QStringLiteral("-R$1,50");
        QTest::newRow("only expenses") << QList<double>{} << QList<qint64>{12} << 6 << qint64(-1200) << QStringLiteral("-R$12,00");
        // The expense form posts type 0 while no type has been found yet: still money paid out.
        QTest::newRow("expense without a type") << QList<double>{20.0} << QList<qint64>{5} << 0 << qint64(1500) << QStringLiteral("R$15,00");
    }

    // The balance is receipts less expenses in the open register's movements, in its summary, in
    // the summary by number and in the day's movements.
    void summaryBalance() {
        QFETCH(QList<double>, receipts);
        QFETCH(QList<qint64>, expenses);
        QFETCH(int, expenseType);
        QFETCH(qint64, balance);
        QFETCH(QString, shown);
        QVERIFY(ready());
        // Each data row gets a register of its own, so the exact counts and balances below are not
        // touched by the entries of earlier rows.
        const qint64 caixa = openRegister();
        for (double v : receipts) postEntry(caixa, 1, v, 1004);
        for (qint64 v : expenses) postExpense(caixa, expenseType, v, m_operator);

        TClientDataSet* plantao = DmFinanceiro->cdsCaixaPlantao;
        // The dataset was opened when the modules were loaded, before this register existed, and
        // would not show the new entries without a reopen.
        reopen(plantao);
        QCOMPARE(plantao->RecordCount(), int(receipts.size() + expenses.size()));
        QCOMPARE(plantao->FieldByName(QStringLiteral("ID_ABERTURA_CAIXA")).AsInteger(), caixa);
        // The balance is compared as Money and as text: the first proves the sum to the cent, the
        // second the format that the screen prints.
        QCOMPARE(plantao->AggregateByName(QStringLiteral("SALDOCAIXA")).Value().value<Money>(), Money::fromCents(balance));
        QCOMPARE(plantao->AggregateByName(QStringLiteral("SALDOCAIXA")).Text(), shown);
        QCOMPARE(plantao->AggregateByName(QStringLiteral("TOTALLANCAMENTOS")).Value().toLongLong(), qint64(receipts.size() + expenses.size()));
        // The row with expenses only skips this comparison; its balance of -1200 cents has already
        // been compared through SALDOCAIXA above.
        if (!receipts.isEmpty())
            QCOMPARE(plantao->AggregateByName(QStringLiteral("TOTALRECEITA")).Value().value<Money>()
                         - plantao->AggregateByName(QStringLiteral("TOTALSAIDAS")).Value().value<Money>(),
                     Money::fromCents(balance));

        // Both summaries take the register's id as their first parameter. The dataset is closed
        // before the parameter changes, so that Open runs the query for this register and not for
        // the one of the previous data row.
        for (TClientDataSet* summary : {DmFinanceiro->CdsDetalhescaixaAberto, DmFinanceiro->cdsCaixaNumero}) {
            summary->Close();
            summary->Params(0).setAsInteger(caixa);
            summary->Open();
            // A summary is a single row for an existing register, even when one of its sides has
            // no entries, as in the row with expenses only.
            QCOMPARE(summary->RecordCount(), 1);
            QCOMPARE(summary->FieldByName(QStringLiteral("LANCAMENTORECEITAS")).AsInteger(), qint64(receipts.size()));
            QCOMPARE(summary->FieldByName(QStringLiteral("LANCAMENTODESPESAS")).AsInteger(), qint64(expenses.size()));
            QCOMPARE(summary->FieldByName(QStringLiteral("TOTALRECEITAS")).AsMoney() - summary->FieldByName(QStringLiteral("TOTALDESPESAS")).AsMoney(),
                     Money::fromCents(balance));
            QCOMPARE(summary->AggregateByName(QStringLiteral("SALDOCAIXA")).Text(), shown);
        }
        // The register has not been closed yet, so there is no status to describe.
        // registerDayAndClosing() checks the text that appears afterwards.
        QCOMPARE(DmFinanceiro->cdsCaixaNumero->FieldByName(QStringLiteral("DESCRICAO_STATUS_CAIXA")).AsString(), QString());

        TClientDataSet* dia = DmFinanceiro->cdsCaixa;
        const QDate today = QDate::currentDate();
        dia->Close();
        // In a QDate format only the day, month and year letters are replaced. The digits and
        // colons of the time pass through unchanged, so the bounds have the same layout as Day and
        // DayEnd.
        dia->Params(0).setAsString(today.toString(QStringLiteral("yyyy/MM/dd 00:00:00")));
        dia->Params(1).setAsString(today.toString(QStringLiteral("yyyy/MM/dd 23:59:59")));
        dia->Open();
        // This dataset goes by date, not by register, so the entries of earlier data rows posted
        // today are in it as well. That is why the count is only a lower limit, and why the
        // balance is compared with the dataset's own totals instead of the expected figure of this
        // row.
        QVERIFY(dia->RecordCount() >= int(receipts.size() + expenses.size()));
        QCOMPARE(dia->AggregateByName(QStringLiteral("TotalSaldo")).Value().value<Money>(),
                 dia->AggregateByName(QStringLiteral("totalreceita")).Value().value<Money>()
                     - dia->AggregateByName(QStringLiteral("totaldespeza")).Value().value<Money>());
        // The next data row opens another register, and cdsCaixaPlantao must then hold the entries
        // of that one alone.
        closeRegister(caixa);
    }

    // One evening of the register, posted the way the screens post it, then closed.
    void registerDayAndClosing() {
        // The test counts the open registers and the closings in whole tables, so it has to start
        // from the sample data without anything left over from summaryBalance().
        fresh();
        REQUIRE_TEST_DATABASE(m_fx->db);
        // A failing QCOMPARE returns from the function at once; the guard rebuilds the database on
        // that path too. It is created after the database check, so nothing is rebuilt when there
        // is no database.
        auto again = qScopeGuard([this] { fresh(); });   // the statistics below read the sample data as loaded
        const int other = m_fx->db.addOperator(QStringLiteral("ROSANGELA"), QStringLiteral("ROSANGELA MARTINS"), QStringLiteral("1"), QStringLiteral("y"));
        const qint64 caixa = openRegister();
        reopen(DmFinanceiro->cdsfechacaixa);
        QCOMPARE(DmFinanceiro->cdsfechacaixa->FieldByName(QStringLiteral("id_abertura_caixa")).AsInteger(), caixa);
        QCOMPARE(DmFinanceiro->cdsfechacaixa->FieldByName(QStringLiteral("usuario")).AsString(), QStringLiteral("CAIXA1"));

        postEntry(caixa, 1, 15.5, 1004);                 // payment at a rental
        postExpense(caixa, 6, 10, m_operator);           // fuel
        postExpense(caixa, 5, 3, other);                 // advance to Rosangela
        // This call adds no line to the register. Of the four lines counted below, the fourth
        // comes from the postEntry() of type 3 that follows.
        const qint64 mov = pettyReceipt(1002, 20);
        QVERIFY(mov > 0);
        postEntry(caixa, 3, 20.0, 1002);

        TClientDataSet* plantao = DmFinanceiro->cdsCaixaPlantao;
        reopen(plantao);
        QCOMPARE(plantao->RecordCount(), 4);
        QStringList tipos, usuarios;
        // The two lists collect the rows in the order read, so the comparisons after the loop also
        // check that the movements come in the order of posting.
        for (plantao->First(); !plantao->Eof(); plantao->Next()) {
            tipos << plantao->FieldByName(QStringLiteral("DS_TIPO_LANCAMENTO")).AsString();
            usuarios << plantao->FieldByName(QStringLiteral("Usuario")).AsString();
            QCOMPARE(plantao->FieldByName(QStringLiteral("HORA")).AsString().size(), 5);
            // This name belongs to the register and is CAIXA UM on all rows, while Usuario belongs
            // to the entry: the advance shows ROSANGELA there, the person passed to postExpense().
            QCOMPARE(plantao->FieldByName(QStringLiteral("nm_Usuario")).AsString(), QStringLiteral("CAIXA UM"));
        }
        QCOMPARE(tipos, (QStringList{QStringLiteral("PAGAMENTO NA LOCACAO"), QStringLiteral("COMBUSTIVEL"),
                                     QStringLiteral("VALE FUNCIONARIO"), QStringLiteral("RECEBIMENTO AVULSO")}));
        QCOMPARE(usuarios, (QStringList{QStringLiteral("CAIXA1"), QStringLiteral("CAIXA1"), QStringLiteral("ROSANGELA"), QStringLiteral("CAIXA1")}));
        // Receipts are 15.50 + 20.00 = 35.50 and expenses 10.00 + 3.00 = 13.00, which leaves
        // 22.50. The same figures have to come back from the closing, as 3550 and 1300 cents, and
        // from the summary by number.
        QCOMPARE(plantao->AggregateByName(QStringLiteral("TOTALRECEITA")).Text(), QStringLiteral("R$35,50"));
        QCOMPARE(plantao->AggregateByName(QStringLiteral("TOTALSAIDAS")).Text(), QStringLiteral("R$13,00"));
        QCOMPARE(plantao->AggregateByName(QStringLiteral("SALDOCAIXA")).Text(), QStringLiteral("R$22,50"));

        // The petty receipt's voucher: the movement of that rider, not of another one.
        TClientDataSet* voucher = DMRECIBO->cdsReciboAvulso;
        voucher->Close();
        voucher->Params(0).setAsInteger(mov);
        voucher->Params(1).setAsInteger(1002);
        voucher->Open();
        QCOMPARE(voucher->RecordCount(), 1);
        QCOMPARE(voucher->FieldByName(QStringLiteral("vl_movimento")).AsMoney(), Money::fromUnits(20));
        QCOMPARE(voucher->FieldByName(QStringLiteral("usuario")).AsString(), QStringLiteral("CAIXA1"));
        voucher->Close();
        // Only the rider changes; the movement id stays in the first parameter. An empty result
        // therefore proves that the id alone is not enough to print a voucher.
        voucher->Params(1).setAsInteger(1003);
        voucher->Open();
        QCOMPARE(voucher->RecordCount(), 0);

        closeRegister(caixa);
        // Counts over all registers, so it also needs sample data without an open one.
        QCOMPARE(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM tb_abertura_caixa WHERE dt_fechamento IS NULL")), qint64(0));
        const ResultSet closing = db().query(QStringLiteral(
            "SELECT id_status_fechamento_caixa, vl_total_receitas, vl_total_despesas FROM tb_fechamento_caixa WHERE id_abertura_caixa = :c"),
            {{QStringLiteral("c"), caixa}});
        QCOMPARE(closing.rows.size(), 1);
        QCOMPARE(closing.rows[0].value(0).toInt(), 1);
        QCOMPARE(dbvalue::toMoney(closing.rows[0].value(1)), Money::fromCents(3550));
        QCOMPARE(dbvalue::toMoney(closing.rows[0].value(2)), Money::fromCents(1300));

        // Closing again, or closing "register 0" from an empty grid, changes nothing.
        closeRegister(caixa);
        closeRegister(0);
        // One closing comes with the sample data and one was made here. The repeated call and the
        // call for register 0 would each show up as an additional row.
        QCOMPARE(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM tb_fechamento_caixa")), qint64(2));

        reopen(DmFinanceiro->cdsfechacaixa);
        QCOMPARE(DmFinanceiro->cdsfechacaixa->RecordCount(), 0);
        // Once the register is closed its entries leave the dataset of the open register, though
        // they stay available through cdsCaixaNumero.
        reopen(plantao);
        QCOMPARE(plantao->RecordCount(), 0);
        TClientDataSet* numero = DmFinanceiro->cdsCaixaNumero;
        numero->Close();
        numero->ParamByName(QStringLiteral("acaixa")).setAsInteger(caixa);
        numero->Open();
        QCOMPARE(numero->FieldByName(QStringLiteral("DESCRICAO_STATUS_CAIXA")).AsString(), QStringLiteral("CAIXA FECHADO"));
        QCOMPARE(numero->AggregateByName(QStringLiteral("SALDOCAIXA")).Text(), QStringLiteral("R$22,50"));
        numero->Close();
        // An id that was never opened gives no row at all, unlike an existing register without
        // entries, which still has its summary row.
        numero->ParamByName(QStringLiteral("acaixa")).setAsInteger(9999);
        numero->Open();
        QCOMPARE(numero->RecordCount(), 0);
    }

    // The columns serve three kinds of posting, so some values are only placeholders: a petty
    // receipt has no type, and an expense ignores the rider. The last two rows swap the sides,
    // with type 6 (fuel) sent as a receipt and type 1 (rental payment) sent as an expense.
    void refusedPostings_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("rider");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("type");
        QTest::newRow("petty receipt of an unknown rider") << "petty" << QVariant(9999) << qint64(10) << 0;
        QTest::newRow("petty receipt of 0") << "petty" << QVariant(1002) << qint64(0) << 0;
        QTest::newRow("petty receipt below 0") << "petty" << QVariant(1002) << qint64(-5) << 0;
        QTest::newRow("cash entry of an expense type") << "entry" << QVariant(1004) << qint64(10) << 6;
        QTest::newRow("expense of a receipt type") << "expense" << QVariant() << qint64(10) << 1;
    }

    // Refused postings raise the error the screens show and book nothing.
    void refusedPostings() {
        QFETCH(QString, kind);
        QFETCH(QVariant, rider);
        QFETCH(qint64, value);
        QFETCH(int, type);
        QVERIFY(ready());
        // An open register is needed so that the refusal comes from the value under test and not
        // from the missing register, which postingIntoARegisterNotOpen() covers.
        const qint64 caixa = openRegister();
        // Both tables already hold rows from the sample data, so the counts are taken before the
        // attempt and compared afterwards. Both are checked for every kind of posting, which also
        // catches one that stores half of its work before failing.
        const qint64 riderMoves = scalar(db(), QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro"));
        const qint64 cashMoves = scalar(db(), QStringLiteral("SELECT COUNT(*) FROM tb_movimento_caixa"));
        if (kind == u"petty") QVERIFY_THROWS_EXCEPTION(EDatabaseError, pettyReceipt(rider, value));
        else if (kind == u"entry") QVERIFY_THROWS_EXCEPTION(EDatabaseError, postEntry(caixa, type, double(value), rider.toInt()));
        else QVERIFY_THROWS_EXCEPTION(EDatabaseError, postExpense(caixa, type, value, m_operator));
        QCOMPARE(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro")), riderMoves);
        QCOMPARE(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM tb_movimento_caixa")), cashMoves);
        closeRegister(caixa);
    }

    void postingIntoARegisterNotOpen_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("state");   // "closed", "none" (register 0) or "unknown" (an id never opened)
        const QList<std::tuple<const char*, const char*, int>> postings = {
            {"rental payment", "entry", 1}, {"return payment", "entry", 2}, {"petty receipt", "entry", 3},
            {"expense", "expense", 6}, {"employee advance", "expense", 5}};
        // Five kinds of posting in three states give fifteen rows. newRow copies its tag, so the
        // temporary text behind qPrintable may go away at the end of the statement.
        for (const auto& [name, kind, type] : postings)
            for (const char* state : {"closed", "none", "unknown"})
                QTest::newRow(qPrintable(QStringLiteral("%1, register %2").arg(QLatin1String(name), QLatin1String(state))))
                    << QString::fromLatin1(kind) << type << QString::fromLatin1(state);
    }

    // Money is booked only into an open register: the procedures themselves refuse any other,
    // with the message the cash screens show, and store nothing.
    void postingIntoARegisterNotOpen() {
        QFETCH(QString, kind);
        QFETCH(int, type);
        QFETCH(QString, state);
        QVERIFY(ready());
        // Register 0 is what the state "none" posts into, so that case needs no branch below.
        qint64 caixa = 0;
        if (state == u"closed") {
            caixa = openRegister();
            closeRegister(caixa);
        } else if (state == u"unknown") {
            // Fifty above the highest id in use, or 50 in an empty table: with a highest id of 7
            // it gives 57. Such an id has never belonged to a register.
            caixa = scalar(db(), QStringLiteral("SELECT COALESCE(MAX(id_abertura_caixa), 0) + 50 FROM tb_abertura_caixa"));
        }
        // Register 0 has a message of its own. A closed register and an unknown one share the
        // second message, which names the number. The comparison is exact, accents and punctuation
        // included, so a change of wording in the procedures has to be made here too.
        const QString expected = caixa == 0
            ? QStringLiteral("Não há caixa aberto. Nenhum lançamento foi feito.")
            : QStringLiteral("O caixa %1 não está mais aberto (foi fechado em outro terminal). Nenhum lançamento foi feito.").arg(caixa);
        const qint64 cashMoves = scalar(db(), QStringLiteral("SELECT COUNT(*) FROM tb_movimento_caixa"));
        // Stays empty when the posting goes through, so the comparison below then fails and shows
        // the expected message next to nothing. An exception of another type is not caught here.
        QString message;
        try {
            if (kind == u"entry") postEntry(caixa, type, 12.5, 1004);
            else postExpense(caixa, type, 12, m_operator);
        } catch (const EDatabaseError& e) {
            message = e.message();
        }
        QCOMPARE(message, expected);
        QCOMPARE(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM tb_movimento_caixa")), cashMoves);
        // The refusal must also end its transaction; one left open on the shared connection would
        // carry over into later statements.
        QVERIFY(!DM->SQLConnection()->inTransaction());
        // The register was closed without entries, so its closing holds zero on both sides.
        // Finding one row with those zeros shows that the refused amount was not added to the
        // closing afterwards.
        if (state == u"closed") {
            const ResultSet closing = db().query(QStringLiteral(
                "SELECT vl_total_receitas, vl_total_despesas FROM tb_fechamento_caixa WHERE id_abertura_caixa = :c"),
                {{QStringLiteral("c"), caixa}});
            QCOMPARE(closing.rows.size(), 1);
            QCOMPARE(dbvalue::toMoney(closing.rows[0].value(0)), Money());
            QCOMPARE(dbvalue::toMoney(closing.rows[0].value(1)), Money());
        }
    }

    // Payments are in cents and in the order the dataset returns them: 1000 and 500 are R$10,00 at
    // the rental and R$5,00 at the return. The last row asks for rental 1 under a rider it does
    // not belong to and expects nothing.
    void rentalReceipt_data() {
        QTest::addColumn<int>("locacao");
        QTest::addColumn<int>("rider");
        QTest::addColumn<QList<qint64>>("payments");
        QTest::newRow("paid at rental and return") << 1 << 1004 << QList<qint64>{1000, 500};
        QTest::newRow("paid at rental only") << 4 << 1001 << QList<qint64>{1500};
        QTest::newRow("nothing paid") << 5 << 1002 << QList<qint64>{};
        QTest::newRow("another rider's rental") << 1 << 1007 << QList<qint64>{};
    }

    // The payment receipt lists the rider's payments on that rental.
    void rentalReceipt() {
        QFETCH(int, locacao);
        QFETCH(int, rider);
        QFETCH(QList<qint64>, payments);
        QVERIFY(ready());
        TClientDataSet* ds = DMRECIBO->cdsReciboDiaria;
        ds->Close();
        ds->Params(0).setAsInteger(locacao);
        ds->Params(1).setAsInteger(rider);
        ds->Open();
        QList<qint64> got;
        // With no payments the loop body never runs and the list stays empty, which is exactly
        // what the rows without payments compare with.
        for (ds->First(); !ds->Eof(); ds->Next()) {
            got << ds->FieldByName(QStringLiteral("vl_movimento")).AsMoney().cents();
            QCOMPARE(ds->FieldByName(QStringLiteral("id_locacao_1")).AsInteger(), qint64(locacao));
            QVERIFY(ds->FieldByName(QStringLiteral("dt_locacao")).AsDateTime().isValid());
        }
        QCOMPARE(got, payments);
    }

    // The parameters are given in the order in which the dataset declares them. An empty field
    // name means that only the number of rows is checked, as for results without a first row to
    // read.
    void statistics_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("field");      // of the first row
        QTest::addColumn<QString>("text");       // its AsString
        // A night shift runs past midnight, from 19:00 to 06:59:59 of the next day, so its two
        // bounds have different dates. This is the night before Day, in which the sample data has
        // no orders.
        const QString night0 = QStringLiteral("2026/12/19 19:00:00"), night1 = QStringLiteral("2026/12/20 06:59:59");
        QTest::newRow("orders of the day") << "cdsConsultapedido" << QVariantList{Day, DayEnd} << 8 << "ENDEREÇO" << "DAS OFICINAS, 500 - GALPAO 1";
        QTest::newRow("orders of the night shift") << "cdsConsultapedido" << QVariantList{QStringLiteral("2026/12/20 19:00:00"), QStringLiteral("2026/12/21 06:59:59")} << 4 << "ID_MOTOQUEIRO" << "1001";
        QTest::newRow("orders of an empty shift") << "cdsConsultapedido" << QVariantList{night0, night1} << 0 << "" << "";
        QTest::newRow("rides per day") << "cdsRelPedidoMes" << QVariantList{12, 2026} << 3 << "status" << "BAIXO";
        QTest::newRow("rides of month 0") << "cdsRelPedidoMes" << QVariantList{0, 2026} << 0 << "" << "";
        // The year comes back as twelve rows, months without entries included; the first one reads
        // SEM MOVIMENTO.
        QTest::newRow("takings of a year") << "cdsrelMovimentoCaixaAno" << QVariantList{2026} << 12 << "Status" << "SEM MOVIMENTO";
        QTest::newRow("calls per neighbourhood") << "cdsChamadasBairro" << QVariantList{Day, DayEnd} << 7 << "BAIRRO" << "CENTRO";
        QTest::newRow("rides per rider") << "cdsRelmotoqueiro" << QVariantList{Day, DayEnd} << 6 << "MOTOQUEIRO" << "DOUGLAS HENRIQUE COSTA";
        QTest::newRow("rides per sector") << "cdsRelSetor" << QVariantList{Day, DayEnd} << 4 << "SETOR" << "A";
        QTest::newRow("public telephones") << "cdsReltP" << QVariantList{Day, DayEnd} << 1 << "TELEFONE" << "35213344";
        QTest::newRow("calls per operator") << "cdsRelUsuario" << QVariantList{Day, DayEnd} << 1 << "CHAMADAS" << "8";
        QTest::newRow("daily fees received") << "cdsRelExtratoMotoqueiro" << QVariantList{Day, DayEnd} << 9 << "Recebimentos" << "15,00";
        QTest::newRow("rentals per shift") << "cdsRelLocacaoTurno" << QVariantList{Day, DayEnd} << 2 << "LOCACOES" << "3";
        QTest::newRow("riders who left") << "cdsSaidaMotoqueiro" << QVariantList{QStringLiteral("2026/10/01 00:00:00"), QStringLiteral("2026/10/31 23:59:59")} << 1 << "NR_MATRICULA" << "1012";
        QTest::newRow("absent riders, day shift") << "cdsMotoqueiroAusente" << QVariantList{1} << 4 << "Nr_Matricula" << "1004";
        QTest::newRow("absent riders, night shift") << "cdsMotoqueiroAusente" << QVariantList{2} << 0 << "" << "";
        QTest::newRow("absent riders, no shift chosen") << "cdsMotoqueiroAusente" << QVariantList{0} << 0 << "" << "";
        // The shift's name is passed with a blank at its end and must still find its riders,
        // whereas the empty text in the next row must find none.
        QTest::newRow("shift list with its blank") << "cdsRelMotoTurno" << QVariantList{QStringLiteral("NOITE ")} << 4 << "NR_MATRICULA" << "1001";
        QTest::newRow("shift list, empty text") << "cdsRelMotoTurno" << QVariantList{QString()} << 0 << "" << "";
        QTest::newRow("rentals of a period") << "cdsDiasTrabalhado" << QVariantList{Day, DayEnd} << 9 << "nr_serial" << "ZR4410-0004";
        QTest::newRow("a rider's rentals") << "cdsMovimentacaoMotoqueiro" << QVariantList{1004, Day, DayEnd} << 1 << "PG_DEVOLUCAO" << "5,00";
        // A rental not yet returned shows its return payment as 0,00 and not as an empty text.
        QTest::newRow("a rider's open rental") << "cdsMovimentacaoMotoqueiro" << QVariantList{1001, Day, DayEnd} << 1 << "PG_DEVOLUCAO" << "0,00";
        QTest::newRow("a radio's rentals") << "cdsRadiolocacoes" << QVariantList{104} << 1 << "nr_matricula" << "1004";
        QTest::newRow("a radio never rented") << "cdsRadiolocacoes" << QVariantList{109} << 0 << "" << "";
    }

    // The statistics and histories return the rows and columns their screens read.
    void statistics() {
        QFETCH(QString, name);
        QFETCH(QVariantList, params);
        QFETCH(int, rows);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QVERIFY(ready());
        TClientDataSet* ds = findDataSet(QStringLiteral("DmRelatorio"), name);
        QVERIFY(ds);
        ds->Close();
        // setValue passes each QVariant on with its own type, so month, year and id stay integers
        // while the periods go as text.
        for (int i = 0; i < params.size(); ++i) ds->Params(i).setValue(params[i]);
        ds->Open();
        QCOMPARE(ds->RecordCount(), rows);
        // Right after Open the dataset stands on its first row, so this also depends on the order
        // in which the query sorts its rows.
        if (!field.isEmpty()) QCOMPARE(ds->FieldByName(field).AsString(), text);
    }

    // The totals under the statistics grids, and money shown as money in the grids that take
    // their columns from the result.
    void statisticTotals() {
        // The expected totals are those of the sample data alone. An entry that another test had
        // booked in the same year would change the yearly figures, which is why
        // registerDayAndClosing() rebuilds the database on leaving.
        QVERIFY(ready());
        TClientDataSet* mes = DmRelatorio->cdsRelPedidoMes;
        mes->Close();
        mes->ParamByName(QStringLiteral("mes")).setAsInteger(12);
        mes->ParamByName(QStringLiteral("ano")).setAsInteger(2026);
        mes->Open();
        // The three days are the three rows that statistics_data expects for the same month; the
        // ten rides are added up over them.
        QCOMPARE(mes->AggregateByName(QStringLiteral("totaldias")).Text(), QStringLiteral("3"));
        QCOMPARE(mes->AggregateByName(QStringLiteral("totalcorridas")).Text(), QStringLiteral("10"));

        TClientDataSet* ano = DmRelatorio->cdsrelMovimentoCaixaAno;
        ano->Close();
        ano->ParamByName(QStringLiteral("ano")).setAsInteger(2026);
        ano->Open();
        // This total has a blank after the currency symbol while the register's SALDOCAIXA has
        // none; the format is part of each aggregate.
        QCOMPARE(ano->AggregateByName(QStringLiteral("vltotalLancamentos")).Text(), QStringLiteral("R$ 131,00"));
        QCOMPARE(ano->AggregateByName(QStringLiteral("totalLancamentos")).Text(), QStringLiteral("9"));
        // Moves to the twelfth row, so the month read next also confirms that the months come in
        // calendar order up to December.
        ano->Last();
        QCOMPARE(ano->FieldByName(QStringLiteral("Mes")).AsString(), QStringLiteral("DEZEMBRO"));
        QCOMPARE(ano->FieldByName(QStringLiteral("Status")).AsString(), QStringLiteral("NA MEDIA"));

        TClientDataSet* moto = DmRelatorio->cdsMovimentacaoMotoqueiro;
        moto->Close();
        moto->Params(0).setAsInteger(1001);
        moto->Params(1).setAsString(Day);
        moto->Params(2).setAsString(DayEnd);
        moto->Open();
        QCOMPARE(moto->AggregateByName(QStringLiteral("TOTALPAGAMENTOS")).Value().value<Money>(), Money::fromUnits(15));

        TClientDataSet* riders = DmRelatorio->cdsRelmotoqueiro;
        riders->Close();
        riders->Params(0).setAsString(Day);
        riders->Params(1).setAsString(DayEnd);
        riders->Open();
        // The type is checked apart from the value, because a grid that builds its columns from
        // the result formats them by field type; the right amount in a field of another type would
        // not be shown as money.
        QCOMPARE(riders->FieldByName(QStringLiteral("VALOR")).DataType(), FieldType::Money);
        QCOMPARE(riders->FieldByName(QStringLiteral("VALOR")).AsMoney(), Money::fromUnits(18));

        TClientDataSet* pedidos = DmRelatorio->cdsConsultapedido;
        pedidos->Close();
        pedidos->Params(0).setAsString(Day);
        pedidos->Params(1).setAsString(DayEnd);
        pedidos->Open();
        // Record numbers start at 1. The RecNo field has to follow the position of the row, and
        // the category is read to make sure that the cursor really moved to the third order.
        pedidos->setRecNo(3);
        QCOMPARE(pedidos->FieldByName(QStringLiteral("RecNo")).AsInteger(), qint64(3));
        QCOMPARE(pedidos->FieldByName(QStringLiteral("ID_CATEGORIA")).AsInteger(), qint64(2));
    }

    // A period text that is not a date stops at the server's conversion.
    void invalidPeriodIsRefused() {
        QVERIFY(ready());
        TClientDataSet* ds = DmRelatorio->cdsChamadasBairro;
        ds->Close();
        // Month 13 and day 45 have the right layout but form no date. The text is accepted as a
        // parameter, and the error is raised only by Open.
        ds->Params(0).setAsString(QStringLiteral("2026/13/45 00:00:00"));
        ds->Params(1).setAsString(DayEnd);
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, ds->Open());
        // After the failed Open the dataset has to count as closed, so that no screen takes it for
        // an empty but valid result.
        QVERIFY(!ds->Active());
    }

    // Checks the route search by pattern and the lookup of a client by number, each against the
    // sample data.
    void administration() {
        QVERIFY(ready());
        TClientDataSet* rotas = DmAdministrativo->cdsConsultaTrajeto;
        rotas->Close();
        // The pattern is in small letters while the routes found begin with CENTRO/ in capitals,
        // so the search has to ignore case on every engine.
        rotas->Params(0).setAsString(QStringLiteral("centro/%"));
        rotas->Open();
        QVERIFY(rotas->RecordCount() >= 3);
        rotas->setRecNo(2);
        QCOMPARE(rotas->FieldByName(QStringLiteral("RecNo")).AsInteger(), qint64(2));
        QVERIFY(rotas->FieldByName(QStringLiteral("TRAJETO")).AsString().startsWith(QStringLiteral("CENTRO/")));

        TClientDataSet* cortezia = DmAdministrativo->cdsCortezia;
        cortezia->Close();
        cortezia->Params(0).setAsInteger(501);
        cortezia->Open();
        QCOMPARE(cortezia->FieldByName(QStringLiteral("nm_cliente")).AsString(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
        cortezia->Close();
        // An unknown client number gives an empty result, not an error.
        cortezia->Params(0).setAsInteger(999);
        cortezia->Open();
        QCOMPARE(cortezia->RecordCount(), 0);
    }

    // The reports read their data through connections by name.
    void reportConnections_data() {
        // A report finds its data by the name of the connection, so these names must match letter
        // for letter. Several connections may lead to the same dataset, as the first three rows
        // show.
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("dataset");
        QTest::newRow("open register") << "rvFinanceiro" << "rvConCaixaPlantao" << "cdsCaixaPlantao";
        QTest::newRow("open register, 2nd") << "rvFinanceiro" << "rvConCaixaaberto" << "cdsCaixaPlantao";
        QTest::newRow("closing") << "RvFECHACAIXA" << "rvConCaixaPlantao" << "cdsCaixaPlantao";
        QTest::newRow("day's movements") << "rvFinanceiro" << "rvCnnConsultaCaixaDia" << "cdsCaixa";
        QTest::newRow("rental receipt") << "rvRecibo" << "rvConReciboDiaria" << "cdsReciboDiaria";
        QTest::newRow("petty receipt") << "rvRecibo" << "rvConreciboavulso" << "cdsReciboAvulso";
        QTest::newRow("route list") << "rvAdministrativo" << "RvdsconTrajeto" << "cdsConsultaTrajeto";
        QTest::newRow("advances") << "rvpjAdmin" << "rvConRelValeFuncionario" << "cdsRelValeFuncionario";
    }

    // Finds the project by name in one of three modules, then the connection within it, and
    // compares the name of the dataset it leads to. That dataset may be listed under another
    // module: cdsRelValeFuncionario is among those of DmRelatorio, which is not searched for
    // projects.
    void reportConnections() {
        QFETCH(QString, project);
        QFETCH(QString, connection);
        QFETCH(QString, dataset);
        QVERIFY(ready());
        TRvProject* p = nullptr;
        // The casts give the list a single element type. Once a project has been found the
        // remaining modules are passed over, so the first match counts.
        for (QObject* m : {static_cast<QObject*>(DmFinanceiro), static_cast<QObject*>(DMRECIBO), static_cast<QObject*>(DmAdministrativo)})
            if (!p) p = m->findChild<TRvProject*>(project);
        QVERIFY(p);
        TRvDataSetConnection* found = nullptr;
        for (TRvDataSetConnection* c : p->Connections) if (c->objectName() == connection) found = c;
        QVERIFY2(found, qPrintable(connection));
        QVERIFY(found->DataSet());
        QCOMPARE(found->DataSet()->objectName(), dataset);
    }

    // On PostgreSQL the procedure has to refuse, and the test ends there. On the other engine it
    // copies the database to a file, and the test checks the content of the copy, the default
    // folder, the refused paths and the file permissions.
    void backup() {
        QVERIFY(ready());
        if (TestDatabase::engine() == Engine::Postgres) {
            try {
                db().call(QStringLiteral("pri_backup_database"), {});
                QFAIL("the PostgreSQL backup must be refused");
            } catch (const EDatabaseError& e) {
                // Only a part of the message is compared: it has to point the user to the server's
                // own backup. QFAIL above returns from the function, so a backup that went through
                // never gets here.
                QVERIFY(e.message().contains(QStringLiteral("próprio servidor")));
            }
            return;
        }
        const QString target = QDir(m_fx->db.folder()).filePath(QStringLiteral("copia.db"));
        db().call(QStringLiteral("pri_backup_database"), {{QStringLiteral("@CAMINHO"), target}});
        QVERIFY(QFileInfo::exists(target));
        // The copy is opened with the same settings except for the path, and the orders are
        // counted in both. That shows a usable database and not merely a file of that name.
        DbSettings s = m_fx->db.settings();
        s.path = target;
        auto copy = Database::open(s);
        QCOMPARE(scalar(*copy, QStringLiteral("SELECT COUNT(*) FROM pedido")), scalar(db(), QStringLiteral("SELECT COUNT(*) FROM pedido")));

        // As the backup screen runs it, without a file: twice, into the backup folder.
        TSQLStoredProc proc(DM->SQLConnection(), QStringLiteral("pri_backup_database"));
        // Without a path the procedure chooses the file name itself. Two runs directly after each
        // other must give two files, so the names have to differ even within the same moment.
        proc.ExecProc();
        proc.ExecProc();
        // The default folder is "backup" beside the database file. The first copy went to a path
        // of its own, so exactly two files are expected here.
        const QDir folder(QFileInfo(m_fx->db.settings().path).absolutePath() + QStringLiteral("/backup"));
        QCOMPARE(folder.entryList(QDir::Files).size(), 2);

        // Four refused targets: a file that already exists, a relative path, a folder that does
        // not exist, and the live database itself, which a backup must never overwrite.
        for (const QString& bad : {target, QStringLiteral("relativo/copia.db"), m_fx->db.folder() + QStringLiteral("/nao/existe/copia.db"),
                                   m_fx->db.settings().path})
            QVERIFY_THROWS_EXCEPTION(EDatabaseError, db().call(QStringLiteral("pri_backup_database"), {{QStringLiteral("@CAMINHO"), bad}}));

        // Every copy holds the operators' hashes and all the business: readable by its owner only.
        QStringList copies{target};
        for (const QString& name : folder.entryList(QDir::Files)) copies << folder.filePath(name);
        for (const QString& copy : copies) {
            const QFileDevice::Permissions p = QFile::permissions(copy);
            // The owner must be able to read the copy, while group and others have neither read
            // nor write permission. This covers the copy with a given path as well as the two in
            // the default folder.
            QVERIFY2(p & QFileDevice::ReadOwner, qPrintable(copy));
            QVERIFY2(!(p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)),
                     qPrintable(copy));
        }
    }

    // The backup writes only where nothing is yet: a file, a folder or a symbolic link of that
    // name (one pointing nowhere included) is refused and left as it was, its target untouched.
    void backupRefusesATargetThatExistsInAnyForm_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("dangling symbolic link") << "dangling";
        QTest::newRow("symbolic link to a file") << "link";
        QTest::newRow("file") << "file";
        QTest::newRow("folder") << "folder";
    }
    void backupRefusesATargetThatExistsInAnyForm() {
        QFETCH(QString, what);
        QVERIFY(ready());
        if (TestDatabase::engine() == Engine::Postgres) QSKIP("the PostgreSQL backup is the server's own");
        const QDir dir(m_fx->db.folder());
        const QString target = dir.filePath(QStringLiteral("destino.db"));
        const QString pointed = dir.filePath(QStringLiteral("apontado.db"));
        // The link points to a file that is never created. A plain check for existence follows the
        // link and reports that nothing is there, and writing would then create the file at the
        // other end.
        if (what == u"dangling") QVERIFY(QFile::link(pointed, target));
        if (what == u"link" || what == u"file") {
            // For a link the text goes into the file it will point to, for a plain file into the
            // target itself. The file is closed at the end of this block, so the text is on disk
            // before the backup runs.
            QFile f(what == u"link" ? pointed : target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("antes");
        }
        if (what == u"link") QVERIFY(QFile::link(pointed, target));
        if (what == u"folder") QVERIFY(dir.mkdir(QStringLiteral("destino.db")));
        // All data rows use the same two names in the shared folder, so each must leave it empty,
        // even after a failed check. Removing a link deletes the link and not the file behind it,
        // hence the second call; the third is for the folder, which QFile::remove cannot delete.
        const auto cleanup = qScopeGuard([&] {
            QFile::remove(target);
            QFile::remove(pointed);
            QDir(target).removeRecursively();
        });

        try {
            db().call(QStringLiteral("pri_backup_database"), {{QStringLiteral("@CAMINHO"), target}});
            QFAIL("the backup was written over something already there");
        } catch (const EDatabaseError& e) {
            // The message must name the path that was refused, so that the operator sees which
            // file is in the way.
            QVERIFY2(e.message().contains(target), qPrintable(e.message()));
        }
        const QFileInfo after(target);
        if (what == u"dangling") {
            QVERIFY(after.isSymLink());
            // If the backup had written through the link, this file would now exist.
            QVERIFY(!QFileInfo::exists(pointed));
        } else if (what == u"folder") {
            QVERIFY(after.isDir());
        } else {
            // Reading back the same text proves that the file was neither replaced nor emptied.
            // For a link it is the file behind it that is read.
            QFile f(what == u"link" ? pointed : target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("antes"));
        }
    }
};

// The data modules are tested with a GUI application object in place, unlike the pure routines of
// tst_documentos.cpp, which run with QTEST_GUILESS_MAIN.
QTEST_MAIN(TestFinanceModules)
#include "tst_financemodules.moc"
