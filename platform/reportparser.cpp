/*
 * Turns the text of a report project file into ReportDefs. parseProject reads line by line and
 * remembers the report and section it is in; tokenize cuts a line into words, splitArgs sorts
 * these into texts and options, and parseTemplate with ExprParser turns the texts into literal
 * parts and expression trees. Connections named inside expressions are gathered in the report as a
 * side effect of parsing. The first error raises Exception with file and line, so a caller gets a
 * whole Project or none. Field and aggregate names are not looked up here: the Evaluator checks
 * them against the datasets before layout.
 */
#include "platform/reportparser.h"
#include "database/errors.h"
#include "platform/reportexpr.h"
#include <QFile>

namespace Report {

namespace {

// Being noreturn, it lets callers use it as a guard and go on as if the check had passed, and lets
// toAlign end without a return.
[[noreturn]] void fail(const QString& file, int line, const QString& what) {
    throw Exception(QStringLiteral("%1, linha %2: %3").arg(file).arg(line).arg(what));
}

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Recursive descent over one expression: sum() joins terms with + and -, term() reads a number, a
// call, a keyword or a field. There are no parentheses for grouping and no sign before a term, so
// minus five is written 0-5. One parser serves one expression, as i only moves forward. The text
// is held by reference and must outlive the parser.
class ExprParser {
public:
    ExprParser(const QString& text, const QString& file, int line, QStringList* connections)
        : s(text), m_file(file), m_line(line), m_connections(connections) {}

    std::shared_ptr<const Expr> parse() {
        auto e = sum();
        skip();
        // sum() stops at the first thing it can't join, so what is left over is an error. In "1.5"
        // the number ends at 1 and ".5" is reported here.
        if (i < s.size()) error(QStringLiteral("texto inesperado \"%1\" na expressão \"%2\"").arg(s.mid(i), s));
        return e;
    }

private:
    void skip() { while (i < s.size() && s[i].isSpace()) ++i; }
    [[noreturn]] void error(const QString& what) { fail(m_file, m_line, what); }

    // Builds the tree to the left, so that subtraction comes out right: A-B+C becomes Add(Sub(A,
    // B), C), not A-(B+C).
    std::shared_ptr<const Expr> sum() {
        auto left = term();
        for (;;) {
            skip();
            if (i >= s.size() || (s[i] != u'+' && s[i] != u'-')) return left;
            auto e = std::make_shared<Expr>();
            e->kind = s[i] == u'+' ? Expr::Add : Expr::Sub;
            ++i;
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
            // Each connection is listed once whatever its case, in order of first use; the
            // expression itself keeps the spelling of the text.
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
            e->number = s.mid(start, i - start).toLongLong();
            return e;
        }
        const QString word = name();
        const QString w = word.toLower();
        skip();
        // sum, count and agg are functions only when a parenthesis follows; without one the same
        // word is an ordinary field name.
        const bool call = i < s.size() && s[i] == u'(';
        if (call && (w == u"sum" || w == u"count" || w == u"agg")) {
            ++i;
            skip();
            if (w == u"count" && i < s.size() && s[i] == u'*') {
                ++i;
                e->kind = Expr::CountAll;
            } else {
                e->kind = w == u"sum" ? Expr::Sum : w == u"count" ? Expr::Count : Expr::Agg;
                qualifiedName(*e);
                // Sums and counts run over the rows of the report's own dataset, so a connection
                // is accepted in agg() alone.
                if (e->kind != Expr::Agg && !e->conn.isEmpty())
                    error(QStringLiteral("%1() soma apenas os campos do dataset do relatório").arg(w));
            }
            expect(u')');
            return e;
        }
        if (call) error(QStringLiteral("função desconhecida \"%1\"").arg(word));
        // These words win over a field of the same name. Such a field can still be read through
        // its connection, as in CONN.page, because the name after the dot is taken as it stands.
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
    // Parts must keep the order of the text, so the literal collected so far is flushed before
    // each expression is added. Doubled braces are tested before single ones: "{{{X}}}" gives the
    // literal "{", the expression X and the literal "}", since the first "}" after X closes the
    // expression and the other two make a pair. An empty text gives a template without parts.
    Template t;
    t.source = text;
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty()) { Template::Part p; p.literal = literal; t.parts << p; literal.clear(); }
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'{' && i + 1 < text.size() && text[i + 1] == u'{') { literal += u'{'; ++i; continue; }
        if (c == u'}' && i + 1 < text.size() && text[i + 1] == u'}') { literal += u'}'; ++i; continue; }
        if (c == u'}') fail(file, line, QStringLiteral("\"}\" sem \"{\" em \"%1\"").arg(text));
        if (c != u'{') { literal += c; continue; }
        const int close = text.indexOf(u'}', i + 1);
        if (close < 0) fail(file, line, QStringLiteral("\"{\" sem \"}\" em \"%1\"").arg(text));
        const QString inner = text.mid(i + 1, close - i - 1);
        // The first bar ends the expression and any later bar belongs to the format. A format
        // can't hold "}", because the first one closes the braces.
        const int bar = inner.indexOf(u'|');
        Template::Part p;
        const QString exprText = bar < 0 ? inner : inner.left(bar);
        p.format = bar < 0 ? QString() : inner.mid(bar + 1);
        p.expr = ExprParser(exprText, file, line, connections).parse();
        flush();
        t.parts << p;
        i = close;
    }
    flush();
    return t;
}

