// The report engine: project files of ours laid out over datasets (tables with groups and totals
// in exact cents, record layouts such as receipts, page headers and footers with page numbers),
// the formats of the templates, the refusals of malformed projects, missing files, reports and
// fields, and the destinations: the printer (a new PDF of [printer] pdf_folder, no dialog), the
// "Report Preview" and the "Output Options" dialogs, the "Report Status" window; then every report
// of the program's own projects over the sample data.
#include "core/datamodules.h"
#include "core/udmadministrativo.h"
#include "core/udmbusca.h"
#include "core/udmfinanceiro.h"
#include "core/udmmotoqueiro.h"
#include "core/udmrecibo.h"
#include "database/config.h"
#include "platform/dataset.h"
#include "platform/printer.h"
#include "platform/report.h"
#include "platform/reportengine.h"
#include "platform/reportpreview.h"
#include "support/caixa.h"
#include "support/golden.h"
#include "support/gui.h"
#include "support/printed.h"
#include "support/testdb.h"
#include <QApplication>
#include <QLabel>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QPushButton>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Expected amounts go through the program's own currency format, so the checks compare cents and
// not a second formatting rule.
QString cur(qint64 cents) { return Money::fromCents(cents).toCurrency(); }

// Records, and closes, every modal dialog that opens while it lives.
class ModalWatch {
public:
    // The timer fires while a dialog runs its event loop. Rejecting the dialog lets the blocked
    // ExecuteReport() return, so an unwanted dialog becomes a title in the list instead of a hung
    // test. The connection ends with m_timer, which is a member, so the captured pointer cannot
    // outlive the object.
    ModalWatch() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                m_seen << d->windowTitle();
                d->reject();
            }
        });
        m_timer.start(5);
    }
    const QStringList& seen() const { return m_seen; }
private:
    QTimer m_timer;
    QStringList m_seen;
};

// A printer that records what the status window said while the job was printed.
class StatusProbe : public IPrinter {
public:
    // Runs in the place of a real printer. It finds the status window by object name among the
    // visible top-level widgets, reads its text, reports page 0 through the job's callback as a
    // printer would, and reads the text again. If no such window is visible the strings stay empty
    // and statusWindow() fails on its title check.
    void print(const PrintJob& job) override {
        pages = job.pageCount;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"ReportStatus" && w->isVisible()) {
                title = w->windowTitle();
                before = static_cast<TReportStatus*>(w)->text();
                // Page indexes passed to onPage start at 0, while the window counts from 1: index
                // 0 must read "Printing page 1".
                if (job.onPage) job.onPage(0);
                after = static_cast<TReportStatus*>(w)->text();
            }
    }
    QString description() const override { return QStringLiteral("probe"); }
    int pages = 0;
    QString title, before, after;
};

using Op = Report::Document::Op;

// The width of a text in millimetres, measured as the engine lays its pages out (720 dots an inch).
double widthMm(const QFont& f, const QString& text) {
    static const QImage device = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(720 / 0.0254));
        i.setDotsPerMeterY(qRound(720 / 0.0254));
        return i;
    }();
    return QFontMetricsF(f, &device).horizontalAdvance(text) * 25.4 / 720;
}

// Words of street names and movements, one after the other, until the text is at least times
// the given width (millimetres) wide.
QString textWiderThan(const QFont& f, double mm, double times) {
    static const QStringList words{QStringLiteral("RUA"), QStringLiteral("DOUTOR"), QStringLiteral("JOSÉ"),
        QStringLiteral("BONIFÁCIO"), QStringLiteral("DE"), QStringLiteral("ANDRADA"), QStringLiteral("E"),
        QStringLiteral("SILVA"), QStringLiteral("ESQUINA"), QStringLiteral("COM"), QStringLiteral("AVENIDA"),
        QStringLiteral("GETÚLIO"), QStringLiteral("VARGAS"), QStringLiteral("LOCAÇÃO"), QStringLiteral("DEVOLUÇÃO")};
    QString text;
    for (int i = 0; widthMm(f, text) < mm * times; ++i) {
        if (!text.isEmpty()) text += u' ';
        text += words[i % words.size()];
    }
    return text;
}

// The text operations of a page in the column whose heading is given (the heading left out), top
// to bottom.
QList<Op> cellOps(const Report::Document& doc, int page, const QString& heading) {
    const QList<Op>& ops = doc.pages.value(page);
    const auto head = std::find_if(ops.begin(), ops.end(), [&](const Op& op) { return op.kind == Op::Text && op.text == heading; });
    if (head == ops.end()) return {};
    QList<Op> out;
    for (const Op& op : ops)
        if (op.kind == Op::Text && op.rect.top() > head->rect.top() + 0.1 && qAbs(op.rect.left() - head->rect.left()) < 0.01
            && qAbs(op.rect.width() - head->rect.width()) < 0.01)
            out << op;
    std::stable_sort(out.begin(), out.end(), [](const Op& a, const Op& b) { return a.rect.top() < b.rect.top(); });
    return out;
}

QStringList texts(const QList<Op>& ops) {
    QStringList out;
    for (const Op& op : ops) out << op.text;
    return out;
}

