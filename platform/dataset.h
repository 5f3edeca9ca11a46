#pragma once
// The client dataset: an in-memory table filled by one command (a statement with :name parameters
// or a named procedure call), with typed fields, aggregates, a cursor, an in-memory filter and a
// change log that is written back to one table in a single transaction.
//
//   TClientDataSet cds(&db);
//   cds.setCommandText("select * from bairro where bairro like :abairro");
//   cds.ParamByName("abairro").setAsString("CENTRO%");
//   cds.Open();
//   for (cds.First(); !cds.Eof(); cds.Next()) list << cds.FieldByName("bairro").AsString();
#include "database/database.h"
#include "database/money.h"
#include "platform/exceptions.h"
#include <QDateTime>
#include <QFlags>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TClientDataSet;

enum class FieldType { Integer, Text, Money, DateTime, Date, Float, Blob, Boolean };

enum class DataSetState { Inactive, Browse, Edit, Insert, CalcFields };

enum class LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(LocateOptions)

// Converts a value to the storage form of a field type: qint64, QString, Money, QDateTime, QDate,
// double, QByteArray or bool; NULL stays NULL. Engine values are read with the dbvalue helpers
// (cents for money, SQLite date-time texts). Raises EConvertError when it cannot.
QVariant convertToFieldType(const QVariant& v, FieldType type, const QString& what);

// ---------------------------------------------------------------------------------------------
// A parameter of a command: a name and a value that travels with the type it was set with.
// A parameter never set sends NULL.
class TParam {
public:
    explicit TParam(const QString& name, FieldType type = FieldType::Text) : m_name(name), m_type(type) {}
    const QString& Name() const { return m_name; }
    FieldType DataType() const { return m_type; }
    void setDataType(FieldType t) { m_type = t; }

    void setValue(const QVariant& v);
    void setAsInteger(qint64 v) { m_type = FieldType::Integer; m_value = v; }
    void setAsString(const QString& v) { m_type = FieldType::Text; m_value = v; }
    void setAsMoney(Money v) { m_type = FieldType::Money; m_value = QVariant::fromValue(v); }
    void setAsDateTime(const QDateTime& v) { m_type = FieldType::DateTime; m_value = v; }
    void setAsDate(const QDate& v) { m_type = FieldType::Date; m_value = v; }
    void setAsFloat(double v) { m_type = FieldType::Float; m_value = v; }
    void setAsBoolean(bool v) { m_type = FieldType::Boolean; m_value = v; }
    void Clear() { m_value = QVariant(); }

    const QVariant& Value() const { return m_value; }
    bool IsNull() const { return m_value.isNull(); }
    QString AsString() const;
    qint64 AsInteger() const;

private:
    QString m_name;
    FieldType m_type;
    QVariant m_value;
};

// The ordered parameters of a command. Names are matched without regard to case, and a leading
// "@" is optional ("@PTELEFONE" is found as "ptelefone").
class TParams {
public:
    TParams() = default;
    TParams(const TParams&) = delete;
    TParams& operator=(const TParams&) = delete;

    int Count() const { return int(m_items.size()); }
    TParam& operator[](int i);                       // EDatabaseError when out of range
    const TParam& operator[](int i) const;
    TParam& ParamByName(const QString& name);        // EDatabaseError "Parameter 'x' not found"
    const TParam& ParamByName(const QString& name) const;
    TParam* FindParam(const QString& name);
    const TParam* FindParam(const QString& name) const;
    // Adds a parameter (or returns the one of that name).
    TParam& CreateParam(const QString& name, FieldType type = FieldType::Text);
    void Clear() { m_items.clear(); }
    // Copies the values of the parameters of other that have a name found here.
    void AssignValues(const TParams& other);
    // Makes the list hold exactly these names, in this order, keeping the type and value of the
    // parameters already present under the same name.
    void Reset(const QStringList& names);
    QVariantList values() const;

private:
    std::vector<std::unique_ptr<TParam>> m_items;
};

// The parameter names of a statement: ":name" tokens outside quotes, in the order of their first
// appearance, each once (without regard to case); "::" (a cast) is not a parameter.
QStringList parseParamNames(const QString& sql);

