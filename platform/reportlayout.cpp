#include "platform/reportlayout.h"
#include "platform/tclientdataset.h"
#include "platform/reportexpr.h"
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <map>

namespace Report {

namespace {

constexpr double kRefDpi = 720;
constexpr double kPxToMm = 25.4 / kRefDpi;
constexpr double kCellPad = 1.0;   // mm inside a table cell

const QImage& referenceDevice() {
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(kRefDpi / 0.0254));
        i.setDotsPerMeterY(qRound(kRefDpi / 0.0254));
        return i;
    }();
    return img;
}

class Layouter {
public:
    using Op = Document::Op;
    // A laid out piece of a page; breaks are the heights at which it may go on on the next page
    // (between the lines of a table row, between the elements of a band).
    struct Block { double height = 0; QList<Op> ops; QList<double> breaks; };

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
        const double scale = total > m_width ? m_width / total : 1.0;
        double x = m_left;
        for (const Column& c : r.columns) { m_colX << x; m_colW << c.width * scale; x += c.width * scale; }
    }

    Document run() {
        TClientDataSet* ds = m_ev.main();
        std::vector<int> all(size_t(ds->RecordCount()));
        for (size_t i = 0; i < all.size(); ++i) all[i] = int(i);
        m_all = &all;
        const int first = all.empty() ? -1 : 0;

        Evaluator::Ctx pageCtx{first, &all, 0};
        m_footer = block(m_r.footer, pageCtx);
        m_bottom = m_doc.pageSize.height() - m_r.margin - m_footer.height;

        newPage();
        place(block(m_r.title, pageCtx));

        // Groups: rows with the same key, in the order the keys first appear (or sorted).
        std::vector<std::pair<QString, std::vector<int>>> groups;
        if (m_r.group) {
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
                    const int c = QString::localeAwareCompare(a.first, b.first);
                    return asc ? c < 0 : c > 0;
                });
            }
        } else if (!all.empty()) {
            groups.push_back({QString(), all});
        }

        int recno = 0;
        for (const auto& [key, rows] : groups) {
            Evaluator::Ctx groupCtx{rows.front(), &rows, recno + 1};
            if (m_r.group) {
                Block head = block(m_r.group->header, groupCtx);
                Block firstRow = detail(Evaluator::Ctx{rows.front(), &rows, recno + 1});
                // A group heading is kept with its first row.
                if (m_y + headingHeight() + head.height + firstRow.height > m_bottom && m_rowsOnPage > 0) newPage();
                placeTable(head);
            }
            for (int row : rows) placeTable(detail(Evaluator::Ctx{row, &rows, ++recno}));
            if (m_r.group) placeTable(block(m_r.group->footer, groupCtx));
        }
        place(block(m_r.summary, Evaluator::Ctx{first, &all, recno}));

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
        return QFontMetricsF(f, &referenceDevice()).height() * kPxToMm * 1.2;
    }
    static double textHeight(const QFont& f, const QString& text, double width, int flags) {
        const QFontMetricsF fm(f, &referenceDevice());
        const QRectF r = fm.boundingRect(QRectF(0, 0, width / kPxToMm, 1e7), flags | Qt::TextWordWrap, text.isEmpty() ? QStringLiteral(" ") : text);
        return std::max(r.height() * kPxToMm, fm.height() * kPxToMm) * 1.1;
    }
    // The lines a cell's text takes in a column width wide (millimetres): the text as it is when it
    // fits; otherwise broken at its blanks (the blanks at a break are dropped), and a word wider
    // than the column broken inside it. A line break of the text starts a new line. Nothing of the
    // text is ever left out.
    static QStringList wrapLines(const QFont& f, const QString& text, double width) {
        const QFontMetricsF fm(f, &referenceDevice());
        const double room = std::max(0.0, width) / kPxToMm + 1e-6;
        auto fits = [&](const QString& s) { return fm.horizontalAdvance(s) <= room; };
        QStringList out;
        QString plain = text;
        plain.remove(u'\r');
        for (const QString& para : plain.split(u'\n')) {
            if (fits(para)) { out << para; continue; }
            QString line;
            qsizetype i = 0;
            const qsizetype n = para.size();
            while (i < n) {
                qsizetype j = i;
                while (j < n && para[j].isSpace()) ++j;
                qsizetype k = j;
                while (k < n && !para[k].isSpace()) ++k;
                const QString blanks = para.mid(i, j - i), word = para.mid(j, k - j);
                i = k;
                if (word.isEmpty()) break;   // blanks at the end of the text
                if (fits(line + blanks + word)) { line += blanks + word; continue; }
                if (!line.isEmpty()) { out << line; line.clear(); }
                if (fits(word)) { line = word; continue; }
                // A word wider than the column: as many characters a line as fit (one at least).
                QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
                qsizetype start = 0, last = 0;
                for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
                    if (!fits(word.mid(start, at - start)) && last > start) {
                        out << word.mid(start, last - start);
                        start = last;
                    }
                    last = at;
                }
                line = word.mid(start);
            }
            if (!line.isEmpty() || out.isEmpty()) out << line;
        }
        return out;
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

    // One table row: cells placed on the detail columns (or spread evenly without columns). A text
    // wider than its column wraps onto further lines of the column, and the row is as tall as its
    // tallest cell; every cell starts on the row's first line. Each line is an operation of its own,
    // so the lines are the same on every device.
    Block tableLine(const QStringList& cells, const QList<Qt::Alignment>& aligns, const QFont& f) const {
        Block b;
        const double lh = lineHeight(f);
        int rowLines = 1;
        const int n = int(cells.size());
        for (int i = 0; i < n; ++i) {
            double x, w;
            if (i < m_colX.size()) { x = m_colX[i]; w = m_colW[i]; }
            else if (m_colX.isEmpty()) { w = m_width / n; x = m_left + i * w; }
            else continue;   // more cells than columns: left out
            if (i == n - 1 && i < m_colX.size() - 1) w = m_left + m_width - x;   // the last cell takes the rest
            const double cw = w - 2 * kCellPad;
            const QStringList lines = wrapLines(f, cells[i], cw);
            const int flags = int(aligns.value(i, Qt::AlignLeft)) | Qt::AlignVCenter;
            for (int l = 0; l < lines.size(); ++l)
                b.ops << textOp(QRectF(x + kCellPad, l * lh, cw, lh), lines[l], f, flags);
            rowLines = std::max(rowLines, int(lines.size()));
        }
        b.height = rowLines * lh;
        for (int l = 1; l < rowLines; ++l) b.breaks << l * lh;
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
                aligns << (i < m_r.columns.size() ? m_r.columns[i].align : e.style.align);
            }
            b = tableLine(cells, aligns, f);
            break;
        }
        case Element::Rule: {
            Op op;
            op.kind = Op::Line;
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
        if (to.height > 0 && b.height > 0) to.breaks << to.height;
        for (double at : b.breaks) to.breaks << to.height + at;
        for (Op op : b.ops) { op.rect.translate(0, to.height); to.ops << op; }
        to.height += b.height;
    }
    // The part of a block above the height at (one of its breaks), and the part below it.
    static std::pair<Block, Block> split(const Block& b, double at) {
        Block head, rest;
        head.height = at;
        rest.height = b.height - at;
        for (Op op : b.ops) {
            if (op.rect.top() < at - 1e-6) { head.ops << op; continue; }
            op.rect.translate(0, -at);
            rest.ops << op;
        }
        for (double br : b.breaks) {
            if (br < at - 1e-6) head.breaks << br;
            else if (br > at + 1e-6) rest.breaks << br - at;
        }
        return {head, rest};
    }

    Block detail(const Evaluator::Ctx& c) const {
        Block b;
        if (!m_r.columns.isEmpty()) {
            QStringList cells;
            QList<Qt::Alignment> aligns;
            for (const Column& col : m_r.columns) { cells << m_ev.text(col.value, c); aligns << col.align; }
            b = tableLine(cells, aligns, font(Style()));
        }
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
        rule.rect = QRectF(m_left, b.height + 0.3, m_width, 0);
        rule.thickness = 0.5;
        b.ops << rule;
        b.height += 1.2;
        return b;
    }
    double headingHeight() const { return m_headingsOnPage ? 0 : headings().height; }

    void newPage() {
        finishPage();
        m_doc.pages.append(QList<Op>());
        if (m_onPage) m_onPage(int(m_doc.pages.size()));
        m_y = m_r.margin;
        m_headingsOnPage = false;
        m_rowsOnPage = 0;
        const Evaluator::Ctx c{m_all->empty() ? -1 : 0, m_all, 0};
        put(block(m_r.header, c));
    }
    void finishPage() {
        if (m_doc.pages.isEmpty() || m_finished == m_doc.pages.size()) return;
        const double top = m_doc.pageSize.height() - m_r.margin - m_footer.height;
        for (Op op : m_footer.ops) { op.rect.translate(0, top); m_doc.pages.last() << op; }
        m_finished = int(m_doc.pages.size());
    }
    void put(const Block& b) {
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
    // Places a block of the table part (group heading, row, group footer) below the column headings:
    // a block that does not fit in what is left of the page moves whole to the next page; one taller
    // than a whole page goes on over the next pages, split between its lines.
    void placeTable(Block b) {
        if (b.height <= 0 && b.ops.isEmpty()) return;
        if (m_y + headingHeight() + b.height > m_bottom + 1e-6 && m_rowsOnPage > 0) newPage();
        for (;;) {
            if (!m_headingsOnPage) { put(headings()); m_headingsOnPage = true; }
            const double room = m_bottom - m_y;
            if (b.height <= room + 1e-6) break;
            double at = 0;
            for (double br : b.breaks) if (br <= room + 1e-6) at = std::max(at, br);
            if (at <= 0) break;   // no line fits: placed as it is
            auto [head, rest] = split(b, at);
            put(head);
            ++m_rowsOnPage;
            newPage();
            b = rest;
        }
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
    text.replace(kPageMarker, QString::number(page));
    text.replace(kPagesMarker, QString::number(pages));
    return text;
}

} // namespace

