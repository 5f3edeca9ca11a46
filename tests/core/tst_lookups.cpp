// The lookup data module, the lookup lists, the customer look-up by telephone and the rider and
// radio finders, over the sample data.
#include "core/ubusca.h"
#include "core/udmbusca.h"
#include "core/udmmotoqueiro.h"
#include "database/procedures.h"
#include "platform/exceptions.h"
#include "support/gui.h"
#include <QtTest>

// Checks the look-ups by calling the program's global functions and the DMBUSCA and DMMotoqueiro
// modules, then comparing what they leave behind with direct SQL on the same database. Each test
// gets its own ProgramFixture: init builds it and clears the four global customer ids, and cleanup
// tests the recorded messages before destroying it. Functions ending in _data feed rows to the
// test of the same name, which runs once per row with init and cleanup around it. State passes
// between calls through open datasets and the global ids, so several tests depend on the order in
// which they close, change and reopen a dataset.
class TestLookups : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;

    // Goes past the datasets straight to the fixture's connection, both to arrange rows and to
    // read back what was really stored. It dereferences f, so it may be called only between init
    // and cleanup.
    Database& db() { return f->db.db(); }
    // Gives the first column of the first row as an integer. A query without rows gives -1, which
    // keeps it apart from a count of 0; a null value, such as a SUM over nothing, converts to 0.
    qint64 scalar(const QString& sql, const SqlParams& p = {}) {
        const ResultSet rs = db().query(sql, p);
        return rs.rows.isEmpty() ? -1 : rs.rows[0].value(0).toLongLong();
    }
    // These are globals that BuscaCliente writes and the order tests read, so they outlive the
    // fixture. A nonzero value plants leftovers that a look-up must overwrite.
    void resetIds(int value) {
        IdLogradouroCliente = IdBairroCliente = IdCategoriaCliente = IdCidadeCliente = value;
    }
    // Registers an order as the call desk does: the fourteen parameters by position.
    void registerOrder(const QVariantList& values) {
        // The positions count from 0: telephone, requester, street, number, complement, former
        // number, neighbourhood, destination, route, amount, rider, category, operator, note. Only
        // as many parameters are written as the list has values, so a shorter list would leave the
        // later ones as they stood.
        TSQLStoredProc* p = DMBUSCA->proc_Cadpedido;
        for (int i = 0; i < values.size(); ++i) p->Params(i).setValue(values[i]);
        p->ExecProc();
    }

