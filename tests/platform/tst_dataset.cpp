// The client dataset: reopening, parameters, procedure calls, persistent fields and NULLs, the
// values converted when read and the declared column types, locate, filters, aggregates, the
// change log and its one-transaction apply; the grid model and its refreshes, the data-aware edit;
// the text-to-number conversions.
#include "database/procedures.h"
#include "platform/conversions.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "platform/messages.h"
#include "support/testdb.h"
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QStyle>
#include <QtTest>

// Needed for the column of this type in locate_data: test data travels in QVariant, which has to
// know the type.
Q_DECLARE_METATYPE(LocateOptions)

namespace {
// A grid that tells what its delegate needs for a cell.
class MeasuredGrid : public TDBGrid {
public:
    // Prepares the style option as the view does when it paints, with its own font and settings,
    // then asks the delegate. initViewItemOption is protected in the view, hence the derived
    // class.
    int cellWidth(const QModelIndex& index) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return itemDelegate()->sizeHint(option, index).width();
    }
    // What the delegate needs for every row of the column (no row left out), the grid line included.
    int cellsWidth(int column) {
        // Starts at zero, so a column without rows measures 0 and gets no pixel for the grid line.
        // With rows, the widest cell decides and the line adds one: 80 becomes 81.
        int width = 0;
        for (int r = 0; r < model()->rowCount(); ++r) width = std::max(width, cellWidth(model()->index(r, column)));
        return width > 0 && showGrid() ? width + 1 : width;
    }
    // What the column's heading needs, drawn in bold over a selected row.
    int headingWidth(int column) {
        // Takes the larger of two measures: the header's own size hint, and the text in bold plus
        // a margin on both sides. A view draws the heading bold when a cell of its column is
        // selected, so the normal font alone could leave it cut.
        QHeaderView* header = horizontalHeader();
        QFont bold = header->font();
        bold.setBold(true);
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        return std::max(header->sectionSizeHint(column),
                        QFontMetrics(bold).horizontalAdvance(model()->headerData(column, Qt::Horizontal).toString()) + margins);
    }
};
}

// Each test gets a database of its own with an empty tst_pessoa table, fills it through addPerson,
// works on it with a TClientDataSet or TSQLQuery and compares. What was really stored is asked
// through db(), past the dataset under test. The grid and edit tests put a control over the same
// dataset and check both sides. The two procedures are registered once for the whole run.
class TestDataSet : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> t;

    // What changes between the two openings of reopeningFollowsItsResult.
    enum Between { Nothing, DeclareObsText, DeclareObsField, EmptyObs };
    Database& db() { return t->db(); }
    // Asks the table and not a dataset, so pending changes in a change log are not counted.
    int tableCount() { return db().query(QStringLiteral("SELECT COUNT(*) FROM tst_pessoa")).rows[0][0].toInt(); }
    // The arguments left out stay invalid QVariants and are stored as NULL, so addPerson("ANA")
    // makes a row with a name alone. Names must differ within a test because the column is UNIQUE.
    void addPerson(const QString& nome, const QVariant& valor = {}, const QVariant& quando = {}, const QVariant& obs = {}) {
        db().exec(QStringLiteral("INSERT INTO tst_pessoa (nome, valor, quando, obs) VALUES (:n, :v, :q, :o)"),
                  {{"n", nome}, {"v", valor}, {"q", quando}, {"o", obs}});
    }
    // Persistent fields spelt in another case than the table's columns.
    void declarePersonFields(TClientDataSet& cds) {
        // The fields most tests use. The id is numbered by the database, the name is required at
        // Post, and the money field has a format of its own, which tests that want the plain text
        // take away. With id as the key, an update or delete finds its row by id and not by all
        // the values.
        cds.addField(QStringLiteral("ID"), FieldType::Integer).setIdentity(true);
        cds.addField(QStringLiteral("NOME"), FieldType::Text, 50).setRequired(true);
        cds.addField(QStringLiteral("Valor"), FieldType::Money).setDisplayFormat(QStringLiteral("R$##,##0.00"));
        cds.addField(QStringLiteral("QUANDO"), FieldType::DateTime);
        cds.addField(QStringLiteral("obs"), FieldType::Text, 100);
        cds.setKeyFields(QStringLiteral("id"));
    }

