/*
 * Keeps the result of a statement or procedure in memory behind a cursor, lets it be filtered,
 * searched and edited, and writes the logged changes back in one transaction. Open fetches the
 * first packet, settles the fields and fills m_rows; m_visible lists the indexes of the rows the
 * filter accepts, and m_cur is a position in m_visible, not in m_rows. Edit and Insert work on
 * m_buffer, which Post puts into a row and logs for ApplyUpdates. Field reads go through
 * readField, which chooses between a peeked row, the buffer and the current row.
 */
#include "platform/tclientdataset.h"
#include "database/procedures.h"
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <numeric>

using namespace FieldValues;

namespace {

// The form SQLite gives date-times in: "yyyy-MM-dd hh:mm:ss" (or with a "T").
bool hasDateTimeForm(const QString& t) {
    if (t.size() != 19) return false;
    // Only the shape is tested, not the calendar: every place without a separator must hold an
    // ASCII digit, so "2024-99-99 00:00:00" passes.
    for (int i = 0; i < 19; ++i) {
        const char16_t c = t[i].unicode();
        switch (i) {
        case 4: case 7: if (c != u'-') return false; break;
        case 10: if (c != u' ' && c != u'T') return false; break;
        case 13: case 16: if (c != u':') return false; break;
        default: if (c < u'0' || c > u'9') return false;
        }
    }
    return true;
}

// For a column whose type the dataset does not declare: SQLite gives date-times as texts, and a
// text column whose every value has that form is taken for a date-time, as PostgreSQL's timestamps
// are. The first value of another form ends the look.
bool looksLikeDateTimes(const ResultSet& rs, int column) {
    // Stays false for a column with no rows or only NULLs, which therefore remains a text column.
    bool any = false;
    for (const QVariantList& row : rs.rows) {
        if (column >= row.size()) continue;
        const QVariant& v = row[column];
        if (v.isNull()) continue;
        // The string is read in place, without a copy. The cast is valid only because the type id
        // has been tested first in the same condition.
        if (v.metaType().id() != QMetaType::QString || !hasDateTimeForm(*static_cast<const QString*>(v.constData())))
            return false;
        any = true;
    }
    return any;
}

// Whether a value of the engine is already in the storage form of a field type (the value read
// is then the value as it came).
bool storedAsIs(const QVariant& v, FieldType type) {
    const int id = v.metaType().id();
    switch (type) {
    case FieldType::Integer: return id == QMetaType::LongLong;
    case FieldType::Text: return id == QMetaType::QString;
    case FieldType::Float: return id == QMetaType::Double;
    case FieldType::Blob: return id == QMetaType::QByteArray;
    case FieldType::Boolean: return id == QMetaType::Bool;
    case FieldType::Money: case FieldType::DateTime: case FieldType::Date: return false;
    }
    return false;
}

// NULL equals only NULL, and money equals only money. Two integers are compared by value even when
// their types differ in width; other values of different types count as different, so both sides
// should be in the field's storage form before they come here.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (isMoney(a) || isMoney(b)) return isMoney(a) && isMoney(b) && a.value<Money>() == b.value<Money>();
    if (isIntegerType(a) && isIntegerType(b)) return a.toLongLong() == b.toLongLong();
    if (a.metaType() != b.metaType()) return false;
    return a == b;
}

// A quote inside the name is doubled, as SQL asks of a quoted identifier: a"b becomes "a""b".
QString quoted(const QString& column) {
    QString c = column;
    c.replace(u'"', QStringLiteral("\"\""));
    return u'"' + c + u'"';
}

// Field names are matched without regard to case; the names in use are ASCII, compared here
// directly (any other character by Qt's comparison).
bool sameName(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y) continue;
        if (x >= 0x80 || y >= 0x80) return QtPrivate::compareStrings(a, b, Qt::CaseInsensitive) == 0;
        if (x >= u'A' && x <= u'Z') x += 32;
        if (y >= u'A' && y <= u'Z') y += 32;
        if (x != y) return false;
    }
    return true;
}

QString fieldNotFound(const QObject* ds, const QString& name) {
    const QString prefix = ds->objectName().isEmpty() ? QString() : ds->objectName() + QStringLiteral(": ");
    return prefix + QStringLiteral("Field '%1' not found").arg(name);
}

} // namespace

TClientDataSet::TClientDataSet(QObject* parent) : QObject(parent) {}
TClientDataSet::TClientDataSet(Database* db, const QString& commandText, QObject* parent)
    : QObject(parent), m_db(db) { setCommandText(commandText); }
TClientDataSet::~TClientDataSet() = default;

// The early return leaves m_params untouched, so values already set survive a repeated call with
// the same text. An empty text does not count as the same and goes through the parsing again.
void TClientDataSet::setCommandText(const QString& text) {
    // The same text again changes nothing (the look-ups set theirs at every call).
    if (text == m_commandText && !m_commandText.isEmpty()) return;
    m_commandText = text;
    parseCommand();
    m_params.Reset(parseParamNames(text));
}

