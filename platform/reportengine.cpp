/*
 * Parses report project files, evaluates their expressions over datasets and lays the result out
 * as pages of text and lines measured in millimetres. parseProject reads the lines into ReportDefs
 * whose templates hold parsed expression trees. Evaluator turns a template into text for a given
 * row and set of rows, and Layouter stacks those texts into blocks, breaking pages as it goes. The
 * resulting Document holds finished text apart from page numbers, which are filled in when
 * Document::paint or pageText runs. Names are checked against the datasets before the first page
 * is made, and errors are raised as Exceptions.
 */
#include "platform/reportengine.h"
#include "database/errors.h"
#include "database/money.h"
#include "platform/dataset.h"
#include <QDateTime>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <map>

namespace Report {

// ---------------------------------------------------------------------------------------------
// Expressions

struct Expr {
    // The kind decides which members count: number for Number, name for Field, Sum, Count and Agg,
    // conn for Field and Agg, and a and b for Add and Sub. The parser sets both operands before it
    // links such a node in, so check() and eval() follow them without a null test.
    enum Kind { Number, Field, Page, Pages, Now, Today, RecNo, Sum, Count, CountAll, Agg, Add, Sub };
    Kind kind = Number;
    QString name;                        // field or aggregate
    QString conn;                        // another connection's field / aggregate ("" = the dataset)
    qint64 number = 0;
    std::shared_ptr<const Expr> a, b;
};

namespace {

// The page number and count are known only when a page is painted: the layout holds markers.
const QChar kPageMarker(0xE000);
// Both markers are private-use code points, which have no standard meaning as characters, so
// withPageNumbers can find and replace them in finished text.
const QChar kPagesMarker(0xE001);

// Being noreturn, it lets functions such as toAlign end with a call to it instead of a return
// value.
[[noreturn]] void fail(const QString& file, int line, const QString& what) {
    throw Exception(QStringLiteral("%1, linha %2: %3").arg(file).arg(line).arg(what));
}

// Letters are Unicode letters, so accented field names parse as well.
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Recursive descent over terms joined by + and -, with no grouping parentheses and no leading
// sign. The text is held by reference and must outlive the parser, which is why parseTemplate
// keeps it in a local. The position i moves forward through one parse, so an instance serves for a
// single expression.
class ExprParser {
public:
    ExprParser(const QString& text, const QString& file, int line, QStringList* connections)
        : s(text), m_file(file), m_line(line), m_connections(connections) {}

    std::shared_ptr<const Expr> parse() {
        auto e = sum();
        skip();
        // Catches leftovers such as the "B" in "A B", which would otherwise be dropped silently.
        if (i < s.size()) error(QStringLiteral("texto inesperado \"%1\" na expressão \"%2\"").arg(s.mid(i), s));
        return e;
    }

private:
    void skip() { while (i < s.size() && s[i].isSpace()) ++i; }
    [[noreturn]] void error(const QString& what) { fail(m_file, m_line, what); }

    std::shared_ptr<const Expr> sum() {
        auto left = term();
        for (;;) {
            skip();
            if (i >= s.size() || (s[i] != u'+' && s[i] != u'-')) return left;
            auto e = std::make_shared<Expr>();
            e->kind = s[i] == u'+' ? Expr::Add : Expr::Sub;
            ++i;
            // The tree so far becomes the left operand, so "A - B + C" is computed as (A - B) + C.
            e->a = left;
            e->b = term();
            left = e;
        }
    }

    QString name() {
        skip();
        const int start = i;
        while (i < s.size() && isNameChar(s[i])) ++i;
        if (i == start) error(QStringLiteral("nome esperado na expressão \"%1\"").arg(s));
        return s.mid(start, i - start);
    }

    // NAME or CONNECTION.NAME
    void qualifiedName(Expr& e) {
        e.name = name();
        if (i < s.size() && s[i] == u'.') {
            ++i;
            e.conn = e.name;
            e.name = name();
            // Collects each connection named in a template, so ExecuteReport can find and open its
            // dataset. The comparison ignores case, so "Rides" and "rides" give one entry.
            if (!m_connections->contains(e.conn, Qt::CaseInsensitive)) m_connections->append(e.conn);
        }
    }

    void expect(QChar c) {
        skip();
        if (i >= s.size() || s[i] != c) error(QStringLiteral("\"%1\" esperado na expressão \"%2\"").arg(c).arg(s));
        ++i;
    }

    std::shared_ptr<const Expr> term() {
        skip();
        auto e = std::make_shared<Expr>();
        if (i < s.size() && s[i].isDigit()) {
            const int start = i;
            while (i < s.size() && s[i].isDigit()) ++i;
            e->kind = Expr::Number;
            // Whole numbers only: "1.5" stops after the 1, and parse() then rejects ".5" as
            // unexpected text. Digits too large for 64 bits give 0, the result of a failed
            // toLongLong().
            e->number = s.mid(start, i - start).toLongLong();
            return e;
        }
        const QString word = name();
        const QString w = word.toLower();
        skip();
        // The parenthesis makes the difference between a function and a field, so a plain field
        // named COUNT can still be read.
        const bool call = i < s.size() && s[i] == u'(';
        if (call && (w == u"sum" || w == u"count" || w == u"agg")) {
            ++i;
            skip();
            // count(*) counts rows and needs no field; count(FIELD) leaves out rows where the
            // field is null.
            if (w == u"count" && i < s.size() && s[i] == u'*') {
                ++i;
                e->kind = Expr::CountAll;
            } else {
                e->kind = w == u"sum" ? Expr::Sum : w == u"count" ? Expr::Count : Expr::Agg;
                qualifiedName(*e);
                // Sums and counts walk the rows of the report's own dataset, so a name from
                // another connection is refused. agg() may carry one, because the dataset
                // concerned supplies that value itself.
                if (e->kind != Expr::Agg && !e->conn.isEmpty())
                    error(QStringLiteral("%1() soma apenas os campos do dataset do relatório").arg(w));
            }
            expect(u')');
            return e;
        }
        if (call) error(QStringLiteral("função desconhecida \"%1\"").arg(word));
        // These five words are matched before fields, without regard to case, so an unqualified
        // field of the same name cannot be reached.
        if (w == u"page") { e->kind = Expr::Page; return e; }
        if (w == u"pages") { e->kind = Expr::Pages; return e; }
        if (w == u"now") { e->kind = Expr::Now; return e; }
        if (w == u"today") { e->kind = Expr::Today; return e; }
        if (w == u"recno") { e->kind = Expr::RecNo; return e; }
        e->kind = Expr::Field;
        e->name = word;
        if (i < s.size() && s[i] == u'.') {
            ++i;
            e->conn = word;
            e->name = name();
            if (!m_connections->contains(e->conn, Qt::CaseInsensitive)) m_connections->append(e->conn);
        }
        return e;
    }