// A column value or group key: an expression when it holds no braces, else a template.
Template parseValue(const QString& text, const QString& file, int line, QStringList* connections) {
    // A bare text is wrapped in braces, so TOTAL|FMT reads the field TOTAL with the format FMT,
    // just as {TOTAL|FMT} does. One "{" anywhere makes the whole text a template, and what stands
    // outside the braces is then printed literally.
    if (text.contains(u'{')) return parseTemplate(text, file, line, connections);
    return parseTemplate(u'{' + text + u'}', file, line, connections);
}

// ---------------------------------------------------------------------------------------------
// Lines of a project file

struct Token {
    QString text;
    // Set when any part of the word stood in quotes; splitArgs then takes the word as text, even
    // if it reads bold or holds an "=".
    bool quoted = false;
};

// Quotes may open in the middle of a word and don't end it: ab"c d"e is the single word abc de.
// Inside quotes a backslash takes the next character literally, so \" is a quote and \n is just n.
// An empty pair of quotes still yields a word, which is how an empty heading or label is written.
// A blank line yields no words.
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

// Sizes, widths and distances all pass here: zero is accepted, a negative number is not. The
// decimal sign is a point whatever the system's locale.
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

// Starts at word from, since the callers have already used word 0 as the element or section name.
// An unquoted text with "=" after its first character is taken for an option, so such a text needs
// quotes. An option given twice keeps its last value.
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
    static const QStringList known = {QStringLiteral("size"), QStringLiteral("align"), QStringLiteral("width"),
                                      QStringLiteral("labelwidth"), QStringLiteral("order")};
    for (auto it = a.options.cbegin(); it != a.options.cend(); ++it)
        if (!known.contains(it.key())) fail(file, line, QStringLiteral("opção desconhecida \"%1\"").arg(it.key()));
    return a;
}

// Options that are absent leave the defaults of Style. A size of 0 makes the layout use the
// report's own font size.
Style styleOf(const Args& a, const QString& file, int line) {
    Style s;
    s.bold = a.bold;
    s.italic = a.italic;
    if (a.options.contains(QStringLiteral("size"))) s.size = toNumber(a.options.value(QStringLiteral("size")), file, line);
    if (a.options.contains(QStringLiteral("align"))) s.align = toAlign(a.options.value(QStringLiteral("align")), file, line);
    return s;
}

} // namespace