void TClientDataSet::parseCommand() {
    // Everything is cleared first, so each early return below leaves the command marked as a
    // statement. "SELECT * FROM T" reads as the name SELECT with the rest "* FROM T", which is no
    // argument, and ends there; "LIST :A, :B" goes through as a call. Literals are accepted only
    // after EXEC or EXECUTE.
    m_isProc = false;
    m_procName.clear();
    m_procArgs.clear();
    m_procArgNames.clear();
    static const QRegularExpression head(
        QStringLiteral(R"(^\s*(?:(exec|execute)\s+)?([A-Za-z_#][\w.#$]*)\s*(.*?)\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = head.match(m_commandText);
    if (!m.hasMatch()) return;
    const bool exec = !m.captured(1).isEmpty();
    const QString name = m.captured(2);
    const QString rest = m.captured(3);
    QStringList args;
    if (!rest.isEmpty()) {
        static const QRegularExpression paramRef(QStringLiteral(R"(^:[A-Za-z_]\w*$)"));
        static const QRegularExpression literal(QStringLiteral(R"(^('[^']*'|-?\d+|null)$)"), QRegularExpression::CaseInsensitiveOption);
        for (const QString& part : rest.split(u',')) {
            const QString a = part.trimmed();
            const bool ok = paramRef.match(a).hasMatch() || (exec && literal.match(a).hasMatch());
            if (!ok) return;   // not a list of arguments: a statement
            args << a;
        }
    }
    // One identifier, optionally followed by ":a, :b": a procedure call (a statement never has that
    // shape). A schema prefix ("DBO.") is dropped when only the bare name is known.
    QString procName = name;
    const auto& registry = ProcedureRegistry::instance();
    if (!registry.find(procName) && procName.contains(u'.')) {
        const QString bare = procName.mid(procName.lastIndexOf(u'.') + 1);
        if (registry.find(bare)) procName = bare;
    }
    // The shape of the text alone decides: a name the registry does not know still becomes a
    // procedure call, and a single word without arguments does too.
    m_isProc = true;
    m_procName = procName;
    m_procArgs = args;
    m_procArgNames.clear();
    // Runs parallel to m_procArgs, so a literal gets an empty name to keep the indexes equal: ":A,
    // 5" gives "A" and "".
    for (const QString& a : args) m_procArgNames << (a.startsWith(u':') ? a.mid(1) : QString());
    Q_UNUSED(exec);
}

QVariantList TClientDataSet::procedureArguments() const {
    QVariantList values;
    values.reserve(m_procArgs.size());
    for (qsizetype i = 0; i < m_procArgs.size(); ++i) {
        const QString& a = m_procArgs[i];
        // The parameters are read at the moment of the call, so they can change between openings
        // without a new parse. parseCommand lets through four shapes only, which is why the last
        // branch may take what remains as an integer: 'x' gives x, null gives NULL, -5 gives -5.
        if (a.startsWith(u':')) values << m_params.ParamByName(m_procArgNames[i]).Value();
        else if (a.startsWith(u'\'')) values << QVariant(a.mid(1, a.size() - 2));
        else if (a.compare(u"null", Qt::CaseInsensitive) == 0) values << QVariant();
        else values << QVariant(a.toLongLong());
    }
    return values;
}

ResultSet TClientDataSet::runCommand() {
    if (!m_db) throw EDatabaseError(QStringLiteral("%1: no database connection").arg(objectName()));
    if (m_commandText.trimmed().isEmpty()) throw EDatabaseError(QStringLiteral("%1: no command text").arg(objectName()));
    if (m_isProc) return m_db->callPositional(m_procName, procedureArguments());
    // Each placeholder takes the value of the parameter of its name, as a list of the parameters
    // by name would give it (the names of a dataset's parameters differ, without regard to case).
    return m_db->queryByName(m_commandText, [this](const QString& name) -> QVariant {
        for (int i = 0; i < m_params.Count(); ++i)
            if (sameTextIgnoringCase(m_params[i].Name(), name)) return m_params[i].Value();
        // A placeholder without a parameter of its name is passed as NULL.
        return {};
    });
}

// Runs the command without opening the dataset or touching its rows. What a procedure returns is
// dropped and the result is 0; only a statement gives back the number from exec.
int TClientDataSet::Execute() {
    if (!m_db) throw EDatabaseError(QStringLiteral("%1: no database connection").arg(objectName()));
    if (m_isProc) { m_db->callPositional(m_procName, procedureArguments()); return 0; }
    SqlParams p;
    for (int i = 0; i < m_params.Count(); ++i) p.set(m_params[i].Name(), m_params[i].Value());
    return m_db->exec(m_commandText, p);
}

TField& TClientDataSet::addField(const QString& name, FieldType type, int size) {
    if (Active()) throw EDatabaseError(QStringLiteral("%1: fields cannot be added to an open dataset").arg(objectName()));
    if (FindField(name)) throw EDatabaseError(QStringLiteral("%1: duplicate field name '%2'").arg(objectName(), name));
    // The field is held by pointer, so the reference returned stays valid when later fields make
    // the vector grow.
    m_fields.push_back(std::unique_ptr<TField>(new TField(this, name, type)));
    m_layoutKnown = false;   // the fields are matched to the columns again
    TField& f = *m_fields.back();
    // The index of a field is its place in m_fields and also its place in a row's values, in
    // m_buffer and in m_calcValues. Anything that removes or reorders fields has to number them
    // again, as Close does.
    f.m_index = int(m_fields.size()) - 1;
    f.m_size = size;
    return f;
}

void TClientDataSet::setColumnType(const QString& column, FieldType type) {
    const QString name = column.trimmed();
    // Makes the next Open look up the declared types again; the fields of a dataset that is
    // already open keep their types.
    m_layoutKnown = false;
    for (auto& declared : m_columnTypes)
        if (sameName(declared.first, name)) { declared.second = type; return; }
    m_columnTypes.emplace_back(name, type);
}

TField& TClientDataSet::addCalculatedField(const QString& name, FieldType type, int size) {
    TField& f = addField(name, type, size);
    // A calculated field has a place in each row's values like the others, but no column, so that
    // place stays NULL and its value comes from computeCalc.
    f.m_calculated = true;
    return f;
}

TField& TClientDataSet::Fields(int i) const {
    if (i < 0 || i >= FieldCount()) throw EDatabaseError(QStringLiteral("%1: field index %2 out of range").arg(objectName()).arg(i));
    return *m_fields[size_t(i)];
}

TField* TClientDataSet::FindField(const QString& name) const {
    QStringView n(name);
    // A copy-free view is trimmed only when it has blanks at an end. Of two fields with the same
    // name the first one is found.
    if (!n.isEmpty() && (n.front().isSpace() || n.back().isSpace())) n = n.trimmed();
    for (auto& f : m_fields)
        if (f->m_name.size() == n.size() && sameName(f->m_name, n)) return f.get();
    return nullptr;
}

TField& TClientDataSet::FieldByName(const QString& name) const {
    if (TField* f = FindField(name)) return *f;
    throw EDatabaseError(fieldNotFound(this, name));
}

TAggregate& TClientDataSet::addAggregate(const QString& name, const QString& expression, const QString& displayFormat) {
    auto a = std::unique_ptr<TAggregate>(new TAggregate(this, name, expression));
    a->m_displayFormat = displayFormat;
    // Held by pointer for the same reason as the fields: references handed out earlier outlive the
    // growth of the vector.
    m_aggregates.push_back(std::move(a));
    return *m_aggregates.back();
}

TAggregate* TClientDataSet::FindAggregate(const QString& name) const {
    for (auto& a : m_aggregates)
        if (a->m_name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return a.get();
    return nullptr;
}

TAggregate& TClientDataSet::AggregateByName(const QString& name) const {
    if (TAggregate* a = FindAggregate(name)) return *a;
    throw EDatabaseError(QStringLiteral("%1: aggregate '%2' not found").arg(objectName(), name));
}

void TClientDataSet::setAggregatesActive(bool on) {
    if (m_aggregatesActive == on) return;
    m_aggregatesActive = on;
    emit rowsReset();
}

void TClientDataSet::throwInactive() const {
    throw EDatabaseError(QStringLiteral("%1: cannot perform this operation on a closed dataset").arg(objectName()));
}

// Called before the cursor moves or the filter changes, so that a pending edit is posted to the
// row it belongs to. When Post throws, the caller stops there, and the cursor and the buffer stay
// as they were.
void TClientDataSet::checkBrowseMode() {
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) Post();
}

void TClientDataSet::setState(DataSetState s) {
    if (m_state == s) return;
    m_state = s;
    // The calculated values depend on the state: while editing they come from the buffer,
    // otherwise from the stored row. The kept ones must go before the listeners of stateChanged
    // read a field.
    invalidateCalc();
    emit stateChanged(s);
}

// A statement can be cut into packets whenever a packet size is set; a procedure only when the
// registry reports paging for it. Otherwise Open reads the whole result at once.
bool TClientDataSet::packetable() const {
    if (m_packetRecords <= 0) return false;
    return !m_isProc || ProcedureRegistry::instance().paging(m_procName);
}

ResultSet TClientDataSet::runPacket(int limit, qint64 offset) {
    if (!m_db) throw EDatabaseError(QStringLiteral("%1: no database connection").arg(objectName()));
    if (m_isProc) return callProcedureWindow(*m_db, m_procName, procedureArguments(), {limit, offset});
    // The window follows the command's own order; a command with its own LIMIT is windowed from outside.
    QString sql = m_commandText.trimmed();
    while (sql.endsWith(u';')) sql.chop(1);
    // The word boundaries keep a column such as credit_limit from counting as a LIMIT. "SELECT *
    // FROM T LIMIT 10" becomes "SELECT * FROM (SELECT * FROM T LIMIT 10) packet_rows", and the
    // packet's own window is added after it. The closing semicolons had to go first, or the added
    // text would follow the end of the statement.
    static const QRegularExpression ownLimit(QStringLiteral(R"(\blimit\b)"), QRegularExpression::CaseInsensitiveOption);
    if (ownLimit.match(sql).hasMatch()) sql = QStringLiteral("SELECT * FROM (%1) packet_rows").arg(sql);
    sql += QStringLiteral(" LIMIT :zpacket_limit OFFSET :zpacket_offset");
    SqlParams p;
    for (int i = 0; i < m_params.Count(); ++i) p.set(m_params[i].Name(), m_params[i].Value());
    p.set(QStringLiteral("zpacket_limit"), limit);
    p.set(QStringLiteral("zpacket_offset"), offset);
    return m_db->query(sql, p);
}

// Takes the rows of a result (which it empties) into rows of the fields, by the fields' columns:
// each value as the engine gave it, marked to be converted at its first reading unless it is
// already in its field's form; a NULL is an invalid QVariant. (A conversion that fails raises
// EConvertError and fails the opening.)
void TClientDataSet::loadRows(ResultSet& rs, const std::vector<std::unique_ptr<TField>>& fields, std::vector<Row>& into) const {
    const qsizetype n = qsizetype(fields.size());
    // When each field is its column, in order, a result row becomes the row as it is.
    bool inOrder = n == rs.columns.size();
    // A calculated field has column -1 and so breaks the order, as does a declared field set in a
    // different sequence from the columns. The rows are then copied value by value.
    for (qsizetype i = 0; inOrder && i < n; ++i) inOrder = fields[size_t(i)]->m_column == i;
    into.reserve(into.size() + size_t(rs.rows.size()));
    for (QVariantList& src : rs.rows) {
        Row r;
        if (inOrder && src.size() == n) {
            r.values = std::move(src);
        } else {
            r.values.resize(n);
            for (qsizetype i = 0; i < n; ++i) {
                const int c = fields[size_t(i)]->m_column;
                // A field without a column, or a result row that is too short, leaves an invalid
                // QVariant, which reads as NULL.
                if (c >= 0 && c < src.size()) r.values[i] = std::move(src[c]);
            }
        }
        for (qsizetype i = 0; i < n; ++i) {
            QVariant& v = r.values[i];
            if (v.isNull()) {
                if (v.isValid()) v = QVariant();
                continue;
            }
            const TField& f = *fields[size_t(i)];
            if (storedAsIs(v, f.m_type)) continue;
            // An integer is converted now: a value that is none fails the opening, as it always
            // did. No other conversion fails.
            if (i < LazyFields && f.m_type != FieldType::Integer) r.raw |= quint64(1) << i;
            else v = fromEngine(v, f.m_type, f.m_name);
        }
        into.push_back(std::move(r));
    }
    // The values have been moved out of these rows, so nothing may read them any more.
    rs.rows.clear();
}

// Adds the rows of a result to the end of the rows, by the fields' columns (the columns of every
// packet are those of the first).
void TClientDataSet::appendRows(ResultSet& rs) {
    const int first = int(m_rows.size());
    loadRows(rs, m_fields, m_rows);
    // Once a snapshot exists it must grow with every packet; otherwise CancelUpdates, which
    // rebuilds m_rows from it, would lose the rows fetched after the first change.
    if (m_snapshotTaken)
        for (int i = first; i < int(m_rows.size()); ++i) m_snapshot.push_back({m_rows[size_t(i)].values, m_rows[size_t(i)].raw});
    if (!m_filtered || !m_filter) {
        for (int i = first; i < int(m_rows.size()); ++i) m_visible.push_back(i);
        return;
    }
    for (int i = first; i < int(m_rows.size()); ++i) {
        // While the guard lives, field reads go to row i, and RecNo gives the place the row would
        // get if accepted. The calculated values are dropped for each row so that the filter sees
        // those of the row it is judging.
        PeekGuard guard(this, i, int(m_visible.size()));
        invalidateCalc();
        if (m_filter(*this)) m_visible.push_back(i);
    }
    invalidateCalc();
}

// Fetches the next packet, or with `rest` every row left in one statement (what Locate, the counts
// and the aggregates need: packet by packet, each window would skip again over the rows before it).
int TClientDataSet::fetchPacket(bool rest) {
    if (!HasMorePackets()) return 0;
    // One row more than the packet is asked for, to learn whether others follow. With packets of
    // 100, 101 rows are requested; if all arrive, the last is dropped and m_morePackets is set,
    // and the next window at offset 100 brings that row again.
    ResultSet rs = runPacket(rest ? std::numeric_limits<int>::max() : m_packetRecords + 1, m_serverRows);
    m_morePackets = !rest && rs.rows.size() > m_packetRecords;
    if (m_morePackets) rs.rows.resize(m_packetRecords);
    // Counts the rows taken from the server, not those in m_rows, so that rows inserted or deleted
    // locally do not shift the next offset.
    m_serverRows += rs.rows.size();
    const qsizetype fetched = rs.rows.size();
    const int before = int(m_visible.size());
    // The new rows are counted and read only after rowsAboutToBeAppended, as a view expects.
    std::vector<int> keep = m_visible;
    appendRows(rs);
    const int after = int(m_visible.size());
    // A filter may reject the whole packet; the rows are then kept in m_rows, but no view is told
    // of anything.
    if (after > before) {
        std::vector<int> added(m_visible.begin() + before, m_visible.end());
        // appendRows has already extended m_visible, so the old list is put back for the first
        // signal and extended again after it. With 100 visible rows and 50 accepted ones, both
        // signals carry 100 and 149.
        m_visible = std::move(keep);
        emit rowsAboutToBeAppended(before, after - 1);
        m_visible.insert(m_visible.end(), added.begin(), added.end());
        invalidateCalc();
        emit rowsAppended(before, after - 1);
    }
    // This is the number of rows the server gave, which a filter can make larger than the number
    // that became visible.
    return int(fetched);
}

int TClientDataSet::GetNextPacket() {
    checkActive();
    return fetchPacket();
}

void TClientDataSet::FetchAll() {
    fetchPacket(true);
}

int TClientDataSet::RecordCount() const {
    if (!Active()) return 0;
    // Although const, the count fetches every remaining row and can therefore emit
    // rowsAboutToBeAppended and rowsAppended while the caller waits for the answer.
    if (m_morePackets) const_cast<TClientDataSet*>(this)->FetchAll();
    return int(m_visible.size());
}

// Lets the server do the counting, so the rows need not be loaded. A filter is a local function
// that the server cannot apply, so with one in force every row is fetched and counted here.
int TClientDataSet::TotalRecordCount() {
    if (!HasMorePackets()) return RecordCount();
    if (m_filtered && m_filter) return RecordCount();
    qint64 n = 0;
    if (m_isProc) {
        n = callProcedureCount(*m_db, m_procName, procedureArguments());
    } else {
        QString sql = m_commandText.trimmed();
        while (sql.endsWith(u';')) sql.chop(1);
        SqlParams p;
        for (int i = 0; i < m_params.Count(); ++i) p.set(m_params[i].Name(), m_params[i].Value());
        const ResultSet rs = m_db->query(QStringLiteral("SELECT COUNT(*) FROM (%1) packet_count").arg(sql), p);
        n = rs.rows.isEmpty() ? 0 : rs.rows[0].value(0).toLongLong();
    }
    // The rows added or deleted here and not yet applied count as the grid shows them.
    for (const Row& r : m_rows) if (r.status == Row::Inserted) ++n;
    // m_deleted holds only rows that came from the server, so a row inserted and deleted again
    // locally counts on neither side. With 500 rows on the server, 2 inserted and 3 deleted, the
    // result is 499.
    n -= qint64(m_deleted.size());
    return int(std::max<qint64>(n, 0));
}

void TClientDataSet::Open() {
    if (Active()) return;
    const bool packets = packetable();
    // The state is still inactive during the fetch, so a command that fails leaves the dataset
    // closed. The extra row serves the same test as in fetchPacket.
    ResultSet rs = packets ? runPacket(m_packetRecords + 1, 0) : runCommand();
    const bool more = packets && rs.rows.size() > m_packetRecords;
    if (more) rs.rows.resize(m_packetRecords);

    bool declared = false;
    // One persistent field is enough to turn off the making of fields from the result; columns
    // without a field are then not kept.
    for (auto& f : m_fields) if (f->m_persistent) declared = true;
    // The fields made from the result, in a vector kept from one opening to the next.
    std::vector<std::unique_ptr<TField>>& autoFields = m_madeFields;
    autoFields.clear();
    if (declared) {
        // The same columns as at the last opening: each field is still its column.
        const bool sameLayout = m_layoutKnown && m_layoutOfDeclared &&
                                (m_layoutColumns.constData() == rs.columns.constData() || m_layoutColumns == rs.columns);
        if (!sameLayout) {
            m_layoutKnown = false;   // until every field has its column
            for (auto& f : m_fields) {
                if (f->m_calculated) { f->m_column = -1; continue; }
                int col = -1;
                // The search stops at the first match, so of two columns with the same name the
                // field takes the left one.
                for (int c = 0; c < rs.columns.size() && col < 0; ++c)
                    if (sameName(rs.columns[c], f->m_name)) col = c;
                if (col < 0) throw EDatabaseError(fieldNotFound(this, f->m_name));
                f->m_column = col;
                if (f->m_origin != rs.columns[col]) f->m_origin = rs.columns[col];
            }
            m_layoutColumns = rs.columns;
            m_layoutOfDeclared = true;
            m_layoutKnown = true;
        }
    } else {
        const qsizetype n = rs.columns.size();
        // The result of the last opening had the same columns: their declared types are those
        // found then, and each column's field of that opening (kept aside at the closing, of the
        // same name) is made anew in its place without comparing names again.
        const bool sameLayout = m_layoutKnown && !m_layoutOfDeclared && m_layoutColumns.size() == n && m_spareFields.size() == size_t(n) &&
                                (m_layoutColumns.constData() == rs.columns.constData() || m_layoutColumns == rs.columns);
        if (!sameLayout) {
            // One entry per column, where -1 means that no type was declared for it.
            m_layoutDeclared.assign(size_t(n), -1);
            for (qsizetype c = 0; c < n; ++c)
                for (const auto& [column, declaredType] : m_columnTypes)
                    if (sameName(column, rs.columns[c])) { m_layoutDeclared[size_t(c)] = int(declaredType); break; }
        }
        autoFields.reserve(size_t(n));
        for (qsizetype c = 0; c < n; ++c) {
            // The type declared for the column; without one, the type of the engine's values.
            FieldType type = FieldType::Text;
            if (m_layoutDeclared[size_t(c)] >= 0) {
                type = FieldType(m_layoutDeclared[size_t(c)]);
            } else {
                // The first value that is not NULL decides, and only the rows fetched so far are
                // looked at, which with packets is the first packet. A column with nothing but
                // NULLs stays Text.
                for (const QVariantList& row : rs.rows)
                    if (c < row.size() && !row[c].isNull()) { type = typeOfValue(row[c]); break; }
                if (type == FieldType::Text && looksLikeDateTimes(rs, int(c))) type = FieldType::DateTime;
            }
            // The field of the same column at the last opening is made anew in its place.
            std::unique_ptr<TField> f;
            if (sameLayout && m_spareFields[size_t(c)]) {
                f = std::move(m_spareFields[size_t(c)]);
                f->remake(type);
            } else if (size_t(c) < m_spareFields.size() && m_spareFields[size_t(c)] && m_spareFields[size_t(c)]->m_name == rs.columns[c]) {
                f = std::move(m_spareFields[size_t(c)]);
                f->remake(type);
                if (f->m_origin != rs.columns[c]) f->m_origin = rs.columns[c];
            } else {
                f = std::unique_ptr<TField>(new TField(this, rs.columns[c], type));
                f->m_origin = rs.columns[c];
            }
            f->m_persistent = false;
            f->m_column = int(c);
            f->m_index = int(c);
            autoFields.push_back(std::move(f));
        }
        if (!sameLayout) {
            m_layoutColumns = rs.columns;
            m_layoutOfDeclared = false;
            m_layoutKnown = true;
        }
    }
    const auto& fields = declared ? m_fields : autoFields;

    const qint64 fetched = rs.rows.size();
    m_rows.clear();   // a closed dataset has none
    try {
        loadRows(rs, fields, m_rows);
    } catch (...) {
        m_rows.clear();
        m_madeFields.clear();
        // The spare fields may have been moved into m_madeFields and destroyed with it, so the
        // next opening must not rely on the remembered layout.
        m_layoutKnown = false;   // the fields kept aside are not those of the columns read
        throw;
    }

    if (!declared) {
        // The made fields join m_fields only after the rows have loaded, so a conversion that
        // fails leaves the list of fields as it was.
        for (auto& f : autoFields) m_fields.push_back(std::move(f));
        autoFields.clear();
    }
    m_spareFields.clear();
    m_morePackets = more;
    m_serverRows = fetched;
    resetChangeLog();
    m_buffer.clear();
    m_modified = false;
    // The state must be Browse before the filter runs, because the filter reads fields and
    // readField refuses a closed dataset. If the filter throws, Close takes the opening back.
    m_state = DataSetState::Browse;
    try {
        rebuildVisible();
    } catch (...) {
        Close();
        throw;
    }
    m_cur = m_visible.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_visible.empty();
    invalidateCalc();
    // The signals come last, when rows, cursor and flags agree, because a listener may read the
    // dataset at once.
    emit stateChanged(m_state);
    emit rowsReset();
    emit currentRowChanged(m_cur);
}

void TClientDataSet::Close() {
    if (!Active()) return;
    m_state = DataSetState::Inactive;
    m_morePackets = false;
    m_serverRows = 0;
    m_rows.clear();
    m_snapshot.clear();
    m_snapshotTaken = false;
    // Changes not yet applied go with the rows, and an edit in progress is dropped, not posted.
    m_deleted.clear();
    m_visible.clear();
    m_buffer.clear();
    m_modified = false;
    m_cur = -1;
    m_eof = m_bof = true;
    // The fields made from the result go; they are kept aside to be made anew at the next opening.
    m_spareFields.clear();
    for (auto& f : m_fields)
        if (!f->m_persistent) m_spareFields.push_back(std::move(f));
    // The fields moved aside left null pointers behind. They are removed, and the remaining fields
    // are numbered again so that their indexes match their places.
    m_fields.erase(std::remove(m_fields.begin(), m_fields.end(), nullptr), m_fields.end());
    for (size_t i = 0; i < m_fields.size(); ++i) m_fields[i]->m_index = int(i);
    invalidateCalc();
    emit stateChanged(m_state);
    emit rowsReset();
    emit currentRowChanged(-1);
}

void TClientDataSet::rebuildVisible() {
    if (!m_filtered || !m_filter) {
        m_visible.resize(m_rows.size());
        // Without a filter the list is simply 0, 1, 2 and so on, one entry for each row.
        std::iota(m_visible.begin(), m_visible.end(), 0);
        invalidateCalc();
        return;
    }
    // The new list is built apart and takes the place of m_visible only when complete, so a filter
    // that throws halfway leaves the old list whole.
    std::vector<int> vis;
    vis.reserve(m_rows.size());
    for (int i = 0; i < int(m_rows.size()); ++i) {
        PeekGuard guard(this, i, int(vis.size()));
        invalidateCalc();
        if (m_filter(*this)) vis.push_back(i);
    }
    m_visible = std::move(vis);
    invalidateCalc();
}

inline int TClientDataSet::currentRowIndex() const {
    if (m_cur < 0 || m_cur >= int(m_visible.size())) return -1;
    // Turns the cursor into an index of m_rows: with m_visible holding 0, 3 and 7 and m_cur at 1,
    // the row is m_rows[3].
    return m_visible[size_t(m_cur)];
}

inline const TClientDataSet::Row* TClientDataSet::currentRow() const {
    // A peeked row goes before the cursor, which lets filters, Locate and aggregates read other
    // rows without moving it or emitting signals.
    if (m_peekRaw != NotPeeking)
        return m_peekRaw >= 0 && m_peekRaw < int(m_rows.size()) ? &m_rows[size_t(m_peekRaw)] : nullptr;
    const int raw = currentRowIndex();
    return raw >= 0 ? &m_rows[size_t(raw)] : nullptr;
}

static const QVariant& noValue() {
    // One lasting NULL, so that cell and readField can return a reference even when there is no
    // value to refer to.
    static const QVariant none;
    return none;
}

// A value of a row: converted from the engine's value at its first reading and kept.
inline const QVariant& TClientDataSet::cell(const Row& r, const TField& f) const {
    const int i = f.m_index;
    if (i < 0 || i >= r.values.size()) return noValue();
    if (i < LazyFields && (r.raw & (quint64(1) << i))) {
        QVariant v = fromEngine(r.values.at(i), f.m_type, f.m_name);
        // A snapshot may share this list. Writing through the index gives the row its own copy
        // first, so the snapshot keeps the engine's value together with its own raw bits. The bit
        // is cleared last: if the conversion throws, the value still counts as unread.
        r.values[i] = std::move(v);
        r.raw &= ~(quint64(1) << i);
    }
    // The reference points into the row, so it must not be kept across anything that changes the
    // row or m_rows.
    return r.values.at(i);
}

// Needed before the values are copied to a place that has no raw bits, such as m_buffer or the log
// of deleted rows. The loop ends as soon as no bit is left.
void TClientDataSet::convertRow(const Row& r) const {
    for (int i = 0; r.raw && i < LazyFields && i < int(m_fields.size()); ++i)
        if (r.raw & (quint64(1) << i)) cell(r, *m_fields[size_t(i)]);
}

// Taken at the first change only, so a dataset that is merely read never pays for it. Qt's lists
// share their data until one side is written to, so an unchanged row costs little.
void TClientDataSet::takeSnapshot() {
    if (m_snapshotTaken) return;
    m_snapshot.clear();
    m_snapshot.reserve(m_rows.size());
    for (const Row& r : m_rows) m_snapshot.push_back({r.values, r.raw});
    m_snapshotTaken = true;
}

void TClientDataSet::computeCalc() const {
    // A key for the kept values that no row can have: rows count from 0, and -1 stands for no row.
    constexpr int EditBuffer = -3;
    int key;
    if (m_peekRaw != NotPeeking) key = m_peekRaw;
    else if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) key = EditBuffer;
    else key = currentRowIndex();
    // A calculation that reads a calculated field comes back here. The m_inCalc test ends that
    // recursion, and the reader gets whatever has been worked out so far, or NULL.
    if (m_inCalc || (m_calcValid && m_calcRow == key)) return;
    m_calcValues = QVariantList(qsizetype(m_fields.size()));
    m_calcRow = key;
    m_calcValid = true;
    if (key < 0 && key != EditBuffer) return;   // no row: every calculated field is NULL
    // Clears m_inCalc on every way out, including an exception; otherwise all later calculations
    // would be skipped.
    struct Guard { const TClientDataSet* d; ~Guard() { d->m_inCalc = false; } } guard{this};
    m_inCalc = true;
    try {
        auto* self = const_cast<TClientDataSet*>(this);
        // The common handler runs first, then the fields' own functions in the order of m_fields.
        // A field's own function thus replaces what the handler set, and can use the results of
        // the fields before it.
        if (m_onCalc) m_onCalc(*self);
        for (auto& f : m_fields)
            if (f->m_calculated && f->m_calc)
                m_calcValues[f->m_index] = convertToFieldType(f->m_calc(*this), f->m_type, f->m_name);
    } catch (...) {
        // The half-filled values are not kept as valid, so the next read calculates again.
        m_calcValid = false;
        throw;
    }
}

const QVariant& TClientDataSet::readField(const TField& f) const {
    checkActive();
    const qsizetype i = f.m_index;
    if (f.m_calculated) {
        computeCalc();
        return i >= 0 && i < m_calcValues.size() ? m_calcValues.at(i) : noValue();
    }
    // During an edit the current row is read from the buffer, but a peeked row still comes from
    // m_rows. A search or filter therefore sees the posted values, not those being typed.
    if (m_peekRaw == NotPeeking && (m_state == DataSetState::Edit || m_state == DataSetState::Insert))
        return i >= 0 && i < m_buffer.size() ? m_buffer.at(i) : noValue();
    const Row* r = currentRow();
    return r ? cell(*r, f) : noValue();
}

void TClientDataSet::writeField(TField& f, const QVariant& v) {
    // During a calculation only calculated fields may be written, and their values go to
    // m_calcValues; no edit state is needed and no signal is sent. Outside a calculation the rule
    // is the reverse.
    if (m_inCalc) {
        if (!f.m_calculated) throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(f.m_name));
        m_calcValues[f.m_index] = convertToFieldType(v, f.m_type, f.m_name);
        return;
    }
    checkActive();
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        throw EDatabaseError(QStringLiteral("%1: dataset not in edit or insert mode").arg(objectName()));
    if (f.m_calculated || f.m_readOnly) throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(f.m_name));
    // The conversion and the length test come before the buffer is touched, so a refused value
    // leaves the old one in place and m_modified as it was.
    QVariant value = convertToFieldType(v, f.m_type, f.m_name);
    // A text field of a declared size takes no longer text: it is refused, never cut.
    if (f.m_type == FieldType::Text && f.m_size > 0 && value.toString().size() > f.m_size)
        throw EDatabaseError(QStringLiteral("Field '%1' takes at most %2 characters (the text has %3)")
                                 .arg(f.DisplayLabel()).arg(f.m_size).arg(value.toString().size()));
    m_buffer[f.m_index] = std::move(value);
    m_modified = true;
    invalidateCalc();
    emit fieldChanged(&f);
}

