// The client dataset fetched in packets: the first packet at the opening, the next ones as the grid
// scrolls or as the cursor, Locate, the count and the aggregates need them; the same rows in the
// same order as a dataset fetched whole, from a statement and from a procedure that takes windows.
#include "database/procedures.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "support/testdb.h"
#include <QScrollBar>
#include <QtTest>

class TestPackets : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> t;
    Database& db() { return t->db(); }

    static constexpr int Packet = 10;

    // Rows "P01" to "Pnn" with the value n cents each.
    void addRows(int n) {
        Transaction tr(db());
        for (int i = 1; i <= n; ++i)
            db().exec(QStringLiteral("INSERT INTO tst_item (nome, valor) VALUES (:n, :v)"),
                      {{"n", QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'))}, {"v", i}});
        tr.commit();
    }
    static QString commandOf(const QString& source) {
        if (source == u"procedure") return QStringLiteral("exec tst_itens :minimo");
        if (source == u"limited") return QStringLiteral("select * from tst_item where valor >= :minimo order by nome limit 1000");
        return QStringLiteral("select * from tst_item where valor >= :minimo order by nome");
    }
    void declare(TClientDataSet& cds, const QString& source) {
        cds.setCommandText(commandOf(source));
        cds.ParamByName(QStringLiteral("minimo")).setAsInteger(1);
        cds.addField(QStringLiteral("id"), FieldType::Integer);
        cds.addField(QStringLiteral("nome"), FieldType::Text, 20);
        cds.addField(QStringLiteral("valor"), FieldType::Money);
        cds.setPacketRecords(Packet);
    }
    static QStringList names(TClientDataSet& cds) {
        QStringList out;
        for (cds.First(); !cds.Eof(); cds.Next()) out << cds.FieldByName("nome").AsString();
        return out;
    }
    static QStringList expected(int from, int to) {
        QStringList out;
        for (int i = from; i <= to; ++i) out << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
        return out;
    }

private slots:
    void initTestCase() {
        // A procedure of the test's own that answers its rows in windows and counts them.
        auto sql = [](const QString& tail) {
            return QStringLiteral("SELECT id, nome, valor FROM tst_item WHERE valor >= :m ORDER BY nome") + tail;
        };
        ProcedureRegistry::instance().add(ProcedureDef{
            QStringLiteral("tst_itens"), {{QStringLiteral("minimo"), ParamType::Integer}},
            [sql](Database& d, const ProcArgs& a) { return d.query(sql({}), {{"m", a.value("minimo")}}); }});
        ProcedureRegistry::instance().addPaging(QStringLiteral("tst_itens"), {
            [sql](Database& d, const ProcArgs& a, const ProcWindow& w) {
                return d.query(sql(QStringLiteral(" LIMIT :l OFFSET :o")), {{"m", a.value("minimo")}, {"l", w.limit}, {"o", w.offset}});
            },
            [](Database& d, const ProcArgs& a) {
                return d.query(QStringLiteral("SELECT COUNT(*) FROM tst_item WHERE valor >= :m"), {{"m", a.value("minimo")}})
                    .rows[0][0].toLongLong();
            }});
    }
    void init() {
        t = std::make_unique<TestDatabase>(false);
        REQUIRE_TEST_DATABASE(*t);
        db().execScript(QStringLiteral("CREATE TABLE tst_item (id {{PK}}, nome VARCHAR(20) NOT NULL, valor {{MONEY}});"));
    }
    void cleanup() { t.reset(); }

    void sources_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("rows");
        QTest::newRow("statement, 25 rows") << "statement" << 25;
        QTest::newRow("statement, two whole packets") << "statement" << 20;
        QTest::newRow("statement with its own limit") << "limited" << 25;
        QTest::newRow("procedure, 25 rows") << "procedure" << 25;
        QTest::newRow("procedure, fewer than a packet") << "procedure" << 7;
    }

    // The opening fetches one packet; the count comes from the server without fetching; walking
    // the cursor fetches the rest, every row once and in order.
    void sources() {
        QFETCH(QString, source);
        QFETCH(int, rows);
        addRows(rows);
        TClientDataSet cds(&db());
        declare(cds, source);
        cds.Open();
        QCOMPARE(cds.FetchedRecordCount(), std::min(rows, int(Packet)));
        QCOMPARE(cds.HasMorePackets(), rows > Packet);
        QCOMPARE(cds.TotalRecordCount(), rows);
        QCOMPARE(cds.FetchedRecordCount(), std::min(rows, int(Packet)));   // counting fetched nothing
        QCOMPARE(names(cds), expected(1, rows));
        QVERIFY(!cds.HasMorePackets());
        QCOMPARE(cds.RecordCount(), rows);
        QCOMPARE(cds.TotalRecordCount(), rows);
    }

    // The grid shows the first packet and fetches the next as it scrolls to the end.
    void gridFetchesOnScroll() {
        addRows(25);
        TClientDataSet cds(&db());
        declare(cds, QStringLiteral("statement"));
        cds.Open();
        TDBGrid grid;
        grid.resize(300, 120);
        grid.setDataSet(&cds, {{"nome", "Nome", 100}});
        DataSetModel* m = grid.dataSetModel();
        QCOMPARE(m->rowCount(), Packet);
        QVERIFY(m->canFetchMore({}));
        QCOMPARE(m->data(m->index(9, 0)).toString(), QStringLiteral("P10"));
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        for (int i = 0; i < 5 && m->canFetchMore({}); ++i) {
            grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
        }
        QCOMPARE(m->rowCount(), 25);
        QVERIFY(!m->canFetchMore({}));
        QCOMPARE(m->data(m->index(24, 0)).toString(), QStringLiteral("P25"));
        QCOMPARE(m->data(m->index(10, 0)).toString(), QStringLiteral("P11"));
    }

    // Locate looks beyond the rows fetched (fetching the rest); a value in no row stays put.
    void locateBeyondFirstPacket_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("statement") << "statement";
        QTest::newRow("procedure") << "procedure";
    }
    void locateBeyondFirstPacket() {
        QFETCH(QString, source);
        addRows(35);
        TClientDataSet cds(&db());
        declare(cds, source);
        cds.Open();
        QVERIFY(cds.Locate(QStringLiteral("nome"), QStringLiteral("P04")));   // among the rows fetched
        QCOMPARE(cds.FetchedRecordCount(), Packet);
        QVERIFY(cds.Locate(QStringLiteral("nome"), QStringLiteral("P23")));
        QCOMPARE(cds.RecNo(), 23);
        QCOMPARE(cds.FieldByName("valor").AsMoney(), Money::fromCents(23));
        QVERIFY(!cds.Locate(QStringLiteral("nome"), QStringLiteral("X")));
        QCOMPARE(cds.RecNo(), 23);
        QCOMPARE(cds.FetchedRecordCount(), 35);
        cds.setRecNo(1);
        cds.Last();
        QCOMPARE(cds.FieldByName("nome").AsString(), QStringLiteral("P35"));
    }

    // Aggregates and the count are of every row, not of the packet fetched.
    void aggregatesAreWhole() {
        addRows(25);
        TClientDataSet cds(&db());
        declare(cds, QStringLiteral("procedure"));
        cds.addAggregate(QStringLiteral("total"), QStringLiteral("sum (valor)"));
        cds.addAggregate(QStringLiteral("quantos"), QStringLiteral("count (nome)"));
        cds.Open();
        QCOMPARE(cds.AggregateByName("total").Value().value<Money>(), Money::fromCents(25 * 26 / 2));
        QCOMPARE(cds.AggregateByName("quantos").Value().toLongLong(), 25LL);
    }

    // A filter over a dataset with packets to come counts the rows that pass among all.
    void filteredCountIsWhole() {
        addRows(25);
        TClientDataSet cds(&db());
        declare(cds, QStringLiteral("statement"));
        cds.Open();
        cds.setFilter([](const TClientDataSet& d) { return d.FieldByName("valor").AsMoney().cents() % 2 == 0; });
        cds.setFiltered(true);
        QCOMPARE(cds.TotalRecordCount(), 12);
        QCOMPARE(cds.RecordCount(), 12);
    }

    // Without packets (the default) the opening fetches every row.
    void wholeByDefault() {
        addRows(25);
        TClientDataSet cds(&db(), commandOf(QStringLiteral("statement")));
        cds.ParamByName(QStringLiteral("minimo")).setAsInteger(1);
        QCOMPARE(cds.PacketRecords(), -1);
        cds.Open();
        QCOMPARE(cds.FetchedRecordCount(), 25);
        QVERIFY(!cds.HasMorePackets());
    }

    // A row appended while packets remain goes after every row; the count includes it.
    void appendFetchesTheRest() {
        addRows(15);
        TClientDataSet cds(&db());
        declare(cds, QStringLiteral("statement"));
        cds.Open();
        cds.Append();
        cds.FieldByName("nome").setAsString(QStringLiteral("Z"));
        cds.Post();
        QCOMPARE(cds.RecordCount(), 16);
        cds.Last();
        QCOMPARE(cds.FieldByName("nome").AsString(), QStringLiteral("Z"));
    }
};

QTEST_MAIN(TestPackets)
#include "tst_packets.moc"
