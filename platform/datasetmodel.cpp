#include "platform/datasetmodel.h"
#include "platform/guard.h"
#include "platform/textwidths.h"
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QItemSelectionModel>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The texts of a number or a date-time field are told apart in width by their shape alone when the
// font draws its digits alike (see TextWidths::digitsAlike): the count of digits, the sign, a
// date-time at midnight shown as the date alone. These give the shape of the current row's text
// from its value, without writing it, as TField::DisplayText would write it. kEmpty: no text;
// kUnshaped: a text of its own (to be written and measured); otherwise a number below kShapes.
constexpr int kEmpty = -1, kUnshaped = -2, kShapes = 128;

int digitCount(quint64 n) {
    int d = 1;
    while (n >= 10) { n /= 10; ++d; }
    return d;
}

// The characters other than digits the field's texts hold, or null when its texts are not told by
// shape (text fields, formats that write names of months...).
QString shapeCharacters(const TField& f) {
    QString pattern = f.DisplayFormat();
    pattern.remove(u'#');
    switch (f.DataType()) {
    case FieldType::Integer:   // plain, padded with zeros, or written as whole units of money
        return QStringLiteral("-.,") + pattern;
    case FieldType::Money:
        if (f.DisplayFormat().isEmpty() && f.Currency()) pattern = Money().toCurrency();
        return QStringLiteral("-.,") + pattern;
    case FieldType::DateTime:
        return f.DisplayFormat().isEmpty() ? QStringLiteral("/: ") : QString();
    case FieldType::Date:
        return f.DisplayFormat().isEmpty() ? QStringLiteral("/") : QString();
    default:
        return {};
    }
}

int shapeOf(const TField& f) {
    const QVariant v = f.RawValue();
    if (v.isNull()) return kEmpty;
    switch (f.DataType()) {
    case FieldType::Integer: {
        // The sign and the digits; a zero may be written as nothing (a pattern of "#").
        const qint64 n = v.toLongLong();
        const quint64 a = n < 0 ? 0 - quint64(n) : quint64(n);
        return (n < 0 ? 64 : 0) + (n == 0 ? 32 : 0) + digitCount(a);
    }
    case FieldType::Money: {
        // The sign and the digits of the whole units; a pattern without decimals rounds half a unit
        // up, which adds a digit to a run of nines.
        const qint64 cents = v.value<Money>().cents();
        const quint64 a = cents < 0 ? 0 - quint64(cents) : quint64(cents);
        const quint64 units = a / 100;
        const bool nines = a % 100 >= 50 && digitCount(units + 1) > digitCount(units);
        return (cents < 0 ? 64 : 0) + (nines ? 32 : 0) + digitCount(units);
    }
    case FieldType::DateTime: {
        const QDateTime d = v.toDateTime();
        if (!d.isValid() || d.date().year() < 1000 || d.date().year() > 9999) return kUnshaped;
        return d.time() == QTime(0, 0) ? 0 : 1;
    }
    case FieldType::Date: {
        const QDate d = v.toDate();
        return d.isValid() && d.year() >= 1000 && d.year() <= 9999 ? 0 : kUnshaped;
    }
    default:
        return kUnshaped;
    }
}

} // namespace

DataSetModel::DataSetModel(TClientDataSet* ds, QList<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)) {
    setDataSet(ds);
}

void DataSetModel::setDataSet(TClientDataSet* ds) {
    for (auto& c : m_connections) disconnect(c);
    m_connections.clear();
    m_ds = ds;
    if (ds) {
        m_connections << connect(ds, &TClientDataSet::rowsReset, this, &DataSetModel::dataSetReset);
        m_connections << connect(ds, &TClientDataSet::rowDataChanged, this, [this](int row) {
            if (row >= 0 && row < rowCount()) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        });
        m_connections << connect(ds, &TClientDataSet::rowsAboutToBeAppended, this, [this](int first, int last) {
            m_appending = first == m_rows;
            if (m_appending) beginInsertRows({}, first, last);
        });
        m_connections << connect(ds, &TClientDataSet::rowsAppended, this, [this](int, int last) {
            if (!m_appending) { reset(); return; }
            m_appending = false;
            m_rows = last + 1;
            endInsertRows();
        });
        m_connections << connect(ds, &QObject::destroyed, this, [this] { m_ds = nullptr; reset(); });
    }
    reset();
}

void DataSetModel::setColumns(QList<GridColumn> columns) {
    m_columns = std::move(columns);
    reset();
}