// Brings any position into range, or to -1 when no row is visible, and signals only a real move.
// It leaves m_bof and m_eof alone, so each caller sets them afterwards.
void TClientDataSet::moveCursor(int pos) {
    const int n = int(m_visible.size());
    pos = n == 0 ? -1 : std::clamp(pos, 0, n - 1);
    const bool changed = pos != m_cur;
    m_cur = pos;
    invalidateCalc();
    if (changed) emit currentRowChanged(m_cur);
}

void TClientDataSet::First() {
    checkActive();
    checkBrowseMode();
    moveCursor(0);
    m_bof = true;
    m_eof = m_visible.empty();
}

void TClientDataSet::Last() {
    checkActive();
    checkBrowseMode();
    // The last row is known only when every packet is here, so this has to come before the
    // position is worked out.
    FetchAll();
    moveCursor(int(m_visible.size()) - 1);
    m_eof = true;
    m_bof = m_visible.empty();
}

void TClientDataSet::Next() {
    checkActive();
    checkBrowseMode();
    while (m_cur + 1 >= int(m_visible.size()) && HasMorePackets()) fetchPacket();
    // The loop above goes on while packets bring no visible row, as a filter can reject a whole
    // one. m_eof is set only when nothing is left to fetch, and the cursor then stays on the last
    // row.
    if (m_cur + 1 < int(m_visible.size())) { moveCursor(m_cur + 1); m_bof = m_eof = false; }
    else m_eof = true;
}

