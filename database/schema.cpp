/*
 * Brings a database up to the structure this program was built with, and refuses to work with one
 * that differs. The .sql files embedded as Qt resources are the source for both sides: their
 * numbers give the known versions, and their text gives the statements to run and the column
 * lengths. The table schema_version records what has run, and the functions compare the two sets.
 * A fresh database goes through migrate first, because requireReady throws until the recorded and
 * known sets are equal, and loadSample calls requireReady before it writes.
 */
#include "database/schema.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QHash>
#include <QSet>
#include <stdexcept>

namespace {

struct Migration { int version; QString path; };

QList<Migration> migrations() {
    QList<Migration> out;
    // The digits before the underscore are the version: "007_name.sql" gives 7. A file that does
    // not fit the pattern is passed over.
    static const QRegularExpression re(QStringLiteral("^(\\d+)_.*\\.sql$"));
    const QStringList files = QDir(QStringLiteral(":/database/migrations")).entryList(QDir::Files, QDir::Name);
    for (const QString& f : files) {
        auto m = re.match(f);
        if (m.hasMatch()) out << Migration{m.captured(1).toInt(), QStringLiteral(":/database/migrations/") + f};
    }
    // entryList sorts by name, which puts "10_b.sql" before "9_a.sql"; sorting by number puts 9
    // first. latestVersion depends on this order when it takes the last entry.
    std::sort(out.begin(), out.end(), [](const Migration& a, const Migration& b) { return a.version < b.version; });
    return out;
}

QString readScript(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw EDatabaseError(QStringLiteral("Script não encontrado: %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

bool tableExists(Database& db, const QString& table) {
    // The name is looked up in lower case. PostgreSQL folds unquoted names that way, but
    // sqlite_master keeps the spelling of the CREATE TABLE and "=" compares it exactly, so a table
    // checked here must be created in lower case.
    const QString sql = db.engine() == Engine::Postgres
        ? QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = current_schema() AND table_name = :t")
        : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = :t");
    const ResultSet rs = db.query(sql, {{QStringLiteral("t"), table.toLower()}});
    return !rs.rows.isEmpty() && rs.rows[0].value(0).toInt() > 0;
}

// "table.column" (lower case) -> VARCHAR length, from the CREATE TABLE and ALTER TABLE ... ADD
// statements of the migrations, in order.
QHash<QString, int> readTextLengths() {
    QHash<QString, int> out;
    static const QRegularExpression create(QStringLiteral(R"(^\s*CREATE\s+TABLE\s+(\w+)\s*\()"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression column(QStringLiteral(R"(^\s*(\w+)\s+VARCHAR\s*\(\s*(\d+)\s*\))"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression added(
        QStringLiteral(R"(^\s*ALTER\s+TABLE\s+(\w+)\s+ADD\s+(?:COLUMN\s+)?(\w+)\s+VARCHAR\s*\(\s*(\d+)\s*\))"),
        QRegularExpression::CaseInsensitiveOption);
    // The scripts are matched line by line, not parsed as SQL. After "CREATE TABLE tb_x (" the
    // line "nome VARCHAR(40)," stores "tb_x.nome" with 40. The patterns are anchored to the start
    // of the line, so a second column on the same line would not be found.
    for (const Migration& m : migrations()) {
        QString table;
        for (const QString& line : readScript(m.path).split(u'\n')) {
            if (const auto c = create.match(line); c.hasMatch()) { table = c.captured(1).toLower(); continue; }
            if (const auto c = added.match(line); c.hasMatch()) {
                out.insert(c.captured(1).toLower() + u'.' + c.captured(2).toLower(), c.captured(3).toInt());
                continue;
            }
            if (table.isEmpty()) continue;
            // The closing line ends the table; without this, a matching line further down would be
            // booked under the table before it.
            if (line.trimmed().startsWith(u')')) { table.clear(); continue; }
            if (const auto c = column.match(line); c.hasMatch())
                out.insert(table + u'.' + c.captured(1).toLower(), c.captured(2).toInt());
        }
    }
    return out;
}

// The versions recorded in schema_version (empty when there is none), read as a step of its own.
QSet<int> appliedVersions(Database& db) {
    try {
        QSet<int> applied;
        if (!tableExists(db, QStringLiteral("schema_version"))) return applied;
        for (const QVariantList& row : db.query(QStringLiteral("SELECT version FROM schema_version")).rows)
            applied.insert(row.value(0).toInt());
        return applied;
    } catch (const EConnectionLost&) {
        // A lost connection goes on with its own type, so that a caller can still tell it from a
        // failure to read the version.
        throw;
    } catch (const EDatabaseError& e) {
        throw EDatabaseError(QStringLiteral("Erro ao ler a versão do esquema no %1: %2").arg(db.target(), e.message()));
    }
}

QSet<int> knownVersions() {
    QSet<int> known;
    for (const Migration& m : migrations()) known.insert(m.version);
    return known;
}

// Refuses a database carrying a version this program does not know.
void refuseNewer(Database& db, const QSet<int>& applied) {
    // What is left after the subtraction is unknown here: with 1, 2 and 5 recorded and 1 to 3
    // known, 5 remains and the message names versions 5 and 3.
    const QSet<int> unknown = applied - knownVersions();
    if (unknown.isEmpty()) return;
    int newest = 0;
    for (int v : applied) newest = std::max(newest, v);
    throw EDatabaseError(QStringLiteral("O %1 está na versão %2 do esquema, mais nova que a versão %3, a que este programa conhece.\r"
                                        "O programa não trabalha com ele, para não gravar dados numa estrutura que não conhece: "
                                        "use a versão do programa que preparou este banco de dados.")
                             .arg(db.target()).arg(newest).arg(Schema::latestVersion()));
}

} // namespace

namespace Schema {

int textLength(const QString& table, const QString& column) {
    // Filled at the first call and kept while the program runs, so the scripts are not read again
    // for each column. If reading throws, the next call tries again.
    static const QHash<QString, int> lengths = readTextLengths();
    const int n = lengths.value(table.toLower() + u'.' + column.toLower(), 0);
    if (n <= 0)
        throw std::logic_error(QStringLiteral("no text length for %1.%2").arg(table, column).toStdString());
    return n;
}


int latestVersion() {
    const auto m = migrations();
    return m.isEmpty() ? 0 : m.last().version;
}

// The highest recorded number does not prove that the lower ones ran; requireReady compares the
// whole sets for that.
int currentVersion(Database& db) {
    const QSet<int> applied = appliedVersions(db);
    int newest = 0;
    for (int v : applied) newest = std::max(newest, v);
    return newest;
}

int migrate(Database& db, int upTo) {
    QSet<int> applied = appliedVersions(db);
    // This comes before the CREATE TABLE below, so a refused database is left as it was.
    refuseNewer(db, applied);
    if (!tableExists(db, QStringLiteral("schema_version")))
        db.exec(QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL PRIMARY KEY, applied_at VARCHAR(19) NOT NULL)"));
    // Every migration not yet recorded runs, in order of its number.
    int ran = 0;
    for (const Migration& m : migrations()) {
        // Membership decides, not the highest number: with 1 and 3 recorded, a known 2 still runs.
        // Versions must be unique among the files, since a second file with the same number would
        // run too and its INSERT would break the primary key.
        if (applied.contains(m.version) || m.version > upTo) continue;
        Transaction t(db);
        // The script and its schema_version row share one transaction, so a script that fails is
        // not recorded as applied. Migrations committed earlier in the loop stay.
        db.execScript(readScript(m.path));
        db.exec(QStringLiteral("INSERT INTO schema_version (version, applied_at) VALUES (:v, :at)"),
                {{QStringLiteral("v"), m.version},
                 {QStringLiteral("at"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
        t.commit();
        ++ran;
    }
    return ran;
}

void requireReady(Database& db) {
    const QSet<int> applied = appliedVersions(db);
    refuseNewer(db, applied);
    if (applied.isEmpty())
        throw EDatabaseError(QStringLiteral("O %1 não foi preparado.\rPrepare-o com o comando: zelvora-db init").arg(db.target()));
    // refuseNewer has ruled out unknown versions, so a difference here means a migration is
    // missing, even one below the highest recorded.
    if (applied != knownVersions())
        throw EDatabaseError(QStringLiteral("O %1 está desatualizado (versão %2 do esquema; este programa usa a versão %3).\r"
                                            "Atualize-o com o comando: zelvora-db init")
                                 .arg(db.target()).arg(currentVersion(db)).arg(latestVersion()));
}

void loadSample(Database& db) {
    requireReady(db);
    // The tables exist for certain only after requireReady. The two counts are added, so a single
    // rider or radio is enough to refuse.
    const ResultSet rs = db.query(QStringLiteral("SELECT (SELECT COUNT(*) FROM tb_motoqueiro) + (SELECT COUNT(*) FROM tb_radio)"));
    if (!rs.rows.isEmpty() && rs.rows[0].value(0).toInt() > 0)
        throw EDatabaseError(QStringLiteral("O banco de dados já tem motoqueiros ou rádios: os dados de exemplo não foram carregados."));
    // Every script of the sample folder, in the order of their names.
    Transaction t(db);
    // Name order lets a script refer to rows loaded by an earlier one, and the shared transaction
    // means a failure in a later script commits none of them.
    const QStringList files = QDir(QStringLiteral(":/database/sample")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& f : files) db.execScript(readScript(QStringLiteral(":/database/sample/") + f));
    t.commit();
}

}