// The pointer leads into reports, so it holds only as long as that list is neither changed nor
// destroyed.
const ReportDef* Project::find(const QString& name) const {
    for (const ReportDef& r : reports)
        if (r.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return &r;
    return nullptr;
}

// A null current means the parser is between reports, where only a report line is accepted. A null
// band means no section has been opened yet. A section opened again adds to the same band, except
// [group], which may come once.
Project parseProject(const QString& text, const QString& fileName) {
    Project project;
    project.fileName = fileName;
    const QStringList lines = text.split(u'\n');
    ReportDef* current = nullptr;
    Band* band = nullptr;
    enum { None, Title, Header, Group, GroupFooter, Detail, Summary, Footer } bandKind = None;

    for (int n = 0; n < lines.size(); ++n) {
        const int lineNo = n + 1;
        QString line = lines[n];
        if (line.endsWith(u'\r')) line.chop(1);
        const QString trimmed = line.trimmed();
        // Also guarantees that tokens[0] exists below, as a line that isn't blank has at least one
        // word. A "#" further along a line is ordinary text.
        if (trimmed.isEmpty() || trimmed.startsWith(u'#')) continue;

        if (!current) {
            const QList<Token> tokens = tokenize(trimmed, fileName, lineNo);
            if (tokens[0].text.toLower() != u"report" || tokens.size() != 2)
                fail(fileName, lineNo, QStringLiteral("\"report <nome>\" esperado"));
            if (project.find(tokens[1].text))
                fail(fileName, lineNo, QStringLiteral("relatório \"%1\" repetido").arg(tokens[1].text));
            project.reports.append(ReportDef());
            // Points into the list. It stays valid because another report is appended only after
            // "end" has set current back to null.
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
            const QString kind = tokens.isEmpty() ? QString() : tokens[0].text.toLower();
            if (kind == u"title") { band = &current->title; bandKind = Title; }
            else if (kind == u"header") { band = &current->header; bandKind = Header; }
            else if (kind == u"detail") { band = &current->detail; bandKind = Detail; }
            else if (kind == u"summary") { band = &current->summary; bandKind = Summary; }
            else if (kind == u"footer") { band = &current->footer; bandKind = Footer; }
            else if (kind == u"group") {
                if (current->group) fail(fileName, lineNo, QStringLiteral("um relatório tem um só [group]"));
                const Args a = splitArgs(tokens, 1, fileName, lineNo);
                if (a.positional.size() != 1) fail(fileName, lineNo, QStringLiteral("\"[group <expressão>]\" esperado"));
                Report::Group g;
                // The layout groups rows by the formatted text of this key, so rows whose keys
                // look the same once formatted fall into one group.
                g.key = parseValue(a.positional[0], fileName, lineNo, &current->connections);
                const QString order = a.options.value(QStringLiteral("order")).toLower();
                if (order == u"asc") g.order = Report::Group::Ascending;
                else if (order == u"desc") g.order = Report::Group::Descending;
                else if (!order.isEmpty()) fail(fileName, lineNo, QStringLiteral("ordem inválida \"%1\" (asc ou desc)").arg(order));
                current->group = g;
                // Taken from the copy stored in the report, not from the local g, which is gone
                // after this line's block.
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
        const QString word = tokens[0].text.toLower();
        if (word == u"end") {
            if (tokens.size() != 1) fail(fileName, lineNo, QStringLiteral("\"end\" sozinho na linha"));
            // Checked only at "end", because the dataset line and the sections may come in
            // different orders.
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
            // The report's dataset goes to the front of the connections; an entry an earlier
            // expression left in the same spelling is removed first, so it isn't listed twice.
            current->connections.removeAll(tokens[1].text);
            current->connections.prepend(tokens[1].text);
            continue;
        }
        if (word == u"orientation") {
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

        // The settings above are handled before this check, so they may stand before, between or
        // inside sections; elements need an open section.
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
            // A bare word is an expression here, while in text, value and row it is literal:
            // column "Nome" NOME reads the field NOME, but row NOME prints the word.
            c.value = parseValue(a.positional[1], fileName, lineNo, conns);
            if (a.options.contains(QStringLiteral("width"))) c.width = toNumber(a.options.value(QStringLiteral("width")), fileName, lineNo);
            c.align = e.style.align;
            // Columns are kept apart from the band's elements, hence the continue: the layout
            // builds the table row from them and places the elements of [detail] below it.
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
            // The unit of amount depends on the kind: points of line thickness for a rule,
            // millimetres of height for a space.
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
        int last = int(lines.size());
        while (last > 1 && lines[last - 1].trimmed().isEmpty()) --last;
        fail(fileName, last, QStringLiteral("\"end\" do relatório \"%1\" esperado").arg(current->name));
    }
    return project;
}

// A missing file and one that can't be opened give different messages. The content is read as
// UTF-8, and the name goes along for the error messages of the parser.
Project loadProject(const QString& fileName) {
    QFile f(fileName);
    if (fileName.trimmed().isEmpty() || !f.exists())
        throw Exception(QStringLiteral("Arquivo de relatórios não encontrado: %1").arg(fileName));
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo de relatórios %1").arg(fileName));
    return parseProject(QString::fromUtf8(f.readAll()), fileName);
}

} // namespace Report