void TClientDataSet::Prior() {
    checkActive();
    checkBrowseMode();
    // On the first row the cursor stays where it is and only m_bof changes, so a backward loop
    // ends on the flag, not on the position.
    if (m_cur > 0) { moveCursor(m_cur - 1); m_bof = m_eof = false; }
    else m_bof = true;
}

int TClientDataSet::RecNo() const {
    // Counts from 1. While a row is peeked at, this is that row's place, so a filter or
    // calculation can ask for its own row number.
    if (m_peekRaw != NotPeeking) return m_peekPos + 1;
    if (!Active()) return 0;
    return m_cur + 1;
}

void TClientDataSet::setRecNo(int recNo) {
    checkActive();
    checkBrowseMode();
    // A number past the rows fetched brings in all the others; moveCursor then limits it, so 500
    // in a result of 80 rows goes to row 80.
    if (recNo > int(m_visible.size())) FetchAll();
    moveCursor(recNo - 1);
    m_bof = m_eof = m_visible.empty();
}

bool TClientDataSet::locateMatch(const std::vector<TField*>& fields, const QVariantList& values, LocateOptions options) const {
    for (size_t i = 0; i < fields.size(); ++i) {
        const TField& f = *fields[i];
        const QVariant fv = readField(f);
        const QVariant& sv = values[qsizetype(i)];
        // A NULL sought matches only a NULL field, whatever the options are.
        if (sv.isNull()) { if (!fv.isNull()) return false; continue; }
        // With an option set, both sides are compared as texts: PartialKey lets "Sil" find
        // "Silva", and CaseInsensitive lets "SIL" find it too when both are given.
        if (options) {
            const QString ft = f.formatText(fv, false);
            const QString st = variantText(sv);
            const auto cs = options.testFlag(LocateOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
            const bool ok = options.testFlag(LocateOption::PartialKey) ? ft.startsWith(st, cs) : ft.compare(st, cs) == 0;
            if (!ok) return false;
            continue;
        }
        if (fv.isNull()) return false;
        // Without options a text field must equal the text of the value exactly, so the number 5
        // finds "5" but not "05".
        if (f.m_type == FieldType::Text) {
            if (fv.toString() != variantText(sv)) return false;
            continue;
        }
        QVariant typed;
        try {
            typed = convertToFieldType(sv, f.m_type, f.m_name);
        } catch (const EConvertError&) {
            // A value that cannot become the field's type matches no row; the search goes on
            // instead of failing.
            return false;
        }
        if (!sameValue(fv, typed)) return false;
    }
    return true;
}

bool TClientDataSet::Locate(const QString& fieldNames, const QVariant& values, LocateOptions options) {
    if (values.metaType().id() == QMetaType::QVariantList) return Locate(fieldNames, values.toList(), options);
    return Locate(fieldNames, QVariantList{values}, options);
}

bool TClientDataSet::Locate(const QString& fieldNames, const QVariantList& values, LocateOptions options) {
    checkActive();
    checkBrowseMode();
    std::vector<TField*> fields;
    for (const QString& n : fieldNames.split(u';', Qt::SkipEmptyParts)) fields.push_back(&FieldByName(n));
    // The field names are separated by semicolons and take the values in the same order: "A;B"
    // needs a list of two.
    if (fields.empty() || int(fields.size()) != values.size())
        throw EDatabaseError(QStringLiteral("%1: Locate needs one value per field").arg(objectName()));
    // The rows fetched first, then (when they hold no match) the rest in one go.
    for (int pos = 0;; ++pos) {
        if (pos >= int(m_visible.size())) FetchAll();
        // Without a match the cursor stays where it was, but by now every row has been fetched and
        // a pending edit posted.
        if (pos >= int(m_visible.size())) return false;
        if (atRow(pos, [&] { return locateMatch(fields, values, options); })) {
            moveCursor(pos);
            m_bof = m_eof = false;
            return true;
        }
    }
}

void TClientDataSet::setFilter(std::function<bool(const TClientDataSet&)> filter) {
    m_filter = std::move(filter);
    // The function is only stored while filtering is off or the dataset is closed; setFiltered or
    // Open puts it to use later.
    if (!m_filtered || !Active()) return;
    checkBrowseMode();
    rebuildVisible();
    moveCursor(0);
    m_bof = true;
    m_eof = m_visible.empty();
    emit rowsReset();
    emit currentRowChanged(m_cur);
}

void TClientDataSet::setFiltered(bool on) {
    if (m_filtered == on) return;
    if (Active()) checkBrowseMode();
    m_filtered = on;
    if (!Active()) return;
    try {
        rebuildVisible();
    } catch (...) {
        // A filter that throws is undone by going back to the former setting and rebuilding the
        // list under it; the cursor has not moved yet. The flag must be reset first, because
        // rebuildVisible reads it.
        m_filtered = !on;
        rebuildVisible();
        throw;
    }
    moveCursor(0);
    m_bof = true;
    m_eof = m_visible.empty();
    emit rowsReset();
    emit currentRowChanged(m_cur);
}

void TClientDataSet::Edit() {
    checkActive();
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) return;
    // With no row to change, editing starts a new one.
    if (m_visible.empty()) { Insert(); return; }
    const Row& r = m_rows[size_t(currentRowIndex())];
    // The buffer has no raw bits, so every value must be in its field's form before the copy; the
    // row itself changes only in Post.
    convertRow(r);
    m_buffer = r.values;
    m_modified = false;
    setState(DataSetState::Edit);
}