void DataSetModel::setRowColor(std::function<QColor(const TClientDataSet&)> rowColor) {
    m_rowColor = std::move(rowColor);
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

void DataSetModel::reset() {
    beginResetModel();
    m_closing = false;
    m_shown = effectiveColumns();
    m_rows = m_ds ? m_ds->FetchedRecordCount() : 0;
    m_headings.clear();   // those of other columns
    m_headings = headings();
    endResetModel();
}

bool sameGridColumns(const QList<GridColumn>& a, const QList<GridColumn>& b) {
    if (a.constData() == b.constData() && a.size() == b.size()) return true;
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].fieldName != b[i].fieldName || a[i].title != b[i].title || a[i].width != b[i].width) return false;
    return true;
}

void DataSetModel::dataSetReset() {
    if (!m_ds) { reset(); return; }
    if (!m_ds->Active()) {
        // Closed: the columns stay; the views hear of the rows gone at the opening that normally
        // follows, or once the events are processed.
        if (m_rows == 0 || m_closing) return;
        if (m_editable) { removeRows(); return; }
        m_closing = true;
        // One pass of the event loop pending is enough: it looks at the dataset as it is then.
        if (m_removalPending) return;
        m_removalPending = true;
        QMetaObject::invokeMethod(this, [this] {
            m_removalPending = false;
            if (m_closing && !(m_ds && m_ds->Active())) removeRows();
        }, Qt::QueuedConnection);
        return;
    }
    const bool refresh = m_closing || m_rows == 0;
    m_closing = false;
    if (refresh && sameGridColumns(effectiveColumns(), m_shown)) refreshRows();
    else reset();
}

void DataSetModel::removeRows() {
    m_closing = false;
    if (m_rows == 0) return;
    beginRemoveRows({}, 0, m_rows - 1);
    m_rows = 0;
    endRemoveRows();
    emit rowsRefreshed();
}

// The rows of an opening in the place of those the views know: the rows beyond the new ones
// removed, the new ones beyond them inserted, the others changed.
void DataSetModel::refreshRows() {
    const int before = m_rows, now = m_ds->FetchedRecordCount();
    if (now < before) {
        beginRemoveRows({}, now, before - 1);
        m_rows = now;
        endRemoveRows();
    } else if (now > before) {
        beginInsertRows({}, before, now - 1);
        m_rows = now;
        endInsertRows();
    }
    if (headingsChanged()) {
        m_headings = headings();
        if (!m_shown.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, int(m_shown.size()) - 1);
    }
    const int kept = std::min(before, now);
    if (kept > 0 && !m_shown.isEmpty()) emit dataChanged(index(0, 0), index(kept - 1, int(m_shown.size()) - 1));
    emit rowsRefreshed();
}

QStringList DataSetModel::headings() const {
    QStringList out;
    out.reserve(m_shown.size());
    for (int i = 0; i < m_shown.size(); ++i) {
        const GridColumn& c = m_shown[i];
        if (!c.title.isEmpty()) out << c.title;
        else if (TField* f = fieldAt(i)) out << f->DisplayLabel();
        else out << (i < m_headings.size() ? m_headings[i] : c.fieldName);
    }
    return out;
}

// Whether headings() would answer other texts than those last read (compared in place).
bool DataSetModel::headingsChanged() const {
    if (m_headings.size() != m_shown.size()) return true;
    for (int i = 0; i < m_shown.size(); ++i) {
        const GridColumn& c = m_shown[i];
        if (!c.title.isEmpty()) {
            if (c.title != m_headings[i]) return true;
        } else if (TField* f = fieldAt(i)) {
            if (f->DisplayLabel() != m_headings[i]) return true;
        }
        // (Otherwise the heading is the one last read.)
    }
    return false;
}

QList<GridColumn> DataSetModel::effectiveColumns() const {
    // A configured list wins unchanged. Otherwise the visible fields are used: with fields A, B
    // (hidden) and C, the columns become A and C, each with no title and width -1.
    if (!m_columns.isEmpty() || !m_ds) return m_columns;
    QList<GridColumn> all;
    for (int i = 0; i < m_ds->FieldCount(); ++i)
        if (m_ds->Fields(i).Visible()) all << GridColumn{m_ds->Fields(i).FieldName(), {}, -1};
    return all;
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_ds || m_closing) return 0;
    return m_rows;
}

bool DataSetModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_ds && m_ds->HasMorePackets();
}

void DataSetModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    TClientDataSet* ds = m_ds;
    Guard::run([ds] { ds->GetNextPacket(); });
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}