// ---------------------------------------------------------------------------------------------
// A field of a dataset: names a column and its type and reads or writes the current row.
class TField {
public:
    const QString& FieldName() const { return m_name; }
    FieldType DataType() const { return m_type; }
    int Index() const { return m_index; }
    TClientDataSet& DataSet() const { return *m_ds; }
    bool IsTextType() const { return m_type == FieldType::Text; }

    // Declaration (before the dataset opens). Each returns the field for chaining.
    TField& setSize(int n) { m_size = n; return *this; }
    int Size() const { return m_size; }
    // Display format: a money pattern such as "R$##,##0.00" (also for integer fields: whole units),
    // or a date-time pattern in Qt's notation ("dd/MM/yyyy hh:mm").
    TField& setDisplayFormat(const QString& f) { m_displayFormat = f; return *this; }
    const QString& DisplayFormat() const { return m_displayFormat; }
    TField& setDisplayLabel(const QString& s) { m_displayLabel = s; return *this; }
    QString DisplayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    // Shown in the system's currency format ("R$ 1.234,56") when no display format is set.
    TField& setCurrency(bool on) { m_currency = on; return *this; }
    bool Currency() const { return m_currency; }
    TField& setRequired(bool on) { m_required = on; return *this; }
    bool Required() const { return m_required; }
    TField& setReadOnly(bool on) { m_readOnly = on; return *this; }
    bool ReadOnly() const { return m_readOnly; }
    // Whether ApplyUpdates writes this column (calculated and read-only fields never are).
    TField& setUpdatable(bool on) { m_updatable = on; return *this; }
    bool Updatable() const { return m_updatable && !m_readOnly && !m_calculated; }
    // A column the database numbers itself: an inserted row leaving it NULL omits it and
    // receives the number the database gave.
    TField& setIdentity(bool on) { m_identity = on; return *this; }
    bool Identity() const { return m_identity; }
    TField& setAlignment(Qt::Alignment a) { m_alignment = a; m_alignmentSet = true; return *this; }
    Qt::Alignment Alignment() const;
    TField& setVisible(bool on) { m_visible = on; return *this; }
    bool Visible() const { return m_visible; }
    bool Calculated() const { return m_calculated; }
    // A calculated field's value per row; runs after the dataset's OnCalcFields.
    TField& setCalculation(std::function<QVariant(const TClientDataSet&)> f) { m_calc = std::move(f); return *this; }
    // The column name as the result spelt it (for the written statements).
    const QString& Origin() const { return m_origin.isEmpty() ? m_name : m_origin; }

    // Reading the current row.
    bool IsNull() const;
    QVariant Value() const;           // typed; a NULL raises EConvertError
    QVariant AsVariant() const { return Value(); }
    QVariant RawValue() const;        // typed, NULL as an invalid QVariant
    QString AsString() const;         // "" for NULL
    qint64 AsInteger() const;         // 0 for NULL; text converted (EConvertError)
    Money AsMoney() const;            // 0 for NULL; an integer column is read as cents
    QDateTime AsDateTime() const;     // null QDateTime for NULL
    QDate AsDate() const;
    double AsFloat() const;
    bool AsBoolean() const;
    // What grids and labels show: the display format, or the currency format, else AsString.
    QString DisplayText() const;

    // Writing the current row (the dataset must be in edit or insert state).
    void setValue(const QVariant& v);
    void setAsString(const QString& s);   // "" stores NULL
    void setAsInteger(qint64 v) { setValue(QVariant(v)); }
    void setAsMoney(Money m) { setValue(QVariant::fromValue(m)); }
    void setAsDateTime(const QDateTime& d) { setValue(QVariant(d)); }
    void setAsDate(const QDate& d) { setValue(QVariant(d)); }
    void setAsFloat(double d) { setValue(QVariant(d)); }
    void setAsBoolean(bool b) { setValue(QVariant(b)); }
    void Clear() { setValue(QVariant()); }

private:
    friend class TClientDataSet;
    TField(TClientDataSet* ds, const QString& name, FieldType type) : m_ds(ds), m_name(name), m_type(type) {}
    QString formatText(const QVariant& v, bool display) const;

    TClientDataSet* m_ds;
    QString m_name;
    FieldType m_type;
    int m_index = -1;
    int m_size = 0;
    QString m_displayFormat, m_displayLabel, m_origin;
    bool m_currency = false, m_required = false, m_readOnly = false, m_updatable = true;
    bool m_identity = false, m_calculated = false, m_visible = true, m_persistent = true;
    bool m_alignmentSet = false;
    Qt::Alignment m_alignment;
    int m_column = -1;   // index in the last result
    std::function<QVariant(const TClientDataSet&)> m_calc;
};