void TClientDataSet::startInsert(bool append) {
    checkActive();
    checkBrowseMode();
    m_buffer = QVariantList(qsizetype(m_fields.size()));
    // An index of m_rows, not of the visible rows: the new row goes before the current one. -1
    // means at the end, which is also the result when no row is visible.
    m_insertAt = append ? -1 : currentRowIndex();
    m_modified = false;
    setState(DataSetState::Insert);
    emit currentRowChanged(m_cur);
}

void TClientDataSet::Insert() { startInsert(false); }
void TClientDataSet::Append() {
    checkActive();
    FetchAll();   // an appended row goes after every row
    startInsert(true);
}

void TClientDataSet::Post() {
    checkActive();
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert) return;
    // Editors write their unfinished input into the buffer here, before the required fields are
    // tested, so the test sees what the user typed last. A hook whose owner no longer exists is
    // skipped.
    for (auto& hook : m_editorHooks)
        if (hook.first) hook.second();
    for (auto& f : m_fields)
        if (f->m_required && !f->m_calculated && m_buffer.value(f->m_index).isNull())
            throw EDatabaseError(QStringLiteral("Field '%1' must have a value").arg(f->DisplayLabel()));
    int raw;
    const bool inserting = m_state == DataSetState::Insert;
    // Must come before m_rows is touched, since CancelUpdates restores exactly what is saved here.
    takeSnapshot();
    if (inserting) {
        Row r;
        r.values = m_buffer;
        r.status = Row::Inserted;
        r.seq = ++m_seq;
        raw = m_insertAt < 0 || m_insertAt > int(m_rows.size()) ? int(m_rows.size()) : m_insertAt;
        m_rows.insert(m_rows.begin() + raw, std::move(r));
    } else {
        raw = currentRowIndex();
        Row& r = m_rows[size_t(raw)];
        bool changed = false;
        // An edit that ends with the same values is not logged, so it sends nothing to the server.
        for (qsizetype i = 0; i < m_buffer.size(); ++i)
            if (!sameValue(m_buffer.at(i), r.values.value(i))) changed = true;
        if (changed) {
            // The original is kept at the first change only: after a second edit the WHERE of the
            // update must still name the values the server holds. A row inserted here stays
            // Inserted, as the server does not know it yet.
            if (r.status == Row::Unmodified) { r.original = r.values; r.status = Row::Modified; r.seq = ++m_seq; }
            r.values = m_buffer;
        }
    }
    m_buffer.clear();
    m_modified = false;
    m_state = DataSetState::Browse;
    rebuildVisible();
    // The row is looked up by its index in m_rows, since its place among the visible rows may have
    // changed. If the filter now hides it, the cursor keeps its number within the rows left: from
    // 4, with four rows visible, it goes to 3.
    const auto it = std::find(m_visible.begin(), m_visible.end(), raw);
    const int pos = it != m_visible.end() ? int(it - m_visible.begin()) : std::min(m_cur, int(m_visible.size()) - 1);
    m_cur = m_visible.empty() ? -1 : std::max(pos, 0);
    m_bof = m_eof = m_visible.empty();
    invalidateCalc();
    emit stateChanged(m_state);
    // A reset is needed only when the list of visible rows has changed; otherwise telling of one
    // row's data is enough.
    if (inserting || it == m_visible.end()) emit rowsReset();
    else emit rowDataChanged(m_cur);
    emit currentRowChanged(m_cur);
}

