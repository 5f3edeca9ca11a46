// The rental and rider data modules over the sample data: every dataset opens, the look-ups answer
// the rows the rental screens read, a rental and its return post to the cent, and the refusals and
// locks that keep a radio with one rider at a time.
#include "core/udm.h"
#include "core/udmlocacao.h"
#include "core/udmmotoqueiro.h"
#include "database/procedures.h"
#include "support/caixa.h"
#include "support/gui.h"
#include <QtTest>
#include <atomic>
#include <mutex>
#include <thread>

namespace {

// Both texts end in a space, and that space counts: twoDesksRentTheSameRadio and
// rentalStepsStayInTheCallersTransaction compare the whole message for equality. Trimming a
// constant or the procedure's text on its own breaks those tests, while rentalRefused, which looks
// for the text inside the message, needs the same spelling.
const QString kRadioIndisponivel = QStringLiteral("O Rádio selecionado não esta disponivel ");
const QString kMotoqueiroComRadio = QStringLiteral("Motoqueiro já tem Rádio locado ");

// Data rows name their module as text, and the pointer is looked up when the row runs, since Qt
// calls a _data function before init() has built the fixture. Any name other than "dmLocacao"
// gives DMMotoqueiro, so a misspelt module shows up as a dataset that is not found. The casts give
// the two branches of the conditional one common type.
QObject* moduleOf(const QString& name) {
    return name == u"dmLocacao" ? static_cast<QObject*>(dmLocacao) : static_cast<QObject*>(DMMotoqueiro);
}

// Expected amounts are written as whole cents, so no rounding of a double enters a comparison:
// cents(750) is 7,50 and cents(-3000) a debt of 30,00.
Money cents(qint64 c) { return Money::fromCents(c); }

} // namespace

// Every test starts from a fixture of its own, built in init() and dropped in cleanup(), so a test
// may rent, return or block without undoing it. The datasets of the modules are shared within a
// test: whoever uses one closes it, sets its parameters and opens it again. Checks read the tables
// directly through count() or db().query(), so that a wrong dataset cannot confirm itself.
class TestRentalModules : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;
    // The operator added by init(). It is passed as the user of the postings, and several checks
    // compare the stored user with it to tell this test's rows from the sample data's.
    int op = 0;

    // The program's own connection, the one every component of the modules uses.
    Database& db() { return *DM->SQLConnection(); }

    // The dataset is closed and opened on each call, so the balance is read afresh after a
    // posting. An unknown rider also reads as 0 here, because the money field of an empty dataset
    // is zero; riderFigures tests IsEmpty() to tell the two apart.
    Money balance(int moto) {
        TClientDataSet* ds = dmLocacao->cdsSaldoMotoqueiro;
        ds->Close();
        ds->Params(0).setAsString(QString::number(moto));
        ds->Open();
        return ds->FieldByName(QStringLiteral("Vl_Saldo")).AsMoney();
    }
    // Gives the first column of the first row as a number, so it also serves to read a single
    // status or id. No row and NULL both come out as 0, which means an expected 0 does not prove
    // that a row exists.
    qint64 count(const QString& sql, const SqlParams& p = {}) {
        return db().query(sql, p).rows.value(0).value(0).toLongLong();
    }
    // The rental record as the rental screen writes it.
    int rent(int radio, int moto, double pagamento, double valor) {
        // The query component is reused for each rental, so its old text is closed and cleared
        // before the new one is set, and the parameters are filled after that, since they come
        // from the text.
        TSQLQuery* q = dmLocacao->qryIdLocacao;
        q->Close();
        q->clearSQL();
        q->setSQL(QStringLiteral("exec pri_locacao :aRadio,:aMatricula,:aUsuario,:aCategoria,:aPagamento,:aValor,:aStatus "));
        q->ParamByName(QStringLiteral("aRadio")).setAsInteger(radio);
        q->ParamByName(QStringLiteral("aMatricula")).setAsInteger(moto);
        q->ParamByName(QStringLiteral("aUsuario")).setAsInteger(op);
        // The name differs in case from `:aCategoria` in the text, so the look-up by name has to
        // ignore case. giveBack and the return query of rentalAndReturnAddUpToTheCent rely on the
        // same.
        q->ParamByName(QStringLiteral("acategoria")).setAsInteger(1);
        q->ParamByName(QStringLiteral("aPagamento")).setAsFloat(pagamento);
        q->ParamByName(QStringLiteral("aValor")).setAsFloat(valor);
        // This value becomes the status of the rental row and of the radio itself, as
        // rentalAndReturnAddUpToTheCent checks for both.
        q->ParamByName(QStringLiteral("aStatus")).setAsInteger(2);
        // Opened rather than executed, because the procedure answers a row with the id of the new
        // rental. No movement is posted to the rider's account here: a caller that wants the debit
        // and the payment there adds them with movement().
        q->Open();
        return int(q->FieldByName(QStringLiteral("ID_LOCACAO")).AsInteger());
    }
    // Closes the rental and sets the radio's status to 5, but posts nothing to the rider's
    // account. The payment is kept on the rental row alone, so the credit for it has to be posted
    // as a movement of its own.
    void giveBack(int idLocacao, double pagamento) {
        TSQLQuery* q = dmLocacao->QryLancaDevoluca;
        q->Close();
        q->clearSQL();
        q->setSQL(QStringLiteral("exec pri_devolucao :aIdLocacao,:aUsuario,:aVlpagamento,:aIdstatusRadio"));
        q->ParamByName(QStringLiteral("aIdlocacao")).setAsInteger(idLocacao);
        q->ParamByName(QStringLiteral("aUsuario")).setAsInteger(op);
        q->ParamByName(QStringLiteral("avlPagamento")).setAsFloat(pagamento);
        q->ParamByName(QStringLiteral("aIdstatusRadio")).setAsInteger(5);
        q->ExecSQL();
    }
    // One movement of the rental, by position on the stored-procedure component.
    void movement(int moto, int locacao, bool credit, const QVariant& amount) {
        // The values go in by position: rider, rental, credit flag, amount, movement type,
        // operator. componentsAreNamed holds the number of parameters and the place of the flag,
        // so a reordered component fails there first. The amount is a QVariant so that callers can
        // pass a decimal 7.5 or a whole 5; both are currency units, stored as 750 and 500 cents.
        TSQLStoredProc* p = dmLocacao->proc_LancaMovimentoMensal;
        p->Params(0).setAsInteger(moto);
        p->Params(1).setAsInteger(locacao);
        p->Params(2).setAsBoolean(credit);
        p->Params(3).setValue(amount);
        p->Params(4).setAsInteger(1);
        p->Params(5).setAsInteger(op);
        p->ExecProc();
    }