// ---------------------------------------------------------------------------------------------
// An aggregate over the visible rows: SUM(field), COUNT(field) (non-NULL values), COUNT(*), or
// sums and differences of these ("SUM (TOTALRECEITAS) - SUM(TOTALDESPESAS)").
class TAggregate {
public:
    const QString& AggregateName() const { return m_name; }
    const QString& Expression() const { return m_expression; }
    const QString& DisplayFormat() const { return m_displayFormat; }
    TAggregate& setDisplayFormat(const QString& f) { m_displayFormat = f; return *this; }
    TAggregate& setActive(bool on) { m_active = on; return *this; }
    bool Active() const { return m_active; }
    // Money for sums of money fields, qint64 for counts and integer sums, double for float sums;
    // NULL while the dataset is closed, the aggregate is inactive, or a sum has no value to add.
    QVariant Value() const;
    // The value in the display format ("R$12.345,67"; an integer under a money pattern is taken as
    // whole units), plainly without one; "" for NULL.
    QString Text() const;

private:
    friend class TClientDataSet;
    struct Term { int sign; bool count; QString field; };   // empty field: COUNT(*)
    TAggregate(TClientDataSet* ds, const QString& name, const QString& expression);
    TClientDataSet* m_ds;
    QString m_name, m_expression, m_displayFormat;
    bool m_active = true;
    std::vector<Term> m_terms;
};

// ---------------------------------------------------------------------------------------------
class TClientDataSet : public QObject {
    Q_OBJECT
public:
    explicit TClientDataSet(QObject* parent = nullptr);
    TClientDataSet(Database* db, const QString& commandText = {}, QObject* parent = nullptr);
    ~TClientDataSet() override;

    void setDatabase(Database* db) { m_db = db; }
    Database* database() const { return m_db; }

    // The command: a statement with :name parameters, or a procedure call "exec NAME :a, :b",
    // "NAME :a,:b" or "NAME". Setting it recreates the parameters from its text, keeping the values
    // of those whose names stay.
    void setCommandText(const QString& text);
    const QString& CommandText() const { return m_commandText; }
    bool IsProcedureCall() const { return m_isProc; }
    const QString& ProcedureName() const { return m_procName; }

    TParams& Params() { return m_params; }
    const TParams& Params() const { return m_params; }
    TParam& Params(int i) { return m_params[i]; }
    TParam& ParamByName(const QString& name) { return m_params.ParamByName(name); }

    // Opening an open dataset does nothing (it keeps its rows); Close drops the rows, the edit and
    // the change log. A failing open raises EDatabaseError and leaves the dataset closed.
    void Open();
    void Close();
    bool Active() const { return m_state != DataSetState::Inactive; }
    void setActive(bool on) { on ? Open() : Close(); }
    // Runs a command text that returns no rows; answers the rows affected (0 for procedures).
    int Execute();
    DataSetState State() const { return m_inCalc ? DataSetState::CalcFields : m_state; }

    // Fields. Declared (persistent) fields fix the fields of the dataset and must all be found in
    // the result; without them, fields are made from the result's columns at each opening.
    TField& addField(const QString& name, FieldType type, int size = 0);
    TField& addCalculatedField(const QString& name, FieldType type, int size = 0);
    // For a dataset without declared fields: the type its field of that column takes when made from
    // the result (amounts come back as whole cents, which only a Money field reads as money).
    void setColumnType(const QString& column, FieldType type) { m_columnTypes.insert(column.toLower(), type); }
    void setOnCalcFields(std::function<void(TClientDataSet&)> handler) { m_onCalc = std::move(handler); invalidateCalc(); }
    int FieldCount() const { return int(m_fields.size()); }
    TField& Fields(int i) const;
    TField& FieldByName(const QString& name) const;   // EDatabaseError "Field 'x' not found"
    TField* FindField(const QString& name) const;
    // The raw value of a column of the current row: a NULL raises EConvertError.
    QVariant FieldValues(const QString& name) const { return FieldByName(name).Value(); }