void TClientDataSet::Cancel() {
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert) return;
    m_buffer.clear();
    m_modified = false;
    setState(DataSetState::Browse);
    emit currentRowChanged(m_cur);
}

void TClientDataSet::Delete() {
    checkActive();
    // A new row that was never posted exists only in the buffer, so dropping the buffer deletes
    // it.
    if (m_state == DataSetState::Insert) { Cancel(); return; }
    if (m_state == DataSetState::Edit) Cancel();
    if (m_visible.empty())
        throw EDatabaseError(QStringLiteral("%1: cannot perform this operation on an empty dataset").arg(objectName()));
    const int raw = currentRowIndex();
    // This refers into m_rows, so what the log needs must be taken from it before the erase below.
    const Row& gone = m_rows[size_t(raw)];
    convertRow(gone);
    takeSnapshot();
    // A row inserted here leaves no trace, as the server never had it. A modified row is logged
    // with its original values, which are those the DELETE has to find.
    if (gone.status != Row::Inserted)
        m_deleted.push_back({gone.status == Row::Unmodified ? gone.values : gone.original, ++m_seq});
    m_rows.erase(m_rows.begin() + raw);
    rebuildVisible();
    const int n = int(m_visible.size());
    m_cur = n == 0 ? -1 : std::min(m_cur, n - 1);
    m_bof = m_eof = n == 0;
    invalidateCalc();
    emit rowsReset();
    emit currentRowChanged(m_cur);
}