QString withoutBlanks(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> t;
    // The members refer to one another by plain pointers: the connections to the datasets, the
    // datasets to the database, the project to the engine and the connections. Declared from owner
    // to user, they are also destroyed in a valid order if cleanup() does not run.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TClientDataSet> cds, other;
    std::unique_ptr<TRvDataSetConnection> con, conOther;
    std::unique_ptr<TRvSystem> engine;
    std::unique_ptr<TRvProject> project;

    // Inside the temporary folder, so the PDFs of one test are not counted by the next. init()
    // writes this path to the setting the printer reads.
    QString printerFolder() const { return dir->filePath(QStringLiteral("impressora")); }

    // Stores one amount in three shapes: valor, then entrada or saida according to receita with
    // zero in the other, and centavos as a plain integer. With cents 1000 and receita false, valor
    // and saida are 10,00 and entrada is 0,00, so sum(entrada) plus sum(saida) equals sum(valor).
    // Leaving out obs stores an empty value, which the count(obs) template relies on.
    void addRow(const QString& hora, const QString& descricao, qint64 cents, bool receita,
                const QDateTime& quando, const QVariant& moto, const QVariant& obs = {}) {
        t->db().exec(QStringLiteral(
            "INSERT INTO tst_caixa (hora, descricao, valor, entrada, saida, receita, quando, moto, obs, centavos) "
            "VALUES (:h, :d, :v, :e, :s, :r, :q, :m, :o, :c)"),
            {{"h", hora}, {"d", descricao}, {"v", QVariant::fromValue(Money::fromCents(cents))},
             {"e", QVariant::fromValue(Money::fromCents(receita ? cents : 0))},
             {"s", QVariant::fromValue(Money::fromCents(receita ? 0 : cents))},
             {"r", receita ? 1 : 0}, {"q", quando}, {"m", moto}, {"o", obs}, {"c", cents}});
    }

    // A project file of the test's own, the project component on it, printing to the PDF folder.
    void useProject(const QString& text, ReportDestination dest = ReportDestination::Printer) {
        // The same file name is reused and truncated at each call, so a later project in the same
        // test replaces the earlier one.
        const QString file = dir->filePath(QStringLiteral("teste.rav"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Written as UTF-8 because the templates hold accented text, and closed before the project
        // component is pointed at it, so that the whole text is on disk when it is read.
        f.write(text.toUtf8());
        f.close();
        project->ProjectFile = file;
        // The destination belongs to the engine, not to the project. A project whose Engine is
        // null therefore ignores this value, a case that preview() covers.
        engine->DefaultDest = dest;
    }

    // Lays a one-line title out over the first row and answers its text.
    QString titleText(const QString& tmpl) {
        // Goes through the parser and the layout without a project component, engine or printer.
        // Nothing opens the datasets on this path, so the caller has to open them first.
        const Report::Project p = Report::parseProject(
            QStringLiteral("report t\n dataset conCaixa\n [title]\n text \"%1\"\nend\n").arg(tmpl), QStringLiteral("t.rav"));
        Report::DataSets sets{{QStringLiteral("conCaixa"), cds.get()}, {QStringLiteral("conOutro"), other.get()}};
        const Report::Document doc = Report::layout(*p.find(QStringLiteral("t")), sets);
        return doc.pageText(0);
    }

    // Shared by the tests of the destinations, which look for its "Saldo" line in the output. The
    // header and footer bands repeat on the pages, the title and summary come once, and the group
    // band and its footer enclose the rows of a group. In {receita|Entradas;Saídas} the first text
    // stands for true and the second for false. The subtotal row has three cells to match the
    // three columns, the first one empty.
    static QString tableProject() {
        return QStringLiteral(
            "# a table with groups and totals\n"
            "report Tabela\n"
            "  dataset conCaixa\n"
            "  [header]\n"
            "  text \"Cabeçalho da página\"\n"
            "  [title]\n"
            "  text \"Relatório de teste\" bold size=14 align=center\n"
            "  [group \"{receita|Entradas;Saídas}\" order=asc]\n"
            "  text \"Grupo {receita|Entradas;Saídas}\" bold\n"
            "  [detail]\n"
            "  column \"Hora\" hora width=20\n"
            "  column \"Descrição\" descricao width=80\n"
            "  column \"Valor\" valor width=40 align=right\n"
            "  [groupfooter]\n"
            "  row \"\" \"Subtotal {receita|Entradas;Saídas}\" \"{sum(valor)}\" bold\n"
            "  [summary]\n"
            "  value \"Lançamentos:\" \"{count(*)}\"\n"
            "  value \"Entradas:\" \"{sum(entrada)}\"\n"
            "  value \"Saídas:\" \"{sum(saida)}\"\n"
            "  value \"Saldo:\" \"{sum(entrada) - sum(saida)}\"\n"
            "  [footer]\n"
            "  text \"Página {page} de {pages}\" align=right\n"
            "end\n");
    }

    // One row per column of every report the program ships whose value template passes `keep`.
    static void addShippedColumnRows(const std::function<bool(const Report::Template&)>& keep) {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("column");
        const QDir folder(QStringLiteral(ZELVORA_SOURCE_DIR "/relatorios"));
        for (const QString& name : folder.entryList({QStringLiteral("*.rav")}, QDir::Files, QDir::Name)) {
            const Report::Project p = Report::loadProject(folder.filePath(name));
            for (const Report::ReportDef& r : p.reports)
                for (int c = 0; c < r.columns.size(); ++c)
                    if (keep(r.columns[c].value))
                        QTest::newRow(qPrintable(QStringLiteral("%1 %2 \"%3\"").arg(name, r.name, r.columns[c].heading)))
                            << folder.filePath(name) << r.name << c;
        }
    }

    // A report "t" over conCaixa on `r`'s page, font, margins and columns (widths and alignments),
    // each column showing the template `cell` gives for it.
    static QString onTheReportsPage(const Report::ReportDef& r, const std::function<QString(int)>& cell) {
        QString text = QStringLiteral("report t\n dataset conCaixa\n orientation %1\n font \"%2\" %3\n margins %4\n [detail]\n")
                           .arg(r.orientation == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"),
                                r.fontFamily, QString::number(r.fontSize), QString::number(r.margin));
        for (int c = 0; c < r.columns.size(); ++c)
            text += QStringLiteral(" column \"c%1\" \"%2\" width=%3 align=%4\n")
                        .arg(c).arg(cell(c)).arg(r.columns[c].width)
                        .arg(r.columns[c].align == Qt::AlignRight ? QStringLiteral("right")
                             : r.columns[c].align == Qt::AlignHCenter ? QStringLiteral("center") : QStringLiteral("left"));
        return text + QStringLiteral("end\n");
    }

private slots:
    void init() {
        // Created first, because printerFolder() is built from it and is written to the
        // configuration below.
        dir = std::make_unique<QTemporaryDir>();
        t = std::make_unique<TestDatabase>(false);
        // From here on the test needs a working database; the tables below are created in it for
        // each test.
        REQUIRE_TEST_DATABASE(*t);
        // The double-brace marks are replaced by the script runner with the column types of the
        // engine in use, so one script serves both database engines.
        t->db().execScript(QStringLiteral(
            "CREATE TABLE tst_caixa (id {{PK}}, hora VARCHAR(6), descricao VARCHAR(100), valor {{MONEY}}, "
            "entrada {{MONEY}}, saida {{MONEY}}, receita INTEGER, quando {{DATETIME}}, moto INTEGER, obs VARCHAR(50), "
            "centavos INTEGER);\n"
            "CREATE TABLE tst_outro (id {{PK}}, nome VARCHAR(30));"));
        t->db().exec(QStringLiteral("INSERT INTO tst_outro (nome) VALUES ('OUTRO')"));
        // Written again for each test, so the empty folder set by printerFollowsTheSetting() does
        // not carry over to the next one.
        Config::write(QStringLiteral("printer"), {{QStringLiteral("pdf_folder"), printerFolder()}});

        // Ordered by id, so rows come in the order in which addRow() inserted them. The row number
        // and first-row checks depend on that.
        cds = std::make_unique<TClientDataSet>(&t->db(), QStringLiteral("select * from tst_caixa order by id"));
        cds->addField(QStringLiteral("id"), FieldType::Integer);
        cds->addField(QStringLiteral("hora"), FieldType::Text, 6);
        cds->addField(QStringLiteral("descricao"), FieldType::Text, 100);
        // This display format has no space after the symbol, yet the reports are expected to print
        // "R$ 1.234,56". A bare {valor} thus follows the system currency format and not the
        // field's own.
        cds->addField(QStringLiteral("valor"), FieldType::Money).setDisplayFormat(QStringLiteral("R$##,##0.00"));
        cds->addField(QStringLiteral("entrada"), FieldType::Money);
        cds->addField(QStringLiteral("saida"), FieldType::Money);
        // The column is an INTEGER holding 1 or 0. Declaring the field Boolean is what lets a
        // template pick between two texts with a semicolon.
        cds->addField(QStringLiteral("receita"), FieldType::Boolean);
        cds->addField(QStringLiteral("quando"), FieldType::DateTime);
        cds->addField(QStringLiteral("moto"), FieldType::Integer);
        cds->addField(QStringLiteral("obs"), FieldType::Text, 50);
        // The same amount as valor but as whole cents, for the templates that must turn an integer
        // into money.
        cds->addField(QStringLiteral("centavos"), FieldType::Integer);
        // Read by {agg(total)}. As with valor, the expected text has a space after the symbol and
        // so does not follow this format.
        cds->addAggregate(QStringLiteral("total"), QStringLiteral("SUM(valor)"), QStringLiteral("R$##,##0.00"));
        // No fields are declared here; its nome column is reached through the connection name, as
        // in {conOutro.nome}.
        other = std::make_unique<TClientDataSet>(&t->db(), QStringLiteral("select * from tst_outro"));

        engine = std::make_unique<TRvSystem>();
        con = std::make_unique<TRvDataSetConnection>(QStringLiteral("conCaixa"), cds.get());
        conOther = std::make_unique<TRvDataSetConnection>(QStringLiteral("conOutro"), other.get());
        project = std::make_unique<TRvProject>();
        project->Engine = engine.get();
        // Reports find their datasets by connection name in this list. A name that is not in it
        // gives the "não existe no projeto" error checked in missingThings().
        project->Connections = {con.get(), conOther.get()};
    }
    // Takes things down from user to owner: the project before the engine and connections it
    // points to, the connections before their datasets, the datasets before the database.
    // programReportsOverSampleData() calls this itself and Qt Test calls it again afterwards,
    // which works because resetting an empty pointer does nothing.
    void cleanup() {
        // statusWindow() installs a pointer to its own local probe. Removing it here, which also
        // happens after a failed check, keeps that pointer from being used in later tests.
        Printer::install(nullptr);
        project.reset();
        engine.reset();
        con.reset();
        conOther.reset();
        cds.reset();
        other.reset();
        t.reset();
        dir.reset();
    }

    // ---------------------------------------------------------------- layouts

    // Ninety movements fill several pages: the header and footer on every page with its number,
    // the title once, a heading and a subtotal per group, and totals to the cent.
    void tableWithGroupsTotalsAndPageNumbers() {
        qint64 entradas = 0, saidas = 0;
        const QDateTime base(QDate(2024, 3, 1), QTime(8, 0));
        for (int i = 1; i <= 90; ++i) {
            // The remainder makes the cents irregular, so a rounded sum would show. Row 1 is 12345
            // + 1 = 12346 cents, an entry; row 3 is 37035 + 3 = 37038 cents, an expense, because 3
            // divides evenly by 3.
            const qint64 cents = i * 12345 + i % 7;   // R$ 123,45 and up, odd cents
            const bool receita = i % 3 != 0;
            (receita ? entradas : saidas) += cents;
            // Hours run from 8 to 19 and repeat; they fill the column and are not checked. Entries
            // and expenses alternate in the table, so the report has to gather them into two
            // groups.
            addRow(QStringLiteral("%1:00").arg(8 + i % 12), QStringLiteral("MOVIMENTO %1").arg(i), cents, receita,
                   base.addSecs(i * 600), 1000 + i);
        }
        useProject(tableProject());
        cds->Open();
        project->ExecuteReport(QStringLiteral("tabela"));   // the name without regard to case

        const QStringList files = pdfsIn(printerFolder());
        QCOMPARE(files.size(), 1);
        const QString text = pdfText(files[0]);
        // The header text appears once on a page, so counting it gives the number of pages. That
        // number is then used to check the footers, which avoids fixing how many rows fit on a
        // page.
        const int pages = int(text.count(QStringLiteral("Cabeçalho da página")));
        QVERIFY2(pages >= 2, qPrintable(text.left(2000)));
        for (int p = 1; p <= pages; ++p)
            QVERIFY2(text.contains(QStringLiteral("Página %1 de %2").arg(p).arg(pages)), qPrintable(QString::number(p)));
        QCOMPARE(text.count(QStringLiteral("Relatório de teste")), 1);
        QCOMPARE(text.count(QStringLiteral("Grupo Entradas")), 1);
        QCOMPARE(text.count(QStringLiteral("Grupo Saídas")), 1);
        // Ascending order puts "Entradas" before "Saídas".
        QVERIFY(text.indexOf(QStringLiteral("Grupo Entradas")) < text.indexOf(QStringLiteral("Grupo Saídas")));
        // The word boundary keeps "MOVIMENTO 1" from also matching "MOVIMENTO 10". A count of
        // exactly 1 catches rows lost or doubled at a page break.
        for (int i = 1; i <= 90; ++i) QCOMPARE(text.count(QRegularExpression(QStringLiteral("MOVIMENTO %1\\b").arg(i))), 1);
        // The 60 entries add up to 33331680 cents, R$ 333.316,80, and the 30 expenses to 17221368
        // cents, R$ 172.213,68, which leaves a balance of R$ 161.103,12.
        QVERIFY(text.contains(QStringLiteral("Subtotal Entradas ") + cur(entradas)));
        QVERIFY(text.contains(QStringLiteral("Subtotal Saídas ") + cur(saidas)));
        QVERIFY(text.contains(QStringLiteral("Lançamentos: 90")));
        QVERIFY(text.contains(QStringLiteral("Entradas: ") + cur(entradas)));
        QVERIFY(text.contains(QStringLiteral("Saídas: ") + cur(saidas)));
        QVERIFY(text.contains(QStringLiteral("Saldo: ") + cur(entradas - saidas)));
        QVERIFY(cur(entradas).contains(u'.'));   // large enough to show the thousands separator
        // The column headings stand above the rows of every page that has rows.
        QVERIFY(text.count(QStringLiteral("Hora Descrição Valor")) >= pages - 1);
    }

    // A record layout: every row prints its own block of labelled values.
    void recordLayoutReceipt() {
        addRow(QStringLiteral("09:30"), QStringLiteral("PAGAMENTO NA LOCACAO"), 1250, true,
               QDateTime(QDate(2024, 2, 5), QTime(9, 30)), 42);
        useProject(QStringLiteral(
            "report recibo\n dataset conCaixa\n"
            " [title]\n text \"RECIBO DE PAGAMENTO\" bold align=center\n"
            " [detail]\n value \"Motoqueiro:\" \"{moto|0000}\"\n value \"Valor:\" \"{valor}\" bold\n"
            " value \"Data:\" \"{quando|dd/MM/yyyy hh:mm}\"\n"
            " text \"Recebemos do motoqueiro {moto|0000} a importância de {valor}.\"\n"
            " [footer]\n text \"Página {page} de {pages}\"\nend\n"));
        project->ExecuteReport(QStringLiteral("recibo"));
        const QStringList files = pdfsIn(printerFolder());
        QCOMPARE(files.size(), 1);
        QVERIFY_GOLDEN(pdfText(files[0]), "reports/recordLayout.txt");
    }

    void templates_data() {
        QTest::addColumn<QString>("tmpl");
        QTest::addColumn<QString>("expected");
        QTest::newRow("money field: system currency") << "{valor}" << "R$ 1.234,56";
        QTest::newRow("money pattern") << "{valor|R$##,##0.00}" << "R$1.234,56";
        QTest::newRow("money pattern without symbol") << "{valor|#,##0.00}" << "1.234,56";
        QTest::newRow("cents column under a money pattern") << "{centavos|R$ ##,##0.00}" << "R$ 1.234,56";
        QTest::newRow("cents column as money") << "{centavos|money}" << "R$ 1.234,56";
        QTest::newRow("whole number") << "{moto}" << "42";
        QTest::newRow("padded number") << "{moto|0000}" << "0042";
        QTest::newRow("number under #") << "{moto|#}" << "42";
        QTest::newRow("zero under # is blank") << "Moto [{moto - 42|#}]" << "Moto []";
        QTest::newRow("zero under 0 is printed") << "Moto [{moto - 42|0}]" << "Moto [0]";
        QTest::newRow("date-time pattern") << "{quando|dd/MM/yyyy hh:mm}" << "05/02/2024 09:30";
        QTest::newRow("date-time default") << "{quando}" << "05/02/2024 09:30:00";
        QTest::newRow("time only") << "{quando|hh:mm}" << "09:30";
        QTest::newRow("flag texts") << "{receita|Entrada;Saída}" << "Entrada";
        QTest::newRow("difference of sums") << "{sum(entrada) - sum(saida)}" << "R$ 1.224,56";
        QTest::newRow("sum plus a cents literal") << "{sum(valor) + 4}" << "R$ 1.244,60";
        QTest::newRow("count of all rows") << "{count(*)}" << "2";
        QTest::newRow("count skips empty values") << "{count(obs)}" << "1";
        QTest::newRow("aggregate of the dataset") << "{agg(total)}" << "R$ 1.244,56";
        QTest::newRow("another connection's field") << "{conOutro.nome}" << "OUTRO";
        QTest::newRow("escaped braces and text") << "{{x}} moto {moto}" << "{x} moto 42";
        QTest::newRow("page numbers") << "Página {page} de {pages}" << "Página 1 de 1";
        QTest::newRow("accented literal") << "Lançamento à vista" << "Lançamento à vista";
    }
    // Fields outside the detail band read the first row; sums and counts run over all the rows.
    void templates() {
        QFETCH(QString, tmpl);
        QFETCH(QString, expected);
        addRow(QStringLiteral("09:30"), QStringLiteral("A"), 123456, true, QDateTime(QDate(2024, 2, 5), QTime(9, 30)), 42,
               QStringLiteral("OBS"));
        addRow(QStringLiteral("10:00"), QStringLiteral("B"), 1000, false, QDateTime(QDate(2024, 2, 5), QTime(10, 0)), 43);
        cds->Open();
        other->Open();
        QCOMPARE(titleText(tmpl), expected);
    }

    // A cell whose text does not fit its column wraps onto further lines of the column, at its
    // blanks (a word wider than the column breaks inside it): every word printed, in order, each
    // line within the column and as full as it can be; the row grows to its tallest cell, the
    // other cells stay on its first line and the next row starts below it.
    void wrappedCells_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("joiner");   // what stands between two lines in the text
        QTest::addColumn<int>("minLines");
        QTest::addColumn<int>("maxLines");
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(9);
        const double cell = 38;   // the column of 40 mm less its padding
        QTest::newRow("short text: one line, as it is") << "MENSALIDADE DO MÊS" << " " << 1 << 1;
        QTest::newRow("twice the column") << textWiderThan(f, cell, 2) << " " << 2 << 4;
        QTest::newRow("three times the column") << textWiderThan(f, cell, 3) << " " << 3 << 6;
        const QString word = QStringLiteral("PARALELEPIPEDOPARALELEPIPEDOPARALELEPIPEDO");
        QVERIFY(widthMm(f, word) > cell * 2);
        QTest::newRow("one word longer than the column") << word << "" << 3 << 4;
        QTest::newRow("a line break in the text") << "PRIMEIRA LINHA\nSEGUNDA LINHA" << "\n" << 2 << 2;
    }
    void wrappedCells() {
        QFETCH(QString, text);
        QFETCH(QString, joiner);
        QFETCH(int, minLines);
        QFETCH(int, maxLines);
        addRow(QStringLiteral("A"), QStringLiteral("ANTES"), 100, true, QDateTime::currentDateTime(), 1);
        addRow(QStringLiteral("B"), text, 250, true, QDateTime::currentDateTime(), 2);
        addRow(QStringLiteral("C"), QStringLiteral("DEPOIS"), 300, true, QDateTime::currentDateTime(), 3);
        cds->Open();
        const Report::Project p = Report::parseProject(QStringLiteral(
            "report w\n dataset conCaixa\n [detail]\n column \"Hora\" hora width=20\n"
            " column \"Descrição\" descricao width=40\n column \"Valor\" valor width=30 align=right\nend\n"), QStringLiteral("w.rav"));
        const Report::Document doc = Report::layout(*p.find(QStringLiteral("w")), {{QStringLiteral("conCaixa"), cds.get()}});
        QCOMPARE(doc.pageCount(), 1);

        const QList<Op> hours = cellOps(doc, 0, QStringLiteral("Hora")), values = cellOps(doc, 0, QStringLiteral("Valor"));
        QCOMPARE(texts(hours), (QStringList{"A", "B", "C"}));
        QCOMPARE(texts(values), (QStringList{cur(100), cur(250), cur(300)}));
        QList<Op> lines;
        for (const Op& op : cellOps(doc, 0, QStringLiteral("Descrição")))
            if (op.rect.top() > hours[1].rect.top() - 0.01 && op.rect.top() < hours[2].rect.top() - 0.01) lines << op;
        const QStringList printed = texts(lines);
        QVERIFY2(printed.size() >= minLines && printed.size() <= maxLines, qPrintable(printed.join(u'|')));
        QCOMPARE(printed.join(joiner), text);
        QVERIFY(!doc.pageText(0).contains(u'…'));
        for (int i = 0; i < printed.size(); ++i) {
            QVERIFY2(widthMm(lines[i].font, printed[i]) <= lines[i].rect.width() + 1e-3, qPrintable(printed[i]));
            if (i + 1 < printed.size() && joiner != u"\n") {
                // Not a line shorter than it need be: the start of the next line would not fit.
                const QString next = joiner.isEmpty() ? printed[i + 1].left(1) : printed[i + 1].section(u' ', 0, 0);
                QVERIFY2(widthMm(lines[i].font, printed[i] + joiner + next) > lines[i].rect.width(), qPrintable(printed[i]));
            }
        }
        // The row's height: as many lines as its tallest cell, the next row below them.
        const double line = hours[1].rect.top() - hours[0].rect.top();
        QVERIFY(line > 0);
        for (int i = 0; i < lines.size(); ++i) QVERIFY(qAbs(lines[i].rect.top() - (hours[1].rect.top() + i * line)) < 1e-6);
        QVERIFY(qAbs(values[1].rect.top() - hours[1].rect.top()) < 1e-6);
        QVERIFY(qAbs(hours[2].rect.top() - hours[1].rect.top() - printed.size() * line) < 1e-6);
    }

    // A row that grows at the foot of a page, where a one-line row still fits, moves whole to the
    // next page, under the column headings again; the totals count every row once.
    void wrappedRowAtTheFootOfAPageMovesWhole() {
        const QString text = QStringLiteral(
            "report w\n dataset conCaixa\n [header]\n text \"Cabeçalho\"\n [detail]\n column \"Hora\" hora width=20\n"
            " column \"Descrição\" descricao width=40\n column \"Valor\" valor width=30 align=right\n"
            " [summary]\n value \"Lançamentos:\" \"{count(*)}\"\n value \"Total:\" \"{sum(valor)}\"\n"
            " [footer]\n text \"Página {page} de {pages}\"\nend\n");
        const Report::Project p = Report::parseProject(text, QStringLiteral("w.rav"));
        auto run = [&] { return Report::layout(*p.find(QStringLiteral("w")), {{QStringLiteral("conCaixa"), cds.get()}}); };
        for (int i = 1; i <= 120; ++i)
            addRow(QString::number(i), QStringLiteral("CURTA"), 100, true, QDateTime::currentDateTime(), i);
        cds->Open();
        const int fit = int(cellOps(run(), 0, QStringLiteral("Hora")).size());   // the one-line rows a page holds
        QVERIFY(fit > 10);

        cds->Close();
        t->db().exec(QStringLiteral("DELETE FROM tst_caixa"));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(9);
        const QString grown = textWiderThan(f, 38, 2.5);
        for (int i = 1; i < fit; ++i)
            addRow(QString::number(i), QStringLiteral("CURTA"), 100, true, QDateTime::currentDateTime(), i);
        addRow(QString::number(fit), grown, 100, true, QDateTime::currentDateTime(), fit);
        addRow(QString::number(fit + 1), QStringLiteral("CURTA"), 100, true, QDateTime::currentDateTime(), fit + 1);
        cds->Open();
        const Report::Document doc = run();
        QCOMPARE(doc.pageCount(), 2);

        const QList<Op> first = cellOps(doc, 0, QStringLiteral("Hora"));
        QCOMPARE(int(first.size()), fit - 1);
        QCOMPARE(first.last().text, QString::number(fit - 1));
        QVERIFY(!texts(cellOps(doc, 0, QStringLiteral("Descrição"))).join(u' ').contains(grown.section(u' ', 0, 0)));

        const QList<Op> hours = cellOps(doc, 1, QStringLiteral("Hora")), descriptions = cellOps(doc, 1, QStringLiteral("Descrição"));
        QCOMPARE(texts(hours), (QStringList{QString::number(fit), QString::number(fit + 1)}));
        const QStringList lines = texts(descriptions).mid(0, descriptions.size() - 1);
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join(u'|')));
        QCOMPARE(lines.join(u' '), grown);
        QCOMPARE(descriptions.last().text, QStringLiteral("CURTA"));
        QVERIFY(qAbs(descriptions.first().rect.top() - hours.first().rect.top()) < 1e-6);
        const QString second = simplified(doc.pageText(1));
        QVERIFY2(second.startsWith(QStringLiteral("Cabeçalho\nHora Descrição Valor\n")), qPrintable(second));
        QVERIFY(second.contains(QStringLiteral("Lançamentos: %1").arg(fit + 1)));
        QVERIFY(second.contains(QStringLiteral("Total: ") + cur(100 * (fit + 1))));
    }

    // A row taller than a whole page goes on over the next pages, split between its lines, each
    // page's part between the column headings and the footer; nothing of it is lost.
    void rowTallerThanAPageGoesOnOverThePages() {
        const Report::Project p = Report::parseProject(QStringLiteral(
            "report t\n dataset conCaixa\n font \"DejaVu Sans\" 30\n [header]\n text \"Cabeçalho\" size=9\n"
            " [detail]\n column \"H\" hora width=40\n column \"D\" descricao width=40\n"
            " [footer]\n text \"Página {page} de {pages}\" size=9\nend\n"), QStringLiteral("t.rav"));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(30);
        const QString tall = textWiderThan(f, 38, 22).left(100);   // a hundred characters, some twenty lines
        addRow(QStringLiteral("A"), QStringLiteral("ANTES"), 100, true, QDateTime::currentDateTime(), 1);
        addRow(QStringLiteral("B"), tall, 100, true, QDateTime::currentDateTime(), 2);
        addRow(QStringLiteral("C"), QStringLiteral("FIM"), 100, true, QDateTime::currentDateTime(), 3);
        cds->Open();
        const Report::Document doc = Report::layout(*p.find(QStringLiteral("t")), {{QStringLiteral("conCaixa"), cds.get()}});
        QVERIFY2(doc.pageCount() >= 3, qPrintable(QString::number(doc.pageCount())));

        QStringList hours, descriptions;
        for (int page = 0; page < doc.pageCount(); ++page) {
            const QList<Op>& ops = doc.pages[page];
            const auto footer = std::find_if(ops.begin(), ops.end(), [](const Op& op) { return op.text.startsWith(QStringLiteral("Página")); });
            QVERIFY(footer != ops.end());
            const QList<Op> cells = cellOps(doc, page, QStringLiteral("D"));
            QVERIFY2(!cells.isEmpty(), qPrintable(QString::number(page)));   // the headings above the part of every page
            for (const Op& op : cells) {
                QVERIFY2(op.rect.bottom() <= footer->rect.top() + 1e-6, qPrintable(op.text));
                descriptions << op.text;
            }
            hours << texts(cellOps(doc, page, QStringLiteral("H")));
        }
        QCOMPARE(hours, (QStringList{"A", "B", "C"}));
        QCOMPARE(descriptions.first(), QStringLiteral("ANTES"));
        QCOMPARE(descriptions.last(), QStringLiteral("FIM"));
        QCOMPARE(withoutBlanks(descriptions.mid(1, descriptions.size() - 2).join(QString())), withoutBlanks(tall));
        // The row moved whole off the first page, where it could not fit, before it was split.
        QCOMPARE(texts(cellOps(doc, 0, QStringLiteral("D"))), QStringList{QStringLiteral("ANTES")});
    }

    // Row numbers follow the printed order, also when groups gather rows that are apart.
    void recnoFollowsPrintedOrder() {
        // Entry, expense, entry: the two rows of the first group are separated by one of the other
        // group.
        addRow(QStringLiteral("1"), QStringLiteral("X1"), 100, true, QDateTime::currentDateTime(), 1);
        addRow(QStringLiteral("2"), QStringLiteral("Y1"), 100, false, QDateTime::currentDateTime(), 2);
        addRow(QStringLiteral("3"), QStringLiteral("X2"), 100, true, QDateTime::currentDateTime(), 3);
        cds->Open();
        const Report::Project p = Report::parseProject(QStringLiteral(
            "report r\n dataset conCaixa\n [group receita]\n [detail]\n text \"{recno}: {descricao}\"\nend\n"), QStringLiteral("r.rav"));
        const Report::Document doc = Report::layout(*p.find(QStringLiteral("r")), {{QStringLiteral("conCaixa"), cds.get()}});
        // With no order given, the groups come as they first appear, so the true group leads
        // although false would sort lower. X2 is the third row of the dataset but the second one
        // printed, hence number 2.
        QCOMPARE(doc.pageText(0), QStringLiteral("1: X1\n2: X2\n3: Y1"));
    }

    // Every date or time column of the program's report projects prints its value whole, at the
    // width it is given on its page: a printed date is never cut ("20/12/2026 07:…").
    void dateColumnsOfTheProgramsReportsFit_data() {
        static const QRegularExpression dateFormat(QStringLiteral("dd|hh|yyyy"));
        addShippedColumnRows([](const Report::Template& v) {
            return v.parts.size() == 1 && v.parts[0].expr && v.parts[0].format.contains(dateFormat);
        });
    }
    void dateColumnsOfTheProgramsReportsFit() {
        QFETCH(QString, file);
        QFETCH(QString, report);
        QFETCH(int, column);
        const Report::Project project = Report::loadProject(file);
        const Report::ReportDef& r = *project.find(report);
        addRow(QStringLiteral("23:58"), QStringLiteral("X"), 100, true, QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)), 1);
        cds->Open();
        const QString format = r.columns[column].value.parts[0].format;
        const QString whole = titleText(QStringLiteral("{quando|%1}").arg(format));
        // The report's own page, font and columns; the date in its column, a short text in the others.
        const QString text = onTheReportsPage(r, [&](int c) {
            return c == column ? QStringLiteral("{quando|%1}").arg(format) : QStringLiteral("{descricao}");
        });
        const Report::Project p = Report::parseProject(text, QStringLiteral("t.rav"));
        const Report::Document doc = Report::layout(*p.find(QStringLiteral("t")), {{QStringLiteral("conCaixa"), cds.get()}});
        QVERIFY2(doc.pageText(0).contains(whole), qPrintable(doc.pageText(0)));
    }

    // Every column of the program's report projects prints a long text whole (three times its
    // width, on its page, font and columns as the report has them): a name, street or movement is
    // never cut ("DIARIA - LOCACAO E DEVOL…").
    void longTextsOfTheProgramsReportsPrintWhole_data() {
        addShippedColumnRows([](const Report::Template&) { return true; });
    }
    void longTextsOfTheProgramsReportsPrintWhole() {
        QFETCH(QString, file);
        QFETCH(QString, report);
        QFETCH(int, column);
        const Report::Project project = Report::loadProject(file);
        const Report::ReportDef& r = *project.find(report);
        addRow(QStringLiteral("23:58"), QStringLiteral("X"), 100, true, QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)), 1);
        cds->Open();
        QFont f(r.fontFamily);
        f.setPointSizeF(r.fontSize);
        // A template: the row's hour, then words of three times the column.
        const QString longText = QStringLiteral("23:58 ") + textWiderThan(f, r.columns[column].width, 3);
        const QString text = onTheReportsPage(r, [&](int c) {
            return c == column ? QStringLiteral("{hora} ") + longText.mid(6) : QStringLiteral("{hora}");
        });
        const Report::Project p = Report::parseProject(text, QStringLiteral("t.rav"));
        const Report::Document doc = Report::layout(*p.find(QStringLiteral("t")), {{QStringLiteral("conCaixa"), cds.get()}});
        const QList<Op> lines = cellOps(doc, 0, QStringLiteral("c%1").arg(column));
        QVERIFY2(lines.size() >= 3, qPrintable(texts(lines).join(u'|')));
        QCOMPARE(withoutBlanks(texts(lines).join(QString())), withoutBlanks(longText));
        for (const Op& op : lines) {
            QVERIFY2(widthMm(op.font, op.text) <= op.rect.width() + 1e-3 || op.text.size() == 1, qPrintable(op.text));
            QCOMPARE(op.flags & Qt::AlignHorizontal_Mask, int(r.columns[column].align));
        }
        QVERIFY(!doc.pageText(0).contains(u'…'));
    }

    // The line number in the message counts from 1 and names the line where the parser gives up.
    // An unfinished report is reported at the last line read, 2 in the first row, and a missing
    // dataset at the "end" that closes the report, 4 in the second.
    void malformedProjects_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("no end") << "report r\n dataset c\n" << "linha 2: \"end\" do relatório \"r\" esperado";
        QTest::newRow("no dataset") << "report r\n [title]\n text \"x\"\nend\n" << "linha 4: o relatório \"r\" não diz o seu dataset";
        QTest::newRow("unknown element") << "report r\n dataset c\n [title]\n texto \"x\"\nend\n" << "linha 4: elemento desconhecido \"texto\"";
        QTest::newRow("unknown section") << "report r\n dataset c\n [titulo]\nend\n" << "linha 3: seção desconhecida \"[titulo]\"";
        QTest::newRow("open quote") << "report r\n dataset c\n [title]\n text \"x\nend\n" << "linha 4: aspas sem fechamento";
        QTest::newRow("open brace") << "report r\n dataset c\n [title]\n text \"{moto\"\nend\n" << "linha 4: \"{\" sem \"}\"";
        QTest::newRow("unknown function") << "report r\n dataset c\n [title]\n text \"{avg(x)}\"\nend\n" << "linha 4: função desconhecida \"avg\"";
        QTest::newRow("column outside detail") << "report r\n dataset c\n [title]\n column \"A\" a\nend\n" << "linha 4: \"column\" só em [detail]";
        QTest::newRow("unknown option") << "report r\n dataset c\n [title]\n text \"x\" cor=azul\nend\n" << "linha 4: opção desconhecida \"cor\"";
        QTest::newRow("element outside a section") << "report r\n dataset c\n text \"x\"\nend\n" << "linha 3: \"text\" fora de uma seção";
        // "R" repeats "r" because report names are compared without regard to case, the same rule
        // by which a report is looked up when it is run.
        QTest::newRow("report repeated") << "report r\n dataset c\nend\nreport R\n dataset c\nend\n" << "linha 4: relatório \"R\" repetido";
        QTest::newRow("text outside a report") << "dataset c\n" << "linha 1: \"report <nome>\" esperado";
    }
    void malformedProjects() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        try {
            // QFAIL returns from the test rather than throwing, so the handler below sees errors
            // of the parser and nothing else.
            Report::parseProject(text, QStringLiteral("x.rav"));
            QFAIL("no error");
        } catch (const Exception& e) {
            // The message must begin with the file name handed to the parser; the line and reason
            // follow it.
            QVERIFY2(e.message().startsWith(QStringLiteral("x.rav, ")) && e.message().contains(message), qPrintable(e.message()));
        }
    }

    void missingThings_data() {
        QTest::addColumn<QString>("projectText");
        QTest::addColumn<QString>("projectFile");   // empty: the test's project file
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("message");
        const QString ok = QStringLiteral("report r\n dataset conCaixa\n [title]\n text \"x\"\nend\n");
        QTest::newRow("project file") << ok << "nao/existe/Financeiro.rav" << "r" << "Arquivo de relatórios não encontrado: nao/existe/Financeiro.rav";
        // The expected text stops before the path, which lies in a temporary folder and changes
        // from run to run. That is why the check looks for a part of the message and not for
        // equality.
        QTest::newRow("report name") << ok << "" << "rptNaoExiste" << "Relatório \"rptNaoExiste\" não encontrado em ";
        QTest::newRow("field") << "report r\n dataset conCaixa\n [detail]\n column \"A\" campoX\nend\n" << "" << "r"
                               << "Relatório \"r\": o campo \"campoX\" não existe em conCaixa";
        QTest::newRow("aggregate") << "report r\n dataset conCaixa\n [summary]\n text \"{agg(nada)}\"\nend\n" << "" << "r"
                                   << "Relatório \"r\": o agregado \"nada\" não existe em conCaixa";
        QTest::newRow("connection") << "report r\n dataset rvConNada\n [title]\n text \"x\"\nend\n" << "" << "r"
                                    << "Relatório \"r\": a conexão \"rvConNada\" não existe no projeto";
        // The dataset of the report itself is fine here; the fault lies in a second connection
        // named inside a template.
        QTest::newRow("field of another connection") << "report r\n dataset conCaixa\n [title]\n text \"{conOutro.sobrenome}\"\nend\n"
                                                     << "" << "r" << "o campo \"sobrenome\" não existe em conOutro";
    }
    // What cannot be found stops the run with an error naming it: no dialog, nothing printed,
    // and a dataset opened for the run is closed again.
    void missingThings() {
        QFETCH(QString, projectText);
        QFETCH(QString, projectFile);
        QFETCH(QString, report);
        QFETCH(QString, message);
        addRow(QStringLiteral("1"), QStringLiteral("A"), 100, true, QDateTime::currentDateTime(), 1);
        // The same mistake is tried with all three destinations, because the preview and the
        // output options must also give the error before showing their dialog.
        for (ReportDestination dest : {ReportDestination::Printer, ReportDestination::Preview, ReportDestination::OutputOptions}) {
            useProject(projectText, dest);
            // Set after useProject(), which has just pointed ProjectFile at the test's own file.
            if (!projectFile.isEmpty()) project->ProjectFile = projectFile;
            ModalWatch watch;
            try {
                project->ExecuteReport(report);
                QFAIL("no error");
            } catch (const Exception& e) {
                QVERIFY2(e.message().contains(message), qPrintable(e.message()));
            }
            QVERIFY2(watch.seen().isEmpty(), qPrintable(watch.seen().join(u',')));
            QVERIFY(pdfsIn(printerFolder()).isEmpty());
            // The test did not open the dataset, so finding it open would mean that the failed run
            // left it behind.
            QVERIFY(!cds->Active());
        }
    }

    // ---------------------------------------------------------------- destinations

    // Printer: straight to a new PDF of the printer folder, without any dialog; one file per job.
    void printerDestinationWritesPdfWithoutDialog() {
        addRow(QStringLiteral("1"), QStringLiteral("UNICO"), 990, true, QDateTime::currentDateTime(), 7);
        useProject(tableProject(), ReportDestination::Printer);
        // Stays alive for both runs, so a dialog in either of them is recorded.
        ModalWatch watch;
        project->ExecuteReport(QStringLiteral("Tabela"));
        QCOMPARE(watch.seen(), QStringList());
        project->ExecuteReport(QStringLiteral("Tabela"));
        const QStringList files = pdfsIn(printerFolder());
        // Two runs of the same report must give two files: the second may not overwrite the first.
        QCOMPARE(files.size(), 2);
        for (const QString& f : files) QVERIFY(pdfText(f).contains(QStringLiteral("Saldo: R$ 9,90")));
    }

    void preview_data() {
        QTest::addColumn<bool>("withEngine");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("engine, maximised") << true << true;
        QTest::newRow("engine, normal size") << true << false;
        QTest::newRow("no engine: the default preview") << false << false;
    }
    // Preview: a modal "Report Preview" with page navigation, zoom and print; the call returns
    // once it is closed, and only its Print button prints.
    void preview() {
        QFETCH(bool, withEngine);
        QFETCH(bool, maximized);
        for (int i = 1; i <= 120; ++i)
            addRow(QStringLiteral("1"), QStringLiteral("LINHA %1").arg(i), 100, true, QDateTime::currentDateTime(), i);
        useProject(tableProject(), ReportDestination::Preview);
        engine->PreviewMaximized = maximized;
        if (!withEngine) project->Engine = nullptr;

        bool leftOpen = false, checked = false;
        Gui::whenModal([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Report Preview"));
            QCOMPARE(d->objectName(), QStringLiteral("ReportPreview"));
            QCOMPARE(d->isMaximized(), maximized);
            auto* preview = qobject_cast<TReportPreview*>(d);
            QVERIFY(preview);
            QVERIFY(preview->pageCount() >= 3);
            QCOMPARE(preview->currentPage(), 1);
            // The pages shown are the document's, and the one shown follows the buttons.
            auto* pages = d->findChild<QPrintPreviewWidget*>();
            QVERIFY(pages);
            QCOMPARE(pages->pageCount(), preview->pageCount());
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnNext")), Qt::LeftButton);
            QCOMPARE(preview->currentPage(), 2);
            QCOMPARE(pages->currentPage(), 2);
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnLast")), Qt::LeftButton);
            QCOMPARE(preview->currentPage(), preview->pageCount());
            QCOMPARE(pages->currentPage(), preview->pageCount());
            QCOMPARE(d->findChild<QLabel*>(QStringLiteral("lblPage"))->text(),
                     QStringLiteral("Page %1 of %1").arg(preview->pageCount()));
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnFirst")), Qt::LeftButton);
            QCOMPARE(preview->currentPage(), 1);
            QCOMPARE(pages->currentPage(), 1);
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnZoomIn")), Qt::LeftButton);
            QCOMPARE(preview->zoom(), 125);
            const qreal factor = pages->zoomFactor();
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnZoomOut")), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnZoomOut")), Qt::LeftButton);
            QCOMPARE(preview->zoom(), 75);
            QVERIFY(pages->zoomFactor() < factor);
            // Scrolling through the pages turns them as the buttons do.
            auto* view = pages->findChild<QGraphicsView*>();
            QVERIFY(view);
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
            QVERIFY(pages->currentPage() > 1);
            QCOMPARE(preview->currentPage(), pages->currentPage());
            QCOMPARE(d->findChild<QLabel*>(QStringLiteral("lblPage"))->text(),
                     QStringLiteral("Page %1 of %2").arg(pages->currentPage()).arg(preview->pageCount()));
            QVERIFY(d->findChild<QPushButton*>(QStringLiteral("btnPrior"))->isEnabled());
            QVERIFY(pdfsIn(printerFolder()).isEmpty());
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnPrint")), Qt::LeftButton);
            QCOMPARE(pdfsIn(printerFolder()).size(), 1);
            checked = true;
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
        }, &leftOpen);
        project->ExecuteReport(QStringLiteral("Tabela"));
        QVERIFY(checked);
        QVERIFY(!leftOpen);
        const QString text = pdfText(pdfsIn(printerFolder()).value(0));
        QVERIFY(text.contains(QStringLiteral("LINHA 120")));
        QVERIFY(text.contains(QStringLiteral("Saldo: R$ 120,00")));
    }

    void outputOptions_data() {
        QTest::addColumn<int>("choice");   // TReportOutputOptions::Choice, -1 Cancel
        QTest::addColumn<int>("printed");  // files in the printer folder
        QTest::addColumn<bool>("toFile");
        QTest::addColumn<bool>("previewShown");
        // The columns tell where the output must land: in the printer folder, in the chosen file,
        // or nowhere but the screen. Cancel must leave no trace in any of them.
        QTest::newRow("printer") << int(TReportOutputOptions::Printer) << 1 << false << false;
        QTest::newRow("PDF file") << int(TReportOutputOptions::File) << 0 << true << false;
        QTest::newRow("preview") << int(TReportOutputOptions::Preview) << 0 << false << true;
        QTest::newRow("cancel") << -1 << 0 << false << false;
    }
    // OutputOptions: the "Output Options" dialog first, then the destination chosen there.
    void outputOptions() {
        QFETCH(int, choice);
        QFETCH(int, printed);
        QFETCH(bool, toFile);
        QFETCH(bool, previewShown);
        addRow(QStringLiteral("1"), QStringLiteral("OPCOES"), 4321, true, QDateTime::currentDateTime(), 5);
        useProject(tableProject(), ReportDestination::OutputOptions);
        const QString file = dir->filePath(QStringLiteral("saida/escolhido.pdf"));
        // The folder is made beforehand, so the test does not depend on the report creating it.
        QDir().mkpath(QFileInfo(file).absolutePath());
        QStringList titles;
        Gui::whenModal([&](QDialog* d) {
            titles << d->windowTitle();
            QCOMPARE(d->objectName(), QStringLiteral("OutputOptions"));
            auto* options = qobject_cast<TReportOutputOptions*>(d);
            QVERIFY(options);
            // The dialog proposes the preview until the user picks something else.
            QCOMPARE(options->choice(), TReportOutputOptions::Preview);
            if (choice < 0) { d->reject(); return; }
            options->setChoice(TReportOutputOptions::Choice(choice));
            options->setFileName(file);
            // The preview opens after this dialog is accepted, still inside ExecuteReport(). Its
            // handler therefore has to be registered before accept(), or nobody would close it.
            if (choice == TReportOutputOptions::Preview)
                Gui::whenModal([&](QDialog* p) { titles << p->windowTitle(); p->accept(); });
            d->accept();
        });
        project->ExecuteReport(QStringLiteral("Tabela"));
        QCOMPARE(titles.value(0), QStringLiteral("Output Options"));
        QCOMPARE(titles.contains(QStringLiteral("Report Preview")), previewShown);
        QCOMPARE(int(pdfsIn(printerFolder()).size()), printed);
        QCOMPARE(QFile::exists(file), toFile);
        // Preview and cancel leave both places empty; value(0) then gives an empty string and the
        // text check is skipped.
        const QString out = toFile ? file : pdfsIn(printerFolder()).value(0);
        if (!out.isEmpty()) QVERIFY(pdfText(out).contains(QStringLiteral("Saldo: R$ 43,21")));
    }

    // The file choice needs a file name: the dialog refuses to close without one.
    void outputOptionsRefusesFileWithoutName() {
        // Takes the refusal's message box, which would otherwise be a real modal one and block the
        // test.
        ScriptedMessages msgs;
        Messages::Scope scope(msgs);
        TReportOutputOptions options(QStringLiteral("Output Options"), QStringLiteral("r"));
        options.setChoice(TReportOutputOptions::File);
        // Shown without exec(), so the test keeps control. accept() is then called directly, and
        // the window still being visible proves the refusal.
        options.show();
        options.accept();
        QVERIFY(options.isVisible());
        QCOMPARE(msgs.texts(), QStringList{QStringLiteral("Enter the name of the PDF file")});
    }

    // While pages are made, the "Report Status" window says which; then which is being printed.
    void statusWindow() {
        for (int i = 1; i <= 150; ++i)
            addRow(QStringLiteral("1"), QStringLiteral("S %1").arg(i), 100, true, QDateTime::currentDateTime(), i);
        useProject(tableProject(), ReportDestination::Printer);
        StatusProbe probe;
        // Replaces the PDF folder printer, so the run must leave that folder empty, as the last
        // check confirms.
        Printer::install(&probe);
        project->ExecuteReport(QStringLiteral("Tabela"));
        QVERIFY(probe.pages >= 3);
        QCOMPARE(probe.title, QStringLiteral("Report Status"));
        // The pages are all laid out before printing starts: the text found when the job arrives
        // names the last page, whose number equals the page count.
        QCOMPARE(probe.before, QStringLiteral("Generating page %1").arg(probe.pages));
        QCOMPARE(probe.after, QStringLiteral("Printing page 1"));
        QVERIFY(pdfsIn(printerFolder()).isEmpty());
    }

    // A dataset closed when the run starts is opened for it and closed after; an open one is
    // left open, on the row it was on.
    void datasetsOpenedForTheRunOnly() {
        for (int i = 1; i <= 5; ++i)
            addRow(QStringLiteral("1"), QStringLiteral("ITEM %1").arg(i), 100 * i, true, QDateTime::currentDateTime(), i);
        useProject(tableProject(), ReportDestination::Printer);
        QVERIFY(!cds->Active());
        project->ExecuteReport(QStringLiteral("Tabela"));
        QVERIFY(!cds->Active());
        // 1 + 2 + 3 + 4 + 5 = 15 units of 100 cents, so all five rows were read although the test
        // had not opened the dataset.
        QVERIFY(pdfText(pdfsIn(printerFolder()).value(0)).contains(QStringLiteral("Saldo: R$ 15,00")));

        cds->Open();
        // A row in the middle, so that stopping at the first or at the last row after the run
        // would both be noticed.
        cds->setRecNo(3);
        project->ExecuteReport(QStringLiteral("Tabela"));
        QVERIFY(cds->Active());
        QCOMPARE(cds->RecNo(), 3);
    }

    // A PDF of the printer folder is named after the print job: the report's name, or the title
    // the engine gives its jobs, then the date and time.
    void pdfNamedAfterTheReport_data() {
        QTest::addColumn<QString>("jobTitle");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("the report's name") << QString() << "Tabela-";
        QTest::newRow("the engine's title") << "Trajetos" << "Trajetos-";
    }
    void pdfNamedAfterTheReport() {
        QFETCH(QString, jobTitle);
        QFETCH(QString, prefix);
        addRow(QStringLiteral("1"), QStringLiteral("ITEM"), 100, true, QDateTime::currentDateTime(), 1);
        useProject(tableProject(), ReportDestination::Printer);
        if (!jobTitle.isEmpty()) engine->SystemPrinterTitle = jobTitle;
        const QString day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        project->ExecuteReport(QStringLiteral("Tabela"));
        const QStringList files = pdfsIn(printerFolder());
        QCOMPARE(files.size(), 1);
        const QString name = QFileInfo(files[0]).fileName();
        QVERIFY2(name.startsWith(prefix + day + u'-') && name.endsWith(QStringLiteral(".pdf")), qPrintable(name));
    }

    // The printer follows the setting: without [printer] pdf_folder, the system printer.
    void printerFollowsTheSetting() {
        QVERIFY(dynamic_cast<PdfFolderPrinter*>(&Printer::current()));
        QCOMPARE(Printer::current().description(), printerFolder());
        // The printer is asked for again after the change, so the choice has to follow the setting
        // as it stands at that moment and not one remembered from start-up.
        Config::write(QStringLiteral("printer"), {{QStringLiteral("pdf_folder"), QString()}});
        QVERIFY(dynamic_cast<SystemPrinter*>(&Printer::current()));
    }

    // ---------------------------------------------------------------- the program's reports

    // Every report the program runs by name, over the sample data with a register, rentals,
    // statements and receipts made through the server's procedures.
    void programReportsOverSampleData();
};