    // Aggregates.
    TAggregate& addAggregate(const QString& name, const QString& expression, const QString& displayFormat = {});
    TAggregate& AggregateByName(const QString& name) const;   // EDatabaseError when absent
    TAggregate* FindAggregate(const QString& name) const;
    int AggregateCount() const { return int(m_aggregates.size()); }
    TAggregate& Aggregates(int i) const { return *m_aggregates.at(size_t(i)); }
    void setAggregatesActive(bool on);
    bool AggregatesActive() const { return m_aggregatesActive; }

    // Navigation over the visible rows.
    void First();
    void Next();
    void Prior();
    void Last();
    void MoveBy(int distance);
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    bool IsEmpty() const { return RecordCount() == 0; }
    int RecordCount() const { return Active() ? int(m_visible.size()) : 0; }
    int RecNo() const;                 // 1 for the first visible row; 0 when empty
    void setRecNo(int recNo);          // moves to that row (clamped)
    // Finds the first visible row whose fields (names separated by ";") hold the values, moves to it
    // and answers true; answers false and stays put otherwise. Without options the comparison is
    // exact and typed; CaseInsensitive and PartialKey (a prefix) compare the texts.
    bool Locate(const QString& fieldNames, const QVariant& values, LocateOptions options = {});
    bool Locate(const QString& fieldNames, const QVariantList& values, LocateOptions options = {});

    // In-memory filter over the loaded rows; RecordCount counts the rows that pass.
    void setFilter(std::function<bool(const TClientDataSet&)> filter);
    void setFiltered(bool on);
    bool Filtered() const { return m_filtered; }

    // Editing. Field setters need the edit or insert state; Post refuses a required field left
    // NULL ("Field 'x' must have a value") and keeps the state.
    void Edit();          // an empty dataset starts an insert instead
    void Insert();        // a new row before the current one
    void Append();        // a new row at the end
    void Post();
    void Cancel();
    void Delete();
    void CancelUpdates(); // drops the edit and every change not yet applied
    int ChangeCount() const;
    bool Modified() const { return m_modified; }

    // The table ApplyUpdates writes (by default the first table named after "from" in the command
    // text) and its key fields, separated by ";" (without them every column of the original row is
    // compared).
    void setUpdateTableName(const QString& t) { m_updateTable = t; }
    QString UpdateTableName() const;
    void setKeyFields(const QString& k) { m_keyFields = k; }
    const QString& KeyFields() const { return m_keyFields; }
    // Writes the change log as INSERT/UPDATE/DELETE statements in one transaction. A failing row
    // rolls the whole batch back, keeps the log and raises EDatabaseError; so does an update or
    // delete that reaches no row or more than one. Success clears the log.
    // Answers the number of errors (0). The row being edited is posted first.
    int ApplyUpdates(int maxErrors = 0);

    // Runs f with the cursor (for field reads only) on a visible row, without moving the cursor or
    // emitting signals: used by grids, filters and aggregates.
    template <class F> auto atRow(int row, F&& f) const {
        PeekGuard guard(this, row >= 0 && row < int(m_visible.size()) ? m_visible[size_t(row)] : NoRow, row);
        return f();
    }

    // Hooks that push pending control edits into the row before Post (data-aware controls).
    void addEditorHook(QObject* owner, std::function<void()> flush);
    void removeEditorHooks(QObject* owner);

signals:
    void rowsReset();                 // opened, closed, filtered, rows inserted or deleted, updates cancelled
    void currentRowChanged(int row);  // the cursor moved (0-based visible row, -1 when none)
    void rowDataChanged(int row);     // a posted change to a visible row
    void fieldChanged(TField* field); // a field of the current row was set (edit buffer)
    void stateChanged(DataSetState state);

private:
    friend class TField;
    friend class TAggregate;
    struct Row {
        QVariantList values;
        enum Status { Unmodified, Modified, Inserted } status = Unmodified;
        QVariantList original;
        qint64 seq = 0;
    };
    struct Deleted { QVariantList original; qint64 seq; };

    ResultSet runCommand();
    void parseCommand();
    QVariantList procedureArguments() const;
    void checkActive() const;
    void checkBrowseMode();
    void setState(DataSetState s);
    void rebuildVisible();
    void moveCursor(int pos);
    const QVariantList* currentValues() const;
    QVariant readField(const TField& f) const;
    void writeField(TField& f, const QVariant& v);
    void computeCalc() const;
    void invalidateCalc() const { m_calcValid = false; }
    int currentRowIndex() const;   // index in m_rows of the current visible row, -1 when none
    void startInsert(bool append);
    void resetChangeLog();
    bool locateMatch(const std::vector<TField*>& fields, const QVariantList& values, LocateOptions options) const;