Document layout(const ReportDef& report, const DataSets& dataSets, const std::function<void(int)>& onPage) {
    const Evaluator ev(report, dataSets);
    ev.checkNames();
    return Layouter(report, ev, onPage).run();
}

void Document::paint(QPainter& painter, int page) const {
    if (page < 0 || page >= pages.size()) return;
    const double dpi = painter.device()->logicalDpiX();
    const double k = dpi / 25.4;
    painter.save();
    painter.setPen(Qt::black);
    for (const Op& op : pages[page]) {
        if (op.kind == Op::Line) {
            QPen pen(Qt::black);
            pen.setWidthF(std::max(1.0, op.thickness / 72.0 * dpi));
            painter.setPen(pen);
            painter.drawLine(QPointF(op.rect.left() * k, op.rect.top() * k), QPointF(op.rect.right() * k, op.rect.top() * k));
            painter.setPen(Qt::black);
        } else {
            painter.setFont(op.font);
            const QRectF r(op.rect.left() * k, op.rect.top() * k, op.rect.width() * k, op.rect.height() * k);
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
        if (y >= 0 && qAbs(op->rect.top() - y) > 0.5) { lines << line; line.clear(); }
        if (!line.isEmpty()) line += QStringLiteral("  ");
        line += withPageNumbers(op->text, page + 1, pageCount());
        y = op->rect.top();
    }
    if (!line.isEmpty()) lines << line;
    return lines.join(u'\n');
}

} // namespace Report
