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
#include "platform/exceptions.h"
#include "platform/taggregate.h"
#include "platform/tfield.h"
#include "platform/tparam.h"
#include <QFlags>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

enum class DataSetState { Inactive, Browse, Edit, Insert, CalcFields };

enum class LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(LocateOptions)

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
    // Packets. -1 (the default) fetches every row at the opening. N > 0 fetches N rows at the
    // opening and the next N at each GetNextPacket (a grid asks as it scrolls); the command is run
    // again for each packet with a window (LIMIT/OFFSET) over its order, so it needs an ORDER BY
    // that gives each row one place. A procedure takes packets when it was registered with a
    // windowed body; any other procedure answers all its rows at once. Each packet is a statement
    // of its own: a lost connection fails that fetch (EConnectionLost), the rows fetched stay and
    // the dataset still has packets to come, so nothing answers as if it were whole; the next
    // fetch runs on the connection opened again. A row written on the server between two packets
    // may shift the window by one row.
    void setPacketRecords(int n) { m_packetRecords = n > 0 ? n : -1; }
    int PacketRecords() const { return m_packetRecords; }
    bool HasMorePackets() const { return Active() && m_morePackets; }
    int GetNextPacket();        // fetches the next packet; answers the rows it brought
    void FetchAll();            // fetches every packet left
    // The rows the dataset holds once whole, without fetching them: RecordCount when every packet
    // is in; otherwise the command's rows counted on the server (a COUNT(*) with the same
    // condition, or the procedure's count). A filtered dataset fetches the rest and counts the
    // rows that pass.
    int TotalRecordCount();
    // The visible rows fetched so far (what a grid shows before it asks for more).
    int FetchedRecordCount() const { return Active() ? int(m_visible.size()) : 0; }

    // Runs a command text that returns no rows; answers the rows affected (0 for procedures).
    int Execute();
    DataSetState State() const { return m_inCalc ? DataSetState::CalcFields : m_state; }

    // Fields. Declared (persistent) fields fix the fields of the dataset and must all be found in
    // the result; without them, fields are made from the result's columns at each opening.
    TField& addField(const QString& name, FieldType type, int size = 0);
    TField& addCalculatedField(const QString& name, FieldType type, int size = 0);
    // For a dataset without declared fields: the type its field of that column takes when made from
    // the result (amounts come back as whole cents, which only a Money field reads as money; SQLite
    // gives date-times as texts). A column without a declared type takes the type of the engine's
    // values, and a text column whose every value has SQLite's date-time form is a date-time.
    void setColumnType(const QString& column, FieldType type);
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
    TAggregate& Aggregates(int i) const { return *m_aggregates.at(size_t(i)); }
    void setAggregatesActive(bool on);
    bool AggregatesActive() const { return m_aggregatesActive; }

    // Navigation over the visible rows.
    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    bool IsEmpty() const { return FetchedRecordCount() == 0 && !HasMorePackets(); }
    // Every visible row: the packets left are fetched first.
    int RecordCount() const;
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
    void rowsAboutToBeAppended(int first, int last);   // a packet is about to add these visible rows
    void rowsAppended(int first, int last);            // ... and has added them
    void currentRowChanged(int row);  // the cursor moved (0-based visible row, -1 when none)
    void rowDataChanged(int row);     // a posted change to a visible row
    void fieldChanged(TField* field); // a field of the current row was set (edit buffer)
    void stateChanged(DataSetState state);

private:
    friend class TField;
    friend class TAggregate;
    // A row holds its values in field order. A value is converted to its field's type when it is
    // first read: until then it is the engine's value as it came, and its bit in `raw` is set
    // (fields past the 64th are converted at the load). Reading converts and keeps the value, so
    // values and raw are mutable. An unmodified row has no copy of its original values: they are
    // its values.
    struct Row {
        mutable QVariantList values;
        enum Status { Unmodified, Modified, Inserted } status = Unmodified;
        QVariantList original;
        qint64 seq = 0;
        mutable quint64 raw = 0;
    };
    struct Deleted { QVariantList original; qint64 seq; };
    struct Loaded { QVariantList values; quint64 raw; };
    static constexpr int LazyFields = 64;

    ResultSet runCommand();
    ResultSet runPacket(int limit, qint64 offset);
    bool packetable() const;
    void loadRows(ResultSet& rs, const std::vector<std::unique_ptr<TField>>& fields, std::vector<Row>& into) const;
    void appendRows(ResultSet& rs);
    int fetchPacket(bool rest = false);
    void parseCommand();
    QVariantList procedureArguments() const;
    void checkActive() const { if (m_state == DataSetState::Inactive) throwInactive(); }
    [[noreturn]] void throwInactive() const;
    void checkBrowseMode();
    void setState(DataSetState s);
    void rebuildVisible();
    void moveCursor(int pos);
    const Row* currentRow() const;   // the row read (peeked or the cursor's), nullptr when none
    const QVariant& cell(const Row& r, const TField& f) const;
    void convertRow(const Row& r) const;   // every value of the row converted
    void takeSnapshot();                   // before the first change after a load or an apply
    // The value of a field in the row read, until the next change of the dataset.
    const QVariant& readField(const TField& f) const;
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
    QStringList m_procArgNames; // the names of the references (empty for a literal)
    TParams m_params;

    std::vector<std::unique_ptr<TField>> m_fields;
    std::vector<std::unique_ptr<TField>> m_spareFields;   // the result's fields of the last opening
    std::vector<std::unique_ptr<TField>> m_madeFields;    // (empty but between the steps of an opening)
    std::vector<std::unique_ptr<TAggregate>> m_aggregates;
    bool m_aggregatesActive = true;
    std::function<void(TClientDataSet&)> m_onCalc;
    std::vector<std::pair<QString, FieldType>> m_columnTypes;   // a few: looked through in order
    // The columns of the last opening, while no field is added and no type declared anew: with
    // declared fields, each field's column was found among them; without, the type declared for
    // each column (-1: none).
    QStringList m_layoutColumns;
    std::vector<int> m_layoutDeclared;
    bool m_layoutKnown = false;
    bool m_layoutOfDeclared = false;

    int m_packetRecords = -1;
    bool m_morePackets = false;
    qint64 m_serverRows = 0;                // rows of the command fetched so far

    DataSetState m_state = DataSetState::Inactive;
    std::vector<Row> m_rows;
    std::vector<Loaded> m_snapshot;         // the rows as last loaded or applied, once changed
    bool m_snapshotTaken = false;           // no change since the load or apply while false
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
