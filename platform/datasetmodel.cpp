#include "platform/datasetmodel.h"
#include "platform/guard.h"
#include "platform/textwidths.h"
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QItemSelectionModel>
#include <algorithm>
#include <cmath>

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
    // The texts of text fields are read where the rows hold them; the others are made.
    std::vector<std::vector<QStringView>> texts(fields.size(), std::vector<QStringView>(static_cast<size_t>(rows)));
    std::vector<QString> made;
    for (TField* field : fields)
        if (field && !field->IsTextType()) made.reserve(made.capacity() + size_t(rows));
    auto keep = [&](QString text) -> QStringView {
        made.push_back(std::move(text));   // (its characters stay where they are when made grows)
        return made.back();
    };
    for (int row = 0; row < rows; ++row) {
        if (row == editRow) {
            for (size_t c = 0; c < fields.size(); ++c)
                if (fields[c]) texts[c][size_t(row)] = keep(m_model->data(m_model->index(row, columns[qsizetype(c)])).toString());
            continue;
        }
        ds->atRow(row, [&] {
            for (size_t c = 0; c < fields.size(); ++c) {
                TField* field = fields[c];
                if (!field) continue;
                try {
                    if (const QString* stored = field->IsTextType() ? field->StoredText() : nullptr) texts[c][size_t(row)] = *stored;
                    else texts[c][size_t(row)] = keep(field->DisplayText());
                } catch (const std::exception&) {
                }
            }
        });
    }
    // (The model gives no font of its own: the cells are drawn in the grid's.)
    TextWidths& measure = TextWidths::forFont(font());
    QStyleOptionViewItem option;
    for (size_t c = 0; c < fields.size(); ++c) {
        if (!fields[c]) continue;
        std::vector<qsizetype> others;
        const TextWidths::Widest widest = measure.widest(texts[c], &others);
        int width = widest.index < 0 ? 0 : int(std::ceil(widest.advance)) + measure.delegateMargins(this);
        for (qsizetype row : others) {
            if (!option.widget) initViewItemOption(&option);
            width = std::max(width, itemDelegate()->sizeHint(option, m_model->index(int(row), columns[qsizetype(c)])).width());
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
