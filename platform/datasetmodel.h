#pragma once
// Grids over a client dataset: a table model showing chosen fields of the visible rows, and a grid
// whose selected row follows the dataset's cursor (and moves it). Both are read-only unless made
// editable.
//
// A refresh (the dataset closed, then opened again) is one change to the views. Closing keeps the
// columns, and the views are told of the rows gone at the opening that follows, or at the next pass
// of the event loop when none does: an opening with the same columns then tells them of the rows
// changed, added or removed, the columns and the selection staying. Meanwhile the model answers as
// the closed dataset does (no rows). The model is reset when the columns change and for every other
// change of the rows (a filter, an insert or a delete, an apply or a cancel). An editable model
// removes the rows at the closing (an editor open on a row closes with it).
#include "platform/dataset.h"
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QTableView>
#include <functional>
#include <vector>

struct GridColumn;
bool sameGridColumns(const QList<GridColumn>& a, const QList<GridColumn>& b);

struct GridColumn {
    GridColumn(QString field = {}, QString heading = {}, int pixels = -1)
        : fieldName(std::move(field)), title(std::move(heading)), width(pixels) {}
    QString fieldName;
    QString title;      // empty: the field's display label
    int width = -1;     // pixels; -1: as wide as its cells (and heading) need, at every opening
};

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    DataSetModel(TClientDataSet* ds, QList<GridColumn> columns = {}, QObject* parent = nullptr);

    void setDataSet(TClientDataSet* ds);
    TClientDataSet* dataSet() const { return m_ds; }
    // The columns shown; an empty list shows every visible field of the dataset in field order.
    void setColumns(QList<GridColumn> columns);
    const QList<GridColumn>& columns() const { return m_columns; }
    // Colours a row's background; the callback reads the dataset's fields for that row.
    void setRowColor(std::function<QColor(const TClientDataSet&)> rowColor);
    // An editable model lets the cells of the fields that can be written take typing: the text goes
    // into the dataset's row, which is put into editing first (the row edited before is posted
    // when another is edited; a refusal shows its error). The row being edited shows what was
    // typed into it. Off by default.
    void setEditable(bool on) { m_editable = on; }
    bool editable() const { return m_editable; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // A dataset fetched in packets shows the rows fetched; the next packet comes as the view scrolls
    // to the end.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The field shown in a column (nullptr when the dataset is closed or lacks it).
    TField* fieldAt(int column) const;
    // The dataset was closed and the views are not told yet.
    bool closing() const { return m_closing; }
    // The headings of the columns shown, as the last reset or refresh read them (what headerData
    // answers then).
    const QStringList& headingTexts() const { return m_headings; }

signals:
    // The rows shown were refreshed in place (an opening, or a closing told), without a reset.
    void rowsRefreshed();

private:
    void reset();
    void dataSetReset();
    void removeRows();
    void refreshRows();
    QList<GridColumn> effectiveColumns() const;
    QStringList headings() const;
    bool headingsChanged() const;
    QPointer<TClientDataSet> m_ds;
    QList<GridColumn> m_columns;
    QList<GridColumn> m_shown;
    QStringList m_headings;     // the headings of m_shown as last read (shown while the dataset is closed)
    int m_rows = 0;             // the rows the views were told of
    bool m_appending = false;
    bool m_closing = false;
    bool m_removalPending = false;   // a removal of the closed dataset's rows is queued
    std::function<QColor(const TClientDataSet&)> m_rowColor;
    QList<QMetaObject::Connection> m_connections;
    bool m_editable = false;
};

// Widens every column of the view that is narrower than its heading: no heading is cut.
void fitColumnsToHeadings(QTableView* view);

// A grid over a dataset: selecting a row moves the dataset's cursor there and a cursor move selects
// the row. Read-only with whole-row selection by default; an editable grid selects cells, numbers
// its rows and edits a cell on a double click, F2 or typing (see DataSetModel::setEditable).
class TDBGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(bool editable READ editable WRITE setEditable)
public:
    explicit TDBGrid(QWidget* parent = nullptr);
    void setEditable(bool on);
    bool editable() const { return m_model->editable(); }
    void setDataSet(TClientDataSet* ds, QList<GridColumn> columns = {});
    TClientDataSet* dataSet() const { return m_model->dataSet(); }
    DataSetModel* dataSetModel() const { return m_model; }
    void setColumns(QList<GridColumn> columns);
    void setRowColor(std::function<QColor(const TClientDataSet&)> rowColor) { m_model->setRowColor(std::move(rowColor)); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void followCursor();
    void applyWidths();
    QList<int> cellsWidths(const QList<int>& columns);
    void fitHeadings();
    struct HeadingMeasure { QFontMetrics metrics; int margins; };
    HeadingMeasure headingMeasure();
    int headingWidth(int column, const HeadingMeasure& measure);
    DataSetModel* m_model;
    QMetaObject::Connection m_cursorConnection;
    bool m_syncing = false;
    bool m_scrollOnShow = false;          // the cursor moved while the grid was hidden
    QFont m_headingFont;                  // the font the headings were measured in
    QHash<QString, int> m_headingWidths;  // the width of each heading's text in that font
    // The width each column's heading needs, measured for these headings, columns and font.
    std::vector<int> m_neededWidths;
    QStringList m_neededFor;
    QList<GridColumn> m_neededColumns;
    QFont m_plainHeadingFont;
    int m_neededMargins = -1;
};