private slots:
    // Runs once, before the first init. The registry is one for the whole process, so registering
    // in init would add the same procedures again for each test.
    void initTestCase() {
        // A procedure of the test's own, returning its two arguments and their sum.
        ProcedureRegistry::instance().add(ProcedureDef{
            QStringLiteral("tst_soma"),
            {{QStringLiteral("@a"), ParamType::Integer}, {QStringLiteral("@b"), ParamType::Integer}},
            [](Database&, const ProcArgs& args) {
                // Returns its arguments beside the sum because the sum alone cannot show whether
                // they were swapped: 2 + 3 and 3 + 2 are both 5. A NULL argument makes the total
                // NULL.
                ResultSet rs;
                rs.columns = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("total")};
                const QVariant a = args.value("@a"), b = args.value("@b");
                rs.rows << QVariantList{a, b, a.isNull() || b.isNull() ? QVariant() : QVariant(a.toLongLong() + b.toLongLong())};
                return rs;
            }});
        // A procedure without parameters. Its query runs when it is called, by which time init has
        // made the table.
        ProcedureRegistry::instance().add(ProcedureDef{
            QStringLiteral("tst_pessoas"), {},
            [](Database& d, const ProcArgs&) { return d.query(QStringLiteral("SELECT nome FROM tst_pessoa ORDER BY nome")); }});
    }
    void init() {
        t = std::make_unique<TestDatabase>(false);
        REQUIRE_TEST_DATABASE(*t);
        // The names in double braces are replaced by the engine's own column types, so one script
        // serves either engine. The UNIQUE and NOT NULL rules on nome are what the apply tests
        // break on purpose.
        db().execScript(QStringLiteral(
            "CREATE TABLE tst_pessoa (id {{PK}}, nome VARCHAR(50) NOT NULL UNIQUE, valor {{MONEY}}, "
            "quando {{DATETIME}}, obs VARCHAR(100));"));
    }
    // The datasets hold a pointer to this database. They are locals of the test methods, so they
    // are gone by the time it is released.
    void cleanup() { t.reset(); }

    // ---------------------------------------------------------------- opening

    void openOnOpenDataSetKeepsRows() {
        addPerson("ANA");
        addPerson("BRUNO");
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa order by nome"));
        cds.Open();
        QCOMPARE(cds.RecordCount(), 2);
        // The cursor is moved first so that a second reading would give itself away twice: by a
        // third row and by a cursor back on ANA.
        cds.Next();
        addPerson("CARLA");                      // behind the dataset's back
        cds.Open();                              // does nothing: same rows, same cursor
        QCOMPARE(cds.RecordCount(), 2);
        QCOMPARE(cds.FieldByName("nome").AsString(), QStringLiteral("BRUNO"));
        cds.Close();
        QVERIFY(!cds.Active());
        // A closed dataset counts no rows; it does not keep the last count.
        QCOMPARE(cds.RecordCount(), 0);
        cds.Open();
        // A real reopening reads CARLA too and starts again on the first row.
        QCOMPARE(cds.RecordCount(), 3);
        QCOMPARE(cds.FieldByName("NOME").AsString(), QStringLiteral("ANA"));
    }

    void navigationEofBof() {
        for (const char* n : {"A", "B", "C"}) addPerson(n);
        TClientDataSet cds(&db(), QStringLiteral("select nome from tst_pessoa order by nome"));
        cds.Open();
        QStringList seen;
        for (cds.First(); !cds.Eof(); cds.Next()) seen << cds.FieldByName("nome").AsString();
        QCOMPARE(seen, (QStringList{"A", "B", "C"}));
        // Going past the end sets Eof but leaves the cursor on the last row, so RecNo is 3 and not
        // 4.
        QCOMPARE(cds.RecNo(), 3);
        // From the last row one step back gives row 2, and Eof is cleared by the move.
        cds.Prior();
        QCOMPARE(cds.RecNo(), 2);
        QVERIFY(!cds.Eof() && !cds.Bof());
        cds.First();
        // The same rule at the top: a step before the first row sets Bof and stays on row 1.
        cds.Prior();
        QVERIFY(cds.Bof());
        QCOMPARE(cds.RecNo(), 1);

        TClientDataSet empty(&db(), QStringLiteral("select nome from tst_pessoa where nome = 'ZZZ'"));
        empty.Open();
        // An open dataset without rows is at both ends at once, so a loop of First, Eof and Next
        // does not run.
        QVERIFY(empty.Active() && empty.IsEmpty() && empty.Eof() && empty.Bof());
        // Reading a field when there is no row gives an empty text and does not throw.
        QCOMPARE(empty.FieldByName("nome").AsString(), QString());
    }

    void missingPersistentFieldFailsOpen() {
        addPerson("ANA");
        TClientDataSet cds(&db(), QStringLiteral("select id, nome from tst_pessoa"));
        // Matches the column id in spite of its case, so the failure comes from the other field
        // alone.
        cds.addField(QStringLiteral("ID"), FieldType::Integer);
        cds.addField(QStringLiteral("nm_ausente"), FieldType::Text);
        try {
            cds.Open();
            // Reached only when Open does not throw. The message has to name the missing field.
            QFAIL("Open accepted a result without the field's column");
        } catch (const EDatabaseError& e) {
            QVERIFY2(e.message().contains(QLatin1String("'nm_ausente'")), qPrintable(e.message()));
        }
        // The failed opening leaves the dataset closed, not half open with some of its fields.
        QVERIFY(!cds.Active());
        // Without persistent fields the result's columns become the fields; extra columns of the
        // result are not fields when fields are declared.
        TClientDataSet dyn(&db(), QStringLiteral("select id, nome from tst_pessoa"));
        dyn.Open();
        QCOMPARE(dyn.FieldCount(), 2);
        TClientDataSet declared(&db(), QStringLiteral("select * from tst_pessoa"));
        declared.addField(QStringLiteral("NOME"), FieldType::Text);
        declared.Open();
        // The result has five columns, but with one field declared the dataset has one. FindField
        // answers with a null pointer for the rest, where FieldByName would throw.
        QCOMPARE(declared.FieldCount(), 1);
        QVERIFY(!declared.FindField(QStringLiteral("valor")));
    }

    // ---------------------------------------------------------------- parameters

    void parameters_data() {
        // Each row has one parameter and is given "JO%". JOAO and JOANA match by name, which
        // explains the 2.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("setName");   // empty: set by position 0
        QTest::addColumn<int>("expected");
        QTest::newRow("by name, same case") << "select * from tst_pessoa where nome like :aNome" << "aNome" << 2;
        QTest::newRow("by name, other case") << "select * from tst_pessoa where nome like :aNome" << "ANOME" << 2;
        QTest::newRow("by position") << "select * from tst_pessoa where nome like :aNome" << "" << 2;
        // The two spellings make one parameter, so one value serves both places. MARIA comes in
        // through her obs, JOTA: 3 rows.
        QTest::newRow("twice in the text, one parameter")
            << "select * from tst_pessoa where nome like :p or obs like :P" << "p" << 3;
        // ':x' is a text and not a parameter. It also excludes JOANA, whose obs is exactly that,
        // so 1 row is left. Were it taken for a parameter, the count of 1 checked below would be
        // 2.
        QTest::newRow("quoted colon is no parameter")
            << "select * from tst_pessoa where obs <> ':x' and nome like :n" << "" << 1;
    }
    void parameters() {
        QFETCH(QString, sql);
        QFETCH(QString, setName);
        QFETCH(int, expected);
        addPerson("JOAO", {}, {}, "ZZ");
        addPerson("JOANA", {}, {}, ":x");
        addPerson("MARIA", {}, {}, "JOTA");
        TClientDataSet cds(&db(), sql);
        QCOMPARE(cds.Params().Count(), 1);
        if (setName.isEmpty()) cds.Params(0).setAsString(QStringLiteral("JO%"));
        else cds.ParamByName(setName).setAsString(QStringLiteral("JO%"));
        cds.Open();
        QCOMPARE(cds.RecordCount(), expected);
    }

    // The placeholders the database binds and the parameters a dataset makes come from one reading
    // of the statement: quotes, comments and casts hide a colon from both.
    void placeholderNames_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("text");          // as sent to the engine
        QTest::addColumn<QStringList>("bound");     // one per "?"
        QTest::addColumn<QStringList>("params");    // the dataset's parameters
        // The bound list has a name for each "?" as it is spelt in the text, so p and P are both
        // there; the dataset's list joins them under the first spelling.
        QTest::newRow("repeated in another case")
            << "a = :p or b = :P and c = :q_1" << "a = ? or b = ? and c = ?"
            << QStringList{"p", "P", "q_1"} << QStringList{"p", "q_1"};
        // The first colon of a cast is followed by another, so ":text" is no parameter and the
        // cast goes to the engine unchanged.
        QTest::newRow("cast") << "x::text = :v" << "x::text = ?" << QStringList{"v"} << QStringList{"v"};
        // The doubled quote does not end the text. A reader that stopped there would take :x for a
        // parameter.
        QTest::newRow("doubled quote inside a text")
            << "o = 'it''s :x' and n = :n" << "o = 'it''s :x' and n = ?" << QStringList{"n"} << QStringList{"n"};
        QTest::newRow("quoted identifier") << "select \":c\" from t where a = :a" << "select \":c\" from t where a = ?"
                                            << QStringList{"a"} << QStringList{"a"};
        QTest::newRow("comment up to the line's end")
            << "select 1 -- :nada\nwhere a = :a" << "select 1 -- :nada\nwhere a = ?" << QStringList{"a"} << QStringList{"a"};
        // A name cannot begin with a digit, so ":1" stays in the text as it is and only :v is
        // replaced.
        QTest::newRow("colon before a digit") << "t = '10:30' or h = :1 or v = :v" << "t = '10:30' or h = :1 or v = ?"
                                              << QStringList{"v"} << QStringList{"v"};
        // A text never closed runs to the end of the statement and hides :b.
        QTest::newRow("text left open") << "a = :a and b = ':b" << "a = ? and b = ':b" << QStringList{"a"} << QStringList{"a"};
    }
    void placeholderNames() {
        QFETCH(QString, sql);
        QFETCH(QString, text);
        QFETCH(QStringList, bound);
        QFETCH(QStringList, params);
        // The three views are compared for the same statement: what goes to the engine, the plain
        // list of names, and the parameters the dataset makes. If they disagreed, a value could be
        // set on a parameter that is never bound.
        const Placeholders p = parsePlaceholders(sql);
        QCOMPARE(p.text, text);
        QCOMPARE(p.names, bound);
        QCOMPARE(parseParamNames(sql), params);
        TClientDataSet cds(&db(), sql);
        QStringList made;
        for (int i = 0; i < cds.Params().Count(); ++i) made << cds.Params(i).Name();
        QCOMPARE(made, params);
    }

    void sameParamNames_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("an @ and another case") << "@aMoto" << "AMOTO" << true;
        QTest::newRow("blanks around") << " @aMoto " << "amoto" << true;
        QTest::newRow("both with @") << "@x" << "@X" << true;
        // After one sign is dropped "@@x" is still "@x", which differs from "x".
        QTest::newRow("only one @ is dropped") << "@@x" << "x" << false;
        QTest::newRow("other names") << "@aMoto" << "aMotor" << false;
        QTest::newRow("as long, another letter") << "@aMoto" << "aMota" << false;
        // "[" and "{" lie 32 apart in ASCII, as a capital and its small letter do. A comparison
        // that only ignored that difference would wrongly take them for the same.
        QTest::newRow("signs are not letters") << "@a[" << "A{" << false;
        QTest::newRow("accented letters in another case") << "@pAção" << "PAÇÃO" << true;
        // Case is ignored for accented letters, but the accent itself counts.
        QTest::newRow("accented letters differ") << "@pAção" << "PACAO" << false;
    }
    // A procedure's declared parameters, a call's named values and a component's parameters are
    // matched by one rule.
    void sameParamNames() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(sameParamName(a, b), same);
        // Asked both ways round, since either side may be the one with the sign, the blanks or the
        // other case.
        QCOMPARE(sameParamName(b, a), same);
        TParams list;
        list.CreateParam(a, FieldType::Integer).setAsInteger(7);
        // The parameter list has to follow the same rule: it finds b where the names match and
        // gives a null pointer where they do not.
        QCOMPARE(list.FindParam(b) != nullptr, same);
    }

    void parameterNeverSetSendsNull() {
        addPerson("ANA");
        // With :x sent as NULL, coalesce gives 'nada', the comparison holds and the one row is
        // counted. An empty text sent instead would count none.
        TClientDataSet cds(&db(), QStringLiteral("select count(*) as n from tst_pessoa where coalesce(:x, 'nada') = 'nada'"));
        cds.Open();
        QCOMPARE(cds.FieldByName("n").AsInteger(), 1);
        // Asking for a parameter that the statement does not have throws; it does not create one.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, cds.ParamByName("nao_existe"));
    }

    void parametersKeepValuesWhenTextChanges() {
        addPerson("ANA");
        TSQLQuery q(&db());
        q.setSQL(QStringLiteral("select * from tst_pessoa where nome = :nome"));
        q.ParamByName("nome").setAsString(QStringLiteral("ANA"));
        // The new text names the parameter in another case. Its value survives the change, and the
        // row is found without setting it again.
        q.setSQL(QStringLiteral("select id from tst_pessoa where nome = :NOME"));
        q.Open();
        QCOMPARE(q.RecordCount(), 1);
        q.Close();
        // Emptying the text empties the parameters too. A statement built up again with addSQL
        // therefore starts with NULLs, although it uses the name nome once more.
        q.clearSQL();
        q.addSQL(QStringLiteral("update tst_pessoa set obs = :obs"));
        // The parts stay apart when they are joined. Run together, the first parameter would be
        // read as "obswhere".
        q.addSQL(QStringLiteral("where nome = :nome"));
        QCOMPARE(q.Params().Count(), 2);
        QVERIFY(q.ParamByName("nome").IsNull());   // the text was emptied in between
        q.ParamByName("obs").setAsString(QStringLiteral("ok"));
        q.ParamByName("nome").setAsString(QStringLiteral("ANA"));
        // Gives the number of rows the statement changed.
        QCOMPARE(q.ExecSQL(), 1);
        QCOMPARE(db().query(QStringLiteral("select obs from tst_pessoa")).rows[0][0].toString(), QStringLiteral("ok"));
    }

    // Spellings that all have to be known as a call of tst_soma. The total is 5 in each, as the
    // sum does not depend on the order.
    void procedureCommandTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("total");
        QTest::newRow("exec with commas") << "exec tst_soma :a, :b" << 5LL;
        QTest::newRow("bare name, other case") << "TST_SOMA :a,:b" << 5LL;
        QTest::newRow("blanks before commas") << "tst_soma :a ,:b " << 5LL;
        QTest::newRow("order of the text, not of the names") << "exec tst_soma :b, :a" << 5LL;
        QTest::newRow("schema prefix") << "dbo.tst_soma :a,:b" << 5LL;
    }
    void procedureCommandTexts() {
        QFETCH(QString, text);
        QFETCH(qlonglong, total);
        TClientDataSet cds(&db(), text);
        QVERIFY(cds.IsProcedureCall());
        // The two values differ on purpose: with a = 2 and b = 3 the column "a" of the result
        // tells which of them came first.
        cds.ParamByName("a").setAsInteger(2);
        cds.ParamByName("B").setAsInteger(3);
        cds.Open();
        QCOMPARE(cds.RecordCount(), 1);
        QCOMPARE(cds.FieldByName("total").AsInteger(), total);
        // Positional: the first argument of the text receives the first parameter.
        const bool swapped = text.contains(QLatin1String(":b, :a"));
        // In "exec tst_soma :b, :a" the first argument is :b, so the procedure's @a receives 3.
        // The names in the text choose the values; the places decide which argument gets them.
        QCOMPARE(cds.FieldByName("a").AsInteger(), swapped ? 3 : 2);
    }

    void procedureWithoutParameters() {
        addPerson("BIA");
        addPerson("ANA");
        TClientDataSet cds(&db(), QStringLiteral("tst_pessoas"));
        // A single word is enough for a call when a procedure has that name. It differs from the
        // table tst_pessoa by its last letter only.
        QVERIFY(cds.IsProcedureCall());
        cds.Open();
        QCOMPARE(cds.RecordCount(), 2);
        // BIA was added first, so ANA in front shows that the rows come from the procedure's own
        // ORDER BY.
        QCOMPARE(cds.FieldByName("NOME").AsString(), QStringLiteral("ANA"));
        TClientDataSet stmt(&db(), QStringLiteral("select * from tst_pessoa"));
        QVERIFY(!stmt.IsProcedureCall());
    }

    void storedProcByNameAndPosition() {
        // The blank at the end of the name does not keep the procedure from being found.
        TSQLStoredProc proc(&db(), QStringLiteral("tst_soma "));
        proc.addParam(QStringLiteral("@a"), FieldType::Integer);
        proc.addParam(QStringLiteral("@b"), FieldType::Integer);
        // One parameter is set by position and the other by name in another case: 40 + 2 gives the
        // 42 below.
        proc.Params(0).setAsInteger(40);
        proc.ParamByName("@B").setValue(2);
        const ResultSet rs = proc.ExecProc();
        QCOMPARE(rs.value(0, "total").toLongLong(), 42LL);
        // Clearing sends NULL for b while a keeps its 40. The procedure answers with a NULL total,
        // which shows that the old 2 was not sent again.
        proc.ParamByName("b").Clear();
        QVERIFY(proc.ExecProc().value(0, "total").isNull());
    }

    // ---------------------------------------------------------------- fields and values

    void nullReads() {
        addPerson("ANA");   // valor, quando and obs are NULL
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa"));
        declarePersonFields(cds);
        cds.Open();
        for (const char* name : {"valor", "quando", "obs"}) {
            // Value() refuses a NULL with an exception, while the typed readers turn it into an
            // empty text, zero or a null date. A caller that must tell NULL from zero has to ask
            // IsNull.
            TField& f = cds.FieldByName(name);
            QVERIFY(f.IsNull());
            QVERIFY_THROWS_EXCEPTION(EConvertError, f.Value());
            QCOMPARE(f.AsString(), QString());
        }
        QCOMPARE(cds.FieldByName("valor").AsMoney(), Money());
        QCOMPARE(cds.FieldByName("obs").AsInteger(), 0LL);
        QVERIFY(cds.FieldByName("quando").AsDateTime().isNull());
        // The short form by name follows Value() and not the typed readers: it throws on NULL.
        QVERIFY_THROWS_EXCEPTION(EConvertError, cds.FieldValues("obs"));
        QCOMPARE(cds.FieldValues("nome").toString(), QStringLiteral("ANA"));
    }

    void engineValuesBecomeFieldTypes() {
        const QDateTime when(QDate(2026, 3, 7), QTime(18, 5, 9));
        // Stored in cents, 123456 is 1.234,56. The second person has a negative amount below one
        // real and a time of midnight, the two cases where the text takes another form.
        addPerson("ANA", QVariant::fromValue(Money::fromCents(123456)), when);
        addPerson("BIA", QVariant::fromValue(Money::fromCents(-5)), QDateTime(QDate(2026, 3, 8), QTime(0, 0)));
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa order by nome"));
        declarePersonFields(cds);
        cds.Open();
        QCOMPARE(cds.FieldByName("valor").AsMoney(), Money::fromCents(123456));
        QCOMPARE(cds.FieldByName("valor").AsString(), QStringLiteral("R$1.234,56"));   // its display format
        QCOMPARE(cds.FieldByName("quando").AsDateTime(), when);
        QCOMPARE(cds.FieldByName("quando").AsString(), QStringLiteral("07/03/2026 18:05:09"));
        cds.Next();
        // The minus goes before the currency sign, and the whole part keeps its zero.
        QCOMPARE(cds.FieldByName("valor").AsString(), QStringLiteral("-R$0,05"));
        QCOMPARE(cds.FieldByName("quando").AsString(), QStringLiteral("08/03/2026"));   // midnight: the date alone
        // Without a display format, a money field reads as boxes show amounts: pt-BR, two decimals.
        cds.FieldByName("valor").setDisplayFormat({});
        QCOMPARE(cds.FieldByName("valor").AsString(), QStringLiteral("-0,05"));
        // Without persistent fields a date-time column is a date-time on either engine; a money
        // column is only its cents, read as money by AsMoney.
        TClientDataSet dyn(&db(), QStringLiteral("select quando, valor from tst_pessoa order by nome"));
        dyn.Open();
        QCOMPARE(dyn.FieldByName("QUANDO").DataType(), FieldType::DateTime);
        QCOMPARE(dyn.FieldByName("quando").AsString(), QStringLiteral("07/03/2026 18:05:09"));
        QCOMPARE(dyn.FieldByName("valor").AsMoney(), Money::fromCents(123456));
    }

    void calculatedRecordNumber() {
        // In the order of the names the rows are ANA, BETO, BIA, CAIO.
        for (const char* n : {"ANA", "BIA", "CAIO", "BETO"}) addPerson(n);
        TClientDataSet cds(&db(), QStringLiteral("select nome from tst_pessoa order by nome"));
        cds.addCalculatedField(QStringLiteral("RecNo"), FieldType::Integer);
        cds.addField(QStringLiteral("nome"), FieldType::Text);
        // The number is worked out from RecNo while the row is being calculated. Writing the field
        // is allowed in this handler; the last check shows that it is refused elsewhere.
        cds.setOnCalcFields([](TClientDataSet& d) { d.FieldByName("RecNo").setAsInteger(d.RecNo()); });
        cds.Open();
        cds.Last();
        QCOMPARE(cds.FieldByName("recno").AsInteger(), 4LL);
        // Filtered, the numbers follow the visible rows.
        cds.setFilter([](const TClientDataSet& d) { return d.FieldByName("nome").AsString().startsWith(u'B'); });
        cds.setFiltered(true);
        QCOMPARE(cds.RecordCount(), 2);
        cds.Last();
        QCOMPARE(cds.FieldByName("nome").AsString(), QStringLiteral("BIA"));
        QCOMPARE(cds.FieldByName("RecNo").AsInteger(), 2LL);
        // atRow runs the reading as if the cursor stood on the given row, counted from 0, so row 0
        // answers with record number 1.
        QCOMPARE(cds.atRow(0, [&] { return cds.FieldByName("RecNo").AsString(); }), QStringLiteral("1"));
        QCOMPARE(cds.RecNo(), 2);   // atRow did not move the cursor
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, cds.FieldByName("RecNo").setAsInteger(9));
    }

    // ---------------------------------------------------------------- values read when first read

    // Field names are matched without regard to case or surrounding blanks.
    void fieldNames_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found");   // empty: no field
        QTest::newRow("as spelt") << "nome" << "nome";
        QTest::newRow("another case") << "NoMe" << "nome";
        QTest::newRow("blanks around") << " NOME " << "nome";
        QTest::newRow("accented letters in another case") << "endereço" << "ENDEREÇO";
        QTest::newRow("accented letter differs") << "ENDERECO" << "";
        QTest::newRow("longer") << "nomes" << "";
        QTest::newRow("as long, another letter") << "nomf" << "";
    }
    void fieldNames() {
        QFETCH(QString, asked);
        QFETCH(QString, found);
        addPerson("ANA");
        // The alias gives the result a column with accented letters, which the table does not
        // have.
        TClientDataSet cds(&db(), QStringLiteral("select nome, nome as \"ENDEREÇO\" from tst_pessoa"));
        cds.Open();
        // FindField answers an unknown name with a null pointer and FieldByName with an exception;
        // each data row checks both.
        TField* f = cds.FindField(asked);
        QCOMPARE(f ? f->FieldName() : QString(), found);
        if (found.isEmpty()) QVERIFY_THROWS_EXCEPTION(EDatabaseError, cds.FieldByName(asked));
        else QCOMPARE(cds.FieldByName(asked).AsString(), QStringLiteral("ANA"));
    }

    // A value is converted to its field's type when it is first read: on either engine, for a
    // declared field and for one made from the result with its column's type declared, it reads
    // as its type, the same at every reading and in the edit buffer.
    void valuesReadAsTheirTypes_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("text");
        const QDateTime when(QDate(2026, 3, 7), QTime(18, 5, 9));
        // The value to store, the type the field should have and the text it should show. The NULL
        // rows expect an empty text and not a zero or a date.
        QTest::newRow("integer") << "n" << int(FieldType::Integer) << QVariant(qint64(42)) << "42";
        QTest::newRow("text") << "t" << int(FieldType::Text) << QVariant(QStringLiteral("ANA")) << "ANA";
        QTest::newRow("money") << "m" << int(FieldType::Money) << QVariant::fromValue(Money::fromCents(123456)) << "1.234,56";
        QTest::newRow("date-time") << "q" << int(FieldType::DateTime) << QVariant(when) << "07/03/2026 18:05:09";
        QTest::newRow("date-time at midnight") << "q" << int(FieldType::DateTime)
                                               << QVariant(QDateTime(QDate(2026, 3, 8), QTime(0, 0))) << "08/03/2026";
        QTest::newRow("date") << "d" << int(FieldType::Date) << QVariant(QDate(2026, 3, 7)) << "07/03/2026";
        QTest::newRow("NULL date-time") << "q" << int(FieldType::DateTime) << QVariant() << "";
        QTest::newRow("NULL money") << "m" << int(FieldType::Money) << QVariant() << "";
    }
    void valuesReadAsTheirTypes() {
        QFETCH(QString, column);
        QFETCH(int, type);
        QFETCH(QVariant, stored);
        QFETCH(QString, text);
        db().execScript(QStringLiteral("CREATE TABLE tst_tipos (id {{PK}}, n INTEGER, t VARCHAR(20), m {{MONEY}}, "
                                       "q {{DATETIME}}, d {{DATE}});"));
        // The column's name is put into the statement, since a name cannot be a parameter. The
        // other columns stay NULL.
        db().exec(QStringLiteral("INSERT INTO tst_tipos (%1) VALUES (:v)").arg(column), {{"v", stored}});
        // Compares the kind of the value as well as its content: a QVariant holding the text "42"
        // would also turn into the number 42 and hide a missing conversion. A NULL has to be an
        // invalid QVariant, not a null one of some type.
        auto sameValue = [&](const QVariant& v) {
            if (stored.isNull()) return v.isNull() && !v.isValid();
            switch (FieldType(type)) {
            case FieldType::Integer: return v.metaType().id() == QMetaType::LongLong && v.toLongLong() == stored.toLongLong();
            case FieldType::Text: return v.metaType().id() == QMetaType::QString && v.toString() == stored.toString();
            case FieldType::Money: return v.metaType() == QMetaType::fromType<Money>() && v.value<Money>() == stored.value<Money>();
            // The local time is part of the rule: the same moment in UTC would compare equal but
            // show another hour.
            case FieldType::DateTime:
                return v.metaType().id() == QMetaType::QDateTime && v.toDateTime().timeSpec() == Qt::LocalTime &&
                       v.toDateTime() == stored.toDateTime();
            case FieldType::Date: return v.metaType().id() == QMetaType::QDate && v.toDate() == stored.toDate();
            default: return false;
            }
        };
        // Keeps a reference to its field over Close and Open. That works for a declared field,
        // which stays; the fields made from a result are made again at each opening, so the second
        // dataset below is read on its own.
        auto check = [&](TClientDataSet& cds) {
            cds.Open();
            TField& f = cds.FieldByName(column);
            QCOMPARE(int(f.DataType()), type);
            for (int reading = 0; reading < 2; ++reading) {   // the first converts, the second reads what it kept
                QVERIFY2(sameValue(f.RawValue()), qPrintable(f.RawValue().toString()));
                QCOMPARE(f.AsString(), text);
                QCOMPARE(f.IsNull(), stored.isNull());
            }
            // Editing copies the row into a buffer, and the copy has to hold converted values too.
            // Cancel drops it unchanged.
            cds.Edit();
            QVERIFY(sameValue(f.RawValue()));
            cds.Cancel();
            cds.Close();
            cds.Open();   // a reopening converts its own rows
            QCOMPARE(f.AsString(), text);
        };
        TClientDataSet declared(&db(), QStringLiteral("select * from tst_tipos"));
        declared.addField(column, FieldType(type));
        check(declared);
        TClientDataSet made(&db(), QStringLiteral("select * from tst_tipos"));
        // Only the column's type is given, before opening. The fields still come from the result,
        // so id is there as well and is checked as a plain integer.
        made.setColumnType(column, FieldType(type));
        made.Open();
        TField& f = made.FieldByName(column);
        QCOMPARE(int(f.DataType()), type);
        QVERIFY2(sameValue(f.RawValue()), qPrintable(f.RawValue().toString()));
        QCOMPARE(f.AsString(), text);
        QCOMPARE(made.FieldByName("id").RawValue().metaType().id(), int(QMetaType::LongLong));
    }

    // A dataset without declared fields takes the type declared for a column whatever its rows
    // hold (no rows, only NULLs, texts of another form); an undeclared text column whose every value
    // has SQLite's date-time form is still taken for a date-time.
    void declaredColumnTypes() {
        TClientDataSet cds(&db(), QStringLiteral("select quando, obs, nome from tst_pessoa order by nome"));
        // Types are told before opening, by a name in any case. With no rows there is nothing else
        // to learn a type from.
        cds.setColumnType(QStringLiteral("QUANDO"), FieldType::DateTime);
        cds.setColumnType(QStringLiteral("obs"), FieldType::Text);
        cds.Open();   // no rows
        QCOMPARE(cds.FieldByName("quando").DataType(), FieldType::DateTime);
        cds.Close();
        const QDateTime when(QDate(2026, 3, 8), QTime(10, 0, 0));
        // The obs texts look exactly like SQLite's date-times, so only the declaration can keep
        // that field a text.
        addPerson("ANA", {}, {}, QStringLiteral("2026-03-07 18:05:09"));   // quando NULL
        addPerson("BIA", {}, when, QStringLiteral("2026-03-08 10:00:00"));
        cds.Open();
        QCOMPARE(cds.FieldByName("quando").DataType(), FieldType::DateTime);
        QCOMPARE(cds.FieldByName("obs").DataType(), FieldType::Text);   // declared: its form is not looked at
        QCOMPARE(cds.FieldByName("obs").AsString(), QStringLiteral("2026-03-07 18:05:09"));
        QVERIFY(cds.FieldByName("quando").IsNull());
        cds.Next();
        QCOMPARE(cds.FieldByName("quando").AsDateTime(), when);
        QCOMPARE(cds.FieldByName("quando").AsString(), QStringLiteral("08/03/2026 10:00:00"));

        TClientDataSet undeclared(&db(), QStringLiteral("select obs, nome from tst_pessoa order by nome"));
        undeclared.Open();
        // The same two texts without a declaration: both have the date-time form, so the field
        // becomes a date-time and shows the pt-BR text instead of the stored one.
        QCOMPARE(undeclared.FieldByName("obs").DataType(), FieldType::DateTime);
        QCOMPARE(undeclared.FieldByName("obs").AsString(), QStringLiteral("07/03/2026 18:05:09"));
        QCOMPARE(undeclared.FieldByName("nome").DataType(), FieldType::Text);
    }

    // The fields made from a result are made again at each opening: what was set on one is gone,
    // and the type follows the new rows.
    void fieldsMadeAgainAtEachOpening() {
        addPerson("ANA", QVariant::fromValue(Money::fromCents(150)));
        TClientDataSet cds(&db(), QStringLiteral("select nome, valor from tst_pessoa"));
        cds.Open();
        QCOMPARE(cds.FieldByName("valor").DataType(), FieldType::Integer);   // the cents
        // Changes each of these properties from its default, so that the checks after the next
        // opening can tell a new field from the old one.
        cds.FieldByName("nome").setDisplayLabel(QStringLiteral("Nome do cliente")).setDisplayFormat(QStringLiteral("x"))
            .setReadOnly(true).setVisible(false).setRequired(true).setAlignment(Qt::AlignRight);
        cds.Close();
        // The fields go at closing already, so a pointer or reference to one must not be used
        // after Close.
        QCOMPARE(cds.FieldCount(), 0);
        db().exec(QStringLiteral("DELETE FROM tst_pessoa"));
        cds.Open();
        const TField& nome = cds.FieldByName("NOME");
        QCOMPARE(nome.DisplayLabel(), QStringLiteral("nome"));
        QVERIFY(!nome.ReadOnly() && nome.Visible());
        QCOMPARE(nome.Alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(nome.FieldName(), QStringLiteral("nome"));
        QCOMPARE(cds.FieldByName("valor").DataType(), FieldType::Text);   // no value to take a type from
        // Posting an empty row passes because the required mark went with the old field. The row
        // is never applied, so the table's own NOT NULL is not asked.
        cds.Append();
        cds.Post();   // nome is not required any more
        QCOMPARE(cds.RecordCount(), 1);
    }

    // A reopening reads its own result: its columns, the types its values and the declared types
    // give, and the fields declared since the last opening, whatever that opening found.
    void reopeningFollowsItsResult_data() {
        // A reopening may reuse what the last one found only if it still holds. Each row changes
        // one thing in between: the order, the names, the declared types, the values or the
        // fields.
        QTest::addColumn<QStringList>("declared");   // fields declared before the first opening
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("between");            // see Between
        QTest::addColumn<QStringList>("fields");     // after the second opening, with their types
        QTest::addColumn<QStringList>("texts");      // and the first row's texts
        const QString nomeObs = QStringLiteral("select nome, obs from tst_pessoa");
        const QString obsNome = QStringLiteral("select obs, nome from tst_pessoa");
        const QString when = QStringLiteral("07/03/2026 18:05:09");
        // The one obs stored has the date-time form and no type is declared for it, hence DateTime
        // here.
        QTest::newRow("same columns") << QStringList{} << nomeObs << nomeObs << int(Nothing)
                                      << QStringList{"nome String", "obs DateTime"} << QStringList{"ANA", when};
        // Fields tied to the old positions would show the date under nome.
        QTest::newRow("columns swapped") << QStringList{} << nomeObs << obsNome << int(Nothing)
                                         << QStringList{"obs DateTime", "nome String"} << QStringList{when, "ANA"};
        // The count of columns is the same, so counting them is not enough to know the result
        // again. Valor shows as 150, its cents.
        QTest::newRow("as many, other names") << QStringList{} << nomeObs << QStringLiteral("select nome, valor from tst_pessoa")
                                              << int(Nothing) << QStringList{"nome String", "valor Integer"}
                                              << QStringList{"ANA", "150"};
        QTest::newRow("type declared between") << QStringList{} << nomeObs << nomeObs << int(DeclareObsText)
                                               << QStringList{"nome String", "obs String"}
                                               << QStringList{"ANA", "2026-03-07 18:05:09"};
        // With obs emptied there is no value left to suggest a date-time, so the type falls back
        // to text.
        QTest::newRow("values gone between") << QStringList{} << nomeObs << nomeObs << int(EmptyObs)
                                             << QStringList{"nome String", "obs String"} << QStringList{"ANA", ""};
        // One declared field is enough to stop making fields from the result: nome is no longer
        // there.
        QTest::newRow("field declared between") << QStringList{} << nomeObs << nomeObs << int(DeclareObsField)
                                                << QStringList{"OBS String"} << QStringList{"2026-03-07 18:05:09"};
        QTest::newRow("declared fields, columns swapped") << QStringList{"nome"} << nomeObs << obsNome << int(Nothing)
                                                          << QStringList{"nome String"} << QStringList{"ANA"};
        // The declared fields keep their own order, nome before obs, while the result brings them
        // as its fourth and second columns.
        QTest::newRow("declared fields, other columns") << QStringList{"nome", "obs"} << nomeObs
                                                        << QStringLiteral("select id, obs, valor, nome from tst_pessoa")
                                                        << int(Nothing) << QStringList{"nome String", "obs String"}
                                                        << QStringList{"ANA", "2026-03-07 18:05:09"};
    }
    void reopeningFollowsItsResult() {
        QFETCH(QStringList, declared);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, between);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, texts);
        addPerson("ANA", QVariant::fromValue(Money::fromCents(150)), {}, QStringLiteral("2026-03-07 18:05:09"));
        TClientDataSet cds(&db(), first);
        for (const QString& f : declared) cds.addField(f, FieldType::Text);
        // The first opening is read as well, so whatever it learned about the columns has really
        // been used before the change.
        cds.Open();
        QCOMPARE(cds.FieldByName("nome").AsString(), QStringLiteral("ANA"));
        cds.Close();
        cds.setCommandText(second);
        // The change falls between Close and Open, under a name in another case. The data row
        // decides which one, if any, is made.
        if (between == DeclareObsText) cds.setColumnType(QStringLiteral("OBS"), FieldType::Text);
        if (between == DeclareObsField) cds.addField(QStringLiteral("OBS"), FieldType::Text);
        if (between == EmptyObs) db().exec(QStringLiteral("UPDATE tst_pessoa SET obs = NULL"));
        cds.Open();
        QStringList found, read;
        for (int i = 0; i < cds.FieldCount(); ++i) {
            // Name and type go into one text, so a mismatch shows both; typeName calls the text
            // type "String".
            found << cds.Fields(i).FieldName() + u' ' + FieldValues::typeName(cds.Fields(i).DataType());
            read << cds.Fields(i).AsString();
        }
        QCOMPARE(found, fields);
        QCOMPARE(read, texts);
        cds.Close();
        cds.Open();   // and the same again
        for (int i = 0; i < cds.FieldCount(); ++i) QCOMPARE(cds.Fields(i).AsString(), texts[i]);
    }

    // An opening that failed for a missing column leaves nothing of its columns behind: the next
    // opening of the first statement reads each field from its own column.
    void failedOpeningBetweenTwoOthers() {
        addPerson("ANA", {}, {}, QStringLiteral("nota"));
        const QString nomeObs = QStringLiteral("select nome, obs from tst_pessoa");
        TClientDataSet cds(&db(), nomeObs);
        cds.addField(QStringLiteral("nome"), FieldType::Text);
        cds.addField(QStringLiteral("obs"), FieldType::Text);
        cds.Open();
        cds.Close();
        // In this result nome is the second column. Had the failed opening left that position
        // behind, the next one would read nome from the column of obs and show "nota".
        cds.setCommandText(QStringLiteral("select obs as outra, nome from tst_pessoa"));   // "nome" found, "obs" not
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, cds.Open());
        QVERIFY(!cds.Active());
        cds.setCommandText(nomeObs);
        cds.Open();
        QCOMPARE(cds.FieldByName("nome").AsString(), QStringLiteral("ANA"));
        QCOMPARE(cds.FieldByName("obs").AsString(), QStringLiteral("nota"));
    }

    // Rows changed before any of their values was read: the change log undoes them and writes them
    // back with the values as they were stored (here every column is the key).
    void changesOfRowsNotRead() {
        const QDateTime when(QDate(2026, 3, 7), QTime(18, 5, 9));
        for (int i = 0; i < 3; ++i)
            addPerson(QStringLiteral("P%1").arg(i), QVariant::fromValue(Money::fromCents(100 + i)), when.addDays(i));
        TClientDataSet cds(&db(), QStringLiteral("select nome, valor, quando from tst_pessoa order by nome"));
        cds.setUpdateTableName(QStringLiteral("tst_pessoa"));
        cds.addField(QStringLiteral("nome"), FieldType::Text, 50);
        cds.addField(QStringLiteral("valor"), FieldType::Money);
        cds.addField(QStringLiteral("quando"), FieldType::DateTime);
        cds.Open();
        // Deleting record 2 takes out P1, and the next row moves up, so the second setRecNo(2)
        // stands on P2. No field has been read by then.
        cds.setRecNo(2);
        cds.Delete();
        cds.setRecNo(2);
        cds.Edit();
        cds.FieldByName("nome").setAsString(QStringLiteral("P2 NOVO"));
        cds.Post();
        // Both changes are undone: P1 returns to its place between the others and P2 gets its old
        // name, with amounts and dates as stored.
        cds.CancelUpdates();
        QCOMPARE(cds.RecordCount(), 3);
        for (int i = 0; i < 3; ++i) {
            cds.setRecNo(i + 1);
            QCOMPARE(cds.FieldByName("nome").AsString(), QStringLiteral("P%1").arg(i));
            QCOMPARE(cds.FieldByName("valor").AsMoney(), Money::fromCents(100 + i));
            QCOMPARE(cds.FieldByName("quando").AsDateTime(), when.addDays(i));
        }

        cds.Close();
        cds.Open();
        // The same two changes in the other order, this time applied. No key was set, so each
        // statement looks for its row by the old values of all three columns, and they must match
        // the stored form for the row to be found.
        cds.setRecNo(3);
        cds.Edit();
        cds.FieldByName("nome").setAsString(QStringLiteral("P2 NOVO"));
        cds.Post();
        cds.setRecNo(2);
        cds.Delete();
        QCOMPARE(cds.ApplyUpdates(0), 0);
        QStringList stored;
        for (const QVariantList& r : db().query(QStringLiteral("SELECT nome, valor FROM tst_pessoa ORDER BY nome")).rows)
            stored << r[0].toString() + u'=' + r[1].toString();
        // P1 is gone and P2 has its new name with its amount untouched: 100 + 2 cents.
        QCOMPARE(stored, (QStringList{"P0=100", "P2 NOVO=102"}));
    }

    // A refresh reads the new rows only: a filter, an aggregate and a locate over values never read.
    void filterAggregateAndLocateAfterARefresh() {
        const QDateTime when(QDate(2026, 3, 7), QTime(18, 5, 9));
        for (int i = 0; i < 4; ++i)
            addPerson(QStringLiteral("P%1").arg(i), QVariant::fromValue(Money::fromCents(100 * (i + 1))), when.addDays(i));
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa where nome <> :fora order by nome"));
        declarePersonFields(cds);
        TAggregate& total = cds.addAggregate(QStringLiteral("total"), QStringLiteral("sum(valor)"));
        // Strictly later than the first date, so P0, which has that very date, is filtered out.
        cds.setFilter([when](const TClientDataSet& d) { return d.FieldByName("quando").AsDateTime() > when; });
        cds.setFiltered(true);
        cds.ParamByName("fora").setAsString(QStringLiteral("P3"));
        cds.Open();
        // The statement leaves out P3 and the filter P0. P1 and P2 remain, with 200 + 300 = 500
        // cents.
        QCOMPARE(cds.RecordCount(), 2);   // P1, P2
        QCOMPARE(total.Value().value<Money>(), Money::fromCents(500));
        cds.Close();
        cds.ParamByName("fora").setAsString(QStringLiteral("P1"));
        cds.Open();
        // Now P1 is left out by the statement: P2 and P3 remain, with 300 + 400 = 700. The
        // aggregate was taken by reference before the first opening and still answers for the new
        // rows.
        QCOMPARE(cds.RecordCount(), 2);   // P2, P3
        QCOMPARE(total.Value().value<Money>(), Money::fromCents(700));
        QVERIFY(cds.Locate(QStringLiteral("quando"), QVariant(when.addDays(3))));
        QCOMPARE(cds.FieldByName("nome").AsString(), QStringLiteral("P3"));
        QVERIFY(!cds.Locate(QStringLiteral("quando"), QVariant(when.addDays(1))));   // P1 is out
        // Without the filter P0 is back, and a locate finds it; while the filter is on, a search
        // sees the visible rows.
        cds.setFiltered(false);
        QCOMPARE(cds.RecordCount(), 3);
        QVERIFY(cds.Locate(QStringLiteral("valor"), QVariant::fromValue(Money::fromCents(100))));
        QCOMPARE(cds.FieldByName("nome").AsString(), QStringLiteral("P0"));
    }

    // The texts of dates and date-times without a display format: as the platform's formatter
    // writes them ("dd/MM/yyyy", the time after it unless at midnight exactly).
    void defaultDateTexts_data() {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("dateText");
        // The 500 milliseconds do not show and do not round the second up.
        QTest::newRow("afternoon") << QDateTime(QDate(2026, 3, 7), QTime(18, 5, 9, 500)) << "07/03/2026 18:05:09" << "07/03/2026";
        QTest::newRow("midnight") << QDateTime(QDate(2026, 12, 31), QTime(0, 0)) << "31/12/2026" << "31/12/2026";
        // One second is enough for the time to appear; the date stands alone only at 00:00:00.
        QTest::newRow("a second after midnight") << QDateTime(QDate(2026, 1, 1), QTime(0, 0, 1)) << "01/01/2026 00:00:01" << "01/01/2026";
        QTest::newRow("last second of a day") << QDateTime(QDate(2000, 2, 29), QTime(23, 59, 59)) << "29/02/2000 23:59:59" << "29/02/2000";
        QTest::newRow("year 1000") << QDateTime(QDate(1000, 10, 5), QTime(1, 2, 3)) << "05/10/1000 01:02:03" << "05/10/1000";
        // The year is filled up to four digits: 999 is written 0999.
        QTest::newRow("year of three digits") << QDateTime(QDate(999, 10, 5), QTime(1, 2, 3)) << "05/10/0999 01:02:03" << "05/10/0999";
    }
    void defaultDateTexts() {
        QFETCH(QDateTime, value);
        QFETCH(QString, text);
        QFETCH(QString, dateText);
        // The condition matches nothing. The values are put into an appended row, so these texts
        // are checked without a trip through the database.
        TClientDataSet cds(&db(), QStringLiteral("select quando, quando as dia from tst_pessoa where 1 = 0"));
        cds.addField(QStringLiteral("quando"), FieldType::DateTime);
        cds.addField(QStringLiteral("dia"), FieldType::Date);
        cds.Open();
        cds.Append();
        cds.FieldByName("quando").setAsDateTime(value);
        cds.FieldByName("dia").setAsDate(value.date());
        QCOMPARE(cds.FieldByName("quando").AsString(), text);
        QCOMPARE(cds.FieldByName("quando").DisplayText(), text);
        QCOMPARE(cds.FieldByName("dia").AsString(), dateText);
        // Checks the table of expected texts itself against Qt's formatter, so an error in the
        // data rows cannot pass for the rule.
        const QString pattern = value.time() == QTime(0, 0) ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yyyy hh:mm:ss");
        QCOMPARE(text, value.toString(pattern));
        QCOMPARE(dateText, value.date().toString(QStringLiteral("dd/MM/yyyy")));
    }

    // ---------------------------------------------------------------- locate and filter

    void locate_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<LocateOptions>("options");
        QTest::addColumn<QString>("found");   // empty: not found
        // The pair used for searching as one types: beginning of the value, any case.
        const LocateOptions both = LocateOption::CaseInsensitive | LocateOption::PartialKey;
        QTest::newRow("prefix, any case") << "nome" << QVariant("jo") << both << "JOAO SILVA";
        // The prefix has to begin the value. "SILVA" is the second word of a name and is not
        // found.
        QTest::newRow("prefix, any case, second word no match") << "nome" << QVariant("silva") << both << "";
        // An empty text begins every value, so the first row answers.
        QTest::newRow("empty prefix: first row") << "nome" << QVariant("") << both << "ANA";
        QTest::newRow("exact needs the whole value") << "nome" << QVariant("JOAO") << LocateOptions() << "";
        QTest::newRow("exact needs the case") << "nome" << QVariant("joana") << LocateOptions() << "";
        QTest::newRow("exact") << "NOME" << QVariant("Joana") << LocateOptions() << "Joana";
        QTest::newRow("case-insensitive whole value") << "nome" << QVariant("JOANA") << LocateOptions(LocateOption::CaseInsensitive) << "Joana";
        QTest::newRow("prefix keeps the case") << "nome" << QVariant("joa") << LocateOptions(LocateOption::PartialKey) << "";
        // On an integer field the search text is converted first: "0007" is 7. A text that is no
        // number is simply not found, without an exception.
        QTest::newRow("integer column, text value") << "obs_n" << QVariant("0007") << LocateOptions() << "Joana";
        QTest::newRow("integer column, no number") << "obs_n" << QVariant("x7") << LocateOptions() << "";
    }
    void locate() {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(LocateOptions, options);
        QFETCH(QString, found);
        addPerson("ANA", {}, {}, "1");
        addPerson("JOAO SILVA", {}, {}, "5");
        addPerson("Joana", {}, {}, "7");
        TClientDataSet cds(&db(), QStringLiteral("select nome, obs, id from tst_pessoa order by id"));
        cds.addField(QStringLiteral("nome"), FieldType::Text);
        cds.addField(QStringLiteral("id"), FieldType::Integer);
        cds.Open();
        // A second dataset types obs as an integer.
        TClientDataSet typed(&db(), QStringLiteral("select nome, {{TEXT(obs)}} as obs_n from tst_pessoa order by id"));
        typed.addField(QStringLiteral("nome"), FieldType::Text);
        typed.addField(QStringLiteral("obs_n"), FieldType::Integer);
        typed.Open();
        // The name of the field decides which dataset is searched: the one with obs as a text or
        // the one that reads it as an integer.
        TClientDataSet& target = field == u"obs_n" ? typed : cds;
        // Starts on the last row, Joana. Finding JOAO SILVA for "jo" shows that the search begins
        // at the top, and a search that fails must leave the cursor where it was.
        target.Last();
        const bool ok = target.Locate(field, value, options);
        QCOMPARE(ok, !found.isEmpty());
        QCOMPARE(target.FieldByName("nome").AsString(), found.isEmpty() ? QStringLiteral("Joana") : found);   // stays put
    }

    void locateSeveralFieldsAndUnknownField() {
        addPerson("ANA", {}, {}, "x");
        addPerson("ANA MARIA", {}, {}, "y");
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa order by id"));
        cds.Open();
        // The names are parted by semicolons and the values come in the same order. "ana" alone
        // would stop at the first row; the second field rules it out, because its obs is x.
        QVERIFY(cds.Locate(QStringLiteral("nome;obs"), QVariantList{"ana", "Y"},
                           LocateOption::CaseInsensitive | LocateOption::PartialKey));
        QCOMPARE(cds.FieldByName("nome").AsString(), QStringLiteral("ANA MARIA"));
        // A field that does not exist is an error, unlike a value that does not.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, cds.Locate(QStringLiteral("sem_campo"), QVariant("a")));
    }

    // ---------------------------------------------------------------- aggregates

    void aggregateText_data() {
        // Amounts in cents, the format, the text of their sum and the count of amounts.
        QTest::addColumn<QList<qlonglong>>("cents");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("count");
        QTest::newRow("thousands") << QList<qlonglong>{1234567} << "R$##,##0.00" << "R$12.345,67" << 1LL;
        QTest::newRow("sum of several") << QList<qlonglong>{100, 250, 5} << "R$##,##0.00" << "R$3,55" << 3LL;
        QTest::newRow("negative") << QList<qlonglong>{-1234567} << "R$##,##0.00" << "-R$12.345,67" << 1LL;
        // A sum of zero is still a sum and shows R$0,00; with no amounts at all, as in the last
        // row, the text is empty.
        QTest::newRow("zero") << QList<qlonglong>{150, -150} << "R$##,##0.00" << "R$0,00" << 2LL;
        QTest::newRow("blank after the sign") << QList<qlonglong>{99} << "R$ ##,##0.00" << "R$ 0,99" << 1LL;
        QTest::newRow("no rows") << QList<qlonglong>{} << "R$##,##0.00" << "" << 0LL;
    }
    void aggregateText() {
        QFETCH(QList<qlonglong>, cents);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(qlonglong, count);
        int i = 0;
        for (qlonglong c : cents) addPerson(QStringLiteral("P%1").arg(i++), QVariant::fromValue(Money::fromCents(c)));
        // This person is there in each case, so "no rows" means no amounts, not an empty dataset.
        addPerson("SEM VALOR");   // NULL: neither summed nor counted
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa"));
        declarePersonFields(cds);
        // Case and blanks inside the expression do not matter, and the same goes for the
        // aggregate's name when it is asked for.
        cds.addAggregate(QStringLiteral("Total"), QStringLiteral("sum (valor)"), pattern);
        cds.addAggregate(QStringLiteral("Quantos"), QStringLiteral("COUNT (VALOR) "));
        cds.Open();
        QCOMPARE(cds.AggregateByName("total").Text(), text);
        QCOMPARE(cds.AggregateByName("quantos").Value().toLongLong(), count);
        // A count without a format is a plain number, and with nothing to count it is "0", not
        // empty like the sum.
        QCOMPARE(cds.AggregateByName("quantos").Text(), QString::number(count));
        if (!cents.isEmpty()) {
            qlonglong sum = 0;
            for (qlonglong c : cents) sum += c;
            QCOMPARE(cds.AggregateByName("total").Value().value<Money>(), Money::fromCents(sum));
        }
    }

    void aggregatesFollowChanges() {
        addPerson("A", QVariant::fromValue(Money::fromCents(1000)));
        addPerson("B", QVariant::fromValue(Money::fromCents(200)));
        addPerson("C", QVariant::fromValue(Money::fromCents(30)));
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa order by nome"));
        declarePersonFields(cds);
        // Takes the sum away once and adds it again, so the result equals a single sum, while the
        // signs between several terms are put to work.
        TAggregate& saldo = cds.addAggregate(QStringLiteral("SALDO"), QStringLiteral("SUM (VALOR) - SUM(valor) + sum(valor)"),
                                             QStringLiteral("R$##,##0.00"));
        TAggregate& gridRows = cds.addAggregate(QStringLiteral("linhas"), QStringLiteral("count(*)"));
        QVERIFY(saldo.Value().isNull());   // closed
        cds.Open();
        // 1000 + 200 + 30 cents.
        QCOMPARE(saldo.Text(), QStringLiteral("R$12,30"));
        cds.Edit();
        cds.FieldByName("valor").setAsMoney(Money::fromCents(5000));
        cds.Post();
        // The first amount went from 1000 to 5000, giving 5230 cents: the aggregate follows the
        // posted row before anything is applied.
        QCOMPARE(saldo.Text(), QStringLiteral("R$52,30"));
        cds.Last();
        cds.Delete();
        // C and its 30 cents are gone: 5200.
        QCOMPARE(saldo.Text(), QStringLiteral("R$52,00"));
        cds.setFilter([](const TClientDataSet& d) { return d.FieldByName("nome").AsString() == u"B"; });
        cds.setFiltered(true);
        // The filter leaves B alone, so both the sum and the count look at the visible rows only.
        QCOMPARE(saldo.Text(), QStringLiteral("R$2,00"));
        QCOMPARE(gridRows.Value().toLongLong(), 1LL);
        // An unknown function is refused when the aggregate is added, not later when it is read.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, cds.addAggregate(QStringLiteral("x"), QStringLiteral("avg(valor)")));
    }

    // ---------------------------------------------------------------- editing and applying

    void applyUpdatesIsOneUnit() {
        addPerson("EXISTENTE");
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa order by id"));
        declarePersonFields(cds);
        cds.Open();
        // The first two inserts would succeed alone. The third one fails on the server, so the
        // test can see whether the others are taken back with it.
        for (const char* n : {"NOVO 1", "NOVO 2", "EXISTENTE"}) {   // the third breaks the UNIQUE name
            cds.Append();
            cds.FieldByName("nome").setAsString(n);
            cds.FieldByName("valor").setAsString(QStringLiteral("12,50"));
            cds.Post();
        }
        QCOMPARE(cds.ChangeCount(), 3);
        // The failure comes out as an exception, and the log keeps its three entries so that the
        // user can correct the row and apply again.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, cds.ApplyUpdates(0));
        QCOMPARE(tableCount(), 1);           // nothing applied
        QCOMPARE(cds.ChangeCount(), 3);      // the log is kept
        QCOMPARE(cds.RecordCount(), 4);
        // Corrected, the same log goes through; the database numbers the new rows.
        cds.Last();
        cds.Edit();
        // The row is still a pending insert; changing its name changes what will be inserted.
        cds.FieldByName("nome").setAsString(QStringLiteral("NOVO 3"));
        cds.Post();
        QCOMPARE(cds.ApplyUpdates(0), 0);
        QCOMPARE(cds.ChangeCount(), 0);
        QCOMPARE(tableCount(), 4);
        QVERIFY(!cds.FieldByName("id").IsNull());
        const ResultSet rs = db().query(QStringLiteral("select valor from tst_pessoa where nome = :n"), {{"n", "NOVO 3"}});
        QCOMPARE(dbvalue::toMoney(rs.rows[0][0]), Money::fromCents(1250));
        // The appended row had no id. After the apply it holds the number the database gave it,
        // which later updates need as their key.
        QCOMPARE(db().query(QStringLiteral("select id from tst_pessoa where nome = :n"), {{"n", "NOVO 3"}}).rows[0][0].toLongLong(),
                 cds.FieldByName("id").AsInteger());
        // The transaction is closed after a successful apply.
        QVERIFY(!db().inTransaction());
    }

    void applyUpdatesNotNullRollsBackEarlierChanges() {
        addPerson("ANA");
        addPerson("BIA");
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa order by id"));
        declarePersonFields(cds);
        // Without this, Post would refuse the empty name and the apply would never reach the
        // server.
        cds.FieldByName("nome").setRequired(false);   // let the server refuse the NULL
        cds.Open();
        // The delete leaves the cursor on BIA, which is edited next. The batch is then a delete,
        // an update and, last, the insert that cannot be stored.
        cds.Delete();                                  // ANA
        cds.Edit();
        cds.FieldByName("obs").setAsString(QStringLiteral("mudou"));
        cds.Post();
        cds.Append();
        cds.Post();                                    // nome NULL: NOT NULL refuses it
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, cds.ApplyUpdates(0));
        QCOMPARE(tableCount(), 2);
        // The update of BIA came before the failing insert and has been rolled back with the
        // delete.
        QVERIFY(db().query(QStringLiteral("select obs from tst_pessoa where nome = 'BIA'")).rows[0][0].isNull());
        QCOMPARE(cds.ChangeCount(), 3);
        // Dropping the bad row leaves a log that applies.
        cds.Last();
        // Deleting a row that was never stored just takes its insert out of the batch. What
        // remains applies: ANA is deleted and BIA changed, so one row is left.
        cds.Delete();
        cds.ApplyUpdates(0);
        QCOMPARE(tableCount(), 1);
        QCOMPARE(db().query(QStringLiteral("select obs from tst_pessoa")).rows[0][0].toString(), QStringLiteral("mudou"));
    }

    void updateOfVanishedRowFails() {
        addPerson("ANA");
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa"));
        declarePersonFields(cds);
        cds.Open();
        // Deleted in the table while the dataset still shows the row.
        db().exec(QStringLiteral("delete from tst_pessoa"));
        cds.Edit();
        cds.FieldByName("obs").setAsString(QStringLiteral("x"));
        cds.Post();
        // The update finds no row with that id. Changing nothing counts as a failure and not as a
        // success, and the change stays in the log.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, cds.ApplyUpdates(0));
        QCOMPARE(cds.ChangeCount(), 1);
    }

    // A table without a key: rows of equal values cannot be told apart, so a change meant for one
    // of them would reach them all. The whole apply is refused, an earlier change of the same batch
    // included, and the log stays for the operator to undo.
    void changeReachingSeveralRowsIsRefused_data() {
        QTest::addColumn<QString>("duplicate");   // the name of the two equal rows
        QTest::addColumn<bool>("deleting");       // delete one of them, else change one
        QTest::newRow("delete one of two equal rows") << "ANA" << true;
        QTest::newRow("change one of two equal rows") << "ANA" << false;
        // A plain "=" with NULL matches nothing in SQL. These rows need NULL to be compared as a
        // value of its own, so that the two equal rows are counted and refused.
        QTest::newRow("delete one of two equal rows holding a NULL") << "CAIO" << true;
        QTest::newRow("change one of two equal rows holding a NULL") << "CAIO" << false;
    }
    void changeReachingSeveralRowsIsRefused() {
        QFETCH(QString, duplicate);
        QFETCH(bool, deleting);
        db().exec(QStringLiteral("CREATE TABLE tst_sem_chave (nome VARCHAR(20), obs VARCHAR(20))"));
        const QString insert = QStringLiteral("INSERT INTO tst_sem_chave (nome, obs) VALUES (:n, :o)");
        for (const auto& [nome, obs] : {std::pair{"ANA", QVariant("X")}, std::pair{"ANA", QVariant("X")},
                                        std::pair{"BIA", QVariant("Y")}, std::pair{"CAIO", QVariant()},
                                        std::pair{"CAIO", QVariant()}})
            db().exec(insert, {{"n", QString::fromLatin1(nome)}, {"o", obs}});
        // The table as sorted texts, with a dash for NULL, so that two states can be compared as
        // lists.
        auto rows = [&] {
            QStringList out;
            for (const QVariantList& r : db().query(QStringLiteral(
                     "SELECT nome, COALESCE(obs, '-') FROM tst_sem_chave ORDER BY nome, obs")).rows)
                out << r[0].toString() + u'|' + r[1].toString();
            return out;
        };
        const QStringList before = rows();

        TClientDataSet cds(&db(), QStringLiteral("select nome, obs from tst_sem_chave order by nome"));
        cds.Open();
        // First in the batch, a change that on its own would go through.
        QVERIFY(cds.Locate(QStringLiteral("nome"), QStringLiteral("BIA")));
        // BIA has one row only. Its change is in the batch to show that it is taken back when the
        // next one is refused.
        cds.Edit();
        cds.FieldByName("obs").setAsString(QStringLiteral("MUDOU"));
        cds.Post();
        QVERIFY(cds.Locate(QStringLiteral("nome"), duplicate));
        if (deleting) {
            cds.Delete();
        } else {
            cds.Edit();
            cds.FieldByName("obs").setAsString(QStringLiteral("SO UMA"));
            cds.Post();
        }
        // Stays empty when nothing is thrown, so the check below fails in that case too.
        QString message;
        try {
            cds.ApplyUpdates(0);
        } catch (const EDatabaseError& e) {
            message = e.message();
        }
        // The message has to tell how many rows would have been reached and in which table.
        QVERIFY2(message.contains(QStringLiteral("2 rows")) && message.contains(QStringLiteral("tst_sem_chave")),
                 qPrintable(message));
        QCOMPARE(rows(), before);             // nothing applied, the first change included
        QCOMPARE(cds.ChangeCount(), 2);       // the log is kept
        QVERIFY(!db().inTransaction());

        // Undone, the batch without the ambiguous row goes through: a row of its own is reached alone.
        cds.CancelUpdates();
        QVERIFY(cds.Locate(QStringLiteral("nome"), QStringLiteral("BIA")));
        cds.Delete();
        QCOMPARE(cds.ApplyUpdates(0), 0);
        QCOMPARE(rows().size(), before.size() - 1);
    }

    void cancelAndCancelUpdates() {
        addPerson("ANA");
        addPerson("BIA");
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa order by id"));
        declarePersonFields(cds);
        cds.Open();
        // Cancelling an insert removes the new row and leaves no trace in the log.
        cds.Insert();
        cds.FieldByName("nome").setAsString(QStringLiteral("NOVA"));
        cds.Cancel();
        QCOMPARE(cds.RecordCount(), 2);
        QCOMPARE(cds.ChangeCount(), 0);

        // Three kinds of change are waiting: a posted edit, a delete, and an insert that is still
        // open. CancelUpdates has to end the open insert as well as undo the log.
        cds.Edit();
        cds.FieldByName("nome").setAsString(QStringLiteral("ANA 2"));
        cds.Post();
        cds.Last();
        cds.Delete();
        cds.Append();
        cds.FieldByName("nome").setAsString(QStringLiteral("CAIO"));   // being inserted, not posted
        cds.CancelUpdates();
        QCOMPARE(cds.State(), DataSetState::Browse);
        QCOMPARE(cds.ChangeCount(), 0);
        QCOMPARE(cds.RecordCount(), 2);
        cds.First();
        QCOMPARE(cds.FieldByName("nome").AsString(), QStringLiteral("ANA"));
        // Applying an empty log is allowed and does nothing.
        QCOMPARE(cds.ApplyUpdates(0), 0);
        QCOMPARE(tableCount(), 2);
    }

    void postRefusals() {
        addPerson("ANA");
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa"));
        declarePersonFields(cds);
        cds.Open();
        // A value can be set only after Edit, Insert or Append; in browse state it is refused.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, cds.FieldByName("nome").setAsString("X"));   // browse state
        cds.Append();
        cds.FieldByName("nome").setAsString(QString());   // empty text is NULL
        try {
            cds.Post();
            QFAIL("a required field was posted empty");
        } catch (const EDatabaseError& e) {
            QVERIFY2(e.message().contains(QLatin1String("NOME")), qPrintable(e.message()));
        }
        // The refused Post does not throw away what was entered, so the same row can be completed,
        // as the lines below do.
        QCOMPARE(cds.State(), DataSetState::Insert);   // stays in insert
        // The text is converted when it is set, so the error comes here and not at Post.
        QVERIFY_THROWS_EXCEPTION(EConvertError, cds.FieldByName("valor").setAsString(QStringLiteral("abc")));
        cds.FieldByName("nome").setAsString(QStringLiteral("BIA"));
        cds.Next();   // moving posts
        QCOMPARE(cds.State(), DataSetState::Browse);
        QCOMPARE(cds.RecordCount(), 2);

        TClientDataSet empty(&db(), QStringLiteral("select * from tst_pessoa where 1 = 0"));
        empty.Open();
        // Deleting without a row is an error, whereas Edit without a row turns into an insert.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, empty.Delete());
        empty.Edit();   // an empty dataset inserts instead
        QCOMPARE(empty.State(), DataSetState::Insert);
    }

    // ---------------------------------------------------------------- grid and controls

    void gridFollowsCursorAndColoursRows() {
        for (const char* n : {"ANA", "BIA", "CAIO"}) addPerson(n, QVariant::fromValue(Money::fromCents(150)));
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa order by nome"));
        declarePersonFields(cds);
        // Takes the field's own format away so that the currency format shows instead: "R$ 1,50",
        // with a blank after the sign.
        cds.FieldByName("valor").setDisplayFormat({}).setCurrency(true);
        cds.Open();
        TDBGrid grid;
        // Each column is given as field, heading and width; the -1 leaves the width to be fitted.
        grid.setDataSet(&cds, {{"nome", "Nome", 120}, {"VALOR", "Valor", -1}});
        // Asked for each row. An invalid colour means none, and the model then gives no background
        // at all, so the view's own colours stay.
        grid.setRowColor([](const TClientDataSet& d) {
            return d.FieldByName("nome").AsString() == u"BIA" ? QColor(Qt::red) : QColor();
        });
        DataSetModel* m = grid.dataSetModel();
        QCOMPARE(m->rowCount(), 3);
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
        QCOMPARE(m->data(m->index(2, 0)).toString(), QStringLiteral("CAIO"));
        QCOMPARE(m->data(m->index(2, 1)).toString(), QStringLiteral("R$ 1,50"));
        QCOMPARE(m->data(m->index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(!m->data(m->index(0, 0), Qt::BackgroundRole).isValid());
        // The cells of other rows are read without moving the dataset, otherwise painting the grid
        // would change the current record.
        QCOMPARE(cds.RecNo(), 1);   // reading cells did not move the cursor

        // The link works both ways: choosing a row moves the dataset, and moving the dataset moves
        // the grid's current row.
        grid.selectRow(2);
        QCOMPARE(cds.FieldByName("nome").AsString(), QStringLiteral("CAIO"));
        cds.First();
        QCOMPARE(grid.currentIndex().row(), 0);

        cds.setFilter([](const TClientDataSet& d) { return d.FieldByName("nome").AsString() != u"ANA"; });
        // The filter acts on the open dataset, and the model follows without a reopening: 3 rows
        // become 2.
        cds.setFiltered(true);
        QCOMPARE(m->rowCount(), 2);
        cds.Close();
        QCOMPARE(m->rowCount(), 0);
    }

    // A column given a width keeps it (widened to its heading); a column given none is as wide as
    // the widest of all its cells' texts as the grid's delegate lays them out, and at least its
    // heading, at every opening: no cell is shown cut, whichever row holds the widest text.
    void gridColumnsShowTheirCells_data() {
        // Each row has one remark that differs from the others, at a chosen place. The cases are
        // those where a shortcut would miss the widest cell: looking only at the first rows, or
        // taking the longest text for the widest.
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("remark");       // every row's remark but one
        QTest::addColumn<int>("wideRow");          // the row of the other remark
        QTest::addColumn<QString>("wideRemark");
        QTest::addColumn<QString>("remarkHeading");
        const QString longRemark = QStringLiteral("OBSERVACAO COMPRIDA QUE NAO CABE EM CEM PIXELS");
        QTest::newRow("one row") << 1 << longRemark << 0 << longRemark << QStringLiteral("Obs");
        // Row 1400 of 1500 holds the wide text.
        QTest::newRow("wide text beyond the first thousand rows")
            << 1500 << QStringLiteral("CURTA") << 1400 << QStringLiteral("UMA OBSERVACAO BEM MAIS LARGA") << QStringLiteral("Obs");
        // Ten wide letters against twenty-four narrow ones: the count of characters points at the
        // wrong row.
        QTest::newRow("wide glyphs against more narrow ones")
            << 40 << QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiii") << 27 << QStringLiteral("WWWWWWWWWW") << QStringLiteral("Obs");
        QTest::newRow("narrow glyphs against fewer wide ones")
            << 40 << QStringLiteral("WWWW") << 3 << QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii") << QStringLiteral("Obs");
        // Blanks at the end take room, and a line break inside a text changes how the cell is laid
        // out.
        QTest::newRow("blanks at the end and a second line")
            << 3 << QStringLiteral("LINHA          ") << 1 << QStringLiteral("CURTA\nSEGUNDA LINHA BEM MAIS LARGA") << QStringLiteral("Obs");
        QTest::newRow("letters beyond ASCII") << 5 << QStringLiteral("CONCEIÇÃO ÁGUA") << 2 << QStringLiteral("ŁÓDŹ ЖЖЖ 東京") << QStringLiteral("Obs");
        // The -1 marks no row as special. The columns are then as wide as their headings, and the
        // test stops after the first check.
        QTest::newRow("no rows") << 0 << QString() << -1 << QString() << QStringLiteral("Obs");
        QTest::newRow("headings wider than the cells")
            << 4 << QStringLiteral("A") << 0 << QStringLiteral("B") << QStringLiteral("Observações do atendimento");
    }
    void gridColumnsShowTheirCells() {
        QFETCH(int, rows);
        QFETCH(QString, remark);
        QFETCH(int, wideRow);
        QFETCH(QString, wideRemark);
        QFETCH(QString, remarkHeading);
        {
            // Amounts and dates of every width (midnight shows no time; no amount for some rows).
            Transaction tx(db());
            // The names are filled up with zeros so that sorting by name gives back the order of
            // r, and wideRow means the same in the grid. The amount is worked out in 64 bits,
            // because the cube of 1499 times 7919 does not fit in 32, and is kept below a million
            // reais. Every fifth time is midnight.
            for (int r = 0; r < rows; ++r)
                addPerson(QStringLiteral("P%1").arg(r, 4, 10, QLatin1Char('0')),
                          r % 7 == 3 ? QVariant() : QVariant::fromValue(Money::fromCents(qint64(r) * r * r * 7919 % 100000000)),
                          QDateTime(QDate(2026, 1 + r % 12, 1 + r % 28), r % 5 == 0 ? QTime(0, 0) : QTime(r % 24, r % 60, 59)),
                          r == wideRow ? wideRemark : remark);
            tx.commit();
        }
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa order by nome"));
        declarePersonFields(cds);
        cds.FieldByName("valor").setDisplayFormat({}).setCurrency(true);
        cds.Open();
        MeasuredGrid grid;
        grid.setDataSet(&cds, {{"nome", "Nome", 120}, {"obs", remarkHeading}, {"quando", "Quando"}, {"valor", "Valor"}, {"id", "N"}});
        grid.resize(300, 200);
        grid.show();
        // The widths are measured on a shown grid, with the fonts and style it really uses.
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        DataSetModel* m = grid.dataSetModel();
        auto headingWidth = [&](int column) { return grid.headingWidth(column); };
        auto cellsWidth = [&](int column) { return grid.cellsWidth(column); };
        // Run after each opening. The first column has a given width and may only grow to its
        // heading; the others must equal the larger of cells and heading, which rules out both cut
        // texts and needless room.
        auto check = [&](const char* when) {
            QCOMPARE(m->rowCount(), rows);
            QCOMPARE(grid.columnWidth(0), std::max(120, headingWidth(0)));
            for (int c = 1; c < m->columnCount(); ++c) {
                const QString what = QStringLiteral("%1, column %2").arg(QLatin1String(when), m->headerData(c, Qt::Horizontal).toString());
                const int cells = cellsWidth(c);
                QVERIFY2(grid.columnWidth(c) >= cells, qPrintable(what));
                QVERIFY2(grid.columnWidth(c) >= headingWidth(c), qPrintable(what));
                // The two checks before this one tell which side is too wide for the column; this
                // one fails when the column itself is wider than both.
                QCOMPARE(grid.columnWidth(c), std::max(cells, headingWidth(c)));   // and no wider
            }
        };
        check("opened");
        if (rows == 0) return;

        // A longer value read at the next opening widens its column again; a shorter one narrows it.
        const int before = grid.columnWidth(1);
        db().exec(QStringLiteral("UPDATE tst_pessoa SET obs = :o WHERE nome = :n"),
                  {{"o", QStringLiteral("UMA OBSERVACAO AINDA MAIS COMPRIDA, COM CEM CARACTERES QUASE")},
                   {"n", QStringLiteral("P%1").arg(rows - 1, 4, 10, QLatin1Char('0'))}});
        cds.Close();
        cds.Open();
        QVERIFY(grid.columnWidth(1) > before);
        check("widened");
        // All the remarks become one letter, so the column must shrink again at the next opening.
        db().exec(QStringLiteral("UPDATE tst_pessoa SET obs = 'X'"));
        cds.Close();
        cds.Open();
        check("narrowed");
    }

    // A number, amount or date-time column is fitted from one text of each shape (the count of
    // digits, the sign, a date at midnight) when the font draws its digits alike, and from every
    // row's text when it does not: either way to its widest cell. The first row of each column is
    // not its widest among the texts of its count of digits.
    void numberColumnsFitTheirWidestCell_data() {
        // A row fills one of the three lists, and the other columns of the grid stay empty and fit
        // their headings. The lists are built so that a single sample per count of digits has to
        // be a fitting one.
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("amountFormat");   // empty: the currency format
        QTest::addColumn<QStringList>("numbers");    // per row, a calculated integer
        QTest::addColumn<QStringList>("cents");
        QTest::addColumn<QStringList>("dates");
        // (DejaVu Sans draws its digits alike; D050000L, a font of symbols, draws them unlike.)
        for (const char* family : {"DejaVu Sans", "D050000L"}) {
            auto row = [&](const char* what) -> QTestData& { return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(family, what))) << QString(family); };
            row("negative numbers") << QString() << QStringList{"123456", "-99999", "999999", "-100000", "0"} << QStringList{} << QStringList{};
            row("digits of unequal advance") << QString() << QStringList{"88888888", "11111111", "77777777"} << QStringList{} << QStringList{};
            // 99999 cents are 999,99 and 100000 are 1.000,00: one more digit also brings a
            // separator.
            row("money with thousands separators")
                << QString() << QStringList{} << QStringList{"99999", "123456789", "-99999", "-12345678", "100000", "5"} << QStringList{};
            // Rounding can add a digit: 99949 cents show as 999, but 99950 show as 1.000. A shape
            // worked out from the stored digits alone would miss it.
            row("money rounded to whole units, a further digit")
                << QStringLiteral("R$##,##0") << QStringList{} << QStringList{"50000", "99949", "-99949", "99950"} << QStringList{};
            row("dates at midnight") << QString() << QStringList{} << QStringList{}
                                     << QStringList{"2026-03-07T00:00:00", "2026-03-08T18:05:09", "2026-12-31T00:00:00"};
        }
    }
    void numberColumnsFitTheirWidestCell() {
        QFETCH(QString, family);
        QFETCH(QString, amountFormat);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, cents);
        QFETCH(QStringList, dates);
        // The longest list gives the count of rows; where another list is shorter the value is
        // NULL.
        const qsizetype rows = std::max({numbers.size(), cents.size(), dates.size()});
        {
            Transaction tx(db());
            // The integers travel as texts in obs and become the calculated field below, since the
            // table has no integer column besides its id.
            for (qsizetype r = 0; r < rows; ++r)
                addPerson(QStringLiteral("P%1").arg(r), r < cents.size() ? QVariant::fromValue(Money::fromCents(cents[r].toLongLong())) : QVariant(),
                          r < dates.size() ? QVariant(QDateTime::fromString(dates[r], Qt::ISODate)) : QVariant(),
                          r < numbers.size() ? QVariant(numbers[r]) : QVariant());
            tx.commit();
        }
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa order by nome"));
        declarePersonFields(cds);
        if (amountFormat.isEmpty()) cds.FieldByName("valor").setDisplayFormat({}).setCurrency(true);
        else cds.FieldByName("valor").setDisplayFormat(amountFormat);
        cds.addCalculatedField(QStringLiteral("numero"), FieldType::Integer);
        // Leaves numero NULL where obs is NULL, so an absent number is an empty cell and not a 0.
        cds.setOnCalcFields([](TClientDataSet& d) {
            if (!d.FieldByName("obs").IsNull()) d.FieldByName("numero").setAsInteger(d.FieldByName("obs").AsString().toLongLong());
        });
        cds.Open();
        MeasuredGrid grid;
        grid.setFont(QFont(family, 10));
        // A font that is missing would be replaced by another, whose digits may be drawn otherwise
        // (the family may come with its foundry: "D050000L [urw]").
        QVERIFY2(QFontInfo(grid.font()).family().startsWith(family), qPrintable(family + QStringLiteral(" is not installed")));
        grid.setDataSet(&cds, {{"numero", "N"}, {"valor", "V"}, {"quando", "Q"}});
        grid.resize(400, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        DataSetModel* m = grid.dataSetModel();
        // The grid's width has to equal the true maximum over the rows, measured here cell by
        // cell, whichever way the grid took to find it.
        for (int c = 0; c < m->columnCount(); ++c)
            QCOMPARE(grid.columnWidth(c), std::max(grid.cellsWidth(c), grid.headingWidth(c)));
    }

    // One grid class serves both uses: read-only unless made editable; editable, the cells of the
    // fields that can be written take typing into the dataset's row, the row edited before is
    // posted when another is typed into, and a refused text is shown and leaves the row as it was.
    void editableGrid() {
        for (const char* n : {"ANA", "BIA"}) addPerson(n);
        // Takes the messages in place of a dialog, so the refusal below can be read and the test
        // does not wait for anyone.
        ScriptedMessages msgs;
        Messages::Scope scope(msgs);
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa order by nome"));
        declarePersonFields(cds);
        // The grid shows three kinds of column: read-only, writable and calculated. Only the
        // middle one may accept typing.
        cds.FieldByName("ID").setReadOnly(true);
        cds.addCalculatedField(QStringLiteral("inicial"), FieldType::Text, 1)
            .setCalculation([](const TClientDataSet& d) { return QVariant(d.FieldByName("nome").AsString().left(1)); });
        cds.Open();
        TDBGrid grid;
        grid.setDataSet(&cds, {{"id"}, {"nome"}, {"inicial"}});
        DataSetModel* m = grid.dataSetModel();
        const QModelIndex anaName = m->index(0, 1), biaName = m->index(1, 1);

        QVERIFY(!grid.editable());
        QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(grid.selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(!(m->flags(anaName) & Qt::ItemIsEditable));
        // The model refuses on its own when the grid is read-only. A call that goes past the
        // view's triggers does not write either.
        QVERIFY(!m->setData(anaName, QStringLiteral("ZECA")));
        QCOMPARE(cds.State(), DataSetState::Browse);

        grid.setEditable(true);
        QCOMPARE(grid.selectionBehavior(), QAbstractItemView::SelectItems);
        QVERIFY(m->flags(anaName) & Qt::ItemIsEditable);
        QVERIFY(!(m->flags(m->index(0, 0)) & Qt::ItemIsEditable));   // read-only field
        QVERIFY(!(m->flags(m->index(0, 2)) & Qt::ItemIsEditable));   // calculated field

        // The first typed cell opens the edit of its row. The value is in the dataset's buffer and
        // both roles show it, but nothing is in the log before a Post.
        QVERIFY(m->setData(anaName, QStringLiteral("ZECA")));
        QCOMPARE(cds.State(), DataSetState::Edit);
        QCOMPARE(anaName.data().toString(), QStringLiteral("ZECA"));
        QCOMPARE(anaName.data(Qt::EditRole).toString(), QStringLiteral("ZECA"));
        QCOMPARE(biaName.data(Qt::EditRole).toString(), QStringLiteral("BIA"));
        QCOMPARE(cds.ChangeCount(), 0);

        // Typing into another row moves the dataset there, and the move posts the first row: one
        // change in the log, the second row still being edited.
        QVERIFY(m->setData(biaName, QStringLiteral("BETO")));   // ZECA is posted first
        QCOMPARE(cds.ChangeCount(), 1);
        QCOMPARE(cds.RecNo(), 2);
        QCOMPARE(m->index(1, 2).data().toString(), QStringLiteral("B"));

        // One character more than the name field holds. The model answers false, the message gives
        // the limit, and the cell keeps BETO.
        QVERIFY(!m->setData(biaName, QString(51, u'X')));
        QCOMPARE(msgs.texts().size(), 1);
        QVERIFY2(msgs.texts().value(0).contains(QStringLiteral("at most 50")), qPrintable(msgs.texts().value(0)));
        QCOMPARE(biaName.data().toString(), QStringLiteral("BETO"));
        // The last row typed into has no other to push it out, so it needs a Post of its own
        // before the apply.
        cds.Post();
        QCOMPARE(cds.ChangeCount(), 2);
        QCOMPARE(cds.ApplyUpdates(0), 0);
        QStringList stored;
        for (const QVariantList& r : db().query(QStringLiteral("SELECT nome FROM tst_pessoa ORDER BY nome")).rows) stored << r[0].toString();
        QCOMPARE(stored, (QStringList{"BETO", "ZECA"}));
    }

    // A refresh (closed, then opened again) is one change to a grid: the rows are changed, added or
    // removed in place, the columns and the selection of the cursor's row stay, and the model is not
    // reset; as at every opening, a column takes its given width again and one without fits its new
    // cells. The model stays sound for its views throughout.
    void gridRefresh_data() {
        // Rows before and after a refresh, over the cases that the model tells in different ways:
        // only changed rows, rows removed, rows added, and either side empty.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("as many rows") << 3 << 3;
        QTest::newRow("fewer rows") << 3 << 1;
        QTest::newRow("more rows") << 1 << 3;
        QTest::newRow("from none") << 0 << 2;
        QTest::newRow("to none") << 2 << 0;
    }
    void gridRefresh() {
        QFETCH(int, before);
        QFETCH(int, after);
        for (int i = 0; i < 3; ++i) addPerson(QStringLiteral("P%1").arg(i), QVariant::fromValue(Money::fromCents(100 * (i + 1))));
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa where nome < :ate order by nome"));
        declarePersonFields(cds);
        // The names are compared as texts, so the limit "P3" lets through P0, P1 and P2, and "P0"
        // lets through none: the number is the count of rows.
        cds.ParamByName("ate").setAsString(QStringLiteral("P%1").arg(before));
        cds.Open();
        TDBGrid grid;
        grid.setDataSet(&cds, {{"nome", "Nome", 120}, {"VALOR", "Valor", -1}});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QAbstractItemModel* m = grid.model();
        // Watches the model and fails the test when a signal and the model's answers do not agree,
        // such as rows removed without notice.
        QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(m, &QAbstractItemModel::modelReset);
        QSignalSpy removed(m, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(m, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(m, &QAbstractItemModel::dataChanged);
        // Both widths are set away from what an opening gives, so the checks below can tell that
        // it set them again.
        grid.setColumnWidth(0, 200);   // widened by the user
        grid.setColumnWidth(1, 10);    // narrowed

        cds.Close();
        // The model shows no rows at once, while the signal to the views waits; the counts after
        // Open show that the removal was not told separately.
        QCOMPARE(m->rowCount(), 0);   // at once, as the dataset
        cds.ParamByName("ate").setAsString(QStringLiteral("P%1").arg(after));
        cds.Open();
        QCOMPARE(resets.count(), 0);
        // Only the difference is told, in one signal: from 3 rows to 1 there is one removal, from
        // 1 to 3 one insertion, and with equal counts neither.
        QCOMPARE(removed.count(), after < before ? 1 : 0);
        QCOMPARE(inserted.count(), after > before ? 1 : 0);
        QCOMPARE(m->rowCount(), after);
        QCOMPARE(grid.verticalHeader()->count(), after);   // what the view knows
        // The rows kept in place are repainted with their new values.
        const int kept = std::min(before, after);
        // The rows present both before and after are told as changed in a single block, from the
        // first cell to the last column of the last kept row.
        QCOMPARE(changed.count(), kept > 0 ? 1 : 0);
        if (kept > 0) {
            QCOMPARE(changed[0][0].value<QModelIndex>(), m->index(0, 0));
            QCOMPARE(changed[0][1].value<QModelIndex>(), m->index(kept - 1, m->columnCount() - 1));
        }
        for (int r = 0; r < after; ++r) {
            QCOMPARE(m->data(m->index(r, 0)).toString(), QStringLiteral("P%1").arg(r));
            // The amounts were stored as 100, 200 and 300 cents, so row r shows r + 1 reais.
            QCOMPARE(m->data(m->index(r, 1)).toString(), QStringLiteral("R$%1,00").arg(r + 1));
        }
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
        QCOMPARE(grid.columnWidth(0), 120);
        QVERIFY(grid.columnWidth(1) >= grid.horizontalHeader()->sectionSizeHint(1));
        // Wider than the bare text of the last and largest amount, as the cell also has margins.
        if (after > 0) QVERIFY(grid.columnWidth(1) > grid.fontMetrics().horizontalAdvance(QStringLiteral("R$%1,00").arg(after)));
        if (after > 0) {
            // The cursor's row is current and selected after the refresh, also when the grid was
            // empty before.
            QCOMPARE(grid.currentIndex().row(), 0);
            QVERIFY(grid.selectionModel()->isRowSelected(0));
        }
        // Lets a waiting removal run, if one was left over. The totals must not change, otherwise
        // the views would lose the rows just read.
        QCoreApplication::processEvents();   // the closing was told with the opening: nothing follows
        QCOMPARE(removed.count() + inserted.count() + resets.count(), (after != before ? 1 : 0));
        QCOMPARE(grid.verticalHeader()->count(), after);
    }

    // A closing not followed by an opening takes the rows out of the views once the events are
    // processed; an editable grid's rows go at once. An opening with other columns resets the model.
    void gridOfAClosedDataSet() {
        for (const char* n : {"ANA", "BIA"}) addPerson(n);
        TClientDataSet cds(&db(), QStringLiteral("select nome, obs from tst_pessoa order by nome"));
        cds.Open();
        TDBGrid grid;
        // Without a list of columns the grid takes one for each field of the dataset.
        grid.setDataSet(&cds);   // every field, made from the result
        QAbstractItemModel* m = grid.model();
        QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(m, &QAbstractItemModel::modelReset);
        QSignalSpy removed(m, &QAbstractItemModel::rowsRemoved);
        // Gives the views a selection, so its disappearance can be checked after closing.
        grid.selectRow(1);
        QCOMPARE(cds.RecNo(), 2);
        cds.Close();
        // The model answers for the closed dataset at once; the view itself is told when the
        // events are processed below.
        QCOMPARE(m->rowCount(), 0);
        QCOMPARE(m->columnCount(), 2);   // the columns stay for the next opening
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("nome"));
        QCoreApplication::processEvents();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(grid.verticalHeader()->count(), 0);
        QVERIFY(!grid.selectionModel()->hasSelection());
        QCOMPARE(resets.count(), 0);

        // Opening with the same columns only inserts rows, and the current row is the dataset's
        // first again, not the second row chosen before.
        cds.Open();   // the same columns: the rows come in
        QCOMPARE(resets.count(), 0);
        QCOMPARE(grid.verticalHeader()->count(), 2);
        QCOMPARE(grid.currentIndex().row(), 0);
        cds.Close();
        cds.setCommandText(QStringLiteral("select nome from tst_pessoa order by nome"));
        cds.Open();   // other columns
        // Another set of columns cannot be told as changed rows, so here a reset is right, and it
        // comes once.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(m->columnCount(), 1);
        QCOMPARE(m->rowCount(), 2);
        QCoreApplication::processEvents();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(grid.verticalHeader()->count(), 2);

        grid.setEditable(true);
        // A new counter, since the other one has already counted the removal above. No events are
        // processed between Close and the check.
        QSignalSpy removedAtOnce(m, &QAbstractItemModel::rowsRemoved);
        cds.Close();
        QCOMPARE(removedAtOnce.count(), 1);
        QCOMPARE(grid.verticalHeader()->count(), 0);
    }

    // A closing, an opening and a closing again before the events are processed: the rows go
    // once; the columns keep the widths their headings need, measured again when the headings'
    // font changes.
    void gridClosedTwiceAndHeadingsMeasuredAgain() {
        for (const char* n : {"ANA", "BIA"}) addPerson(n);
        TClientDataSet cds(&db(), QStringLiteral("select nome, obs from tst_pessoa order by nome"));
        cds.Open();
        TDBGrid grid;
        const QString title = QStringLiteral("Nome completo do cliente");
        // Ten pixels are too few for this heading, so the first column shows the widening.
        grid.setDataSet(&cds, {{"nome", title, 10}, {"obs", "Obs", 60}});
        QAbstractItemModel* m = grid.model();
        QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy removed(m, &QAbstractItemModel::rowsRemoved);
        // Measures a heading in bold with its margins, in the header's font at the time of the
        // call. After the font is changed below the same function gives the new need.
        auto needed = [&grid](const QString& heading) {
            QFont bold = grid.horizontalHeader()->font();
            bold.setBold(true);
            return QFontMetrics(bold).horizontalAdvance(heading) +
                   2 * grid.horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.horizontalHeader());
        };
        QCOMPARE(grid.columnWidth(0), std::max(10, needed(title)));
        QCOMPARE(grid.columnWidth(1), std::max(60, needed(QStringLiteral("Obs"))));

        // The second closing comes while nothing has been told about the first; the opening in
        // between must not leave a removal of its own behind.
        cds.Close();
        cds.Open();
        cds.Close();
        QCOMPARE(m->rowCount(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(grid.verticalHeader()->count(), 0);
        // Processed a second time: a removal queued twice would show up here.
        QCoreApplication::processEvents();
        QCOMPARE(removed.count(), 1);

        QFont larger = grid.horizontalHeader()->font();
        // Twice the size makes the heading clearly wider, so a width remembered from the old font
        // would be too small.
        larger.setPointSize(larger.pointSize() * 2);
        grid.horizontalHeader()->setFont(larger);
        cds.Open();
        QCOMPARE(grid.verticalHeader()->count(), 2);
        // Makes sure that the next comparison is decided by the heading and not by the given 10.
        QVERIFY(needed(title) > 10);
        QCOMPARE(grid.columnWidth(0), std::max(10, needed(title)));
        QCOMPARE(grid.columnWidth(1), std::max(60, needed(QStringLiteral("Obs"))));
    }

    // Fetching packets appends rows to a grid's model (no reset); a refresh starts again.
    void gridOfPackets() {
        // Five rows in packets of two: 2, then 4, then 5.
        for (int i = 0; i < 5; ++i) addPerson(QStringLiteral("P%1").arg(i));
        TClientDataSet cds(&db(), QStringLiteral("select nome, id from tst_pessoa order by nome"));
        cds.setPacketRecords(2);
        cds.Open();
        TDBGrid grid;
        grid.setDataSet(&cds, {{"nome"}});
        QAbstractItemModel* m = grid.model();
        QSignalSpy resets(m, &QAbstractItemModel::modelReset);
        QCOMPARE(m->rowCount(), 2);
        // The model reports more rows while the dataset has not read its last packet, which is how
        // a view knows to ask when it is scrolled.
        QVERIFY(m->canFetchMore({}));
        m->fetchMore({});
        QCOMPARE(m->rowCount(), 4);
        cds.Close();
        cds.Open();
        // The refresh goes back to one packet and does not read again as many rows as had been
        // fetched.
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->data(m->index(1, 0)).toString(), QStringLiteral("P1"));
        // Takes the rest at once, past the packet size, and the model grows with the dataset.
        cds.FetchAll();
        QCOMPARE(m->rowCount(), 5);
        QCOMPARE(m->data(m->index(4, 0)).toString(), QStringLiteral("P4"));
        QCOMPARE(resets.count(), 0);
    }

    // A text field of a declared size takes no more: typing stops at the size, a longer text set
    // in code is refused (the row keeps its value), and a longer value already stored is shown whole.
    void textFieldsTakeAtMostTheirSize() {
        addPerson("ANA", {}, {}, QStringLiteral("CURTA"));
        addPerson("BIA", {}, {}, QStringLiteral("UMA NOTA LONGA"));
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa order by nome"));
        declarePersonFields(cds);
        cds.Open();
        TDBEdit edit;
        edit.setDataSet(&cds);
        edit.setDataField(QStringLiteral("obs"));
        // The box takes its limit from the field it is tied to.
        QCOMPARE(edit.maxLength(), 100);

        edit.selectAll();
        // The last of the 101 keys is ignored. The text reaches the dataset at Post and the table
        // at the apply, 100 characters long.
        QTest::keyClicks(&edit, QString(101, u'X'));
        QCOMPARE(edit.text(), QString(100, u'X'));
        cds.Post();
        cds.ApplyUpdates(0);
        QCOMPARE(db().query(QStringLiteral("SELECT obs FROM tst_pessoa WHERE nome = 'ANA'")).rows[0][0].toString(), QString(100, u'X'));

        cds.Edit();
        // Text set in code does not pass through the box, so the field itself has to keep the
        // limit. It refuses the whole text and does not cut it, and names the field and its size.
        try {
            cds.FieldByName(QStringLiteral("obs")).setAsString(QString(101, u'Y'));
            QFAIL("a text longer than its field was accepted");
        } catch (const EDatabaseError& e) {
            const QString m = QString::fromUtf8(e.what());
            QVERIFY2(m.contains(QStringLiteral("obs")) && m.contains(QStringLiteral("100")), qPrintable(m));
        }
        QCOMPARE(cds.FieldByName(QStringLiteral("obs")).AsString(), QString(100, u'X'));
        cds.Cancel();

        // A field narrower than a value stored: the box shows the value whole, then takes the
        // field's size again on a row that fits it.
        addPerson("CIA", {}, {}, QStringLiteral("OK"));
        // In descending order CIA comes first and BIA second, so the box meets a short value, then
        // the long one, then the short one again.
        TClientDataSet narrow(&db(), QStringLiteral("select * from tst_pessoa where nome <> 'ANA' order by nome desc"));
        narrow.addField(QStringLiteral("nome"), FieldType::Text, 50);
        // Narrower than the table's column, so a stored value can be longer than the field allows.
        narrow.addField(QStringLiteral("obs"), FieldType::Text, 5);
        narrow.Open();
        edit.setDataSet(&narrow);
        QCOMPARE(edit.text(), QStringLiteral("OK"));
        QCOMPARE(edit.maxLength(), 5);
        narrow.Next();
        // The value has 14 characters. A line edit cuts a text that is set beyond its limit, so
        // the limit has to make way on this row, or a later Post could store the cut text.
        QCOMPARE(edit.text(), QStringLiteral("UMA NOTA LONGA"));
        narrow.Prior();
        QCOMPARE(edit.text(), QStringLiteral("OK"));
        QCOMPARE(edit.maxLength(), 5);
    }

    void dbEditWritesBack() {
        addPerson("ANA", QVariant::fromValue(Money::fromCents(100)));
        addPerson("BIA", QVariant::fromValue(Money::fromCents(200)));
        TClientDataSet cds(&db(), QStringLiteral("select * from tst_pessoa order by nome"));
        declarePersonFields(cds);
        // Without the format the amounts appear as boxes show them, "1,00" with no currency sign.
        cds.FieldByName("valor").setDisplayFormat({});
        cds.Open();
        TDBEdit edit;
        edit.setDataSet(&cds);
        edit.setDataField(QStringLiteral("valor"));
        TDBText label;
        label.setDataSet(&cds);
        label.setDataField(QStringLiteral("NOME"));
        QCOMPARE(edit.text(), QStringLiteral("1,00"));
        QCOMPARE(label.text(), QStringLiteral("ANA"));
        cds.Next();
        QCOMPARE(edit.text(), QStringLiteral("2,00"));
        QCOMPARE(label.text(), QStringLiteral("BIA"));

        edit.selectAll();
        // The first key puts the dataset into edit state, with no call of Edit in the test.
        QTest::keyClicks(&edit, QStringLiteral("7,25"));
        QCOMPARE(cds.State(), DataSetState::Edit);
        // The typed text is still in the box until here; Post collects it from the control before
        // it stores the row.
        cds.Post();   // takes the typed text
        QCOMPARE(cds.FieldByName("valor").AsMoney(), Money::fromCents(725));
        QCOMPARE(edit.text(), QStringLiteral("7,25"));

        // Typed under the pt-BR separators: the comma is the decimal one, a third decimal dropped.
        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("12,349"));
        cds.Post();
        QCOMPARE(cds.FieldByName("valor").AsMoney(), Money::fromCents(1234));
        QCOMPARE(edit.text(), QStringLiteral("12,34"));
        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("1.234,5"));
        cds.Post();
        QCOMPARE(cds.FieldByName("valor").AsMoney(), Money::fromCents(123450));
        QCOMPARE(edit.text(), QStringLiteral("1.234,50"));
        // A point where the comma belongs is no amount: refused, not read as 7.250,00 or 7,25.
        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("7.25"));
        QVERIFY_THROWS_EXCEPTION(EConvertError, cds.Post());
        // The refused Post leaves the row in edit state, so the test cancels before it goes on.
        cds.Cancel();
        QCOMPARE(cds.FieldByName("valor").AsMoney(), Money::fromCents(123450));

        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("abc"));
        QVERIFY_THROWS_EXCEPTION(EConvertError, cds.Post());
        QCOMPARE(cds.State(), DataSetState::Edit);
        cds.Cancel();
        // After Cancel the box shows the field's value again and not the refused text.
        QCOMPARE(edit.text(), QStringLiteral("1.234,50"));

        // An aggregate shown by name.
        TDBText total;
        // Added while the dataset is open. ANA has 100 cents and BIA, the row edited above,
        // 123450: together R$1.235,50.
        cds.addAggregate(QStringLiteral("TotalValor"), QStringLiteral("sum(valor)"), QStringLiteral("R$##,##0.00"));
        total.setDataSet(&cds);
        total.setDataField(QStringLiteral("totalvalor"));
        QCOMPARE(total.text(), QStringLiteral("R$1.235,50"));
    }

    // ---------------------------------------------------------------- conversions

    void strToInt_data() {
        // The rules are not symmetrical: a blank before the digits is accepted and one after them
        // is not.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "0123" << true << 123;
        QTest::newRow("sign") << "-45" << true << -45;
        QTest::newRow("leading blank") << " 7" << true << 7;
        QTest::newRow("trailing blank") << "7 " << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("decimal") << "1,5" << false << 0;
        // One more than the largest 32-bit integer is refused; it does not wrap round to a
        // negative number.
        QTest::newRow("beyond 32 bits") << "2147483648" << false << 0;
        // Written as a subtraction because 2147483648 does not fit in an int, so the lowest value
        // cannot be written as a plain negative literal.
        QTest::newRow("lowest") << "-2147483648" << true << int(-2147483647 - 1);
    }
    void strToInt() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        if (valid) {
            QCOMPARE(StrToInt(text), value);
            return;
        }
        try {
            StrToInt(text);
            QFAIL("accepted");
        } catch (const EConvertError& e) {
            // The message quotes the text exactly as given, blanks included.
            QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
        // For the same refused texts the second function gives the default instead of an
        // exception.
        QCOMPARE(StrToIntDef(text, -9), -9);
    }

    void strToMoneyAndFloat() {
        QCOMPARE(StrToMoney(QStringLiteral("12,5")), Money::fromCents(1250));
        QCOMPARE(StrToMoney(QStringLiteral("-3")), Money::fromCents(-300));
        QCOMPARE(StrToMoney(QStringLiteral("1.234,5")), Money::fromCents(123450));
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToMoney(QStringLiteral("12a")));
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToMoney(QStringLiteral("")));
        // The point separates thousands, so "12.5" is no amount; "1.234,5" above is one, as three
        // digits follow its point.
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToMoney(QStringLiteral("12.5")));
        // A third decimal is dropped and not rounded: 12,349 gives 12,34.
        QCOMPARE(StrToMoney(QStringLiteral("12,349")), Money::fromCents(1234));
        QCOMPARE(StrToFloat(QStringLiteral("2,5")), 2.5);
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat(QStringLiteral("1.2.3")));
        // The sum of 0.1 and 0.2 is not exactly 0.3 in binary, and the text must not show the tiny
        // rest. FloatToStr writes a point here, while StrToFloat above reads a comma.
        QCOMPARE(FloatToStr(0.1 + 0.2), QStringLiteral("0.3"));
        QCOMPARE(FloatToStr(1e20), QStringLiteral("1E+20"));
        QCOMPARE(FloatToStr(-12.0), QStringLiteral("-12"));
        QCOMPARE(IntToStr(-7), QStringLiteral("-7"));
    }

    // An amount typed in a box: what each kind of box takes, and the one message naming the box.
    void typedAmount_data() {
        // Two independent rules for a box: whether the amount must be above zero, and whether it
        // must be in whole reais. The same text may pass under one pair and fail under another.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("aboveZero");
        QTest::addColumn<bool>("wholeReais");
        QTest::addColumn<qlonglong>("cents");   // -1: refused
        QTest::newRow("whole reais") << "12" << true << true << 1200LL;
        // A decimal of zero is still a whole amount; it is the value that counts and not the
        // comma.
        QTest::newRow("a comma without cents") << "7,0" << true << true << 700LL;
        QTest::newRow("cents in a box of whole reais") << "7,5" << true << true << -1LL;
        QTest::newRow("cents where cents are taken") << "7,5" << true << false << 750LL;
        QTest::newRow("third decimal dropped") << "12,349" << true << false << 1234LL;
        QTest::newRow("thousands") << "1.234,56" << true << false << 123456LL;
        QTest::newRow("negative") << "-99" << true << true << -1LL;
        QTest::newRow("negative where 0 is taken") << "-5" << false << true << -1LL;
        QTest::newRow("zero") << "0" << true << true << -1LL;
        QTest::newRow("zero where 0 is taken") << "0" << false << true << 0LL;
        // The third decimal is dropped before the amount is compared with zero, so 0,001 becomes 0
        // and is refused.
        QTest::newRow("dropped to zero") << "0,001" << true << false << -1LL;
        QTest::newRow("empty") << "" << true << true << -1LL;
        QTest::newRow("letters") << "1A" << true << true << -1LL;
        QTest::newRow("point for the comma") << "12.5" << true << false << -1LL;
    }
    void typedAmount() {
        QFETCH(QString, text);
        QFETCH(bool, aboveZero);
        QFETCH(bool, wholeReais);
        QFETCH(qlonglong, cents);
        AmountRule rule;
        rule.aboveZero = aboveZero;
        rule.wholeReais = wholeReais;
        // A refused text is marked with -1 in the data, so 0 stays free for the case where zero is
        // accepted.
        if (cents >= 0) {
            QCOMPARE(TypedAmount(QStringLiteral("Valor "), text, rule).cents(), cents);
            return;
        }
        try {
            TypedAmount(QStringLiteral("Valor "), text, rule);
            QFAIL("accepted");
        } catch (const Exception& e) {
            const QString least = aboveZero ? QStringLiteral("um valor maior que zero") : QStringLiteral("um valor de zero ou mais");
            // The message depends on the two rules and not on what was wrong: above zero and whole
            // reais give "Valor: informe um valor maior que zero, em reais inteiros." The label is
            // passed with a blank at its end, which does not show before the colon.
            QCOMPARE(e.message(), QStringLiteral("Valor: informe %1%2.").arg(least, wholeReais ? QStringLiteral(", em reais inteiros") : QString()));
        }
    }
};

// Creates the application that the grid and edit tests need for their widgets, then runs the
// slots. The moc file has to follow because the class is defined in this source file.
QTEST_MAIN(TestDataSet)
#include "tst_dataset.moc"
