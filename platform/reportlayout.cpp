#include "platform/reportlayout.h"
#include "platform/tclientdataset.h"
#include "platform/reportexpr.h"
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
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
    static QString elide(const QFont& f, const QString& text, double width) {
        const QFontMetricsF fm(f, &referenceDevice());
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
        b.height = lineHeight(f);
        const int n = int(cells.size());
        for (int i = 0; i < n; ++i) {
            double x, w;
            if (i < m_colX.size()) { x = m_colX[i]; w = m_colW[i]; }
            else if (m_colX.isEmpty()) { w = m_width / n; x = m_left + i * w; }
            else continue;   // more cells than columns: left out
            if (i == n - 1 && i < m_colX.size() - 1) w = m_left + m_width - x;   // the last cell takes the rest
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
    // Places a block of the table part (group heading, row, group footer) below the column headings.
    void placeTable(const Block& b) {
        if (b.height <= 0 && b.ops.isEmpty()) return;
        if (m_y + headingHeight() + b.height > m_bottom + 1e-6 && m_rowsOnPage > 0) newPage();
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