void TClientDataSet::CancelUpdates() {
    if (!Active()) return;
    Cancel();
    // Without a snapshot no row was posted or deleted since loading, so m_rows is already what it
    // should be.
    if (m_snapshotTaken) {
        m_rows.clear();
        for (const Loaded& l : m_snapshot) {
            Row r;
            r.values = l.values;
            // The raw bits go back with the values; without them, values still in the engine's
            // form would be read as if converted.
            r.raw = l.raw;
            m_rows.push_back(std::move(r));
        }
    }
    m_snapshot.clear();
    m_snapshotTaken = false;
    m_deleted.clear();
    rebuildVisible();
    const int n = int(m_visible.size());
    m_cur = n == 0 ? -1 : std::clamp(m_cur, 0, n - 1);
    m_bof = m_eof = n == 0;
    emit rowsReset();
    emit currentRowChanged(m_cur);
}

// A row edited several times counts once, and one inserted and then deleted not at all.
int TClientDataSet::ChangeCount() const {
    int n = int(m_deleted.size());
    for (const Row& r : m_rows) if (r.status != Row::Unmodified) ++n;
    return n;
}

// Makes the rows as they are now the state that CancelUpdates returns to. Open calls it after
// loading and ApplyUpdates after the commit.
void TClientDataSet::resetChangeLog() {
    for (Row& r : m_rows) {
        r.status = Row::Unmodified;
        r.original.clear();
        r.seq = 0;
    }
    m_snapshot.clear();
    m_snapshotTaken = false;
    m_deleted.clear();
}