namespace {

// Runs a report of the program and answers the text of the PDF it printed (through the printer
// folder, or the preview's Print button); dialog handles an "Output Options" dialog first.
QString runProgramReport(TRvProject* project, const QString& report, const QString& folder,
                         const std::function<void(QDialog*)>& dialog = {}) {
    // The folder gathers the files of several reports, so the new one is found by comparing the
    // lists before and after the run.
    const QStringList before = pdfsIn(folder);
    // Has to be registered before the run, which blocks while a dialog is open.
    if (dialog) Gui::whenModal(dialog);
    project->ExecuteReport(report);
    QStringList added;
    for (const QString& f : pdfsIn(folder)) if (!before.contains(f)) added << f;
    // The Qt Test macros return without a value and cannot be used in a function that answers a
    // string. The count is handed back as text instead, so the caller's next search fails and
    // has() logs the reason.
    if (added.size() != 1) return QStringLiteral("<%1 files printed>").arg(added.size());
    return pdfText(added[0]);
}

// The preview as the engine opens it: its title and size checked, then printed and closed.
std::function<void(QDialog*)> printFromPreview(bool maximized, bool* seen) {
    // The flag is held by address, so the caller's variable has to outlive the run. It is written
    // before the Print button is clicked and shows that the dialog had the right title and size.
    // Print leaves the preview open, hence the accept().
    return [maximized, seen](QDialog* d) {
        *seen = d->windowTitle() == u"Report Preview" && d->isMaximized() == maximized;
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnPrint")), Qt::LeftButton);
        d->accept();
    };
}

// The "Output Options" dialog answered with the printer.
void choosePrinter(QDialog* d) {
    auto* options = qobject_cast<TReportOutputOptions*>(d);
    // Any other dialog is rejected. Nothing is printed then, and runProgramReport() answers "<0
    // files printed>".
    if (!options || d->windowTitle() != u"Output Options") { d->reject(); return; }
    options->setChoice(TReportOutputOptions::Printer);
    d->accept();
}

} // namespace