    const QString& s;
    int i = 0;
    QString m_file;
    int m_line;
    QStringList* m_connections;
};

// "text {expr|format} more": literal parts and expressions; "{{" and "}}" stand for braces.
Template parseTemplate(const QString& text, const QString& file, int line, QStringList* connections) {
    // "Page {page} of {pages}" becomes four parts: "Page ", the page expression, " of " and the
    // pages expression. Literal text gathers in one string and is flushed before an expression
    // part and once more at the end.
    Template t;
    t.source = text;
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty()) { Template::Part p; p.literal = literal; t.parts << p; literal.clear(); }
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Doubled braces are tested before single ones, so "{{x}}" yields the literal "{x}" and no
        // expression is parsed.
        if (c == u'{' && i + 1 < text.size() && text[i + 1] == u'{') { literal += u'{'; ++i; continue; }
        if (c == u'}' && i + 1 < text.size() && text[i + 1] == u'}') { literal += u'}'; ++i; continue; }
        if (c == u'}') fail(file, line, QStringLiteral("\"}\" sem \"{\" em \"%1\"").arg(text));
        if (c != u'{') { literal += c; continue; }
        // The first closing brace ends the part, so neither an expression nor a format can contain
        // one.
        const int close = text.indexOf(u'}', i + 1);
        if (close < 0) fail(file, line, QStringLiteral("\"{\" sem \"}\" em \"%1\"").arg(text));
        const QString inner = text.mid(i + 1, close - i - 1);
        // The first bar splits expression from format; later bars belong to the format.
        const int bar = inner.indexOf(u'|');
        Template::Part p;
        const QString exprText = bar < 0 ? inner : inner.left(bar);
        p.format = bar < 0 ? QString() : inner.mid(bar + 1);
        p.expr = ExprParser(exprText, file, line, connections).parse();
        // The literal text before the brace must go in ahead of the expression part, or the two
        // would change places on the page.
        flush();
        t.parts << p;
        // Leaves i on the closing brace; the loop's increment steps past it.
        i = close;
    }
    flush();
    return t;
}

// A column value or group key: an expression when it holds no braces, else a template.
Template parseValue(const QString& text, const QString& file, int line, QStringList* connections) {
    // Wrapping in braces lets a bare value carry a format too: FARE|money is read as {FARE|money}.
    if (text.contains(u'{')) return parseTemplate(text, file, line, connections);
    return parseTemplate(u'{' + text + u'}', file, line, connections);
}

// ---------------------------------------------------------------------------------------------
// Lines of a project file

struct Token {
    QString text;
    // Remembered so that splitArgs can tell the text "bold" from the option bold.
    bool quoted = false;
};

// Splits at spaces outside quotes. Quotes may open in the middle of a word: a"b c"d gives the
// single token "ab cd", marked as quoted. An empty pair of quotes still gives a token, with empty
// text.
QList<Token> tokenize(const QString& line, const QString& file, int lineNo) {
    QList<Token> out;
    int i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i].isSpace()) ++i;
        if (i >= line.size()) break;
        Token t;
        while (i < line.size() && !line[i].isSpace()) {
            if (line[i] == u'"') {
                t.quoted = true;
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    const QChar c = line[i++];
                    if (c == u'\\' && i < line.size()) { t.text += line[i++]; continue; }
                    if (c == u'"') { closed = true; break; }
                    t.text += c;
                }
                if (!closed) fail(file, lineNo, QStringLiteral("aspas sem fechamento"));
            } else {
                t.text += line[i++];
            }
        }
        out << t;
    }
    return out;
}

double toNumber(const QString& text, const QString& file, int line) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || v < 0) fail(file, line, QStringLiteral("número inválido \"%1\"").arg(text));
    return v;
}

Qt::Alignment toAlign(const QString& text, const QString& file, int line) {
    const QString t = text.toLower();
    if (t == u"left") return Qt::AlignLeft;
    if (t == u"center") return Qt::AlignHCenter;
    if (t == u"right") return Qt::AlignRight;
    fail(file, line, QStringLiteral("alinhamento inválido \"%1\" (left, center ou right)").arg(text));
}

// Splits the words of an element into its positional texts and its options (unquoted words:
// bold, italic, key=value).
struct Args {
    QStringList positional;
    QHash<QString, QString> options;
    bool bold = false, italic = false;
};

// Starts at index from to step over the element's own word. Quoted tokens are taken as positional
// text, even "bold" or "size=9". When an option is repeated the last one wins, and a word that
// starts with "=" stays positional.
Args splitArgs(const QList<Token>& tokens, int from, const QString& file, int line) {
    Args a;
    for (int k = from; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        if (!t.quoted) {
            const QString low = t.text.toLower();
            if (low == u"bold") { a.bold = true; continue; }
            if (low == u"italic") { a.italic = true; continue; }
            const int eq = t.text.indexOf(u'=');
            if (eq > 0) { a.options.insert(t.text.left(eq).toLower(), t.text.mid(eq + 1)); continue; }
        }
        a.positional << t.text;
    }
    // One list serves all elements and [group], so a listed option passes here even on an element
    // that does not read it.
    static const QStringList known = {QStringLiteral("size"), QStringLiteral("align"), QStringLiteral("width"),
                                      QStringLiteral("labelwidth"), QStringLiteral("order")};
    for (auto it = a.options.cbegin(); it != a.options.cend(); ++it)
        if (!known.contains(it.key())) fail(file, line, QStringLiteral("opção desconhecida \"%1\"").arg(it.key()));
    return a;
}

Style styleOf(const Args& a, const QString& file, int line) {
    Style s;
    s.bold = a.bold;
    s.italic = a.italic;
    // An absent size stays 0, which Layouter::font reads as the report's own font size.
    if (a.options.contains(QStringLiteral("size"))) s.size = toNumber(a.options.value(QStringLiteral("size")), file, line);
    if (a.options.contains(QStringLiteral("align"))) s.align = toAlign(a.options.value(QStringLiteral("align")), file, line);
    return s;
}

} // namespace