    Database* m_db = nullptr;
    QString m_commandText;
    bool m_isProc = false;
    QString m_procName;
    QStringList m_procArgs;     // ":name" references or literal texts, in order
    TParams m_params;

    std::vector<std::unique_ptr<TField>> m_fields;
    std::vector<std::unique_ptr<TAggregate>> m_aggregates;
    bool m_aggregatesActive = true;
    std::function<void(TClientDataSet&)> m_onCalc;
    QHash<QString, FieldType> m_columnTypes;

    DataSetState m_state = DataSetState::Inactive;
    std::vector<Row> m_rows;
    std::vector<QVariantList> m_snapshot;   // the rows as last loaded or applied
    std::vector<Deleted> m_deleted;
    std::vector<int> m_visible;             // indices in m_rows of the rows passing the filter
    int m_cur = -1;                         // index in m_visible
    bool m_eof = true, m_bof = true;
    qint64 m_seq = 0;

    QVariantList m_buffer;                  // the row being edited or inserted
    int m_insertAt = -1;                    // index in m_rows where the inserted row goes, -1 append
    bool m_modified = false;

    std::function<bool(const TClientDataSet&)> m_filter;
    bool m_filtered = false;

    QString m_updateTable, m_keyFields;

    static constexpr int NotPeeking = -1, NoRow = -2;
    struct PeekGuard {
        PeekGuard(const TClientDataSet* d, int raw, int pos) : ds(d), savedRaw(d->m_peekRaw), savedPos(d->m_peekPos) {
            d->m_peekRaw = raw; d->m_peekPos = pos;
        }
        ~PeekGuard() { ds->m_peekRaw = savedRaw; ds->m_peekPos = savedPos; }
        const TClientDataSet* ds; int savedRaw, savedPos;
    };
    mutable int m_peekRaw = NotPeeking;     // index in m_rows read instead of the cursor's row
    mutable int m_peekPos = -1;             // its visible position (for RecNo)
    mutable bool m_calcValid = false;
    mutable int m_calcRow = -1;
    mutable QVariantList m_calcValues;
    mutable bool m_inCalc = false;

    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_editorHooks;
};

// ---------------------------------------------------------------------------------------------
// The query component: a statement set in code, parameters by name, Open when rows come back,
// ExecSQL otherwise; fields read as on a client dataset.
class TSQLQuery : public TClientDataSet {
    Q_OBJECT
public:
    explicit TSQLQuery(QObject* parent = nullptr) : TClientDataSet(parent) {}
    explicit TSQLQuery(Database* db, QObject* parent = nullptr) : TClientDataSet(db, {}, parent) {}
    void setSQL(const QString& sql) { setCommandText(sql); }
    const QString& SQL() const { return CommandText(); }
    void clearSQL() { setCommandText({}); }
    void addSQL(const QString& line);
    int ExecSQL() { return Execute(); }
};

// A stored-procedure component: a procedure name and typed parameters (named with "@"), set by
// name or position, executed with Database::call. Parameters never set send NULL.
class TSQLStoredProc : public QObject {
    Q_OBJECT
public:
    explicit TSQLStoredProc(QObject* parent = nullptr) : QObject(parent) {}
    TSQLStoredProc(Database* db, const QString& procName, QObject* parent = nullptr)
        : QObject(parent), m_db(db) { setStoredProcName(procName); }
    void setDatabase(Database* db) { m_db = db; }
    Database* database() const { return m_db; }
    void setStoredProcName(const QString& name) { m_name = name; }
    const QString& StoredProcName() const { return m_name; }
    TParam& addParam(const QString& name, FieldType type) { return m_params.CreateParam(name, type); }
    TParams& Params() { return m_params; }
    TParam& Params(int i) { return m_params[i]; }
    TParam& ParamByName(const QString& name) { return m_params.ParamByName(name); }
    // Runs the procedure (the name without surrounding blanks); the rows it returns, if any.
    ResultSet ExecProc();
private:
    Database* m_db = nullptr;
    QString m_name;
    TParams m_params;
};