void TestReport::programReportsOverSampleData() {
    cleanup();
    ProgramFixture fx(true);
    REQUIRE_TEST_DATABASE(fx.db);
    PrintedFolder out;
    // The program's own project files, as they are in the source tree.
    const QList<std::pair<TRvProject*, QString>> projects{
        {DmAdministrativo->rvAdministrativo, QStringLiteral("Admin.rav")}, {DmAdministrativo->rvpjAdmin, QStringLiteral("Admin.rav")},
        {DmFinanceiro->rvFinanceiro, QStringLiteral("Financeiro.rav")}, {DmFinanceiro->RvFECHACAIXA, QStringLiteral("Financeiro.rav")},
        {DMMotoqueiro->rvMotoqueiro, QStringLiteral("Motoqueiro.rav")}, {DMRECIBO->rvRecibo, QStringLiteral("recibo.rav")}};
    for (const auto& [p, file] : projects) {
        QCOMPARE(QFileInfo(p->ProjectFile).fileName(), file);
        p->ProjectFile = QStringLiteral(ZELVORA_SOURCE_DIR "/relatorios/") + file;
    }

    // A register of our own: entries 1.200,50 and 37,25, an expense of 4,10 and an advance of 20,00.
    Database& db = fx.db.db();
    const int op = fx.db.addOperator(QStringLiteral("CAIXA"), QStringLiteral("OPERADOR DO CAIXA"), QStringLiteral("3"), QStringLiteral("x"));
    const qint64 caixa = CashRegister::open(db, op);
    QVERIFY(caixa > 1);
    auto entrada = [&](int tipo, qint64 cents, int moto) { CashRegister::postEntry(db, caixa, tipo, cents, moto, op); };
    auto despesa = [&](int tipo, qint64 cents) { CashRegister::postExpense(db, caixa, tipo, cents, op); };
    entrada(1, 120050, 1004);
    entrada(3, 3725, 1001);
    despesa(6, 410);
    db.exec(QStringLiteral("UPDATE tb_funcionario SET id_usuario = :u WHERE nm_funcionario = 'ROSANGELA MARTINS'"), {{"u", op}});
    despesa(5, 2000);

    // The day's cash and the register's movements: a maximised preview, printed from there.
    DmFinanceiro->cdsCaixaPlantao->Close();
    DmFinanceiro->cdsCaixaPlantao->Open();
    bool seen = false;
    QString text = runProgramReport(DmFinanceiro->rvFinanceiro, QStringLiteral("rptCaixaDia"), out.path(), printFromPreview(true, &seen));
    QVERIFY(seen);
    const QHash<QString, QString> registerValues{{QStringLiteral("caixa"), QString::number(caixa)}};
    QVERIFY_GOLDEN(text, "reports/rptCaixaDia.txt", registerValues);

    text = runProgramReport(DmFinanceiro->rvFinanceiro, QStringLiteral("rptCaixaPlantao"), out.path(), printFromPreview(true, &seen));
    QVERIFY(seen);
    QVERIFY_GOLDEN(text, "reports/rptCaixaPlantao.txt", registerValues);

    // The closing report: a preview of normal size.
    text = runProgramReport(DmFinanceiro->RvFECHACAIXA, QStringLiteral("rptFechamentoCaixa"), out.path(), printFromPreview(false, &seen));
    QVERIFY(seen);
    QVERIFY_GOLDEN(text, "reports/rptFechamentoCaixa.txt", registerValues);

    // The rental receipt of rental 1 (rider 1004 paid 10,00 at the rental and 5,00 at the return):
    // straight to the printer.
    DMRECIBO->cdsReciboDiaria->Close();
    DMRECIBO->cdsReciboDiaria->Params(0).setAsInteger(1);
    DMRECIBO->cdsReciboDiaria->Params(1).setAsInteger(1004);
    DMRECIBO->cdsReciboDiaria->Open();
    {
        ModalWatch watch;
        text = runProgramReport(DMRECIBO->rvRecibo, QStringLiteral("rptreciboDiaria"), out.path());
        QCOMPARE(watch.seen(), QStringList());
    }
    QVERIFY_GOLDEN(text, "reports/rptreciboDiaria.txt");

    // The petty receipt.
    const ResultSet avulso = db.call(QStringLiteral("PRI_RECIBO_AVULSO"),
        {{QStringLiteral("@aMoto"), 1001}, {QStringLiteral("@aTpCredito"), 1}, {QStringLiteral("@aValor"), QVariant::fromValue(Money::fromCents(3725))},
         {QStringLiteral("@aMovimento"), 1}, {QStringLiteral("@aUsuario"), op}});
    const qint64 movimento = avulso.value(0, QStringLiteral("ID_MOVIMENTO_MOTOQUEIRO")).toLongLong();
    DMRECIBO->cdsReciboAvulso->Close();
    DMRECIBO->cdsReciboAvulso->Params(0).setAsInteger(movimento);
    DMRECIBO->cdsReciboAvulso->Params(1).setAsInteger(1001);
    DMRECIBO->cdsReciboAvulso->Open();
    text = runProgramReport(DMRECIBO->rvRecibo, QStringLiteral("rptreciboavulso"), out.path());
    QVERIFY_GOLDEN(text, "reports/rptreciboavulso.txt", {{QStringLiteral("movimento"), QString::number(movimento)}});

    // The statements of rider 1004 in December: the monthly fee of 30,00 and rental 1 (a debit of
    // 15,00, credits of 10,00 and 5,00). The screen leaves the dataset closed for rptExtratoDiarias.
    TClientDataSet* extrato = DMMotoqueiro->cdsExtratoDiariaMotoqueiro;
    extrato->Close();
    extrato->Params(0).setAsInteger(1004);
    extrato->Params(1).setAsString(QStringLiteral("2026/12/01 00:00:00"));
    extrato->Params(2).setAsString(QStringLiteral("2026/12/31 23:59:59"));
    // Their heading: the rider and the balances before and after the period.
    TClientDataSet* saldo = DMMotoqueiro->cdsExtratoSaldo;
    saldo->Close();
    saldo->Params(0).setAsInteger(1004);
    saldo->Params(1).setAsString(QStringLiteral("2026/12/01 00:00:00"));
    saldo->Params(2).setAsString(QStringLiteral("2026/12/31 23:59:59"));
    text = runProgramReport(DMMotoqueiro->rvMotoqueiro, QStringLiteral("rptExtratoDiarias"), out.path(), choosePrinter);
    QVERIFY(!extrato->Active());
    QVERIFY(!saldo->Active());
    QVERIFY_GOLDEN(text, "reports/rptExtratoDiarias.txt");

    extrato->Open();
    text = runProgramReport(DMMotoqueiro->rvMotoqueiro, QStringLiteral("rptextradodiarias"), out.path(), choosePrinter);
    QVERIFY(extrato->Active());
    QVERIFY_GOLDEN(text, "reports/rptextradodiarias.txt");

    // The route list: the routes beginning with CENTRO, to the preview (no engine).
    DmAdministrativo->cdsConsultaTrajeto->Close();
    DmAdministrativo->cdsConsultaTrajeto->Params(0).setAsString(QStringLiteral("CENTRO%"));
    DmAdministrativo->cdsConsultaTrajeto->Open();
    text = runProgramReport(DmAdministrativo->rvAdministrativo, QStringLiteral("rpttrajeto"), out.path(), printFromPreview(false, &seen));
    QVERIFY(seen);
    QVERIFY_GOLDEN(text, "reports/rpttrajeto.txt");   // the routes beginning with CENTRO only

    // The employee advances of the month, through the output options.
    TClientDataSet* vales = DMBUSCA->cdsRelValeFuncionario;
    vales->Close();
    const QDate today = QDate::currentDate();
    vales->Params(0).setAsString(QDate(today.year(), today.month(), 1).toString(QStringLiteral("yyyy/MM/dd 00:00:00")));
    vales->Params(1).setAsString(today.toString(QStringLiteral("yyyy/MM/dd 23:59:59")));
    vales->Params(2).setAsString(QStringLiteral("ROSANGELA MARTINS"));
    vales->Open();
    text = runProgramReport(DmAdministrativo->rvpjAdmin, QStringLiteral("rptValeFuncionario"), out.path(), choosePrinter);
    QVERIFY_GOLDEN(text, "reports/rptValeFuncionario.txt",
                   {{QStringLiteral("caixa"), QString::number(caixa)}, {QStringLiteral("today"), today.toString(QStringLiteral("dd/MM/yyyy"))}});
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