// Looks the field up by name on each call instead of keeping a pointer, so a reset or reopened
// dataset leaves nothing stale here.
TField* DataSetModel::fieldAt(int column) const {
    if (!m_ds || !m_ds->Active() || column < 0 || column >= m_shown.size()) return nullptr;
    return m_ds->FindField(m_shown[column].fieldName);
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_ds || index.row() >= rowCount() || index.row() >= m_ds->FetchedRecordCount()) return {};
    if (m_editable && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        if (TField* field = fieldAt(index.column())) {
            const bool rowInEdit = m_ds->State() == DataSetState::Edit && m_ds->RecNo() == index.row() + 1;
            try {
                if (role == Qt::EditRole)
                    return rowInEdit ? field->AsString() : m_ds->atRow(index.row(), [&] { return field->AsString(); });
                if (rowInEdit) return field->DisplayText();
            } catch (const std::exception&) {
                return {};
            }
        }
    }
    if (role == Qt::BackgroundRole) {
        if (!m_rowColor) return {};
        try {
            const QColor c = m_ds->atRow(index.row(), [&] { return m_rowColor(*m_ds); });
            return c.isValid() ? QVariant(c) : QVariant();
        } catch (const std::exception&) {
            return {};
        }
    }
    TField* f = fieldAt(index.column());
    if (!f) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        try {
            return m_ds->atRow(index.row(), [&] { return f->DisplayText(); });
        } catch (const std::exception&) {
            return {};
        }
    case Qt::TextAlignmentRole:
        return int(f->Alignment());
    default:
        return {};
    }
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_editable)
        if (TField* field = fieldAt(index.column()); field && !field->ReadOnly() && !field->Calculated())
            f |= Qt::ItemIsEditable;
    return f;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    TField* field = fieldAt(index.column());
    if (!m_editable || role != Qt::EditRole || !m_ds || !field || index.row() >= rowCount()) return false;
    TClientDataSet* ds = m_ds;
    const bool ok = Guard::run([&] {
        if (ds->RecNo() != index.row() + 1) ds->setRecNo(index.row() + 1);   // posts the row edited before
        if (field->AsString() == value.toString()) return;
        if (ds->State() == DataSetState::Browse) ds->Edit();
        field->setAsString(value.toString());
    });
    if (index.row() < rowCount()) emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return ok;
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    }
    if (section < 0 || section >= m_shown.size()) return {};
    const GridColumn& c = m_shown[section];
    if (role == Qt::DisplayRole) {
        if (!c.title.isEmpty()) return c.title;
        if (TField* f = fieldAt(section)) return f->DisplayLabel();
        if (section < m_headings.size()) return m_headings[section];   // the dataset is closed
        return c.fieldName;
    }
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

// ---------------------------------------------------------------------------------------------

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent), m_model(new DataSetModel(this)) {
    setModel(m_model);
    // At every opening (a reset, or the rows refreshed in place) the columns take their widths
    // again, those without one as wide as their new cells.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { applyWidths(); followCursor(); });
    connect(m_model, &DataSetModel::rowsRefreshed, this, [this] { applyWidths(); followCursor(); });
    connect(m_model, &QAbstractItemModel::headerDataChanged, this, [this] { fitHeadings(); });
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        TClientDataSet* ds = dataSet();
        if (m_syncing || !ds || !ds->Active() || !current.isValid()) return;
        if (ds->RecNo() == current.row() + 1) return;
        m_syncing = true;
        if (editable()) {
            // Leaving a row typed into in this grid posts it: a refusal is shown.
            Guard::run([&] { ds->setRecNo(current.row() + 1); });
        } else {
            try {
                ds->setRecNo(current.row() + 1);
            } catch (const std::exception&) {
            }
        }
        m_syncing = false;
    });
}

void TDBGrid::setEditable(bool on) {
    m_model->setEditable(on);
    setSelectionBehavior(on ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                       : QAbstractItemView::NoEditTriggers);
    verticalHeader()->setVisible(on);
    followCursor();
}

void TDBGrid::setDataSet(TClientDataSet* ds, QList<GridColumn> columns) {
    disconnect(m_cursorConnection);
    m_model->setColumns(std::move(columns));
    m_model->setDataSet(ds);
    if (ds) m_cursorConnection = connect(ds, &TClientDataSet::currentRowChanged, this, &TDBGrid::followCursor);
    applyWidths();
    followCursor();
}

void TDBGrid::setColumns(QList<GridColumn> columns) {
    m_model->setColumns(std::move(columns));
    applyWidths();
    // The model reset discards the view's selection, so it is set again from the cursor.
    followCursor();
}