// A table set explicitly goes first; otherwise the first name after FROM is taken, so "select *
// from dbo.ORDERS" gives ORDERS. An empty result makes ApplyUpdates throw.
QString TClientDataSet::UpdateTableName() const {
    if (!m_updateTable.isEmpty()) return m_updateTable;
    static const QRegularExpression from(QStringLiteral(R"(\bfrom\s+([A-Za-z_#][\w.#$]*))"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = from.match(m_commandText);
    if (!m.hasMatch()) return {};
    QString t = m.captured(1);
    if (t.startsWith(QLatin1String("dbo."), Qt::CaseInsensitive)) t = t.mid(4);
    return t;
}

namespace {
// A value generated by the server for a new row, held aside until the commit so that a rollback
// leaves the row without it.
struct PendingIdentity { int raw; int field; QVariant value; };
}

// Replays the log in a single transaction and returns 0 when it succeeds or finds nothing to
// write; a failure comes as an EDatabaseError. The rows and the log change only after the commit,
// so the data can be corrected and applied again.
int TClientDataSet::ApplyUpdates(int maxErrors) {
    Q_UNUSED(maxErrors);   // the batch is one unit: the first error undoes it all
    checkActive();
    checkBrowseMode();
    struct Entry { qint64 seq; int raw; const Deleted* del; };
    std::vector<Entry> entries;
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[size_t(i)].status != Row::Unmodified) entries.push_back({m_rows[size_t(i)].seq, i, nullptr});
    for (const Deleted& d : m_deleted) entries.push_back({d.seq, -1, &d});
    if (entries.empty()) return 0;
    // The order of the changes matters: when the row with key 7 was deleted and a new one with key
    // 7 inserted, the DELETE has to run first. A row changed several times keeps the place of its
    // first change.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.seq < b.seq; });

    if (!m_db) throw EDatabaseError(QStringLiteral("%1: no database connection").arg(objectName()));
    const QString table = UpdateTableName();
    if (table.isEmpty()) throw EDatabaseError(QStringLiteral("%1: no table to write the changes to").arg(objectName()));
    std::vector<TField*> keys;
    for (const QString& k : m_keyFields.split(u';', Qt::SkipEmptyParts)) keys.push_back(&FieldByName(k));
    // Without declared keys, every stored field except blobs helps to find the row, so the
    // statement also misses when another user has changed one of them.
    if (keys.empty())
        for (auto& f : m_fields)
            if (!f->m_calculated && f->m_type != FieldType::Blob) keys.push_back(f.get());

    std::vector<PendingIdentity> identities;
    // Adds to the caller's parameters and goes on with its counter, so the names do not collide:
    // after a SET with p0 and p1 the first condition uses p2.
    auto where = [&](const QVariantList& original, SqlParams& p, int& n) {
        QStringList parts;
        for (TField* k : keys) {
            const QVariant v = original.value(k->m_index);
            // In SQL a comparison with NULL is never true, so this case needs its own form and
            // takes no parameter.
            if (v.isNull()) { parts << quoted(k->Origin()) + QStringLiteral(" IS NULL"); continue; }
            const QString name = QStringLiteral("p%1").arg(n++);
            parts << quoted(k->Origin()) + QStringLiteral(" = :") + name;
            p.set(name, m_db->toStorage(v));
        }
        return parts.join(QStringLiteral(" AND "));
    };
    const QString notFound = QStringLiteral("Record not found or changed by another user");
    // One logged row is one row on the server: a change that reaches none or several (rows that
    // no key tells apart) undoes the whole batch.
    auto checkOne = [&](int affected) {
        if (affected == 0) throw EDatabaseError(notFound);
        if (affected > 1)
            throw EDatabaseError(QStringLiteral("The change to one row of %1 would reach %2 rows that hold the same "
                                                "values; no change was applied")
                                     .arg(table, QString::number(affected)));
    };

    m_db->begin();
    try {
        for (const Entry& e : entries) {
            SqlParams p;
            int n = 0;
            if (e.del) {
                const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where(e.del->original, p, n));
                checkOne(m_db->exec(sql, p));
                continue;
            }
            const Row& r = m_rows[size_t(e.raw)];
            if (r.status == Row::Inserted) {
                QStringList cols, marks, returning;
                std::vector<int> returned;
                for (auto& f : m_fields) {
                    const QVariant v = r.values.value(f->m_index);
                    // An identity without a value is left out of the INSERT, so the server
                    // generates it, and is asked for in RETURNING. One that was given a value goes
                    // on to the test below like any other field.
                    if (f->m_identity && v.isNull() && !f->m_calculated) {
                        returning << quoted(f->Origin());
                        returned.push_back(f->m_index);
                        continue;
                    }
                    if (!f->Updatable()) continue;
                    const QString name = QStringLiteral("p%1").arg(n++);
                    cols << quoted(f->Origin());
                    marks << u':' + name;
                    p.set(name, m_db->toStorage(v));
                }
                // When no field supplies a value, a list of columns would be empty, which is not
                // valid SQL.
                QString sql = cols.isEmpty()
                    ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                    : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
                if (returning.isEmpty()) {
                    m_db->exec(sql, p);
                } else {
                    sql += QStringLiteral(" RETURNING ") + returning.join(QStringLiteral(", "));
                    const ResultSet rs = m_db->query(sql, p);
                    if (!rs.rows.isEmpty())
                        for (size_t i = 0; i < returned.size(); ++i) {
                            // The values come back in the order of the RETURNING list, which is
                            // the order of `returned`.
                            const TField& f = *m_fields[size_t(returned[i])];
                            identities.push_back({e.raw, returned[i], fromEngine(rs.rows[0].value(qsizetype(i)), f.m_type, f.m_name)});
                        }
                }
            } else {
                QStringList sets;
                for (auto& f : m_fields) {
                    if (!f->Updatable()) continue;
                    const QVariant v = r.values.value(f->m_index);
                    // Only columns that differ from the original are written, so columns changed
                    // elsewhere are not overwritten with old values.
                    if (sameValue(v, r.original.value(f->m_index))) continue;
                    const QString name = QStringLiteral("p%1").arg(n++);
                    sets << quoted(f->Origin()) + QStringLiteral(" = :") + name;
                    p.set(name, m_db->toStorage(v));
                }
                // Several edits can lead back to the original values; the row is then still
                // logged, but there is nothing to write.
                if (sets.isEmpty()) continue;
                const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), where(r.original, p, n));
                checkOne(m_db->exec(sql, p));
            }
        }
        m_db->commit();
    } catch (const Exception& e) {
        // An error of the rollback itself is swallowed, so that the caller learns the one that
        // stopped the batch.
        try { m_db->rollback(); } catch (...) {}
        throw EDatabaseError(e.message());
    } catch (const std::exception& e) {
        try { m_db->rollback(); } catch (...) {}
        throw EDatabaseError(QString::fromUtf8(e.what()));
    }
    // The indexes kept in raw are still right, because nothing has been added to or removed from
    // m_rows since the entries were collected. This comes before the log is reset, so the new
    // values belong to the saved state.
    for (const PendingIdentity& id : identities) m_rows[size_t(id.raw)].values[id.field] = id.value;
    resetChangeLog();
    invalidateCalc();
    emit rowsReset();
    emit currentRowChanged(m_cur);
    return 0;
}

void TClientDataSet::addEditorHook(QObject* owner, std::function<void()> flush) {
    // QPointer becomes null when the owner is destroyed, so Post can pass over the hook without
    // calling into an object that is gone.
    m_editorHooks.emplace_back(QPointer<QObject>(owner), std::move(flush));
}

// Also clears out the hooks of owners that were destroyed without removing theirs.
void TClientDataSet::removeEditorHooks(QObject* owner) {
    m_editorHooks.erase(std::remove_if(m_editorHooks.begin(), m_editorHooks.end(),
                                       [owner](const auto& h) { return h.first.isNull() || h.first.data() == owner; }),
                        m_editorHooks.end());
}