private slots:
    void init() {
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
        // A look-up in the test before may have left ids in the globals; rebuilding the fixture
        // does not by itself clear them.
        resetIds(0);
    }
    void cleanup() {
        // The message recorder belongs to the fixture, so it has to be asked before the reset. The
        // test on f covers an init that ended before the fixture was built.
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        // Released here because the assignment in init builds the new fixture before it drops an
        // old one; without this, two would exist side by side for a moment.
        f.reset();
    }

    // Amounts come back from the engine as whole cents: datasets whose fields are made from the
    // result must still read and show them as money, not as the count of cents.
    void amountsOfDatasetsWithoutDeclaredFieldsAreMoney_data() {
        // The dataset is found by its object name. The column serves both as field name and as
        // text spliced into the comparison query, so it must be valid in both places.
        QTest::addColumn<QString>("dataset");
        QTest::addColumn<QString>("column");
        QTest::newRow("last orders") << "CdslistaUltimos10pedidos" << "VALOR";
        QTest::newRow("routes, day") << "CdsListaTrajeto" << "valorDia";
        QTest::newRow("routes, night") << "CdsListaTrajeto" << "valorNoite";
        QTest::newRow("daily-fee categories") << "cdsListaCategoriaDiaria" << "Vl_Categoria";
    }
    void amountsOfDatasetsWithoutDeclaredFieldsAreMoney() {
        QFETCH(QString, dataset);
        QFETCH(QString, column);
        auto* ds = DMBUSCA->findChild<TClientDataSet*>(dataset);
        QVERIFY(ds);
        // Only a dataset with a parameter gets the telephone, here that of a sample customer who
        // has orders. The routes and categories take none, and asking them for Params(0) would be
        // out of range.
        if (ds->Params().Count() > 0) ds->Params(0).setAsInteger(35210101);
        ds->Close();
        ds->Open();
        // Without a row there would be no amount to compare, and rows[0] below relies on the same
        // data being there.
        QVERIFY(!ds->IsEmpty());
        // This local f hides the fixture member of the same name for the rest of the function;
        // db() still reaches the fixture.
        TField& f = ds->FieldByName(column);
        QVERIFY(f.DataType() == FieldType::Money);
        // The order of each query must put the same row first as the dataset does. For the last
        // orders that is the newest one, hence the descending id.
        const ResultSet raw = db().query(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") +
            (dataset == u"CdslistaUltimos10pedidos" ? QStringLiteral("VW_PEDIDO_NEW WHERE telefone = 35210101 ORDER BY id_pedido DESC")
             : dataset == u"CdsListaTrajeto" ? QStringLiteral("VW_TRAJETO ORDER BY id_trajeto")
                                             : QStringLiteral("Tb_categoria_diaria ORDER BY id_categoria")));
        QCOMPARE(f.AsMoney().cents(), dbvalue::toMoney(raw.rows[0][0]).cents());
        // The right count of cents is not enough: this second comparison catches a field that
        // holds the correct amount but prints it as a bare count.
        QCOMPARE(f.AsString(), f.AsMoney().toPlainString());
    }

    // Every dataset of the module opens on a fresh database, its parameters still empty.
    void datasetsOpen_data() {
        // Each name is also the label of its row, so a failure report says which dataset did not
        // open. A dataset added to the module is covered only once its name is added here.
        QTest::addColumn<QString>("name");
        for (const char* n : {"CdsListaRuabairro", "CdsListaBairro", "CdsListaCidade", "CdsListaTrajeto", "CdsListaRadioMoto",
                              "cdsRelRadioLocado", "CdsCategoriaTelefone", "cdsListaCidadeUf", "cdsListaLogradouro",
                              "cdsListaCategoriaDiaria", "cdslistaCor", "cdslistaVDocumentacao", "cdslistaVConservacao",
                              "cdsListaVmodelo", "cdsListaEstadoCivil", "cdsListaTurno", "cdsConsultausuario",
                              "cdsTipoLancamento", "cdsListaradio", "cdsListaFuncionario", "CdsConsultaCliente",
                              "CdslistaUltimos10pedidos", "cdsVerificaUsuario", "CdsConsultaTrajeto",
                              "CdsCategoriaValorCorrida", "CdsClienteNome", "CdsclienteEndereco", "CdsListaUltimos1000cad",
                              "cdsCliente", "cdsMovimentoPedido", "cdsOndechamar", "cdsConsultaRuasAntigas", "cdsPradioDia",
                              "cdsPRadioN", "cdsParceirosRadio", "cdssemfoto", "cdspedidodata", "cdsRelBairroTurno",
                              "cdsPedidoMensal", "cdsRelValeFuncionario", "cdsAguardaVaga", "cdsReclamacaoCliente"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void datasetsOpen() {
        QFETCH(QString, name);
        auto* ds = DMBUSCA->findChild<TClientDataSet*>(name);
        QVERIFY2(ds, qPrintable(name));
        // Shows that building the module opens nothing, and makes sure that the Open below does
        // the work instead of finding the dataset already active.
        QVERIFY(!ds->Active());
        ds->Open();
        QVERIFY(ds->Active());
        // A dataset that runs a procedure depends on the name being registered in the program;
        // looking it up here catches a name that matches no registered procedure.
        if (ds->IsProcedureCall()) QVERIFY(ProcedureRegistry::instance().find(ds->ProcedureName()));
    }

    // ---------------------------------------------------------------- customer by telephone

    void buscaCliente_data() {
        // There is no column for the city id, because the test derives it from the street: 1 where
        // a street id is expected, 0 where there is none.
        QTest::addColumn<QString>("telefone");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("complemento");
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<int>("chamadas");
        QTest::addColumn<int>("idLogradouro");
        QTest::addColumn<int>("idBairro");
        QTest::addColumn<int>("idCategoria");
        QTest::newRow("customer with orders") << "35210101" << "MARIA APARECIDA DOS SANTOS" << "CASA" << "PORTAO AZUL" << 3 << 1 << 1 << 1;
        // A null text column must reach the card as an empty string, here the complement and in
        // the next row the reference point.
        QTest::newRow("null complement") << "35210202" << "PADARIA PAO QUENTE" << "" << "NA ESQUINA" << 1 << 14 << 2 << 2;
        QTest::newRow("null reference point") << "99871234" << "JOAO BATISTA FERREIRA" << "APTO 12" << "" << 1 << 4 << 3 << 3;
        QTest::newRow("no orders yet") << "35215566" << "FARMACIA BOA VISTA" << "LOJA 2" << "AO LADO DO MERCADO" << 0 << 8 << 5 << 2;
        // The test itself inserts this number twice, PRIMEIRO and then SEGUNDO, so the look-up has
        // to settle on the lower customer id.
        QTest::newRow("two customers: the first registered") << "35219999" << "PRIMEIRO" << "" << "" << 0 << 0 << 0 << 0;
        QTest::newRow("without street, neighbourhood or category") << "35219998" << "SEM ENDERECO" << "" << "" << 0 << 0 << 0 << 0;
    }
    void buscaCliente() {
        QFETCH(QString, telefone);
        QFETCH(QString, nome);
        QFETCH(QString, complemento);
        QFETCH(QString, referencia);
        QFETCH(int, chamadas);
        QFETCH(int, idLogradouro);
        QFETCH(int, idBairro);
        QFETCH(int, idCategoria);
        // The three customers are inserted for every data row, also for rows that look up a sample
        // customer. They name no street, neighbourhood or category, so those columns stay null and
        // must be read as id 0.
        db().exec(QStringLiteral("INSERT INTO cliente (telefone, nome) VALUES (35219999, 'PRIMEIRO')"));
        db().exec(QStringLiteral("INSERT INTO cliente (telefone, nome) VALUES (35219999, 'SEGUNDO')"));
        db().exec(QStringLiteral("INSERT INTO cliente (telefone, nome) VALUES (35219998, 'SEM ENDERECO')"));
        // No expected id is 77, so the rows that expect 0 pass only if BuscaCliente itself writes
        // the zeros; starting from 0 would hide an id it left untouched.
        resetIds(77);   // a previous caller's ids
        TCliente c;
        BuscaCliente(telefone, c);
        // The card is filled from this dataset, which stays open on the customer after the call.
        QVERIFY(!DMBUSCA->CdsConsultaCliente->IsEmpty());
        QCOMPARE(c.nome, nome);
        QCOMPARE(c.complemento, complemento);
        QCOMPARE(c.ponto_Referencia, referencia);
        QCOMPARE(c.CHAMADAS, chamadas);
        QCOMPARE(IdLogradouroCliente, idLogradouro);
        QCOMPARE(IdBairroCliente, idBairro);
        QCOMPARE(IdCategoriaCliente, idCategoria);
        // Street name, state and city come with the street. Without one the city id must have gone
        // from 77 to 0, so a city from the caller before cannot stay behind.
        if (idLogradouro) {
            QVERIFY(!c.nome_logradouro.isEmpty());
            QCOMPARE(c.uf, QStringLiteral("MG"));
            QCOMPARE(IdCidadeCliente, 1);
        } else {
            QCOMPARE(IdCidadeCliente, 0);
        }
    }

    // A number without a customer keeps the caller's card, but no id of the previous caller
    // survives to be sent with the next order or customer save.
    void buscaClienteNotFound_data() {
        // Four ways to find nobody, all with the same outcome. The last one has the letter O where
        // the sample number has zeros, so it has eight characters but is no number.
        QTest::addColumn<QString>("telefone");
        QTest::newRow("unknown number") << "35200000";
        QTest::newRow("seven digits") << "3521010";
        QTest::newRow("empty text") << "";
        QTest::newRow("not a number") << "3521O1O1";
    }
    void buscaClienteNotFound() {
        QFETCH(QString, telefone);
        TCliente c;
        // A successful look-up comes first, so that there is a filled card to keep and there are
        // ids to clear. The check of the neighbourhood id proves that the starting point was
        // reached.
        BuscaCliente(QStringLiteral("35210101"), c);
        QCOMPARE(IdBairroCliente, 1);
        BuscaCliente(telefone, c);
        // Open and empty is the required state even for an empty or non-numeric text: the look-up
        // must neither skip the query nor leave the previous customer's row in the dataset.
        QVERIFY(DMBUSCA->CdsConsultaCliente->Active());
        QVERIFY(DMBUSCA->CdsConsultaCliente->IsEmpty());
        QCOMPARE(c.nome, QStringLiteral("MARIA APARECIDA DOS SANTOS"));
        QCOMPARE(IdLogradouroCliente, 0);
        QCOMPARE(IdBairroCliente, 0);
        QCOMPARE(IdCategoriaCliente, 0);
        QCOMPARE(IdCidadeCliente, 0);
    }

    // ---------------------------------------------------------------- orders

    void registerOrderStoresTheRow() {
        // The margin of two seconds lets the row pass when its stored time lies slightly behind
        // this clock, for instance because fractions of a second were dropped.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
        registerOrder({35210101, QStringLiteral("MARIA"), 3, QStringLiteral("210"), QStringLiteral("FUNDOS"), QString(),
                       1, 4, 4, QVariant::fromValue(Money::fromCents(750)), QStringLiteral("1004"), 1, 0,
                       QStringLiteral("TOCAR A CAMPAINHA")});
        // Ids grow with each order, so the highest one is the row just written. The order of the
        // columns here fixes the indexes used on r below.
        const ResultSet rs = db().query(QStringLiteral(
            "SELECT telefone, solicitante, id_logradouro, numero, complemento, antiga, id_bairro, id_destino, id_trajeto, "
            "valor, id_motoqueiro, id_categoria, id_usuario, obs, datacad FROM pedido ORDER BY id_pedido DESC LIMIT 1"));
        QCOMPARE(rs.rows.size(), 1);
        const QVariantList& r = rs.rows[0];
        QCOMPARE(r[0].toLongLong(), 35210101);
        QCOMPARE(r[1].toString(), QStringLiteral("MARIA"));
        QCOMPARE(r[2].toLongLong(), 3);
        QCOMPARE(r[3].toString(), QStringLiteral("210"));
        QCOMPARE(r[4].toString(), QStringLiteral("FUNDOS"));
        QCOMPARE(r[6].toLongLong(), 1);
        QCOMPARE(r[7].toLongLong(), 4);
        QCOMPARE(r[8].toLongLong(), 4);
        // The column holds whole cents, 750 for 7.50, so it is turned into Money before comparing
        // instead of being read as a plain number.
        QCOMPARE(dbvalue::toMoney(r[9]), Money::fromCents(750));
        QCOMPARE(r[10].toString(), QStringLiteral("1004"));
        QCOMPARE(r[11].toLongLong(), 1);
        QVERIFY(r[12].isNull());                               // no operator id 0
        QCOMPARE(r[13].toString(), QStringLiteral("TOCAR A CAMPAINHA"));
        QVERIFY(dbvalue::toDateTime(r[14]) >= before);
    }

    // A text longer than its column is refused, naming the parameter and the length, and nothing
    // is stored (a rider "10041" is not rider 1004); a text of exactly the length is stored whole.
    void orderTextsNeverCut_data() {
        // Position is the zero-based place in the list given to registerOrder, parameter is the
        // name the refusal must mention, and length is the longest text the column accepts. All
        // three must change together if a column is widened.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("length");
        QTest::newRow("requester") << 1 << "@pSOLICITANTE" << "solicitante" << 100;
        QTest::newRow("number") << 3 << "@pNUMERO" << "numero" << 20;
        QTest::newRow("complement") << 4 << "@pCOMPLEMENTO" << "complemento" << 30;
        QTest::newRow("former number") << 5 << "@pANTIGA" << "antiga" << 20;
        QTest::newRow("rider") << 10 << "@pID_MOTOQUEIRO" << "id_motoqueiro" << 4;
        QTest::newRow("note") << 13 << "@pOBS" << "obs" << 200;
    }
    void orderTextsNeverCut() {
        QFETCH(int, position);
        QFETCH(QString, parameter);
        QFETCH(QString, column);
        QFETCH(int, length);
        // A complete order that is accepted as it stands. Only the value at the tested position is
        // replaced, so a refusal can come from nothing else.
        QVariantList values{35210101, QStringLiteral("MARIA"), 1, QString(), QString(), QString(), 1, 2, 2,
                            QVariant::fromValue(Money::fromUnits(7)), QStringLiteral("1001"), 1, 0, QString()};
        const qint64 before = scalar(QStringLiteral("SELECT COUNT(*) FROM pedido"));
        // Digits, so that the rider number is a number too.
        QString text;
        // The loop runs up to and including length, giving one character too many. For the rider,
        // with length 4, the text is 12345, which must be refused, and its first four characters,
        // 1234, are what is stored further down.
        for (int i = 0; i <= length; ++i) text += QChar(u'1' + i % 9);
        values[position] = text;
        try {
            registerOrder(values);
            QFAIL("a text longer than its column was accepted");
        } catch (const EDatabaseError& e) {
            // The message has to tell the operator which value is too long and what the limit is,
            // so both are looked for in it.
            const QString m = QString::fromUtf8(e.what());
            QVERIFY2(m.contains(parameter) && m.contains(QString::number(length)), qPrintable(m));
        }
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM pedido")), before);
        // A refusal must also end its transaction; one left open would take in the order
        // registered next.
        QVERIFY(!DMBUSCA->proc_Cadpedido->database()->inTransaction());

        values[position] = text.left(length);
        registerOrder(values);
        // A column name cannot be bound as a parameter, so it is put into the text; it comes from
        // the data rows above. rows.value(0) yields an empty row if nothing was stored, which
        // fails the comparison instead of reading out of range.
        const ResultSet rs = db().query(QStringLiteral("SELECT %1 FROM pedido ORDER BY id_pedido DESC LIMIT 1").arg(column));
        QCOMPARE(rs.rows.value(0).value(0).toString(), text.left(length));
    }

    // The fault mended: an order taken after a look-up that found nobody carries no id of the
    // customer looked up before.
    void orderAfterUnknownNumberCarriesNoStaleIds() {
        TCliente c;
        // Fills the global ids from a known customer. The second look-up, with a number nobody
        // has, must set them back to 0 before the order reads them.
        BuscaCliente(QStringLiteral("35210101"), c);
        BuscaCliente(QStringLiteral("35200000"), c);
        // Passes the globals on just as the look-up left them. An id of 0 is stored as null, so
        // the three null checks below fail if any id of the first customer is still there.
        registerOrder({35200000, QStringLiteral("NOVO"), IdLogradouroCliente, QString(), QString(), QString(),
                       IdBairroCliente, 0, 0, QVariant::fromValue(Money::fromUnits(5)), QString(), IdCategoriaCliente, 0, QString()});
        const ResultSet rs = db().query(QStringLiteral(
            "SELECT id_logradouro, id_bairro, id_categoria, valor FROM pedido WHERE telefone = 35200000"));
        QCOMPARE(rs.rows.size(), 1);
        QVERIFY(rs.rows[0][0].isNull());
        QVERIFY(rs.rows[0][1].isNull());
        QVERIFY(rs.rows[0][2].isNull());
        QCOMPARE(dbvalue::toMoney(rs.rows[0][3]), Money::fromCents(500));
    }

    // The sample customer already has orders, so four more bring the number above five and the
    // dataset has to leave the oldest out. The loop numbers them 0 to 3, which makes PEDIDO 3 the
    // newest and the first row.
    void lastFiveOrdersNewestFirst() {
        for (int i = 0; i < 4; ++i)
            registerOrder({35210101, QStringLiteral("PEDIDO %1").arg(i), 1, QString(), QString(), QString(), 1, 2, 2,
                           QVariant::fromValue(Money::fromUnits(7)), QStringLiteral("1001"), 1, 0, QString()});
        TClientDataSet* ds = DMBUSCA->CdslistaUltimos10pedidos;
        // The dataset is closed before its parameter changes, so that Open runs the query with the
        // new telephone.
        ds->Close();
        ds->ParamByName(QStringLiteral("pTelefone")).setAsInteger(35210101);
        ds->Open();
        QCOMPARE(ds->RecordCount(), 5);
        QCOMPARE(ds->FieldByName(QStringLiteral("SOLICITANTE")).AsString(), QStringLiteral("PEDIDO 3"));
        // Starting from the largest value lets the first id pass. The comparison is strict, so a
        // repeated row fails as well as one out of order.
        qint64 previous = std::numeric_limits<qint64>::max();
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const qint64 id = ds->FieldByName(QStringLiteral("id_pedido")).AsInteger();
            QVERIFY(id < previous);
            previous = id;
        }
    }

    // ---------------------------------------------------------------- lists

    void listsInRowOrder() {
        // The expected order is that of the rows, not the alphabet: NOITE stands before FREE
        // LANCER. Sorting these lists would fail here.
        QCOMPARE(ListaTurnos(), (QStringList{"DIA", "NOITE", "FREE LANCER", "24 HORAS", "12 POR 36"}));
        QCOMPARE(ListaCategoriasTelefone(), (QStringList{"RESIDENCIAL", "COMERCIAL", "CELULAR", "TELEFONE PUBLICO"}));
        // The size is compared with a direct count: types that are not income, less the two ids
        // kept out of the list. A new expense type therefore needs no change to this test.
        QCOMPARE(ListaTiposDespesa().size(), int(scalar(QStringLiteral(
            "SELECT COUNT(*) FROM tb_tipo_lancamento WHERE fl_receita = 0 AND id_tipo_lancamento NOT IN (4, 5)"))));
        QVERIFY(!ListaTiposDespesa().contains(QStringLiteral("VALE FUNCIONARIO")));
        const QStringList radios = ListaRadios();
        QVERIFY(radios.contains(QStringLiteral("101")));
        QVERIFY(!radios.contains(QStringLiteral("114")));   // out of service
        // These entries join two names with a dash between spaces: street and neighbourhood here,
        // city and state further down. The separator is part of the text that is compared.
        QVERIFY(ListaRuasBairros().contains(QStringLiteral("DAS FLORES - CENTRO")));
        QVERIFY(ListaLogradouros().contains(QStringLiteral("DAS FLORES - CENTRO")));
        QVERIFY(ListaCidadesUf().contains(QStringLiteral("PORTO VELIM - MG")));
        QCOMPARE(ListaBairros().first(), QStringLiteral("CENTRO"));
    }

    // zelvora: both-engines
    // The rider-number lists come in the riders' numbers whatever the rows' places in the table: a
    // rider whose row was changed (PostgreSQL writes the row anew at the table's end) and riders who
    // left on dates out of their numbers' order (SQLite reads them along its leaving-date index).
    void riderListsInNumberOrder() {
        db().exec(QStringLiteral("UPDATE tb_motoqueiro SET vl_limite_debito = vl_limite_debito WHERE nr_matricula = 1003"));
        // The leaving date moves 1011 to the former riders, which is why the active list expected
        // below ends at 1010 and the other holds 1011 beside 1012.
        db().exec(QStringLiteral("UPDATE tb_motoqueiro SET dt_saida = :d, ds_saida = 'PEDIU PARA SAIR' WHERE nr_matricula = 1011"),
                  {{"d", QDateTime(QDate(2026, 12, 1), QTime(10, 0))}});
        db().exec(QStringLiteral("ANALYZE"));   // the table's statistics, as a working server keeps them
        // Both datasets are closed after the changes so that the lists read the table again; one
        // still open from earlier would answer with its old rows.
        DMMotoqueiro->CdsListaMotoqueiro->Close();
        DMMotoqueiro->cdsExMotoqueiro->Close();
        QStringList active;
        for (int n = 1001; n <= 1010; ++n) active << QString::number(n);
        QCOMPARE(ListaMotoqueiros(), active);
        QCOMPARE(ListaExMotoqueiros(), (QStringList{"1011", "1012"}));
    }

    // A list keeps the rows of its dataset's first opening: a neighbourhood added later is missing,
    // and a name twice gives two lines.
    void standardListKeepsFirstOpening() {
        // The first call opens the dataset, so the row inserted next is missing from the second
        // call. Closing it by hand is what makes the third call read the table again, now with one
        // line more.
        const QStringList before = ListaBairros();
        db().exec(QStringLiteral("INSERT INTO bairro (bairro) VALUES ('CENTRO')"));
        QCOMPARE(ListaBairros(), before);
        DMBUSCA->CdsListaBairro->Close();
        const QStringList after = ListaBairros();
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(after.count(QStringLiteral("CENTRO")), 2);
    }

    // Unlike the standard lists, this one reads the table at each call: the operator blocked
    // between two calls is gone without the dataset being closed. Names are added in small letters
    // and listed in capitals.
    void operatorsListedAfresh() {
        f->db.addOperator(QStringLiteral("ana"), QStringLiteral("Ana"), QStringLiteral("1"), QStringLiteral("x"));
        f->db.addOperator(QStringLiteral("bia"), QStringLiteral("Bia"), QStringLiteral("1"), QStringLiteral("x"));
        QCOMPARE(ListaUsuarios(), (QStringList{"ANA", "BIA"}));
        db().exec(QStringLiteral("UPDATE usuario SET bloqueado = 1 WHERE usuario = 'ANA'"));
        QCOMPARE(ListaUsuarios(), (QStringList{"BIA"}));
        // The list needs names only, so the dataset behind it must not carry the senha column into
        // the program. FindField answers null for a name that is absent.
        QVERIFY(!DMBUSCA->cdsConsultausuario->FindField(QStringLiteral("senha")));
    }

    // The rented-radio list shows the previous opening and reloads for the next call.
    void rentedRadiosOneCallLate() {
        // The first call has no earlier opening to show and gives the six open rentals, each as
        // radio and rider number. After 101 is returned, the second call still gives six while
        // reloading, and the third gives the five that the second one loaded.
        const QStringList first = ListaRadiosLocados();
        QCOMPARE(first.size(), 6);
        QCOMPARE(first.first(), QStringLiteral("101 - 1001"));
        QCOMPARE(ListaRadioMoto(), first);
        db().exec(QStringLiteral("UPDATE tb_locacao_radio SET dt_devolucao = :d, id_status_radio = 5 WHERE cd_radio = 101"),
                  {{"d", QDateTime::currentDateTime()}});
        QCOMPARE(ListaRadiosLocados(), first);
        const QStringList second = ListaRadiosLocados();
        QCOMPARE(second.size(), 5);
        QVERIFY(!second.contains(QStringLiteral("101 - 1001")));
        // The dataset already holds the current rows, whichever older list the call has just
        // handed back.
        QCOMPARE(DMBUSCA->cdsRelRadioLocado->RecordCount(), 5);
        QCOMPARE(ListaRadioMoto(), first);   // never reopened
    }

    // ---------------------------------------------------------------- rider and radio finders

    void buscaMotoqueiro_data() {
        // The message column says whether the rider must be reported as not found. Fewer than four
        // characters count as typing in progress: no query and no message.
        QTest::addColumn<QString>("matricula");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("message");
        QTest::newRow("three characters query nothing") << "100" << "" << false;
        QTest::newRow("active rider") << "1001" << "ANTONIO CARLOS RIBEIRO" << false;
        QTest::newRow("rider who left") << "1012" << "" << true;
        QTest::newRow("unknown number") << "9999" << "" << true;
        // The number is compared as a number: leading zeros name the same rider, and a rider
        // below 1000 is found by his four digits.
        QTest::newRow("leading zeros, same number") << "01001" << "ANTONIO CARLOS RIBEIRO" << false;
        QTest::newRow("rider below 1000") << "0042" << "ZE DA SILVA" << false;
        // Four characters are enough to pass the length test, so the text goes on to the search
        // and ends in the same message as an unknown number, not in a conversion error.
        QTest::newRow("not a number") << "10a1" << "" << true;
    }
    void buscaMotoqueiro() {
        QFETCH(QString, matricula);
        QFETCH(QString, nome);
        QFETCH(bool, message);
        // Amounts are written straight into the tables in cents: 12345 must come back as 123.45
        // and 1575 as 15.75. Neither is a whole amount, so a loss of the cents would show.
        db().exec(QStringLiteral("UPDATE tb_motoqueiro SET vl_limite_debito = 12345, id_categoria = 1 WHERE nr_matricula = 1001"));
        db().exec(QStringLiteral("INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, id_categoria, vl_limite_debito) "
                                 "VALUES (42, 'ZE DA SILVA', 1, 12345)"));
        db().exec(QStringLiteral("UPDATE Tb_categoria_diaria SET Vl_Categoria = 1575 WHERE id_categoria = 1"));
        TMotoqueiro m;
        BuscaMotoqueiro(matricula, m);
        // The card is new for each row, so the name stays empty whenever the search stops early or
        // finds nobody.
        QCOMPARE(m.nome, nome);
        QCOMPARE(f->msgs.count(), message ? 1 : 0);
        if (message) {
            QVERIFY(f->msgs.last().kind == Msg::Kind::Plain);
            QCOMPARE(f->msgs.last().text, QStringLiteral("Motoqueiro não localizado,verifique o numero da matricula !"));
        }
        if (!nome.isEmpty()) {
            QCOMPARE(m.LIMITE_DEBITO, Money::fromCents(12345));
            QCOMPARE(m.Vl_Categoria, Money::fromCents(1575));
            QCOMPARE(m.Diaria, QStringLiteral("DIARIA INTEGRAL"));
        }
    }

    // Follows the figures shown for a rider: open rental, balance, number of rentals and last
    // rental. Fresh cards are used where nothing may be found, so an id of 0 or an empty text
    // proves that the search filled nothing in.
    void openRentalAndFigures() {
        TDevolucaoRadio d;
        BuscaDevolucaoRadio(QStringLiteral("1001"), d);
        QCOMPARE(d.cd_radio, QStringLiteral("101"));
        QCOMPARE(d.NR_SERIAL, QStringLiteral("ZR4410-0001"));
        QCOMPARE(d.id_locacao, 4);
        QCOMPARE(d.valor_locacao, Money::fromCents(1500));
        TDevolucaoRadio none;
        BuscaDevolucaoRadio(QStringLiteral("1004"), none);   // returned: no open rental
        QCOMPARE(none.id_locacao, 0);
        BuscaDevolucaoRadio(QString(), none);                 // any length, even empty
        QCOMPARE(none.id_locacao, 0);

        // A credit of 7 cents gives rider 1003 a balance that is not a whole amount. The look-up
        // has to include it although it was inserted directly, past the program's own functions.
        db().exec(QStringLiteral("INSERT INTO tb_movimento_motoqueiro (nr_matricula, fl_credito, vl_movimento, id_tipo_movimento) "
                                 "VALUES (1003, 1, 7, 7)"));
        TMotoqueiro m;
        BuscaSaldoMotoqueiro(QStringLiteral("1003"), m);
        // The expected balance is added up from the movements, credits as plus and the rest as
        // minus, independently of the way BuscaSaldoMotoqueiro gets its figure.
        const Money saldo = Money::fromCents(scalar(QStringLiteral(
            "SELECT SUM(CASE WHEN fl_credito = 1 THEN vl_movimento ELSE -vl_movimento END) FROM tb_movimento_motoqueiro "
            "WHERE nr_matricula = 1003")));
        QCOMPARE(m.Vl_Saldo, saldo);
        QCOMPARE(m.Vl_NovoSaldo, saldo);
        QVERIFY(m.Vl_Saldo.cents() % 100 != 0);   // the cents survive

        TTotalLocacoes t;
        // Rider 1004 has returned his radio and has no open rental, yet the total is 1: returned
        // rentals count too.
        BuscaTotalLocacoes(QStringLiteral("1004"), t);
        QCOMPARE(t.total, QStringLiteral("1"));
        BuscaTotalLocacoesMes(QStringLiteral("12"), t);   // no length test, nothing this month
        QCOMPARE(t.total_mes, QStringLiteral("0"));

        TMotoqueiro u;
        BuscaUltimaLocacao(QStringLiteral("1001"), u);
        // The date is delivered as text, day first and with seconds, ready to be shown. A rider
        // who never rented gives an empty text and not a zero date.
        QCOMPARE(u.dt_locacao, QStringLiteral("20/12/2026 19:10:00"));
        TMotoqueiro never;
        BuscaUltimaLocacao(QStringLiteral("1011"), never);
        QVERIFY(never.dt_locacao.isEmpty());
        BuscaUltimaLocacao(QString(), never);              // an emptied box queries without failing
        QVERIFY(never.dt_locacao.isEmpty());
    }

    // An empty error means that the call must succeed. The trailing space in the refusal belongs
    // to the message, because the texts are compared exactly.
    void radioChecks_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("error");
        QTest::newRow("two characters: no check") << "10" << "" << "";
        QTest::newRow("free radio") << "109" << "ZR4410-0009" << "";
        // A rental that has been closed does not hold the radio back; only an open one does, as
        // the next row shows.
        QTest::newRow("returned radio") << "104" << "ZR4410-0004" << "";
        QTest::newRow("rented radio") << "101" << "" << "O Rádio selecionado não esta disponivel ";
        QTest::newRow("in repair") << "113" << "" << "O Rádio selecionado não esta disponivel ";
        QTest::newRow("out of service") << "114" << "" << "O Rádio selecionado não esta disponivel ";
    }
    void radioChecks() {
        QFETCH(QString, code);
        QFETCH(QString, serial);
        QFETCH(QString, error);
        TRadio r;
        // Both outcomes are covered: a missing refusal fails inside the try, and an unexpected one
        // fails in the catch, where its text is compared with the empty error.
        try {
            BuscaRadioDisponivel(code, r);
            QVERIFY2(error.isEmpty(), "no refusal");
        } catch (const Exception& e) {
            QCOMPARE(e.message(), error);
        }
        // Stands after the try so that it also applies to refused radios: their serial must not
        // have been filled in before the exception.
        QCOMPARE(r.NR_SERIAL, serial);
    }

    // The first two calls pass by simply returning, since an exception would fail the test. Four
    // characters that are not a number raise EConvertError here, whereas BuscaMotoqueiro answers
    // such a text with a message.
    void riderHoldingRadio() {
        VerificaRadioLocado(QStringLiteral("100"));    // below four characters
        VerificaRadioLocado(QStringLiteral("1004"));   // returned his radio
        QVERIFY_THROWS_EXCEPTION(EConvertError, VerificaRadioLocado(QStringLiteral("12a4")));
        // Caught by hand instead of with the macro because the text of the refusal matters too,
        // including its trailing space.
        try {
            VerificaRadioLocado(QStringLiteral("1001"));
            QFAIL("no refusal");
        } catch (const Exception& e) {
            QCOMPARE(e.message(), QStringLiteral("Motoqueiro já tem Rádio locado "));
        }
    }

    // ---------------------------------------------------------------- grids and statistics

    void recordNumbers() {
        TClientDataSet* pedidos = DMBUSCA->cdsMovimentoPedido;
        pedidos->Open();
        // With a single row the last number would be 1 as well, and a field stuck at 1 would go
        // unnoticed.
        QVERIFY(pedidos->RecordCount() >= 2);
        pedidos->Last();
        QCOMPARE(pedidos->FieldByName(QStringLiteral("RecNo")).AsString(), QString::number(pedidos->RecordCount()));
        pedidos->Close();
        pedidos->Open();
        // After reopening, the numbering starts again at 1. The raw value is compared as well,
        // which pins this field to text; in cdsCliente below, the same column is read as an
        // integer.
        QCOMPARE(pedidos->FieldByName(QStringLiteral("RecNo")).Value(), QVariant(QStringLiteral("1")));
        TClientDataSet* clientes = DMBUSCA->cdsCliente;
        clientes->Open();
        clientes->Next();
        QCOMPARE(clientes->FieldByName(QStringLiteral("RecNo")).AsInteger(), 2);
        QCOMPARE(clientes->FieldByName(QStringLiteral("TELEFONE")).AsInteger(), 35217788);   // newest but one
    }

    // The limits are texts with the year first and a time of day, so a whole day runs from
    // 00:00:00 to 23:59:59. The fields checked are those of the first row of the period.
    void ordersOfAPeriod() {
        TClientDataSet* ds = DMBUSCA->cdspedidodata;
        ds->Close();
        ds->ParamByName(QStringLiteral("dataInicial")).setAsString(QStringLiteral("2026/12/20 00:00:00"));
        ds->ParamByName(QStringLiteral("Datafinal")).setAsString(QStringLiteral("2026/12/20 23:59:59"));
        ds->Open();
        QCOMPARE(ds->RecordCount(), 8);
        QCOMPARE(ds->FieldByName(QStringLiteral("hora")).AsString(), QStringLiteral("08:25"));
        QCOMPARE(ds->FieldByName(QStringLiteral("ENDEREÇO")).AsString(), QStringLiteral("DAS OFICINAS, 500 - GALPAO 1"));
        QCOMPARE(ds->FieldByName(QStringLiteral("Recno")).AsInteger(), 1);
        QCOMPARE(ds->FieldByName(QStringLiteral("VALOR")).AsMoney(), Money::fromCents(1800));
        QCOMPARE(ds->FieldByName(QStringLiteral("ID_CATEGORIA")).AsInteger(), 2);
        ds->Close();
        // A date with the day first must be refused when the dataset opens, and the dataset must
        // stay closed; an empty result would look like a day without orders.
        ds->ParamByName(QStringLiteral("dataInicial")).setAsString(QStringLiteral("20/12/2026"));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, ds->Open());
        QVERIFY(!ds->Active());
    }

    void callsPerNeighbourhood() {
        TClientDataSet* ds = DMBUSCA->cdsRelBairroTurno;
        ds->Close();
        // Start and end are given by position. The shifts meet without overlapping: the day ends
        // at 18:59:59, the night begins at 19:00:00 and ends at 06:59:59 on the next date.
        ds->Params(0).setAsString(QStringLiteral("2026/12/20 07:00:00"));
        ds->Params(1).setAsString(QStringLiteral("2026/12/20 18:59:59"));
        ds->Open();
        // The day shift of the 20th: five calls from five neighbourhoods.
        QCOMPARE(ds->RecordCount(), 5);
        // One aggregate adds up the calls, the other counts the neighbourhoods. Both are 5 here,
        // because five rows with one call each make up the day.
        QCOMPARE(ds->AggregateByName(QStringLiteral("totalcorridas")).Value().toLongLong(), 5);
        QCOMPARE(ds->AggregateByName(QStringLiteral("totalbairros")).Value().toLongLong(), 5);
        ds->Close();
        ds->Params(0).setAsString(QStringLiteral("2026/12/20 19:00:00"));
        ds->Params(1).setAsString(QStringLiteral("2026/12/21 06:59:59"));
        ds->Open();
        QCOMPARE(ds->AggregateByName(QStringLiteral("totalcorridas")).Value().toLongLong(), 4);
        QCOMPARE(ds->FieldByName(QStringLiteral("Total")).AsInteger(), 1);
    }

    void ridesPerMonth() {
        TClientDataSet* ds = DMBUSCA->cdsPedidoMensal;
        ds->Close();
        ds->ParamByName(QStringLiteral("ano")).setAsInteger(2026);
        ds->Open();
        // The year always has twelve rows: a month without orders appears with a total of 0, as
        // January does, instead of being left out.
        QCOMPARE(ds->RecordCount(), 12);
        QCOMPARE(ds->FieldByName(QStringLiteral("extenso")).AsString(), QStringLiteral("JANEIRO"));
        QCOMPARE(ds->FieldByName(QStringLiteral("total")).AsInteger(), 0);
        ds->Last();
        QCOMPARE(ds->FieldByName(QStringLiteral("mes")).AsInteger(), 12);
        QCOMPARE(ds->FieldByName(QStringLiteral("total")).AsInteger(), 10);
        // The aggregate covers the whole year whatever row is current. It equals December's 10, so
        // the other months add nothing.
        QCOMPARE(ds->AggregateByName(QStringLiteral("Totalchamadas")).Value().toLongLong(), 10);
        ds->Close();
        // A year without orders still opens and still has a verdict on its target in the first
        // row.
        ds->ParamByName(QStringLiteral("ano")).setAsInteger(2020);
        ds->Open();
        QCOMPARE(ds->FieldByName(QStringLiteral("Meta")).AsString(), QStringLiteral("ABAIXO DA META"));
    }

    void radioPartners() {
        TClientDataSet* dia = DMBUSCA->cdsPradioDia;
        dia->Close();
        dia->Params(0).setAsString(QStringLiteral("1005"));
        dia->Open();
        QCOMPARE(dia->RecordCount(), 1);
        QCOMPARE(dia->FieldByName(QStringLiteral("radio")).AsString(), QStringLiteral("105"));
        dia->Close();
        // The number is matched whole: 100 finds nobody although it is the beginning of 1005. A
        // half-typed number therefore shows no partner.
        dia->Params(0).setAsString(QStringLiteral("100"));
        dia->Open();
        QVERIFY(dia->IsEmpty());
        TClientDataSet* noite = DMBUSCA->cdsPRadioN;
        noite->Close();
        noite->Params(0).setAsString(QStringLiteral("1006"));
        noite->Open();
        QCOMPARE(noite->FieldByName(QStringLiteral("radio")).AsString(), QStringLiteral("108"));
    }

    // The look-ups that run at every key press or every second read through an index. "covering":
    // the rows come from the index alone, so the cost follows the rows counted, not the table.
    void lookupsUseAnIndex_data() {
        // The two expected texts are pieces of the plan, not always index names: SQLite describes
        // a key search as nr_matricula=? or by rowid, where PostgreSQL names the constraint's
        // index.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("index");     // what the SQLite plan names
        QTest::addColumn<QString>("pgIndex");   // what the PostgreSQL plan names
        QTest::addColumn<bool>("covering");
        QTest::newRow("telephone") << "select * from VW_CONSULTA_CLIENTE_TEL where fone = :p order by id_cliente"
                                   << "ix_cliente_telefone" << "ix_cliente_telefone" << false;
        QTest::newRow("last five orders") << "select * from VW_PEDIDO_NEW where telefone = :p order by id_pedido desc LIMIT 5"
                                          << "ix_pedido_telefone" << "ix_pedido_telefone" << false;
        QTest::newRow("rider number") << "select * from VW_CAD_MOTOQUEIRO where nr_matricula = :p and dt_saida is null"
                                      << "nr_matricula=?" << "tb_motoqueiro_nr_matricula_key" << false;
        QTest::newRow("last rental") << "select * from tb_locacao_radio where nr_matricula = :p order by id_locacao desc LIMIT 1"
                                     << "ix_locacao_motoqueiro_ultima" << "ix_locacao_motoqueiro_ultima" << false;
        QTest::newRow("open rental of a rider")
            << "SELECT id_locacao FROM tb_locacao_radio WHERE nr_matricula = :p AND dt_devolucao IS NULL" << "locacao"
            << "locacao" << false;
        QTest::newRow("radio code") << "SELECT NR_SERIAL FROM tb_radio r WHERE r.cd_radio = :p" << "tb_radio"
                                    << "tb_radio" << false;
        QTest::newRow("rented radios")
            << "SELECT l.cd_radio FROM tb_locacao_radio l JOIN tb_radio r ON r.cd_radio = l.cd_radio "
               "JOIN tb_motoqueiro m ON m.nr_matricula = l.nr_matricula WHERE l.dt_devolucao IS NULL ORDER BY l.cd_radio"
            << "ux_locacao_radio_uma_aberta" << "_uma_aberta" << false;
        // The count needs only the rider and the rental date, both in the index, so neither engine
        // should have to visit the table's rows.
        QTest::newRow("rentals of the month")
            << "SELECT COUNT(*) AS total FROM tb_locacao_radio WHERE nr_matricula = :p "
               "AND dt_locacao >= '2026-12-01 00:00:00' AND dt_locacao <= '2026-12-31 23:59:59'"
            << "ix_locacao_motoqueiro_data" << "ix_locacao_motoqueiro_data" << true;
        QTest::newRow("rider balance")
            << "SELECT m.nr_matricula AS nr_matricula, "
               "CAST(COALESCE((SELECT SUM(CASE WHEN v.fl_credito = 1 THEN v.vl_movimento ELSE -v.vl_movimento END) "
               "FROM tb_movimento_motoqueiro v WHERE v.nr_matricula = m.nr_matricula), 0) AS BIGINT) AS Vl_Saldo "
               "FROM tb_motoqueiro m WHERE m.nr_matricula = :p"
            << "ix_movmoto_saldo" << "ix_movmoto_saldo" << true;
        // What the balance look-up runs now: the running balance, one row by its key.
        QTest::newRow("stored rider balance")
            << "SELECT m.nr_matricula AS nr_matricula, CAST(COALESCE(s.vl_saldo, 0) AS BIGINT) AS Vl_Saldo "
               "FROM tb_motoqueiro m LEFT JOIN tb_saldo_motoqueiro s ON s.nr_matricula = m.nr_matricula "
               "WHERE m.nr_matricula = :p"
            << "INTEGER PRIMARY KEY (rowid=?)" << "tb_saldo_motoqueiro_pkey" << false;
        // What the count of the rider's rentals runs: the stored count, one row by its key.
        QTest::newRow("stored rental count")
            << "SELECT CAST(COALESCE(MAX(qt_locacao), 0) AS BIGINT) AS total FROM tb_total_locacao_motoqueiro WHERE nr_matricula = :p"
            << "INTEGER PRIMARY KEY (rowid=?)" << "tb_total_locacao_motoqueiro_pkey" << false;
    }
    void lookupsUseAnIndex() {
        QFETCH(QString, sql);
        QFETCH(QString, index);
        QFETCH(QString, pgIndex);
        QFETCH(bool, covering);
        QString plan;
        // Empty for the rented radios, the one statement without a parameter.
        const QString param = parseParamNames(sql).value(0);
        if (TestDatabase::engine() == Engine::SQLite) {
            SqlParams p;
            // One value serves for telephones, riders and radios alike, because only the plan is
            // read and it does not matter whether a row is found.
            if (!param.isEmpty()) p.set(param, 1001);
            // SQLite puts the readable description of each step in the last column of its plan.
            for (const QVariantList& row : db().query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, p).rows)
                plan += row.last().toString() + u'\n';
            QVERIFY2(plan.contains(index), qPrintable(plan));
            if (covering) QVERIFY2(plan.contains(QStringLiteral("COVERING INDEX ") + index), qPrintable(plan));
            // A temporary B-tree means that SQLite sorts or groups the rows itself. Its absence
            // shows that the index also delivers the order asked for.
            QVERIFY2(!plan.contains(QStringLiteral("TEMP B-TREE")), qPrintable(plan));
            // SEARCH means that the first table is entered by a key, while SCAN reads from end to
            // end. The rented radios are excepted: they have no value to look for and go through
            // the open rentals in radio order.
            const QString firstStep = plan.section(u'\n', 0, 0);
            QVERIFY2(firstStep.startsWith(QStringLiteral("SEARCH")) || sql.contains(QStringLiteral("dt_devolucao IS NULL ORDER")),
                     qPrintable(plan));
            return;
        }
        // The test tables are small enough for a scan to win; what is asked here is whether an
        // index serves the statement at all. EXPLAIN takes no parameter, so the value is written in.
        db().exec(QStringLiteral("VACUUM ANALYZE"));
        // This does not forbid a sequential scan but makes it look very expensive, so one that
        // still appears in the plan means that no index could serve that table.
        db().exec(QStringLiteral("SET enable_seqscan = off"));
        // Replaces the colon together with the name, so the colons inside the time texts of the
        // monthly count stay as they are. Without a parameter the pattern is a bare colon, so such
        // a statement must not contain one.
        const QString explained = QString(sql).replace(u':' + param, QStringLiteral("1001"));
        try {
            for (const QVariantList& row : db().query(QStringLiteral("EXPLAIN ") + explained).rows)
                plan += row.value(0).toString() + u'\n';
        } catch (...) {
            // The setting belongs to the session, so it is put back on the failing path as well
            // before the exception goes on.
            db().exec(QStringLiteral("SET enable_seqscan = on"));
            throw;
        }
        // Restored before the checks, because a failed QVERIFY2 leaves the function at once and
        // the connection would keep the setting.
        db().exec(QStringLiteral("SET enable_seqscan = on"));
        QVERIFY2(plan.contains(pgIndex), qPrintable(plan));
        QVERIFY2(!plan.contains(QStringLiteral("Seq Scan")), qPrintable(plan));
        if (covering) QVERIFY2(plan.contains(QStringLiteral("Index Only Scan using ") + pgIndex), qPrintable(plan));
    }
};

QTEST_MAIN(TestLookups)
#include "tst_lookups.moc"