void TDBGrid::applyWidths() {
    // A column of a given width keeps it; any other fits its cells, so that none is shown cut; and
    // no column is narrower than its heading. The width each heading needs is measured again only
    // when the headings, the columns or the headings' font changed since the last time.
    const auto& cols = m_model->columns();
    QHeaderView* header = horizontalHeader();
    const int count = m_model->columnCount();
    const QStringList& headings = m_model->headingTexts();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    if (header->font() != m_plainHeadingFont || margins != m_neededMargins || int(m_neededWidths.size()) != count ||
        headings != m_neededFor || !sameGridColumns(cols, m_neededColumns)) {
        const HeadingMeasure measure = headingMeasure();
        m_neededWidths.resize(size_t(count));
        for (int i = 0; i < count; ++i) m_neededWidths[size_t(i)] = headingWidth(i, measure);
        m_plainHeadingFont = header->font();
        m_neededMargins = margins;
        m_neededFor = headings;
        m_neededColumns = cols;
    }
    QList<int> fitted;
    for (int i = 0; i < count; ++i)
        if (i >= cols.size() || cols[i].width <= 0) fitted << i;
    const QList<int> cells = cellsWidths(fitted);
    for (int i = 0, next = 0; i < count; ++i) {
        const int needed = m_neededWidths[size_t(i)];
        const int width = next < fitted.size() && fitted[next] == i
                              ? std::max({cells[next++], header->sectionSizeHint(i), needed})
                              : std::max(cols[i].width, needed);
        if (header->sectionSize(i) != width) setColumnWidth(i, width);
    }
}

// The widths the cells of these columns need, as the delegate lays their texts out: the widest of
// every row's text (found through TextWidths, without laying each out) with the delegate's margins;
// a text TextWidths leaves (another script, several lines...) is laid out by the delegate itself.
// The rows are read once for all the columns.
QList<int> TDBGrid::cellsWidths(const QList<int>& columns) {
    QList<int> widths(columns.size(), 0);
    TClientDataSet* ds = dataSet();
    const int rows = m_model->rowCount();
    if (!ds || rows == 0 || columns.isEmpty()) return widths;
    std::vector<TField*> fields;
    for (int column : columns) fields.push_back(m_model->fieldAt(column));
    // The row being typed into shows what was typed, as the model gives it.
    const int editRow = editable() && ds->State() == DataSetState::Edit ? ds->RecNo() - 1 : -1;
    // (The model gives no font of its own: the cells are drawn in the grid's.)
    TextWidths& measure = TextWidths::forFont(font());
    // A number or a date-time column whose texts are told by their shape (the font drawing its
    // digits alike) writes one text of each shape found and the texts of no shape; the texts of
    // text fields are read where the rows hold them; the others are written.
    std::vector<char> byShape(fields.size(), 0);
    std::vector<std::array<int, kShapes>> shapeRows(fields.size());
    for (size_t c = 0; c < fields.size(); ++c) {
        if (!fields[c] || fields[c]->IsTextType()) continue;
        const QString besides = shapeCharacters(*fields[c]);
        byShape[c] = !besides.isNull() && measure.digitsAlike(besides);
        shapeRows[c].fill(-1);
    }
    std::vector<std::vector<QStringView>> texts(fields.size());
    std::vector<std::vector<int>> textRows(fields.size());   // (of a column by shape: each text's row)
    for (size_t c = 0; c < fields.size(); ++c)
        if (!byShape[c]) texts[c].resize(static_cast<size_t>(rows));
    std::vector<QString> made;
    for (size_t c = 0; c < fields.size(); ++c)
        if (fields[c] && !fields[c]->IsTextType()) made.reserve(made.capacity() + (byShape[c] ? size_t(kShapes) + 1 : size_t(rows)));
    auto keep = [&](QString text) -> QStringView {
        made.push_back(std::move(text));   // (its characters stay where they are when made grows)
        return made.back();
    };
    auto put = [&](size_t c, int row, QStringView text) {
        if (byShape[c]) {
            if (!text.isEmpty()) {
                texts[c].push_back(text);
                textRows[c].push_back(row);
            }
        } else {
            texts[c][size_t(row)] = text;
        }
    };
    for (int row = 0; row < rows; ++row) {
        if (row == editRow) {
            for (size_t c = 0; c < fields.size(); ++c)
                if (fields[c]) put(c, row, keep(m_model->data(m_model->index(row, columns[qsizetype(c)])).toString()));
            continue;
        }
        ds->atRow(row, [&] {
            for (size_t c = 0; c < fields.size(); ++c) {
                TField* field = fields[c];
                if (!field) continue;
                try {
                    if (byShape[c]) {
                        const int shape = shapeOf(*field);
                        if (shape == kUnshaped) put(c, row, keep(field->DisplayText()));
                        else if (shape >= 0 && shapeRows[c][size_t(shape)] < 0) {
                            shapeRows[c][size_t(shape)] = row;
                        }
                    } else if (const QString* stored = field->IsTextType() ? field->StoredText() : nullptr) {
                        texts[c][size_t(row)] = *stored;
                    } else {
                        texts[c][size_t(row)] = keep(field->DisplayText());
                    }
                } catch (const std::exception&) {
                }
            }
        });
    }
    // The one text of each shape.
    for (size_t c = 0; c < fields.size(); ++c) {
        if (!byShape[c]) continue;
        for (int row : shapeRows[c]) {
            if (row < 0) continue;
            try {
                put(c, row, keep(ds->atRow(row, [&] { return fields[c]->DisplayText(); })));
            } catch (const std::exception&) {
            }
        }
    }
    QStyleOptionViewItem option;
    for (size_t c = 0; c < fields.size(); ++c) {
        if (!fields[c]) continue;
        std::vector<qsizetype> others;
        const TextWidths::Widest widest = measure.widest(texts[c], &others);
        int width = widest.index < 0 ? 0 : int(std::ceil(widest.advance)) + measure.delegateMargins(this);
        for (qsizetype i : others) {
            if (!option.widget) initViewItemOption(&option);
            const int row = byShape[c] ? textRows[c][size_t(i)] : int(i);
            width = std::max(width, itemDelegate()->sizeHint(option, m_model->index(row, columns[qsizetype(c)])).width());
        }
        widths[qsizetype(c)] = width > 0 && showGrid() ? width + 1 : width;
    }
    return widths;
}