private slots:
    void init() {
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
        // The operator goes into the fixture's database, so it has to be added after the fixture
        // is built, and its id is valid for this test only.
        op = f->db.addOperator(QStringLiteral("caixa"), QStringLiteral("Operador do Caixa"), QStringLiteral("1"), QStringLiteral("x"));
    }
    void cleanup() {
        // The fixture may be missing if init() ended early, hence the check. The failures noted by
        // the message recorder are reported here, so a test whose own checks passed can still fail
        // at this point.
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        f.reset();
    }

    // ------------------------------------------------------------------ components

    void datasetsOpen_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("activeAtLoad");
        // The second text of each pair says whether the dataset is already open once the module is
        // loaded: "1" for open, "0" for closed. It is an expected value and opens nothing, so a
        // change of a component's initial state has to be repeated here.
        const char* loc[][2] = {{"cdsRadioDisponivel", "0"}, {"CdsProximoLimiteMotoqueiro", "0"}, {"cdsSaldoMotoqueiro", "1"},
                                {"cdsConsultaDevolucao", "1"}, {"cdsTotalLocacaoMes", "1"}, {"cdsTotalLocacoesGerais", "0"},
                                {"cdsMotoqueirocomRadio", "0"}, {"cdsConsultaMotoqueiro", "1"}, {"cdslistaLocados", "1"},
                                {"cdsParceiroRadio", "1"}};
        for (auto& d : loc) QTest::newRow(d[0]) << "dmLocacao" << d[0] << (d[1][0] == '1');
        const char* mot[][2] = {{"CdsListaMotoqueiro", "0"}, {"CdsListaMotoPlantao", "1"}, {"cdsExMotoqueiro", "1"},
                                {"cdsmotoqueiroAtendimento", "1"}, {"cdsExtratoDiariaMotoqueiro", "1"}};
        for (auto& d : mot) QTest::newRow(d[0]) << "DMMotoqueiro" << d[0] << (d[1][0] == '1');
    }
    void datasetsOpen() {
        QFETCH(QString, module);
        QFETCH(QString, name);
        QFETCH(bool, activeAtLoad);
        // The search goes by object name and stops at the module's direct children, so a renamed
        // dataset, or one that has moved under another owner, is not found.
        auto* ds = moduleOf(module)->findChild<TClientDataSet*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(ds, qPrintable(name));
        // This has to come before the Close() below, since it checks the state left by loading the
        // module and not the one made by the test.
        QCOMPARE(ds->Active(), activeAtLoad);
        ds->Close();
        ds->Open();   // every parameter empty, as at start-up
        QVERIFY(ds->Active());
    }

    void componentsAreNamed() {
        // findChild compares object names exactly, upper and lower case included, so the uneven
        // spelling of these names is part of what is checked.
        for (const char* n : {"qryAtualizaLimiteMotoqueiro", "qryIdLocacao", "qrylancaCaixa", "QryLancaDevoluca", "qryMovMotoqueiro"})
            QVERIFY2(dmLocacao->findChild<TSQLQuery*>(QLatin1String(n)), n);
        // movement() and openingTheCashRegister fill these components by position. The count and
        // the two names checked here keep a parameter from being inserted or moved without notice,
        // which would send values into the wrong argument.
        QCOMPARE(dmLocacao->proc_LancaMovimentoMensal->Params().Count(), 6);
        QCOMPARE(dmLocacao->proc_LancaMovimentoMensal->Params(2).Name(), QStringLiteral("@PBitCredito"));
        QCOMPARE(dmLocacao->Proc_AberturaCaixa->Params(0).Name(), QStringLiteral("@PCdUsuario"));
        QVERIFY(DMMotoqueiro->findChild<TSQLQuery*>(QStringLiteral("qryUltimalocacao")));
        // Pointers are compared here and below: the report, its engine, its connection and the
        // dataset must be tied to one another and not merely exist.
        QCOMPARE(DMMotoqueiro->rvMotoqueiro->Engine, DMMotoqueiro->RvSystem);
        QCOMPARE(DMMotoqueiro->RvSystem->DefaultDest, ReportDestination::OutputOptions);
        QVERIFY(DMMotoqueiro->RvSystem->PreviewMaximized);
        // Just the end of the path is compared, so the folder the program runs from does not
        // matter.
        QVERIFY(DMMotoqueiro->rvMotoqueiro->ProjectFile.endsWith(QStringLiteral("Motoqueiro.rav")));
        QCOMPARE(DMMotoqueiro->rvCnnExtratoDiaria->DataSet(), DMMotoqueiro->cdsExtratoDiariaMotoqueiro);
        QCOMPARE(DMMotoqueiro->rvMotoqueiro->Connections.value(0), DMMotoqueiro->rvCnnExtratoDiaria);
        // Every procedure a component names is registered.
        for (TClientDataSet* ds : dmLocacao->findChildren<TClientDataSet*>() + DMMotoqueiro->findChildren<TClientDataSet*>())
            if (ds->IsProcedureCall()) QVERIFY2(ProcedureRegistry::instance().find(ds->ProcedureName()), qPrintable(ds->objectName()));
    }

    // ------------------------------------------------------------------ look-ups of the rental screens

    void radioAvailable_data() {
        // The number is passed as text, as typed, which allows a row such as "1a9". That one must
        // answer no row, neither an error nor radio 1.
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("serial");   // empty: no row
        // Radio 109 is the free one that the rental tests further down use; its status there is 1
        // before a rental. A returned radio carries another status and still has to count as
        // available.
        QTest::newRow("never rented") << "109" << "ZR4410-0009";
        QTest::newRow("returned") << "104" << "ZR4410-0004";
        QTest::newRow("rented now") << "101" << "";
        QTest::newRow("in repair") << "113" << "";
        QTest::newRow("written off") << "114" << "";
        QTest::newRow("unknown") << "999" << "";
        QTest::newRow("not a number") << "1a9" << "";
    }
    void radioAvailable() {
        QFETCH(QString, radio);
        QFETCH(QString, serial);
        TClientDataSet* ds = dmLocacao->cdsRadioDisponivel;
        ds->Close();
        ds->Params(0).setAsString(radio);
        ds->Open();
        // Being rented, in repair, written off or unknown all give the same answer, an empty
        // dataset. The reason is not told here; the procedure's messages in rentalRefused are what
        // the operator reads.
        QCOMPARE(ds->IsEmpty(), serial.isEmpty());
        if (!serial.isEmpty()) QCOMPARE(ds->FieldByName(QStringLiteral("NR_SERIAL")).AsString(), serial);
    }

    void riderFigures_data() {
        QTest::addColumn<QString>("moto");
        QTest::addColumn<bool>("found");
        QTest::addColumn<qint64>("saldo");       // cents
        QTest::addColumn<QString>("totalGeral");
        QTest::addColumn<QString>("totalDezembro");
        // The next limit is the present limit plus the rider's step. In these rows it equals the
        // limit itself, as for 1001 with 50,00 in both this table and openRental;
        // nextLimitAddsTheStep covers a step that is not zero.
        QTest::addColumn<qint64>("novoLimite");  // cents
        // Fee 30,00 on 1 December, then the day's rental debits and payments.
        QTest::newRow("paid the rental in full") << "1001" << true << qint64(-3000) << "1" << "1" << qint64(5000);
        // Worked out, the movements after the fee must bring 15,00 net: -30,00 + 15,00 = -15,00.
        QTest::newRow("manual credit, part paid") << "1003" << true << qint64(-1500) << "1" << "1" << qint64(3000);
        QTest::newRow("exempt category") << "1005" << true << qint64(-2000) << "1" << "1" << qint64(8000);
        QTest::newRow("returned the same day") << "1004" << true << qint64(-3000) << "1" << "1" << qint64(5000);
        // Rider 1010 has the fee as his whole balance, no rental and no radio. The posting tests
        // below start from him, and their expected sums are built on these -30,00.
        QTest::newRow("never rented") << "1010" << true << qint64(-3000) << "0" << "0" << qint64(5000);
        // A rider without movements still answers a row with a balance of 0, whereas the unknown
        // rider below answers no row at all.
        QTest::newRow("left, no movements") << "1012" << true << qint64(0) << "0" << "0" << qint64(3000);
        QTest::newRow("unknown") << "9999" << false << qint64(0) << "0" << "0" << qint64(0);
        QTest::newRow("not a number") << "12a4" << false << qint64(0) << "0" << "0" << qint64(0);
    }
    void riderFigures() {
        QFETCH(QString, moto);
        QFETCH(bool, found);
        QFETCH(qint64, saldo);
        QFETCH(QString, totalGeral);
        QFETCH(QString, totalDezembro);
        QFETCH(qint64, novoLimite);

        TClientDataSet* s = dmLocacao->cdsSaldoMotoqueiro;
        s->Close();
        s->Params(0).setAsString(moto);
        s->Open();
        // Both checks are needed: for an unknown rider the dataset is empty, yet its money field
        // still reads as zero, just like the balance of 1012.
        QCOMPARE(s->IsEmpty(), !found);
        QCOMPARE(s->FieldByName(QStringLiteral("Vl_Saldo")).AsMoney(), cents(saldo));

        TClientDataSet* g = dmLocacao->cdsTotalLocacoesGerais;
        g->Close();
        g->Params(0).setAsString(moto);
        g->Open();
        // The total reads "0" for an unknown rider and for text that is no number, so callers get
        // a figure to show in those cases too.
        QCOMPARE(g->FieldByName(QStringLiteral("total")).AsString(), totalGeral);

        TClientDataSet* m = dmLocacao->cdsTotalLocacaoMes;
        m->Close();
        m->Params(0).setAsString(moto);
        m->Params(1).setAsString(QStringLiteral("2026/12/01 00:00:00"));
        m->Params(2).setAsString(QStringLiteral("2026/12/20 23:59:59"));
        m->Open();
        QCOMPARE(m->FieldByName(QStringLiteral("total")).AsString(), totalDezembro);
        m->Close();
        // Parameters 0 and 1 keep their values through Close(), so just the end of the period
        // moves. It stays on the same day, which shows that the time of day counts and not the
        // date alone.
        m->Params(2).setAsString(QStringLiteral("2026/12/20 07:04:59"));   // before the first rental of the day
        m->Open();
        QCOMPARE(m->FieldByName(QStringLiteral("total")).AsString(), QStringLiteral("0"));

        TClientDataSet* l = dmLocacao->CdsProximoLimiteMotoqueiro;
        l->Close();
        l->Params(0).setAsString(moto);
        l->Open();
        QCOMPARE(l->FieldByName(QStringLiteral("novo_limite")).AsMoney(), cents(novoLimite));
    }

    void nextLimitAddsTheStep() {
        // The column holds cents: 1250 is 12,50, and 80,00 + 12,50 = 92,50. Both fields are read
        // from one row, which shows that the next limit is worked out on reading while the present
        // limit stays at 80,00.
        db().exec(QStringLiteral("UPDATE tb_motoqueiro SET vl_atualiza_limite_debito = 1250 WHERE nr_matricula = 1005"));
        TClientDataSet* l = dmLocacao->CdsProximoLimiteMotoqueiro;
        l->Close();
        l->Params(0).setAsString(QStringLiteral("1005"));
        l->Open();
        QCOMPARE(l->FieldByName(QStringLiteral("vl_limite_debito")).AsMoney(), cents(8000));
        QCOMPARE(l->FieldByName(QStringLiteral("novo_limite")).AsMoney(), cents(9250));
    }

    void openRental_data() {
        QTest::addColumn<QString>("moto");
        QTest::addColumn<int>("idLocacao");   // 0: no row
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<qint64>("valor");
        QTest::addColumn<qint64>("limite");
        QTest::newRow("open rental") << "1001" << 4 << "101" << "DIARIA INTEGRAL" << qint64(1500) << qint64(5000);
        QTest::newRow("exempt rider") << "1005" << 7 << "105" << "ISENTO" << qint64(0) << qint64(8000);
        QTest::newRow("returned already") << "1004" << 0 << "" << "" << qint64(0) << qint64(0);
        // "100" is the beginning of several riders' numbers, such as 1001, so a match by prefix
        // would wrongly find an open rental here. The number has to match as a whole.
        QTest::newRow("below four digits") << "100" << 0 << "" << "" << qint64(0) << qint64(0);
        QTest::newRow("empty box") << "" << 0 << "" << "" << qint64(0) << qint64(0);
    }
    void openRental() {
        QFETCH(QString, moto);
        QFETCH(int, idLocacao);
        QFETCH(QString, radio);
        QFETCH(QString, categoria);
        QFETCH(qint64, valor);
        QFETCH(qint64, limite);
        TClientDataSet* ds = dmLocacao->cdsConsultaDevolucao;
        ds->Close();
        ds->Params(0).setAsString(moto);
        ds->Open();
        QCOMPARE(ds->IsEmpty(), idLocacao == 0);
        // With no row there are no fields to compare; the blank and zero values of those data rows
        // just fill the columns.
        if (idLocacao == 0) return;
        // Read as raw values by the return screen: none may be NULL.
        for (const char* c : {"nm_motoqueiro", "cd_radio", "NR_SERIAL", "Categoria_diaria", "vl_limite_debito", "valor_locacao", "id_locacao"})
            QVERIFY2(!ds->FieldByName(QLatin1String(c)).IsNull(), c);
        QCOMPARE(ds->FieldByName(QStringLiteral("id_locacao")).AsInteger(), qint64(idLocacao));
        QCOMPARE(ds->FieldByName(QStringLiteral("cd_radio")).AsString(), radio);
        QCOMPARE(ds->FieldByName(QStringLiteral("Categoria_diaria")).AsString(), categoria);
        QCOMPARE(ds->FieldByName(QStringLiteral("valor_locacao")).AsMoney(), cents(valor));
        QCOMPARE(ds->FieldByName(QStringLiteral("vl_limite_debito")).AsMoney(), cents(limite));
    }

    void partnerRadio_data() {
        QTest::addColumn<QString>("moto");
        QTest::addColumn<int>("rows");
        // The marker keeps two cases apart that would both read as empty text: a rider who is
        // found without a radio, and no row at all.
        QTest::addColumn<QString>("radio");   // "<null>": a row whose radio is NULL
        QTest::newRow("night partner") << "1001" << 1 << "101";
        // One person on both shifts of a radio must give one row, not one for each shift.
        QTest::newRow("day and night of one radio") << "1005" << 1 << "105";
        QTest::newRow("day partner") << "1007" << 1 << "106";
        // A known rider always answers a row here, with NULL for the radio he lacks; an unknown
        // one answers none. A join that drops riders without a radio would turn this 1 into 0.
        QTest::newRow("rider without a radio") << "1008" << 1 << "<null>";
        QTest::newRow("unknown rider") << "9999" << 0 << "";
        QTest::newRow("not a number") << "10a1" << 0 << "";
    }
    void partnerRadio() {
        QFETCH(QString, moto);
        QFETCH(int, rows);
        QFETCH(QString, radio);
        TClientDataSet* ds = dmLocacao->cdsParceiroRadio;
        ds->Close();
        ds->ParamByName(QStringLiteral("amoto")).setAsString(moto);
        ds->Open();
        QCOMPARE(ds->RecordCount(), rows);
        if (!rows) return;
        if (radio == u"<null>") QVERIFY(ds->FieldByName(QStringLiteral("radio")).IsNull());
        else QCOMPARE(ds->FieldByName(QStringLiteral("radio")).AsString(), radio);
    }

    void riderGridAndLists() {
        TClientDataSet* g = dmLocacao->cdsConsultaMotoqueiro;
        QVERIFY(g->IsEmpty());   // opened at load with an empty parameter
        g->Close();
        // The caller supplies the wildcard, so the parameter is a pattern for the start of the
        // number and not a number.
        g->ParamByName(QStringLiteral("matricula")).setAsString(QStringLiteral("101%"));
        g->Open();
        QCOMPARE(g->RecordCount(), 2);   // 1010 and 1011; 1012 has left
        QCOMPARE(g->FieldByName(QStringLiteral("MATRICULA")).AsString(), QStringLiteral("1010"));
        QVERIFY(!g->FieldByName(QStringLiteral("TURNO")).AsString().isEmpty());

        // This dataset is open from loading, so it is read as it is; CdsListaMotoqueiro below is
        // closed at that point and has to be opened first.
        QCOMPARE(DMMotoqueiro->cdsExMotoqueiro->RecordCount(), 1);
        QCOMPARE(DMMotoqueiro->cdsExMotoqueiro->FieldByName(QStringLiteral("nr_matricula")).AsInteger(), qint64(1012));
        DMMotoqueiro->CdsListaMotoqueiro->Open();
        // The same eleven riders that monthlyFeeAndLimits expects to be charged: those who have
        // not left, 1012 being the one who has.
        QCOMPARE(DMMotoqueiro->CdsListaMotoqueiro->RecordCount(), 11);

        TClientDataSet* l = dmLocacao->cdslistaLocados;
        QCOMPARE(l->RecordCount(), 6);
        // A successful Locate also moves the cursor to the row found, and the two field checks
        // that follow read from there.
        QVERIFY(l->Locate(QStringLiteral("Nr_matricula"), QStringLiteral("1006")));
        QCOMPARE(l->FieldByName(QStringLiteral("id_locacao")).AsInteger(), qint64(8));
        QCOMPARE(l->FieldByName(QStringLiteral("dt_locacao")).AsDateTime(), QDateTime(QDate(2026, 12, 20), QTime(20, 5)));
        QVERIFY(!l->Locate(QStringLiteral("Nr_matricula"), QStringLiteral("1004")));
        QCOMPARE(DMMotoqueiro->CdsListaMotoPlantao->RecordCount(), 6);

        TClientDataSet* held = dmLocacao->cdsMotoqueirocomRadio;
        held->Close();
        // Rider 1003 still holds his radio, while 1004 has rented and returned, so an earlier
        // rental that is closed must not count as holding one.
        held->Params(0).setAsInteger(1003);
        held->Open();
        QCOMPARE(held->RecordCount(), 1);
        held->Close();
        held->Params(0).setAsInteger(1004);
        held->Open();
        QVERIFY(held->IsEmpty());
    }

    // ------------------------------------------------------------------ rental and return

    void rentalAndReturnAddUpToTheCent() {
        // Despite its name this is the number of rental rows before the test, not an amount of
        // cash.
        const qint64 caixa = count(QStringLiteral("SELECT COUNT(*) FROM tb_locacao_radio"));
        QCOMPARE(balance(1010), cents(-3000));

        // Daily value 7,50, payment 5: debit 7,50 and credit 5,00.
        const int id = rent(109, 1010, 5.0, 7.5);
        // The id has to be a new one, beyond those of the sample rentals, among which are 4, 7 and
        // 8.
        QVERIFY(id > 9);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_locacao_radio")), caixa + 1);
        const ResultSet row = db().query(QStringLiteral("SELECT valor_locacao, pg_retirada, id_usuario_retirada, id_status_radio, dt_devolucao "
                                                        "FROM tb_locacao_radio WHERE id_locacao = :id"), {{"id", id}});
        QCOMPARE(dbvalue::toMoney(row.value(0, QStringLiteral("valor_locacao"))), cents(750));
        QCOMPARE(dbvalue::toMoney(row.value(0, QStringLiteral("pg_retirada"))), cents(500));
        QCOMPARE(row.value(0, QStringLiteral("id_usuario_retirada")).toInt(), op);
        QCOMPARE(row.value(0, QStringLiteral("id_status_radio")).toInt(), 2);
        // An empty return date is what marks a rental as open; the return further down fills it.
        QVERIFY(row.value(0, QStringLiteral("dt_devolucao")).isNull());
        QCOMPARE(count(QStringLiteral("SELECT id_status_radio FROM tb_radio WHERE cd_radio = 109")), qint64(2));

        movement(1010, id, false, 7.5);   // the decimal amount shown
        movement(1010, id, true, 5);      // the whole number typed
        // -30,00 - 7,50 + 5,00 = -32,50. The rental itself added nothing to the account, or the
        // sum would be off here.
        QCOMPARE(balance(1010), cents(-3250));

        // The radio is no longer available, the rider holds it, the return finds it.
        TClientDataSet* r = dmLocacao->cdsRadioDisponivel;
        r->Close();
        r->Params(0).setAsString(QStringLiteral("109"));
        r->Open();
        QVERIFY(r->IsEmpty());
        TClientDataSet* d = dmLocacao->cdsConsultaDevolucao;
        d->Close();
        d->Params(0).setAsString(QStringLiteral("1010"));
        d->Open();
        QCOMPARE(d->FieldByName(QStringLiteral("id_locacao")).AsInteger(), qint64(id));
        QCOMPARE(d->FieldByName(QStringLiteral("valor_locacao")).AsMoney(), cents(750));

        // Return with a payment of 3: the record, then the credit opened as a query.
        giveBack(id, 3.0);
        // Queried again, because `row` above holds the values as they were read before the return.
        const ResultSet back = db().query(QStringLiteral("SELECT dt_devolucao, pg_devolucao, id_usuario_devolucao, id_status_radio "
                                                         "FROM tb_locacao_radio WHERE id_locacao = :id"), {{"id", id}});
        QVERIFY(!back.value(0, QStringLiteral("dt_devolucao")).isNull());
        QCOMPARE(dbvalue::toMoney(back.value(0, QStringLiteral("pg_devolucao"))), cents(300));
        QCOMPARE(back.value(0, QStringLiteral("id_usuario_devolucao")).toInt(), op);
        // The 5 passed by giveBack replaces the 2 on the rental and, as checked next, on the
        // radio. The available-radio look-up accepts it again at the end of the test.
        QCOMPARE(back.value(0, QStringLiteral("id_status_radio")).toInt(), 5);
        QCOMPARE(count(QStringLiteral("SELECT id_status_radio FROM tb_radio WHERE cd_radio = 109")), qint64(5));

        TSQLQuery* q = dmLocacao->qryMovMotoqueiro;
        q->Close();
        q->clearSQL();
        q->setSQL(QStringLiteral("exec pri_motoqueiro_movimento :aMatricula,:aidlocacao,:atipocredito,:aPagamento,:atipomovimento,:aUsuario"));
        q->ParamByName(QStringLiteral("aMatricula")).setAsInteger(1010);
        q->ParamByName(QStringLiteral("aIdLocacao")).setAsInteger(id);
        q->ParamByName(QStringLiteral("atipocredito")).setAsInteger(1);
        q->ParamByName(QStringLiteral("aPagamento")).setAsFloat(3.0);
        q->ParamByName(QStringLiteral("aTipoMovimento")).setAsInteger(1);
        q->ParamByName(QStringLiteral("aUsuario")).setAsInteger(op);
        q->Open();   // answers a result set when opened
        QCOMPARE(q->RecordCount(), 1);
        QVERIFY(q->FieldByName(QStringLiteral("ID_MOVIMENTO_MOTOQUEIRO")).AsInteger() > 0);
        // The procedure's own answer already includes the new credit: -32,50 + 3,00 = -29,50. The
        // next check reads the account separately and must agree.
        QCOMPARE(q->FieldByName(QStringLiteral("Vl_Saldo")).AsMoney(), cents(-2950));
        QCOMPARE(balance(1010), cents(-2950));
        // The three movements are the debit of 7,50, the credit of 5,00 and the credit of 3,00. A
        // fourth would mean that the rental or the return posts to the account by itself.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro WHERE id_locacao = :id"), {{"id", id}}), qint64(3));

        // Available again; a second return of the same rental is refused.
        r->Close();
        // The parameter still holds "109", so opening again asks the same question after the
        // return.
        r->Open();
        QCOMPARE(r->RecordCount(), 1);
        try {
            giveBack(id, 0);
            QFAIL("a rental returned twice was accepted");
        } catch (const EDatabaseError& e) {
            QVERIFY2(e.message().contains(QStringLiteral("não está aberta")), qPrintable(e.message()));
        }
    }

    void rentalRefused_data() {
        QTest::addColumn<int>("radio");
        QTest::addColumn<int>("moto");
        QTest::addColumn<double>("pagamento");
        QTest::addColumn<QString>("message");
        // Rider 1010 may rent, so in the first four rows the radio is the sole reason for a
        // refusal. From here down the pairing is deliberate: each row breaks one rule at a time.
        QTest::newRow("radio rented to another rider") << 101 << 1010 << 0.0 << kRadioIndisponivel;
        QTest::newRow("radio in repair") << 113 << 1010 << 0.0 << kRadioIndisponivel;
        QTest::newRow("radio written off") << 114 << 1010 << 0.0 << kRadioIndisponivel;
        QTest::newRow("unknown radio") << 999 << 1010 << 0.0 << kRadioIndisponivel;
        // Now the radio is the free 109 and the rider is at fault: 1001 still holds 101.
        QTest::newRow("rider holds a radio") << 109 << 1001 << 0.0 << kMotoqueiroComRadio;
        QTest::newRow("unknown rider") << 109 << 9999 << 0.0
            << QStringLiteral("Motoqueiro não localizado,verifique o numero da matricula !");
        QTest::newRow("rider has left") << 109 << 1012 << 0.0
            << QStringLiteral("Motoqueiro com cadastro bloqueado: locação não permitida ");
        QTest::newRow("negative payment") << 109 << 1010 << -5.0 << QStringLiteral("valor negativo");
    }
    void rentalRefused() {
        QFETCH(int, radio);
        QFETCH(int, moto);
        QFETCH(double, pagamento);
        QFETCH(QString, message);
        const qint64 before = count(QStringLiteral("SELECT COUNT(*) FROM tb_locacao_radio"));
        try {
            rent(radio, moto, pagamento, 15.0);
            QFAIL("the rental was accepted");
        } catch (const EDatabaseError& e) {
            // The expected text is searched for inside the message, as some rows give just a part
            // of it, such as "valor negativo".
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_locacao_radio")), before);
        // This matters most in the rows that ask for 109 itself: a refusal over the rider or the
        // payment must leave the radio at status 1, not already marked as rented.
        QCOMPARE(count(QStringLiteral("SELECT id_status_radio FROM tb_radio WHERE cd_radio = 109")), qint64(1));
        QVERIFY(!db().inTransaction());
    }

    // The screen wraps the rental's steps in one transaction: the procedures commit nothing of
    // their own, and a refusal inside undoes the steps before it.
    void rentalStepsStayInTheCallersTransaction() {
        // rent() and movement() run on the same connection as this begin(), so the single rollback
        // has to take back the rental row, the radio's status and the debit. A commit inside
        // either procedure would leave some of them behind.
        db().begin();
        const int id = rent(109, 1010, 5.0, 15.0);
        movement(1010, id, false, 15.0);
        db().rollback();
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_locacao_radio WHERE id_locacao = :id"), {{"id", id}}), qint64(0));
        QCOMPARE(count(QStringLiteral("SELECT id_status_radio FROM tb_radio WHERE cd_radio = 109")), qint64(1));
        QCOMPARE(balance(1010), cents(-3000));

        db().begin();
        // This rental is not committed, yet the next call has to see it: the rider now holds 109,
        // and that is why he is refused 111, itself a different radio.
        rent(109, 1010, 0.0, 15.0);
        bool refused = false;
        try { rent(111, 1010, 0.0, 15.0); } catch (const EDatabaseError& e) { refused = e.message() == kMotoqueiroComRadio; }
        QVERIFY(refused);
        // The rollback comes before the count. On PostgreSQL a failed statement can leave the
        // transaction refusing further queries until it is rolled back, and the count must also
        // show that the first, accepted rental is gone.
        db().rollback();
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_locacao_radio WHERE nr_matricula = 1010")), qint64(0));
    }

    // Two desks rent the same radio at the same moment: one gets it, the other is refused by the
    // procedure's own check (under the radio's lock), never by the database's index.
    void twoDesksRentTheSameRadio() {
        // Which thread comes first varies from run to run, so the race is repeated. Each round has
        // to leave the radio available for the next one.
        for (int round = 0; round < 8; ++round) {
            std::atomic<int> ok{0};
            QStringList refusals;
            std::mutex lock;
            // Each desk works on a connection of its own, so the two calls really compete in the
            // database. Errors are caught inside the function, since an exception that leaves a
            // std::thread ends the whole program.
            auto desk = [&](int moto) {
                try {
                    auto c = f->db.connectAgain();
                    c->call(QStringLiteral("pri_locacao"), {{"aRadio", 109}, {"aMatricula", moto}, {"aUsuario", op},
                                                           {"aCategoria", 1}, {"aPagamento", 0}, {"aValor", 15}, {"aStatus", 2}});
                    ++ok;
                } catch (const Exception& e) {
                    // Both threads may add to the list, which is not made for that, so the mutex
                    // guards it. After the joins it is read without the lock.
                    std::lock_guard g(lock);
                    refusals << e.message();
                }
            };
            // Two different riders, both without a radio, so that the rule of one radio per rider
            // cannot decide the race.
            std::thread a(desk, 1010), b(desk, 1011);
            a.join();
            b.join();
            QCOMPARE(ok.load(), 1);
            // The whole list is compared: one refusal, with the procedure's own wording. A message
            // from a violated index would also leave a single rental but fail here.
            QCOMPARE(refusals, QStringList{kRadioIndisponivel});
            // Either rider may have won, so the open rental is looked up by radio. The condition
            // on the return date leaves out the rentals returned in earlier rounds.
            const qint64 id = count(QStringLiteral("SELECT id_locacao FROM tb_locacao_radio WHERE cd_radio = 109 AND dt_devolucao IS NULL"));
            giveBack(int(id), 0);
        }
    }

    // The module of another desk: every component works on that desk's connection, and its rental
    // and return post there, whole, with their cash entries.
    void moduleOfAnotherDesk() {
        auto other = f->db.connectAgain();
        // The module works on `other` by reference, so the connection is declared first and is
        // therefore destroyed after the module.
        TdmLocacao desk(*other);
        QCOMPARE(&desk.connection(), other.get());
        for (TClientDataSet* ds : desk.findChildren<TClientDataSet*>())
            QVERIFY2(ds->database() == other.get(), qPrintable(ds->objectName()));
        for (TSQLStoredProc* p : desk.findChildren<TSQLStoredProc*>())
            QVERIFY2(p->database() == other.get(), qPrintable(p->objectName()));
        QVERIFY(desk.cdslistaLocados->Active());

        // The register is opened first because its id goes into both postings, and the cash
        // entries are looked up by it at the end.
        const int caixa = CashRegister::open(*other, op);
        TLocacaoRadio l;
        l.radio = 109; l.matricula = 1010; l.usuario = op; l.caixa = caixa;
        l.pagamento = Money::fromUnits(10); l.valor = Money::fromUnits(15);
        // Unlike rent() above, this one call posts the whole rental, cash entry included, and must
        // leave no transaction open.
        const int id = desk.PostaLocacaoRadio(l);
        QVERIFY(!other->inTransaction());
        // The count runs on db(), a different connection from the one that posted, so it finds the
        // rental because that was committed and not merely because it was written.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_locacao_radio WHERE id_locacao = :id AND dt_devolucao IS NULL"), {{"id", id}}), qint64(1));
        TDevolucaoRadioPostada d;
        d.idLocacao = id; d.matricula = 1010; d.usuario = op; d.pagamento = Money::fromUnits(5); d.caixa = caixa;
        desk.PostaDevolucaoRadio(d);
        QVERIFY(!other->inTransaction());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_locacao_radio WHERE id_locacao = :id AND dt_devolucao IS NULL"), {{"id", id}}), qint64(0));
        // The order by id gives the entries in the order they were posted, rental first, which the
        // checks by position below need.
        const ResultSet entries = db().query(QStringLiteral(
            "SELECT id_tipo_lancamento, vl_lancamento FROM tb_movimento_caixa WHERE id_abertura_caixa = :c AND nr_matricula = 1010 "
            "ORDER BY id_movimento_caixa"), {{"c", caixa}});
        QCOMPARE(entries.rows.size(), 2);
        QCOMPARE(entries.rows[0][0].toInt(), 1);
        // The cash entry carries the payment of 10,00 and not the daily value of 15,00, because
        // just the money handed over reaches the register.
        QCOMPARE(dbvalue::toMoney(entries.rows[0][1]).cents(), qint64(1000));
        QCOMPARE(entries.rows[1][0].toInt(), 2);
        QCOMPARE(dbvalue::toMoney(entries.rows[1][1]).cents(), qint64(500));
    }

    void movementRefused_data() {
        QTest::addColumn<int>("moto");
        QTest::addColumn<int>("locacao");
        // A QVariant and not a bool, so that a row can carry 2, a flag that is neither credit nor
        // debit.
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<QString>("message");
        // Rental 4 is an open one, but it belongs to 1001.
        QTest::newRow("rental of another rider") << 1002 << 4 << QVariant(1) << QStringLiteral("não é do motoqueiro");
        QTest::newRow("unknown rental") << 1001 << 999 << QVariant(1) << QStringLiteral("não encontrada");
        // The rental id is 0, which stands for no rental, so that the rider is the one thing wrong
        // in this row.
        QTest::newRow("unknown rider") << 9999 << 0 << QVariant(1) << QStringLiteral("não cadastrado");
        QTest::newRow("flag neither credit nor debit") << 1001 << 4 << QVariant(2) << QStringLiteral("indicador de crédito");
    }
    void movementRefused() {
        QFETCH(int, moto);
        QFETCH(int, locacao);
        QFETCH(QVariant, flag);
        QFETCH(QString, message);
        const qint64 before = count(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro"));
        try {
            // The procedure is called directly instead of through movement(), whose bool parameter
            // would turn the flag 2 into plain true and hide the case.
            db().callPositional(QStringLiteral("pri_motoqueiro_movimento"), {moto, locacao, flag, 5, 1, op});
            QFAIL("the movement was accepted");
        } catch (const EDatabaseError& e) {
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro")), before);
    }

    // An id of 0 is stored as NULL, whereas an id that does not exist, such as 999 in
    // movementRefused, is refused. The amount 5 is found as 500 cents.
    void movementWithoutRentalId() {
        // Before the first rental of a run the screen sends 0 as the rental id.
        movement(1010, 0, true, 5);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro WHERE nr_matricula = 1010 AND id_locacao IS NULL "
                                      "AND fl_credito = 1 AND vl_movimento = 500")), qint64(1));
    }

    void openingTheCashRegister() {
        TSQLStoredProc* p = dmLocacao->Proc_AberturaCaixa;
        p->Params(0).setAsInteger(op);
        p->ExecProc();
        const ResultSet open = db().query(QStringLiteral("SELECT id_abertura_caixa, cd_usuario FROM vw_caixa_aberto"));
        // The view has to show exactly one open register, and it must be this operator's.
        QCOMPARE(open.rows.size(), 1);
        QCOMPARE(open.value(0, QStringLiteral("cd_usuario")).toInt(), op);
        const int id = open.value(0, QStringLiteral("id_abertura_caixa")).toInt();
        QVERIFY(id > 1);
        // Asked again while it is open: the same register, none opened.
        const ResultSet again = p->ExecProc();
        QCOMPARE(again.value(0, QStringLiteral("id_abertura_caixa")).toInt(), id);
        // Counted in the table itself, since a second register could have been opened even though
        // the procedure answered the first id.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_abertura_caixa WHERE dt_fechamento IS NULL")), qint64(1));
        // The update has no condition: it is enough that no register remains open. The next call
        // then has to open a new one, with a higher id, which this time is read from the `retorno`
        // column.
        db().exec(QStringLiteral("UPDATE tb_abertura_caixa SET dt_fechamento = :d"), {{"d", QDateTime::currentDateTime()}});
        QVERIFY(p->ExecProc().value(0, QStringLiteral("retorno")).toInt() > id);
    }

    // ------------------------------------------------------------------ statements

    void statement_data() {
        QTest::addColumn<int>("moto");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("total");
        QTest::addColumn<qint64>("lastSaldo");   // cents
        // 1006 on the 20th: debit 15,00, credit 20,00, after the fee of the 1st (opening balance -30,00).
        QTest::newRow("one day, fee before it") << 1006 << "2026/12/20 00:00:00" << "2026/12/20 23:59:59" << 2 << "R$5,00" << qint64(-2500);
        QTest::newRow("whole month") << 1004 << "2026/12/01 00:00:00" << "2026/12/31 23:59:59" << 4 << "-R$30,00" << qint64(-3000);
        // Three entries that add up to 0,00: the credit of 0 is counted although it moves nothing,
        // and the balance stays at the -30,00 of the earlier fee.
        QTest::newRow("return credit of 0 counts") << 1009 << "2026/12/20 00:00:00" << "2026/12/20 23:59:59" << 3 << "R$0,00" << qint64(-3000);
        // With no entries the total is an empty text and not "R$0,00".
        QTest::newRow("nothing in the period") << 1004 << "2026/11/01 00:00:00" << "2026/11/30 23:59:59" << 0 << "" << qint64(0);
    }
    void statement() {
        QFETCH(int, moto);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(int, entries);
        QFETCH(QString, total);
        QFETCH(qint64, lastSaldo);
        TClientDataSet* ds = DMMotoqueiro->cdsExtratoDiariaMotoqueiro;
        // The dataset was opened at loading with empty parameters and must hold nothing until a
        // rider and a period are set.
        QVERIFY(ds->IsEmpty());
        ds->Close();
        ds->Params(0).setAsInteger(moto);
        ds->Params(1).setAsString(inicio);
        ds->Params(2).setAsString(fim);
        ds->Open();
        QCOMPARE(ds->RecordCount(), entries);
        QCOMPARE(ds->AggregateByName(QStringLiteral("TotalLancamentos")).Value().toLongLong(), qint64(entries));
        // Read through the data source, as opposed to the dataset's own aggregates used above and
        // below, so both ways have to lead to the same total.
        QCOMPARE(DMMotoqueiro->dsExtratoDiaria->AggregateByName(QStringLiteral("valorLancamentos")).Text(), total);
        if (!entries) return;
        // The sums are made by hand, row by row, as a check on the aggregate. For rider 1006 they
        // are 20,00 in and 15,00 out, which gives the R$5,00 of the data row.
        Money receitas, despesas;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const Money v = ds->FieldByName(QStringLiteral("VL_LANCAMENTO")).AsMoney();
            // An entry is split over two columns, of which one stays zero. A debit of 15,00 has 0
            // in VL_RECEITA, 15,00 in VL_DESPESA and -15,00 in VL_LANCAMENTO.
            QCOMPARE(v, ds->FieldByName(QStringLiteral("VL_RECEITA")).AsMoney() - ds->FieldByName(QStringLiteral("VL_DESPESA")).AsMoney());
            if (ds->FieldByName(QStringLiteral("Fl_Receita")).AsBoolean()) QVERIFY(ds->FieldByName(QStringLiteral("VL_DESPESA")).AsMoney().isZero());
            else QVERIFY(ds->FieldByName(QStringLiteral("VL_RECEITA")).AsMoney().isZero());
            receitas += ds->FieldByName(QStringLiteral("VL_RECEITA")).AsMoney();
            despesas += ds->FieldByName(QStringLiteral("VL_DESPESA")).AsMoney();
            QCOMPARE(ds->FieldByName(QStringLiteral("NR_MATRICULA")).AsInteger(), qint64(moto));
        }
        QCOMPARE(receitas - despesas, ds->AggregateByName(QStringLiteral("valorLancamentos")).Value().value<Money>());
        // The running balance is read from the last row, and the loop has left the cursor past the
        // end. The balance includes what came before the period: for 1006, -30,00 - 15,00 + 20,00
        // = -25,00.
        ds->Last();
        QCOMPARE(ds->FieldByName(QStringLiteral("VL_SALDO")).AsMoney(), cents(lastSaldo));
    }

    void statementBalanceMatchesTheAccount() {
        // The running balance of the statement ends where the account stands.
        rent(109, 1010, 0.0, 7.5);
        const int id = int(count(QStringLiteral("SELECT id_locacao FROM tb_locacao_radio WHERE nr_matricula = 1010")));
        movement(1010, id, false, 7.5);
        movement(1010, id, true, 2);
        TClientDataSet* ds = DMMotoqueiro->cdsExtratoDiariaMotoqueiro;
        ds->Close();
        ds->Params(0).setAsInteger(1010);
        // The rental and its movements are dated when they are posted, so the period is the
        // present day. The zeros and colons in the format are no date codes and come out as they
        // stand.
        ds->Params(1).setAsString(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd 00:00:00")));
        ds->Params(2).setAsString(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd 23:59:59")));
        ds->Open();
        QCOMPARE(ds->RecordCount(), 2);
        ds->Last();
        // The account stands at -30,00 - 7,50 + 2,00 = -35,50. The total below covers just the two
        // entries of the period, -5,50, so a statement that ignored the opening balance would fail
        // here.
        QCOMPARE(ds->FieldByName(QStringLiteral("VL_SALDO")).AsMoney(), balance(1010));
        QCOMPARE(ds->FieldByName(QStringLiteral("Nm_Usuario")).AsString(), QStringLiteral("Operador do Caixa"));
        QCOMPARE(ds->AggregateByName(QStringLiteral("valorLancamentos")).Text(), QStringLiteral("-R$5,50"));
    }

    void ridesOfAPeriod_data() {
        QTest::addColumn<int>("moto");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<int>("rides");
        // The three rides are the one on the 18th, which rideColumns reads, and the two on the
        // 20th of the next row.
        QTest::newRow("three days") << 1004 << "2026/12/18 00:00:00" << "2026/12/20 23:59:59" << 3;
        QTest::newRow("one day") << 1004 << "2026/12/20 00:00:00" << "2026/12/20 23:59:59" << 2;
        QTest::newRow("end of the period is inclusive") << 1001 << "2026/12/20 00:00:00" << "2026/12/20 19:55:00" << 1;
        QTest::newRow("no rides") << 1010 << "2026/12/01 00:00:00" << "2026/12/31 23:59:59" << 0;
    }
    void ridesOfAPeriod() {
        QFETCH(int, moto);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(int, rides);
        TClientDataSet* ds = DMMotoqueiro->cdsmotoqueiroAtendimento;
        ds->Close();
        ds->Params(0).setAsInteger(moto);
        ds->Params(1).setAsString(inicio);
        ds->Params(2).setAsString(fim);
        ds->Open();
        QCOMPARE(ds->RecordCount(), rides);
        for (ds->First(); !ds->Eof(); ds->Next())
            QCOMPARE(ds->FieldByName(QStringLiteral("ID_MOTOQUEIRO")).AsString(), QString::number(moto));
    }

    void rideColumns() {
        TClientDataSet* ds = DMMotoqueiro->cdsmotoqueiroAtendimento;
        ds->Close();
        ds->Params(0).setAsInteger(1004);
        ds->Params(1).setAsString(QStringLiteral("2026/12/18 00:00:00"));
        ds->Params(2).setAsString(QStringLiteral("2026/12/18 23:59:59"));
        ds->Open();
        // The period is cut down to the 18th so that a single ride remains, and the checks below
        // can read the current row without searching for it.
        QCOMPARE(ds->RecordCount(), 1);
        QCOMPARE(ds->FieldByName(QStringLiteral("ENDEREÇO")).AsString(), QStringLiteral("DAS FLORES, 120 - CASA"));
        QCOMPARE(ds->FieldByName(QStringLiteral("BAIRRO")).AsString(), QStringLiteral("VILA NOVA"));
        QCOMPARE(ds->FieldByName(QStringLiteral("VALOR")).AsMoney(), cents(700));
        QCOMPARE(ds->FieldByName(QStringLiteral("Data")).AsDateTime(), QDateTime(QDate(2026, 12, 18), QTime(9, 12)));
        QCOMPARE(ds->FieldByName(QStringLiteral("TRAJETO")).AsString(), QStringLiteral("CENTRO/VILA NOVA"));
    }

    // A date with the day first has to raise an error on opening. An empty statement would look to
    // the operator as if the rider had no movements, and the dataset must not stay open with such
    // a result.
    void statementPeriodMustBeADate() {
        TClientDataSet* ds = DMMotoqueiro->cdsExtratoDiariaMotoqueiro;
        ds->Close();
        ds->Params(0).setAsInteger(1004);
        ds->Params(1).setAsString(QStringLiteral("31/12/2026"));
        ds->Params(2).setAsString(QStringLiteral("2026/12/31 23:59:59"));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, ds->Open());
        QVERIFY(!ds->Active());
    }

    // ------------------------------------------------------------------ rider register and account

    void registerAndUpdateARider() {
        // The list follows the order of the procedure's parameters. Just the name and the limit
        // vary, so the second call differs from the first in those two values and a change seen
        // afterwards comes from them.
        auto values = [&](const QString& nome, int limite) {
            return QVariantList{1013, nome, 1, 3, QStringLiteral("12"), QString(), 1, QStringLiteral("37990-030"), 1,
                                QStringLiteral("PORTO VELIM"), QStringLiteral("MG"), QStringLiteral("35211013"),
                                QDateTime(QDate(1990, 1, 2), QTime(0, 0)), QString(), QStringLiteral("MARIA"), QStringLiteral("A"), op,
                                QStringLiteral("X@EXEMPLO.COM"), limite, QStringLiteral("12345678900"),
                                QDateTime(QDate(2030, 1, 2), QTime(0, 0)), QStringLiteral("1"), QStringLiteral("991001013"), 1,
                                QStringLiteral("PVL1M13"), 2, 1, 1, 1, 1, 1, 1, QStringLiteral("52998224725"),
                                QStringLiteral("MG-1"), QStringLiteral("SSP/MG"), QDateTime(QDate(2008, 3, 4), QTime(0, 0)),
                                QStringLiteral("2020")};
        };
        // The component is used for its procedure name alone; the values go through callPositional
        // on the connection.
        TSQLStoredProc p(&db(), QStringLiteral("proc_cad_motoqueiro"));
        const QVariantList first = values(QStringLiteral("NOVO MOTOQUEIRO"), 50);
        // A value dropped or added in the long list would shift those after it into the wrong
        // columns, so the length is checked before the call.
        QCOMPARE(first.size(), 37);
        db().callPositional(p.StoredProcName(), first);
        ResultSet rs = db().query(QStringLiteral("SELECT nm_motoqueiro, vl_limite_debito, dt_nascimento, cd_usuario, id_categoria "
                                                 "FROM tb_motoqueiro WHERE nr_matricula = 1013"));
        QCOMPARE(rs.rows.size(), 1);
        // The limit is passed in whole currency units and stored in cents: 50 becomes 5000.
        QCOMPARE(dbvalue::toMoney(rs.value(0, QStringLiteral("vl_limite_debito"))), cents(5000));
        QCOMPARE(dbvalue::toDate(rs.value(0, QStringLiteral("dt_nascimento"))), QDate(1990, 1, 2));
        QCOMPARE(rs.value(0, QStringLiteral("cd_usuario")).toInt(), op);
        // The same procedure with a number that already exists updates the rider. The check for a
        // single row shows that no second one was added.
        db().callPositional(p.StoredProcName(), values(QStringLiteral("NOME CORRIGIDO"), 70));
        rs = db().query(QStringLiteral("SELECT nm_motoqueiro, vl_limite_debito FROM tb_motoqueiro WHERE nr_matricula = 1013"));
        QCOMPARE(rs.rows.size(), 1);
        QCOMPARE(rs.value(0, QStringLiteral("nm_motoqueiro")).toString(), QStringLiteral("NOME CORRIGIDO"));
        QCOMPARE(dbvalue::toMoney(rs.value(0, QStringLiteral("vl_limite_debito"))), cents(7000));
        // Now an active rider with no movements: balance 0, listed by the rental grid.
        QCOMPARE(balance(1013), Money());
    }

    void manualPosting_data() {
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("valor");
        QTest::addColumn<qint64>("saldo");   // cents, empty string in message: accepted
        QTest::addColumn<QString>("message");
        // From the -30,00 of rider 1010: a credit of 20 gives -10,00, and the debit in the next
        // row gives -50,00.
        QTest::newRow("credit") << 1 << 20 << qint64(-1000) << "";
        QTest::newRow("debit") << 0 << 20 << qint64(-5000) << "";
        QTest::newRow("zero") << 1 << 0 << qint64(-3000) << "";
        QTest::newRow("negative refused") << 1 << -5 << qint64(-3000) << "valor negativo";
    }
    void manualPosting() {
        QFETCH(int, flag);
        QFETCH(int, valor);
        QFETCH(qint64, saldo);
        QFETCH(QString, message);
        TSQLStoredProc p(&db(), QStringLiteral("proc_lancadebito_motoqueiro"));
        // The parameters are declared here because the component is made in the test. They are
        // filled by position below, so the order of these calls has to match the procedure's.
        p.addParam(QStringLiteral("@moto"), FieldType::Integer);
        p.addParam(QStringLiteral("@flcredito"), FieldType::Integer);
        p.addParam(QStringLiteral("@vl_movimento"), FieldType::Money);
        p.addParam(QStringLiteral("@tpLancamento"), FieldType::Integer);
        p.addParam(QStringLiteral("@usuario"), FieldType::Integer);
        p.Params(0).setAsInteger(1010);
        p.Params(1).setAsInteger(flag);
        p.Params(2).setAsInteger(valor);   // the box's text as an integer
        p.Params(3).setAsInteger(7);
        p.Params(4).setAsInteger(op);
        if (message.isEmpty()) {
            p.ExecProc();
        } else {
            try { p.ExecProc(); QFAIL("accepted"); } catch (const EDatabaseError& e) { QVERIFY(e.message().contains(message)); }
        }
        // Checked after a refusal too: the expected -30,00 in that row shows that the negative
        // amount posted nothing.
        QCOMPARE(balance(1010), cents(saldo));
    }

    void monthlyFeeAndLimits() {
        db().call(QStringLiteral("PROC_LANCA_DEBITO_TODOS"),
                  {{"@PBitCredito", false}, {"@PDecMovimento", 30}, {"@PSntTipoMovimento", 3}, {"@PIndUsuario", op}});
        // The condition on the operator leaves out the fees already in the sample data, as `op`
        // was added for this test. Eleven is the number of riders who have not left.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro WHERE id_tipo_movimento = 3 AND id_usuario = :u "
                                      "AND fl_credito = 0 AND vl_movimento = 3000"), {{"u", op}}), qint64(11));
        // The fee in the sample data and this one: -30,00 - 30,00 = -60,00.
        QCOMPARE(balance(1010), cents(-6000));
        QCOMPARE(balance(1012), Money());   // left: no fee
        db().call(QStringLiteral("proc_atualizatodoslimites"), {{"@limite", 30}});
        TClientDataSet* l = dmLocacao->CdsProximoLimiteMotoqueiro;
        l->Close();
        l->Params(0).setAsString(QStringLiteral("1010"));
        l->Open();
        // The next limit rises from 50,00 to 80,00, while rider 1012, who has left, stays at 30,00
        // below.
        QCOMPARE(l->FieldByName(QStringLiteral("novo_limite")).AsMoney(), cents(8000));
        l->Close();
        l->Params(0).setAsString(QStringLiteral("1012"));
        l->Open();
        QCOMPARE(l->FieldByName(QStringLiteral("novo_limite")).AsMoney(), cents(3000));

        db().call(QStringLiteral("proc_atualiza_limite_debito"), {{"@valor", 120}, {"@matricula", 1010}});
        // This procedure sets the limit outright instead of adding to it, so 120 gives 120,00
        // whatever the limit was before.
        QCOMPARE(dbvalue::toMoney(db().query(QStringLiteral("SELECT vl_limite_debito FROM tb_motoqueiro WHERE nr_matricula = 1010"))
                                      .rows.value(0).value(0)), cents(12000));
        // An unknown rider has to raise an error, as an update that matches no row would otherwise
        // pass for a success.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, db().call(QStringLiteral("proc_atualiza_limite_debito"), {{"@valor", 10}, {"@matricula", 9999}}));
    }

    // Blocking fills the leaving date and reason, the row itself stays, and the rest follows from
    // that: the rental grid no longer lists the rider and the rental procedure refuses him.
    void blockingARider() {
        db().call(QStringLiteral("proc_bloqueia_motoqueiro"), {{"@saida", QStringLiteral("ABANDONOU O RADIO")}, {"@moto", 1011}});
        const ResultSet rs = db().query(QStringLiteral("SELECT dt_saida, ds_saida FROM tb_motoqueiro WHERE nr_matricula = 1011"));
        QVERIFY(!rs.value(0, QStringLiteral("dt_saida")).isNull());
        QCOMPARE(rs.value(0, QStringLiteral("ds_saida")).toString(), QStringLiteral("ABANDONOU O RADIO"));
        TClientDataSet* g = dmLocacao->cdsConsultaMotoqueiro;
        g->Close();
        g->ParamByName(QStringLiteral("matricula")).setAsString(QStringLiteral("1011%"));
        g->Open();
        QVERIFY(g->IsEmpty());
        try {
            // The radio is free and rider 1011 could rent before the block, as
            // twoDesksRentTheSameRadio relies on, so the block is the one reason left for the
            // refusal.
            rent(109, 1011, 0, 15);
            QFAIL("a blocked rider rented a radio");
        } catch (const EDatabaseError& e) {
            QVERIFY(e.message().contains(QStringLiteral("bloqueado")));
        }
    }
};

// The generated main() runs the private slots as tests, once for each row of a matching _data
// function. The .moc file is included after it because a class with Q_OBJECT that is declared in a
// .cpp needs its generated code in the same file.
QTEST_MAIN(TestRentalModules)
#include "tst_rentalmodules.moc"