const ReportDef* Project::find(const QString& name) const {
    // The pointer leads into the reports list, so the Project must stay alive and unchanged while
    // it is used.
    for (const ReportDef& r : reports)
        if (r.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return &r;
    return nullptr;
}

// Reads line by line with two pieces of state: current, the report being read (null between
// reports), and band, the section that receives elements. An error throws, so a half-read project
// is not returned.
Project parseProject(const QString& text, const QString& fileName) {
    Project project;
    project.fileName = fileName;
    const QStringList lines = text.split(u'\n');
    // Points into project.reports. Another report is appended only after "end" has set this to
    // null, so growth of the list cannot leave it dangling.
    ReportDef* current = nullptr;
    Band* band = nullptr;
    enum { None, Title, Header, Group, GroupFooter, Detail, Summary, Footer } bandKind = None;

    for (int n = 0; n < lines.size(); ++n) {
        const int lineNo = n + 1;
        QString line = lines[n];
        if (line.endsWith(u'\r')) line.chop(1);
        const QString trimmed = line.trimmed();
        // A "#" starts a comment only at the beginning of a line, so the "#" of a number format
        // further along is kept.
        if (trimmed.isEmpty() || trimmed.startsWith(u'#')) continue;

        if (!current) {
            const QList<Token> tokens = tokenize(trimmed, fileName, lineNo);
            if (tokens[0].text.toLower() != u"report" || tokens.size() != 2)
                fail(fileName, lineNo, QStringLiteral("\"report <nome>\" esperado"));
            // find() ignores case, so "Rides" and "rides" clash here; otherwise the second could
            // not be reached by name.
            if (project.find(tokens[1].text))
                fail(fileName, lineNo, QStringLiteral("relatório \"%1\" repetido").arg(tokens[1].text));
            project.reports.append(ReportDef());
            current = &project.reports.last();
            current->name = tokens[1].text;
            current->line = lineNo;
            band = nullptr;
            bandKind = None;
            continue;
        }

        if (trimmed.startsWith(u'[')) {
            if (!trimmed.endsWith(u']')) fail(fileName, lineNo, QStringLiteral("\"]\" esperado"));
            const QList<Token> tokens = tokenize(trimmed.mid(1, trimmed.size() - 2), fileName, lineNo);
            // "[ ]" gives no tokens; the empty kind then falls through to the unknown section
            // error.
            const QString kind = tokens.isEmpty() ? QString() : tokens[0].text.toLower();
            // Naming a section again reopens the same band, and its new elements are added after
            // the earlier ones.
            if (kind == u"title") { band = &current->title; bandKind = Title; }
            else if (kind == u"header") { band = &current->header; bandKind = Header; }
            else if (kind == u"detail") { band = &current->detail; bandKind = Detail; }
            else if (kind == u"summary") { band = &current->summary; bandKind = Summary; }
            else if (kind == u"footer") { band = &current->footer; bandKind = Footer; }
            else if (kind == u"group") {
                // Besides keeping one group per report, this means the optional is assigned once,
                // so band pointers into its header and footer stay good.
                if (current->group) fail(fileName, lineNo, QStringLiteral("um relatório tem um só [group]"));
                const Args a = splitArgs(tokens, 1, fileName, lineNo);
                // An expression with spaces needs quotes: [group A + B] arrives as three
                // positional words and is refused, while [group "A + B"] arrives as one.
                if (a.positional.size() != 1) fail(fileName, lineNo, QStringLiteral("\"[group <expressão>]\" esperado"));
                Report::Group g;
                g.key = parseValue(a.positional[0], fileName, lineNo, &current->connections);
                const QString order = a.options.value(QStringLiteral("order")).toLower();
                if (order == u"asc") g.order = Report::Group::Ascending;
                else if (order == u"desc") g.order = Report::Group::Descending;
                else if (!order.isEmpty()) fail(fileName, lineNo, QStringLiteral("ordem inválida \"%1\" (asc ou desc)").arg(order));
                current->group = g;
                band = &current->group->header;
                bandKind = Group;
            } else if (kind == u"groupfooter") {
                if (!current->group) fail(fileName, lineNo, QStringLiteral("[groupfooter] sem [group]"));
                band = &current->group->footer;
                bandKind = GroupFooter;
            } else {
                fail(fileName, lineNo, QStringLiteral("seção desconhecida \"%1\"").arg(trimmed));
            }
            continue;
        }

        const QList<Token> tokens = tokenize(trimmed, fileName, lineNo);
        // The trimmed line is not empty, so tokenize returned at least one token and the index is
        // in range.
        const QString word = tokens[0].text.toLower();
        if (word == u"end") {
            if (tokens.size() != 1) fail(fileName, lineNo, QStringLiteral("\"end\" sozinho na linha"));
            // Checks that need the whole report wait for "end", because the dataset line and the
            // sections may come in different orders.
            if (current->dataset.isEmpty())
                fail(fileName, lineNo, QStringLiteral("o relatório \"%1\" não diz o seu dataset").arg(current->name));
            if (current->group && current->columns.isEmpty() && current->detail.isEmpty())
                fail(fileName, lineNo, QStringLiteral("[group] sem [detail]"));
            current = nullptr;
            continue;
        }
        if (word == u"report") fail(fileName, lineNo, QStringLiteral("\"end\" esperado antes de outro relatório"));
        if (word == u"dataset") {
            if (tokens.size() != 2) fail(fileName, lineNo, QStringLiteral("\"dataset <conexão>\" esperado"));
            current->dataset = tokens[1].text;
            // A template above this line may already have listed the connection; removing it first
            // moves it to the front without a duplicate.
            current->connections.removeAll(tokens[1].text);
            current->connections.prepend(tokens[1].text);
            continue;
        }
        if (word == u"orientation") {
            // value(1) gives an empty token when the word is missing, so the text can be read
            // before the token count is checked.
            const QString o = tokens.value(1).text.toLower();
            if (tokens.size() != 2 || (o != u"portrait" && o != u"landscape"))
                fail(fileName, lineNo, QStringLiteral("\"orientation portrait\" ou \"orientation landscape\" esperado"));
            current->orientation = o == u"portrait" ? QPageLayout::Portrait : QPageLayout::Landscape;
            continue;
        }
        if (word == u"font") {
            if (tokens.size() != 3) fail(fileName, lineNo, QStringLiteral("\"font \"<família>\" <tamanho>\" esperado"));
            current->fontFamily = tokens[1].text;
            current->fontSize = toNumber(tokens[2].text, fileName, lineNo);
            continue;
        }
        if (word == u"margins") {
            if (tokens.size() != 2) fail(fileName, lineNo, QStringLiteral("\"margins <mm>\" esperado"));
            current->margin = toNumber(tokens[1].text, fileName, lineNo);
            continue;
        }

        // The settings handled above are accepted anywhere between "report" and "end", even below
        // a section heading; what remains is an element and needs a band.
        if (!band) fail(fileName, lineNo, QStringLiteral("\"%1\" fora de uma seção ([title], [detail]...)").arg(tokens[0].text));
        const Args a = splitArgs(tokens, 1, fileName, lineNo);
        Element e;
        e.line = lineNo;
        e.style = styleOf(a, fileName, lineNo);
        QStringList* conns = &current->connections;
        if (word == u"column") {
            if (bandKind != Detail) fail(fileName, lineNo, QStringLiteral("\"column\" só em [detail]"));
            if (a.positional.size() != 2) fail(fileName, lineNo, QStringLiteral("\"column \"<título>\" <valor>\" esperado"));
            Column c;
            c.heading = a.positional[0];
            c.value = parseValue(a.positional[1], fileName, lineNo, conns);
            if (a.options.contains(QStringLiteral("width"))) c.width = toNumber(a.options.value(QStringLiteral("width")), fileName, lineNo);
            // From the parsed style a column keeps only the alignment; its cells are drawn in the
            // report's font.
            c.align = e.style.align;
            current->columns << c;
            continue;
        }
        if (word == u"text") {
            if (a.positional.size() != 1) fail(fileName, lineNo, QStringLiteral("\"text \"<texto>\"\" esperado"));
            e.kind = Element::Text;
            e.text = parseTemplate(a.positional[0], fileName, lineNo, conns);
        } else if (word == u"value") {
            if (a.positional.size() != 2) fail(fileName, lineNo, QStringLiteral("\"value \"<rótulo>\" \"<valor>\"\" esperado"));
            e.kind = Element::Value;
            e.label = parseTemplate(a.positional[0], fileName, lineNo, conns);
            e.text = parseTemplate(a.positional[1], fileName, lineNo, conns);
            if (a.options.contains(QStringLiteral("labelwidth")))
                e.labelWidth = toNumber(a.options.value(QStringLiteral("labelwidth")), fileName, lineNo);
        } else if (word == u"row") {
            if (a.positional.isEmpty()) fail(fileName, lineNo, QStringLiteral("\"row\" sem células"));
            e.kind = Element::Row;
            for (const QString& cell : a.positional) e.cells << parseTemplate(cell, fileName, lineNo, conns);
        } else if (word == u"rule") {
            e.kind = Element::Rule;
            // Without a number the line is half a point thick.
            e.amount = a.positional.isEmpty() ? 0.5 : toNumber(a.positional[0], fileName, lineNo);
        } else if (word == u"space") {
            if (a.positional.size() != 1) fail(fileName, lineNo, QStringLiteral("\"space <mm>\" esperado"));
            e.kind = Element::Space;
            e.amount = toNumber(a.positional[0], fileName, lineNo);
        } else {
            fail(fileName, lineNo, QStringLiteral("elemento desconhecido \"%1\"").arg(tokens[0].text));
        }
        band->elements << e;
    }
    if (current) {
        // Trailing blank lines are passed over so that the error points at the last line with
        // content.
        int last = int(lines.size());
        while (last > 1 && lines[last - 1].trimmed().isEmpty()) --last;
        fail(fileName, last, QStringLiteral("\"end\" do relatório \"%1\" esperado").arg(current->name));
    }
    return project;
}

Project loadProject(const QString& fileName) {
    QFile f(fileName);
    // Tested before opening, so a missing file and one that cannot be read get different messages.
    if (fileName.trimmed().isEmpty() || !f.exists())
        throw Exception(QStringLiteral("Arquivo de relatórios não encontrado: %1").arg(fileName));
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo de relatórios %1").arg(fileName));
    return parseProject(QString::fromUtf8(f.readAll()), fileName);
}

// ---------------------------------------------------------------------------------------------
// Evaluation

namespace {

struct Value {
    QVariant v;
    QString text;          // the default text (fields: as the report shows them)
    // Tells an empty display text from no text at all. Page numbers use it as well: their variant
    // is null and the text holds the marker.
    bool hasText = false;
};

bool isMoneyPattern(const QString& f) { return f.contains(u'.') || f.contains(u','); }

QString defaultText(const QVariant& v) {
    if (v.isNull()) return {};
    // Money is a registered type whose id is not a compile-time constant of QMetaType, so it is
    // handled ahead of the switch.
    if (v.metaType() == QMetaType::fromType<Money>()) return v.value<Money>().toCurrency();
    switch (v.metaType().id()) {
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        // Midnight is taken as "no time given", so a date-time at 00:00:00 prints as a date alone.
        return d.toString(d.time() == QTime(0, 0) ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return v.toString();
    }
}

// A format after "|": a money pattern, "money", a date-time pattern, "yes;no" for flags, or digits
// of a whole number ("0000" pads it, "#" prints zero blank).
QString formatValue(const Value& val, const QString& format) {
    // The type of the value decides how the format is read, so the order of the tests matters. A
    // null with a format prints blank, and a type that takes no part in the format falls back to
    // its default text at the end.
    const QVariant& v = val.v;
    if (format.isEmpty()) return val.hasText ? val.text : defaultText(v);
    if (v.isNull()) return {};
    const bool money = v.metaType() == QMetaType::fromType<Money>();
    const int id = v.metaType().id();
    const bool integer = id == QMetaType::LongLong || id == QMetaType::Int || id == QMetaType::UInt
        || id == QMetaType::ULongLong;
    // With "Sim;Não" true prints "Sim" and false "Não". Everything after the first semicolon
    // belongs to the false text.
    if (id == QMetaType::Bool && format.contains(u';')) return v.toBool() ? format.section(u';', 0, 0) : format.section(u';', 1);
    if (format.compare(QLatin1String("money"), Qt::CaseInsensitive) == 0) {
        if (money) return v.value<Money>().toCurrency();
        if (integer) return Money::fromCents(v.toLongLong()).toCurrency();   // the database keeps cents
        return val.hasText ? val.text : defaultText(v);
    }
    if (money) return v.value<Money>().format(format);
    if (integer) {
        // A whole number under a money pattern is an amount in cents, the way the database keeps it.
        if (isMoneyPattern(format) || format.contains(QLatin1String("R$"))) return Money::fromCents(v.toLongLong()).format(format);
        // Digits: each "0" a digit always printed, each "#" one printed when there is one, so
        // "0000" pads rider 7 to "0007" and "#" leaves a zero (no rider) blank.
        bool digits = !format.isEmpty();
        for (QChar c : format) if (c != u'0' && c != u'#') digits = false;
        if (digits) {
            // Only the zeros count towards the width: "#00" prints 7 as "07". The width is a
            // minimum, so 123 under "00" stays "123". Zero prints blank only if the format has no
            // "0" at all.
            const int width = int(format.count(u'0'));
            if (width == 0 && v.toLongLong() == 0) return {};
            return QStringLiteral("%1").arg(v.toLongLong(), width, 10, QLatin1Char('0'));
        }
        // An integer under a format that fits none of the cases above prints as plain digits.
        return QString::number(v.toLongLong());
    }
    if (id == QMetaType::QDateTime) return v.toDateTime().toString(format);
    if (id == QMetaType::QDate) return v.toDate().toString(format);
    if (id == QMetaType::QString) {
        // A date-time column of a dataset without declared fields arrives as the engine's text.
        const QDateTime d = dbvalue::toDateTime(v);
        if (d.isValid()) return d.toString(format);
    }
    // Unlike an integer, which already counts cents, a double is an amount in whole units: 12.5
    // becomes 1250 cents.
    if (id == QMetaType::Double && isMoneyPattern(format)) return Money::fromCents(qRound64(v.toDouble() * 100)).format(format);
    return val.hasText ? val.text : defaultText(v);
}

QVariant add(const QVariant& a, const QVariant& b, int sign) {
    // A null counts as nothing: null + 5 is 5, 5 - null is 5 and null - 5 goes through zero to
    // give -5. Two nulls stay null, so the result prints blank instead of 0.
    if (a.isNull()) return sign > 0 ? b : (b.isNull() ? b : add(QVariant(qint64(0)), b, sign));
    if (b.isNull()) return a;
    const auto moneyType = QMetaType::fromType<Money>();
    const bool am = a.metaType() == moneyType, bm = b.metaType() == moneyType;
    auto asMoney = [&](const QVariant& v, bool isMoney) {
        if (isMoney) return v.value<Money>();
        if (v.metaType().id() == QMetaType::Double) return Money::fromCents(qRound64(v.toDouble() * 100));
        // A plain integer beside Money counts as cents, so adding the literal 100 to an amount
        // raises it by 1.00.
        return Money::fromCents(v.toLongLong());
    };
    // The result takes the wider type: Money if either side is Money, else double if either is,
    // else a 64-bit integer.
    if (am || bm) return QVariant::fromValue(sign > 0 ? asMoney(a, am) + asMoney(b, bm) : asMoney(a, am) - asMoney(b, bm));
    if (a.metaType().id() == QMetaType::Double || b.metaType().id() == QMetaType::Double)
        return sign > 0 ? a.toDouble() + b.toDouble() : a.toDouble() - b.toDouble();
    return QVariant(sign > 0 ? a.toLongLong() + b.toLongLong() : a.toLongLong() - b.toLongLong());
}

class Evaluator {
public:
    // Keeps references to the report and the dataset map, so both must outlive the evaluator. A
    // missing main dataset throws here, which lets the other methods use m_main without a null
    // test.
    Evaluator(const ReportDef& r, const DataSets& sets) : m_report(r), m_sets(sets) {
        m_main = dataSet(r.dataset);
    }

    TClientDataSet* main() const { return m_main; }

    struct Ctx {
        int row = -1;                          // the row fields read (-1: none)
        const std::vector<int>* scope = nullptr;   // the rows sums and counts run over
        // Counted from 1 in detail rows; contexts for the title, page header and page footer leave
        // it at 0.
        int recno = 0;
    };

    TClientDataSet* dataSet(const QString& conn) const {
        for (auto it = m_sets.cbegin(); it != m_sets.cend(); ++it)
            if (it.key().compare(conn, Qt::CaseInsensitive) == 0) {
                // A connection without a dataset ends in the same error as one that does not
                // exist, so callers receive a usable pointer.
                if (!it.value()) break;
                return it.value();
            }
        throw Exception(QStringLiteral("Relatório \"%1\": a conexão \"%2\" não existe no projeto").arg(m_report.name, conn));
    }

    TField& field(TClientDataSet* ds, const QString& conn, const QString& name) const {
        if (TField* f = ds->FindField(name)) return *f;
        throw Exception(QStringLiteral("Relatório \"%1\": o campo \"%2\" não existe em %3")
                            .arg(m_report.name, name, conn.isEmpty() ? m_report.dataset : conn));
    }

    // Checks every name the report reads, so a wrong one stops the run before any page.
    void check(const Expr& e) const {
        switch (e.kind) {
        case Expr::Field: case Expr::Sum: case Expr::Count:
            field(e.conn.isEmpty() ? m_main : dataSet(e.conn), e.conn, e.name);
            break;
        case Expr::Agg: {
            TClientDataSet* ds = e.conn.isEmpty() ? m_main : dataSet(e.conn);
            if (!ds->FindAggregate(e.name))
                throw Exception(QStringLiteral("Relatório \"%1\": o agregado \"%2\" não existe em %3")
                                    .arg(m_report.name, e.name, e.conn.isEmpty() ? m_report.dataset : e.conn));
            break;
        }
        case Expr::Add: case Expr::Sub: check(*e.a); check(*e.b); break;
        default: break;
        }
    }
    // Literal parts carry no expression and are passed over.
    void check(const Template& t) const { for (const auto& p : t.parts) if (p.expr) check(*p.expr); }
    // The three template members are checked whatever the element's kind; the ones a kind does not
    // use have no parts.
    void check(const Band& b) const {
        for (const Element& e : b.elements) { check(e.text); check(e.label); for (const auto& c : e.cells) check(c); }
    }

    Value eval(const Expr& e, const Ctx& c) const {
        switch (e.kind) {
        case Expr::Number: return {QVariant(e.number), {}, false};
        case Expr::Page: return {QVariant(), QString(kPageMarker), true};
        case Expr::Pages: return {QVariant(), QString(kPagesMarker), true};
        case Expr::Now: return {QVariant(m_now), {}, false};
        case Expr::Today: return {QVariant(m_now.date()), {}, false};
        case Expr::RecNo: return {QVariant(qint64(c.recno)), {}, false};
        case Expr::Field: {
            if (!e.conn.isEmpty()) {
                TClientDataSet* ds = dataSet(e.conn);
                // The field is looked up before the empty test, so a wrong name raises an error
                // even when that dataset has no rows. A qualified field reads the dataset's
                // current record, since c.row numbers the rows of the main dataset.
                const TField& f = field(ds, e.conn, e.name);
                if (ds->IsEmpty()) return {};
                return fieldValue(f);
            }
            const TField& f = field(m_main, {}, e.name);
            // Row -1 stands for an empty main dataset: the title or page header is still laid out,
            // with its fields blank.
            if (c.row < 0) return {};
            return m_main->atRow(c.row, [&] { return fieldValue(f); });
        }
        case Expr::Sum: {
            const TField& f = field(m_main, {}, e.name);
            // Starting from a zero of the field's type makes a sum over no rows print as zero
            // instead of blank, and keeps a Money sum in Money.
            QVariant total;
            switch (f.DataType()) {
            case FieldType::Money: total = QVariant::fromValue(Money()); break;
            case FieldType::Integer: total = QVariant(qint64(0)); break;
            case FieldType::Float: total = QVariant(0.0); break;
            default:
                throw Exception(QStringLiteral("Relatório \"%1\": o campo \"%2\" não é numérico e não pode ser somado")
                                    .arg(m_report.name, f.FieldName()));
            }
            for (int r : rows(c)) {
                const QVariant v = m_main->atRow(r, [&] { return f.RawValue(); });
                if (!v.isNull()) total = add(total, v, 1);
            }
            return {total, {}, false};
        }
        case Expr::Count: {
            const TField& f = field(m_main, {}, e.name);
            qint64 n = 0;
            // With 5 rows in scope, 2 of them null, this gives 3 while count(*) gives 5.
            for (int r : rows(c)) if (!m_main->atRow(r, [&] { return f.IsNull(); })) ++n;
            return {QVariant(n), {}, false};
        }
        case Expr::CountAll: return {QVariant(qint64(rows(c).size())), {}, false};
        case Expr::Agg: {
            TClientDataSet* ds = e.conn.isEmpty() ? m_main : dataSet(e.conn);
            // The dataset supplies the value and the context plays no part, so unlike sum() it is
            // not narrowed to the rows of a group.
            return {ds->AggregateByName(e.name).Value(), {}, false};
        }
        case Expr::Add: case Expr::Sub:
            // Only the variants are combined. The operands' display texts are dropped, so the
            // result is formatted by its own type.
            return {add(eval(*e.a, c).v, eval(*e.b, c).v, e.kind == Expr::Add ? 1 : -1), {}, false};
        }
        return {};
    }

    QString text(const Template& t, const Ctx& c) const {
        QString out;
        for (const auto& p : t.parts) out += p.expr ? formatValue(eval(*p.expr, c), p.format) : p.literal;
        return out;
    }

private:
    static Value fieldValue(const TField& f) {
        const QVariant v = f.RawValue();
        if (v.isNull()) return {};
        // Money fields take their currency text from the Money class instead of the field's
        // DisplayText.
        if (f.DataType() == FieldType::Money) return {v, v.value<Money>().toCurrency(), true};
        return {v, f.DisplayText(), true};
    }
    const std::vector<int>& rows(const Ctx& c) const {
        // Without a scope sums and counts run over no rows; the static vector allows a reference
        // to be returned in that case.
        static const std::vector<int> none;
        return c.scope ? *c.scope : none;
    }

    const ReportDef& m_report;
    const DataSets& m_sets;
    TClientDataSet* m_main = nullptr;
    // Taken once per evaluator, so {now} prints the same moment on every page, even if the layout
    // runs past a minute or midnight.
    QDateTime m_now = QDateTime::currentDateTime();
};

// ---------------------------------------------------------------------------------------------
// Layout

constexpr double kRefDpi = 720;
// One reference pixel is about 0.035 mm. Font metrics come in these pixels and are converted at
// once, so positions are kept in millimetres.
constexpr double kPxToMm = 25.4 / kRefDpi;
constexpr double kCellPad = 1.0;   // mm inside a table cell

const QImage& referenceDevice() {
    // A one-pixel image that serves only to fix the resolution for font metrics. Measuring on it
    // and not on the target device gives the same page breaks for preview, printer and PDF. Qt
    // wants dots per metre: 720 / 0.0254 is about 28346.
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(kRefDpi / 0.0254));
        i.setDotsPerMeterY(qRound(kRefDpi / 0.0254));
        return i;
    }();
    return img;
}

// Builds one Document in a single call of run(); pages and counters pile up in members, so an
// instance is not reusable. Content is first measured as a Block starting at height 0, then moved
// to the current position m_y by put(). place() and placeTable() decide whether a new page comes
// first.
class Layouter {
public:
    using Op = Document::Op;
    // Vertical positions count from the block's own top, while horizontal ones already count from
    // the paper's edge; moving a block therefore changes y alone.
    struct Block { double height = 0; QList<Op> ops; };

    Layouter(const ReportDef& r, const Evaluator& ev, const std::function<void(int)>& onPage)
        : m_r(r), m_ev(ev), m_onPage(onPage) {
        m_doc.title = r.name;
        m_doc.orientation = r.orientation;
        m_doc.pageSize = r.orientation == QPageLayout::Portrait ? QSizeF(210, 297) : QSizeF(297, 210);
        m_left = r.margin;
        m_width = m_doc.pageSize.width() - 2 * r.margin;
        // Columns: the widths as written, narrowed together when they do not fit.
        double total = 0;
        for (const Column& c : r.columns) total += c.width;
        // On portrait A4 with 15 mm margins 180 mm remain. Columns adding up to 200 mm are scaled
        // by 0.9, so one of 30 mm becomes 27 mm. Narrower tables are not stretched.
        const double scale = total > m_width ? m_width / total : 1.0;
        double x = m_left;
        for (const Column& c : r.columns) { m_colX << x; m_colW << c.width * scale; x += c.width * scale; }
    }

    Document run() {
        TClientDataSet* ds = m_ev.main();
        std::vector<int> all(size_t(ds->RecordCount()));
        for (size_t i = 0; i < all.size(); ++i) all[i] = int(i);
        // Must be set before the first newPage(), which evaluates the page header over these rows.
        // It points to a local and is good only during run().
        m_all = &all;
        const int first = all.empty() ? -1 : 0;

        Evaluator::Ctx pageCtx{first, &all, 0};
        // Laid out once, ahead of the first page, because its height fixes where content must
        // stop: 297 - 15 - 5 = 277 mm for a 5 mm footer. Its fields come from the first row, and
        // its sums cover the whole dataset.
        m_footer = block(m_r.footer, pageCtx);
        m_bottom = m_doc.pageSize.height() - m_r.margin - m_footer.height;

        newPage();
        place(block(m_r.title, pageCtx));

        // Groups: rows with the same key, in the order the keys first appear (or sorted).
        std::vector<std::pair<QString, std::vector<int>>> groups;
        if (m_r.group) {
            // Maps a key to its place in groups, so rows need not be sorted beforehand: keys A, B,
            // A give group A with rows 0 and 2, then group B with row 1.
            std::map<QString, size_t> index;
            for (int row : all) {
                const QString key = m_ev.text(m_r.group->key, Evaluator::Ctx{row, &all, 0});
                auto it = index.find(key);
                if (it == index.end()) { index[key] = groups.size(); groups.push_back({key, {row}}); }
                else groups[it->second].second.push_back(row);
            }
            if (m_r.group->order != Group::FirstSeen) {
                const bool asc = m_r.group->order == Group::Ascending;
                std::stable_sort(groups.begin(), groups.end(), [asc](const auto& a, const auto& b) {
                    // Keys are compared as text, not as numbers, so an unpadded "10" can come
                    // before "9"; a format such as 0000 in the key keeps numeric order. The stable
                    // sort leaves keys that compare equal in order of first appearance.
                    const int c = QString::localeAwareCompare(a.first, b.first);
                    return asc ? c < 0 : c > 0;
                });
            }
        } else if (!all.empty()) {
            // Without a [group] the rows form one unnamed group. An empty dataset forms no group
            // at all, so rows.front() below has a row to return.
            groups.push_back({QString(), all});
        }

        int recno = 0;
        for (const auto& [key, rows] : groups) {
            // Shared by the group's header and footer: fields read the group's first row, sums and
            // counts run over the group's rows, and the record number is that of its first row.
            Evaluator::Ctx groupCtx{rows.front(), &rows, recno + 1};
            if (m_r.group) {
                Block head = block(m_r.group->header, groupCtx);
                // Laid out here only to learn its height, with recno left as it is; the loop below
                // builds the same row again and places it.
                Block firstRow = detail(Evaluator::Ctx{rows.front(), &rows, recno + 1});
                // A group heading is kept with its first row.
                if (m_y + headingHeight() + head.height + firstRow.height > m_bottom && m_rowsOnPage > 0) newPage();
                placeTable(head);
            }
            // The record number runs on through the groups and does not restart. The scope is the
            // group, so a sum in a detail cell is the group's sum.
            for (int row : rows) placeTable(detail(Evaluator::Ctx{row, &rows, ++recno}));
            if (m_r.group) placeTable(block(m_r.group->footer, groupCtx));
        }
        // Goes through place(), so a summary that starts a new page brings no column headings with
        // it. Its record number is the number of rows printed.
        place(block(m_r.summary, Evaluator::Ctx{first, &all, recno}));

        // newPage() finishes the page before it, so the last one has to be finished here or it
        // would have no footer.
        finishPage();
        return m_doc;
    }

private:
    QFont font(const Style& s, bool bold = false) const {
        QFont f(m_r.fontFamily);
        f.setPointSizeF(s.size > 0 ? s.size : m_r.fontSize);
        f.setBold(s.bold || bold);
        f.setItalic(s.italic);
        return f;
    }
    static double lineHeight(const QFont& f) {
        // Table lines hold one line of text, given 20 percent of extra room.
        return QFontMetricsF(f, &referenceDevice()).height() * kPxToMm * 1.2;
    }
    static double textHeight(const QFont& f, const QString& text, double width, int flags) {
        const QFontMetricsF fm(f, &referenceDevice());
        // The rectangle is practically without a lower limit, so wrapping alone decides the
        // height. Empty text is measured as a space and so still takes up a line.
        const QRectF r = fm.boundingRect(QRectF(0, 0, width / kPxToMm, 1e7), flags | Qt::TextWordWrap, text.isEmpty() ? QStringLiteral(" ") : text);
        return std::max(r.height() * kPxToMm, fm.height() * kPxToMm) * 1.1;
    }
    static QString elide(const QFont& f, const QString& text, double width) {
        const QFontMetricsF fm(f, &referenceDevice());
        // A narrow column less its padding can come out below zero, so the width is held at 0.
        return fm.elidedText(text, Qt::ElideRight, std::max(0.0, width) / kPxToMm);
    }

    Op textOp(const QRectF& r, const QString& text, const QFont& f, int flags) const {
        Op op;
        op.kind = Op::Text;
        op.rect = r;
        op.text = text;
        op.font = f;
        op.flags = flags;
        return op;
    }

    // One table line: cells placed on the detail columns (or spread evenly without columns).
    Block tableLine(const QStringList& cells, const QList<Qt::Alignment>& aligns, const QFont& f) const {
        Block b;
        // Table text is shortened to its cell and not wrapped, so the height depends on the font
        // alone.
        b.height = lineHeight(f);
        const int n = int(cells.size());
        for (int i = 0; i < n; ++i) {
            double x, w;
            if (i < m_colX.size()) { x = m_colX[i]; w = m_colW[i]; }
            else if (m_colX.isEmpty()) { w = m_width / n; x = m_left + i * w; }
            else continue;   // more cells than columns: left out
            // A row with fewer cells than columns lets its last cell reach the right margin: with
            // two cells on five columns the second spans columns 2 to 5.
            if (i == n - 1 && i < m_colX.size() - 1) w = m_left + m_width - x;   // the last cell takes the rest
            // Padding is taken from both sides, so a 30 mm column leaves 28 mm for text.
            const QRectF r(x + kCellPad, 0, w - 2 * kCellPad, b.height);
            b.ops << textOp(r, elide(f, cells[i], r.width()), f, int(aligns.value(i, Qt::AlignLeft)) | Qt::AlignVCenter);
        }
        return b;
    }

    Block element(const Element& e, const Evaluator::Ctx& c) const {
        Block b;
        const QFont f = font(e.style);
        switch (e.kind) {
        case Element::Text: {
            const QString t = m_ev.text(e.text, c);
            const int flags = int(e.style.align) | Qt::AlignTop | Qt::TextWordWrap;
            b.height = textHeight(f, t, m_width, flags);
            b.ops << textOp(QRectF(m_left, 0, m_width, b.height), t, f, flags);
            break;
        }
        case Element::Value: {
            const QFont lf = font(e.style, true);
            const QString label = m_ev.text(e.label, c), value = m_ev.text(e.text, c);
            const double vw = m_width - e.labelWidth;
            const int flags = int(e.style.align) | Qt::AlignTop | Qt::TextWordWrap;
            // Label and value wrap separately, and the taller one sets the height so the next
            // element clears both.
            b.height = std::max(textHeight(lf, label, e.labelWidth, Qt::AlignLeft), textHeight(f, value, vw, flags));
            b.ops << textOp(QRectF(m_left, 0, e.labelWidth, b.height), label, lf, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
            b.ops << textOp(QRectF(m_left + e.labelWidth, 0, vw, b.height), value, f, flags);
            break;
        }
        case Element::Row: {
            QStringList cells;
            QList<Qt::Alignment> aligns;
            for (int i = 0; i < e.cells.size(); ++i) {
                cells << m_ev.text(e.cells[i], c);
                // Cells standing on a detail column take that column's alignment, so totals line
                // up with the figures above; the row's own align is used beyond the columns.
                aligns << (i < m_r.columns.size() ? m_r.columns[i].align : e.style.align);
            }
            b = tableLine(cells, aligns, f);
            break;
        }
        case Element::Rule: {
            Op op;
            op.kind = Op::Line;
            // The line runs through the middle of a 2 mm strip. The height stays the same whatever
            // the thickness, which is in points.
            op.rect = QRectF(m_left, 1.0, m_width, 0);
            op.thickness = e.amount;
            b.ops << op;
            b.height = 2.0;
            break;
        }
        case Element::Space:
            b.height = e.amount;
            break;
        }
        return b;
    }

    Block block(const Band& band, const Evaluator::Ctx& c) const {
        Block out;
        for (const Element& e : band.elements) append(out, element(e, c));
        return out;
    }
    static void append(Block& to, const Block& b) {
        // Shifts the added items below what the block already holds, so height must be increased
        // after this loop and not before.
        for (Op op : b.ops) { op.rect.translate(0, to.height); to.ops << op; }
        to.height += b.height;
    }

    Block detail(const Evaluator::Ctx& c) const {
        Block b;
        if (!m_r.columns.isEmpty()) {
            QStringList cells;
            QList<Qt::Alignment> aligns;
            for (const Column& col : m_r.columns) { cells << m_ev.text(col.value, c); aligns << col.align; }
            b = tableLine(cells, aligns, font(Style()));
        }
        // Free elements of the detail band come below the column line and belong to the same
        // block, so a page break cannot separate them.
        append(b, block(m_r.detail, c));
        return b;
    }

    Block headings() const {
        if (m_r.columns.isEmpty()) return {};
        QStringList cells;
        QList<Qt::Alignment> aligns;
        for (const Column& col : m_r.columns) { cells << col.heading; aligns << col.align; }
        Block b = tableLine(cells, aligns, font(Style(), true));
        Op rule;
        rule.kind = Op::Line;
        // The line sits 0.3 mm under the headings, and the block grows by 1.2 mm, leaving 0.9 mm
        // before the first row.
        rule.rect = QRectF(m_left, b.height + 0.3, m_width, 0);
        rule.thickness = 0.5;
        b.ops << rule;
        b.height += 1.2;
        return b;
    }
    // The space headings would still take on this page: nothing once they are there, their full
    // height before that.
    double headingHeight() const { return m_headingsOnPage ? 0 : headings().height; }

    void newPage() {
        // Comes before the append, because finishPage() writes the footer on the last page in the
        // list.
        finishPage();
        m_doc.pages.append(QList<Op>());
        if (m_onPage) m_onPage(int(m_doc.pages.size()));
        m_y = m_r.margin;
        m_headingsOnPage = false;
        m_rowsOnPage = 0;
        const Evaluator::Ctx c{m_all->empty() ? -1 : 0, m_all, 0};
        // Uses put() and not place(), which could call newPage() again from in here. It also
        // leaves m_rowsOnPage at 0, so a page with just its header still counts as empty for
        // placeTable().
        put(block(m_r.header, c));
    }
    void finishPage() {
        // m_finished holds the number of pages that have their footer, so a second call for the
        // same page adds nothing. The first newPage() comes with no page to finish.
        if (m_doc.pages.isEmpty() || m_finished == m_doc.pages.size()) return;
        const double top = m_doc.pageSize.height() - m_r.margin - m_footer.height;
        for (Op op : m_footer.ops) { op.rect.translate(0, top); m_doc.pages.last() << op; }
        m_finished = int(m_doc.pages.size());
    }
    void put(const Block& b) {
        // The operation is copied before it is moved, so the block passed in stays unchanged.
        for (Op op : b.ops) { op.rect.translate(0, m_y); m_doc.pages.last() << op; }
        m_y += b.height;
    }
    // Places a block, on a new page when it does not fit (a block taller than a page is placed anyway).
    void place(const Block& b) {
        if (b.height <= 0 && b.ops.isEmpty()) return;
        if (m_y + b.height > m_bottom + 1e-6 && (m_rowsOnPage > 0 || m_y > m_r.margin + 1e-6)) newPage();
        put(b);
        ++m_rowsOnPage;
    }
    // Places a block of the table part (group heading, row, group footer) below the column headings.
    void placeTable(const Block& b) {
        if (b.height <= 0 && b.ops.isEmpty()) return;
        // The small tolerance keeps rounding from pushing out a block that fits exactly. An
        // oversized block on a page without placed blocks stays there, as a further page would
        // offer no more room.
        if (m_y + headingHeight() + b.height > m_bottom + 1e-6 && m_rowsOnPage > 0) newPage();
        // Headings wait for the first table block, so a page that holds only a title or summary
        // has none.
        if (!m_headingsOnPage) { put(headings()); m_headingsOnPage = true; }
        put(b);
        ++m_rowsOnPage;
    }

    const ReportDef& m_r;
    const Evaluator& m_ev;
    std::function<void(int)> m_onPage;
    Document m_doc;
    const std::vector<int>* m_all = nullptr;
    Block m_footer;
    double m_left = 0, m_width = 0, m_y = 0, m_bottom = 0;
    QList<double> m_colX, m_colW;
    bool m_headingsOnPage = false;
    int m_rowsOnPage = 0;
    int m_finished = 0;
};

QString withPageNumbers(QString text, int page, int pages) {
    // Works on its own copy of the text, so the document keeps its markers and can be painted
    // again.
    text.replace(kPageMarker, QString::number(page));
    text.replace(kPagesMarker, QString::number(pages));
    return text;
}

} // namespace

namespace {
// Walks the templates of all bands, the columns and the group, so a wrong name is found even in a
// part that this data would not print.
void checkNames(const ReportDef& report, const Evaluator& ev) {
    for (const QString& conn : report.connections) ev.dataSet(conn);
    ev.check(report.title);
    ev.check(report.header);
    ev.check(report.detail);
    ev.check(report.summary);
    ev.check(report.footer);
    for (const Column& c : report.columns) ev.check(c.value);
    if (report.group) { ev.check(report.group->key); ev.check(report.group->header); ev.check(report.group->footer); }
}
}

void check(const ReportDef& report, const DataSets& dataSets) {
    // Building the evaluator already raises an error if the main dataset is missing.
    checkNames(report, Evaluator(report, dataSets));
}

Document layout(const ReportDef& report, const DataSets& dataSets, const std::function<void(int)>& onPage) {
    const Evaluator ev(report, dataSets);
    // Repeated here so that a caller who goes straight to layout() also gets the error before the
    // first page callback.
    checkNames(report, ev);
    return Layouter(report, ev, onPage).run();
}

void Document::paint(QPainter& painter, int page) const {
    // A page outside the document paints nothing and raises no error.
    if (page < 0 || page >= pages.size()) return;
    const double dpi = painter.device()->logicalDpiX();
    // Converts millimetres to device units: at 600 dpi one millimetre is about 23.6 units. Reading
    // the resolution from the painter's device lets one document serve screen, printer and PDF.
    const double k = dpi / 25.4;
    painter.save();
    painter.setPen(Qt::black);
    for (const Op& op : pages[page]) {
        if (op.kind == Op::Line) {
            QPen pen(Qt::black);
            // Points become device units, at least one: half a point is about 4.2 units at 600 dpi
            // but only 0.67 at 96 dpi, which is raised to 1.
            pen.setWidthF(std::max(1.0, op.thickness / 72.0 * dpi));
            painter.setPen(pen);
            painter.drawLine(QPointF(op.rect.left() * k, op.rect.top() * k), QPointF(op.rect.right() * k, op.rect.top() * k));
            painter.setPen(Qt::black);
        } else {
            painter.setFont(op.font);
            const QRectF r(op.rect.left() * k, op.rect.top() * k, op.rect.width() * k, op.rect.height() * k);
            // Clipping is off because glyphs on the target device can come out slightly larger
            // than measured on the reference device. The page index starts at 0, the printed
            // number at 1.
            painter.drawText(r, op.flags | Qt::TextDontClip, withPageNumbers(op.text, page + 1, pageCount()));
        }
    }
    painter.restore();
}

QString Document::pageText(int page) const {
    if (page < 0 || page >= pages.size()) return {};
    QList<const Op*> texts;
    for (const Op& op : pages[page]) if (op.kind == Op::Text && !op.text.isEmpty()) texts << &op;
    std::stable_sort(texts.begin(), texts.end(), [](const Op* a, const Op* b) {
        if (qAbs(a->rect.top() - b->rect.top()) > 0.5) return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QStringList lines;
    QString line;
    double y = -1;
    for (const Op* op : texts) {
        // A text more than 0.5 mm away in height from the one before starts a new line; closer
        // ones are joined with two spaces. The -1 in y means that no text has been read yet.
        if (y >= 0 && qAbs(op->rect.top() - y) > 0.5) { lines << line; line.clear(); }
        if (!line.isEmpty()) line += QStringLiteral("  ");
        line += withPageNumbers(op->text, page + 1, pageCount());
        y = op->rect.top();
    }
    if (!line.isEmpty()) lines << line;
    return lines.join(u'\n');
}

} // namespace Report