// The font and margins of the headings (as fitColumnsToHeadings measures them: a heading over a
// selected row's cells is drawn in bold); the widths of the texts are kept while the font stays.
TDBGrid::HeadingMeasure TDBGrid::headingMeasure() {
    QHeaderView* header = horizontalHeader();
    QFont font = header->font();
    font.setBold(true);
    if (font != m_headingFont) {
        m_headingFont = font;
        m_headingWidths.clear();
    }
    return {QFontMetrics(font), 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header)};
}

int TDBGrid::headingWidth(int column, const HeadingMeasure& measure) {
    const QString heading = m_model->headerData(column, Qt::Horizontal).toString();
    auto it = m_headingWidths.constFind(heading);
    if (it == m_headingWidths.cend()) it = m_headingWidths.insert(heading, measure.metrics.horizontalAdvance(heading));
    return *it + measure.margins;
}

void TDBGrid::fitHeadings() {
    const HeadingMeasure measure = headingMeasure();
    for (int i = 0; i < m_model->columnCount(); ++i) {
        const int needed = headingWidth(i, measure);
        if (horizontalHeader()->sectionSize(i) < needed) setColumnWidth(i, needed);
    }
}

void TDBGrid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (m_scrollOnShow) {
        m_scrollOnShow = false;
        if (currentIndex().isValid()) scrollTo(currentIndex());
    }
}

void fitColumnsToHeadings(QTableView* view) {
    // A heading over a selected row's cells is drawn in bold.
    QHeaderView* header = view->horizontalHeader();
    QAbstractItemModel* model = view->model();
    if (!model) return;
    QFont font = header->font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < model->columnCount(); ++i) {
        const int needed = metrics.horizontalAdvance(model->headerData(i, Qt::Horizontal).toString()) + margins;
        if (header->sectionSize(i) < needed) view->setColumnWidth(i, needed);
    }
}

void TDBGrid::followCursor() {
    TClientDataSet* ds = dataSet();
    // A closed dataset's rows are still in the view until the model tells it (see DataSetModel).
    if (m_syncing || m_model->closing()) return;
    m_syncing = true;
    const int row = ds && ds->Active() ? ds->RecNo() - 1 : -1;
    if (row >= 0 && row < m_model->rowCount()) {
        // A read-only grid selects the whole row; an editable one the cell of the same column.
        const int lastColumn = std::max(m_model->columnCount() - 1, 0);
        const int column = editable() ? std::min(std::max(currentIndex().column(), 0), lastColumn) : 0;
        const QModelIndex idx = m_model->index(row, column);
        QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
        if (!editable()) how |= QItemSelectionModel::Rows;
        // (The one selection mode: a selected current index is all the selection there is.)
        if (idx != currentIndex() || !selectionModel()->isSelected(idx)) selectionModel()->setCurrentIndex(idx, how);
        // A hidden grid is scrolled to the row when it shows (laying it out now would be lost work).
        if (isVisible()) scrollTo(idx);
        else m_scrollOnShow = true;
    } else {
        selectionModel()->clearSelection();
    }
    m_syncing = false;
}
