#include "database/backup.h"
#include "database/config.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kPgInstall = QStringLiteral(
    "Instale o pacote do cliente do PostgreSQL (no Debian: \"apt-get install postgresql-client\", "
    "da mesma versão do servidor ou mais nova) e tente de novo.");

// Creates the file, empty and readable by its owner only, refusing any name that exists already:
// with O_EXCL a symbolic link counts as existing even when it points nowhere, so a link can never
// make the copy land somewhere else. Answers 0, or the error number.
int createOwnerOnly(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return errno;
    ::fchmod(fd, S_IRUSR | S_IWUSR);   // whatever the umask
    ::close(fd);
    return 0;
}

QString creationError(const QString& path, int error) {
    if (error == EEXIST) return QStringLiteral("Backup: o arquivo %1 já existe; o backup não o substitui.").arg(path);
    return QStringLiteral("Backup: não foi possível criar o arquivo %1 (%2).").arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

QString databaseStem(const DbSettings& s) {
    QString stem = s.engine == Engine::SQLite ? QFileInfo(s.path).completeBaseName() : s.name;
    stem.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    if (stem.isEmpty() || stem.startsWith(u'.')) stem.prepend(QStringLiteral("zelvora"));
    return stem;
}

// Creates the copy's file: the one named, or a new one in the backup folder named with the date
// and time (with -2, -3... when a backup of the same second exists). Answers the path, or throws.
QString createTarget(const DbSettings& s, const QString& named) {
    if (!named.isEmpty()) {
        if (!QDir::isAbsolutePath(named) || QFileInfo(named).fileName().isEmpty())
            throw EDatabaseError(QStringLiteral("Backup: informe o caminho completo do arquivo de backup."));
        if (s.engine == Engine::SQLite && QFileInfo(named).absoluteFilePath() == QFileInfo(s.path).absoluteFilePath())
            throw EDatabaseError(QStringLiteral("Backup: o backup não pode ser gravado sobre o próprio banco de dados."));
        if (const int e = createOwnerOnly(named)) throw EDatabaseError(creationError(named, e));
        return named;
    }
    const QString folder = DatabaseBackup::folder(s);
    if (!QFileInfo(folder).isDir()) {
        if (!QDir().mkpath(folder))
            throw EDatabaseError(QStringLiteral("Backup: não foi possível criar a pasta de backup %1.").arg(folder));
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QString ext = s.engine == Engine::SQLite ? QStringLiteral(".db") : QStringLiteral(".dump");
    const QString stem = QDir(folder).filePath(databaseStem(s) + u'-' +
                                               QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    for (int n = 1; n < 1000; ++n) {
        const QString file = n == 1 ? stem + ext : stem + QStringLiteral("-%1").arg(n) + ext;
        const int e = createOwnerOnly(file);
        if (e == 0) return file;
        if (e != EEXIST) throw EDatabaseError(creationError(file, e));
    }
    throw EDatabaseError(QStringLiteral("Backup: não há nome livre para o arquivo de backup em %1.").arg(folder));
}

} // namespace

DatabaseBackup::DatabaseBackup(DbSettings settings, QObject* parent) : QObject(parent), m_settings(std::move(settings)) {}

DatabaseBackup::~DatabaseBackup() {
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(5000);
        if (!m_file.isEmpty()) QFile::remove(m_file);
    }
    if (m_thread) {
        m_thread->disconnect(this);
        m_thread->wait();   // a copy cannot be stopped half-way; it ends soon enough
        delete m_thread;
    }
}

QString DatabaseBackup::folder(const DbSettings& s) {
    const QString base = s.engine == Engine::SQLite && !s.path.isEmpty() ? s.path : Config::defaultDatabasePath();
    return Config::value(QStringLiteral("backup"), QStringLiteral("folder"),
                         QFileInfo(base).absolutePath() + QStringLiteral("/backup")).toString();
}

// The database name as pg_dump must get it: a --dbname holding "=" or beginning like an address is
// read as a whole connection string (another server, user or database), so the name always goes
// as the one dbname value of a connection string, quoted.
static QString dbnameConnectionString(const QString& name) {
    QString quoted = name;
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return QStringLiteral("dbname='") + quoted + u'\'';
}

QStringList DatabaseBackup::pgDumpArguments(const DbSettings& s, const QString& file) {
    QStringList args;
    if (!s.host.isEmpty()) args << QStringLiteral("--host=") + s.host;
    args << QStringLiteral("--port=%1").arg(s.port) << QStringLiteral("--username=") + s.user
         << QStringLiteral("--no-password") << QStringLiteral("--format=custom") << QStringLiteral("--file=") + file
         << QStringLiteral("--dbname=") + dbnameConnectionString(s.name);
    return args;
}

QProcessEnvironment DatabaseBackup::pgDumpEnvironment(const DbSettings& s) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("PGPASSWORD"));
    if (!s.password.isEmpty()) env.insert(QStringLiteral("PGPASSWORD"), s.password);
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("15"));
    return env;
}

void DatabaseBackup::start() {
    if (m_running) return;
    m_running = true;
    m_ok = false;
    m_error.clear();
    m_file.clear();
    try {
        m_file = createTarget(m_settings, m_target);
    } catch (const EDatabaseError& e) {
        // Answered on the next turn of the event loop, as every other outcome is.
        const QString why = e.message();
        QMetaObject::invokeMethod(this, [this, why] { finish(false, why); }, Qt::QueuedConnection);
        return;
    }
    if (m_settings.engine == Engine::SQLite) startSqlite();
    else startPostgres();
}

bool DatabaseBackup::run() {
    QEventLoop loop;
    connect(this, &DatabaseBackup::finished, &loop, &QEventLoop::quit);
    start();
    if (m_running) loop.exec();
    return m_ok;
}

void DatabaseBackup::startSqlite() {
    auto error = std::make_shared<QString>();
    const DbSettings settings = m_settings;
    const QString file = m_file;
    // A connection of its own on the worker thread: VACUUM INTO copies what one read transaction
    // sees, while the program's own connection stays free for the desk.
    m_thread = QThread::create([settings, file, error] {
        try {
            std::unique_ptr<Database> db = Database::open(settings);
            db->exec(QStringLiteral("VACUUM INTO :arquivo"), {{QStringLiteral("arquivo"), QDir::toNativeSeparators(file)}});
        } catch (const EDatabaseError& e) {
            *error = e.message();
        } catch (const std::exception& e) {
            *error = QString::fromLocal8Bit(e.what());
        }
    });
    connect(m_thread, &QThread::finished, this, [this, error] {
        m_thread->deleteLater();
        m_thread = nullptr;
        if (error->isEmpty()) finish(true, {});
        else finish(false, QStringLiteral("Backup: a cópia do banco de dados falhou: ") + *error);
    });
    m_thread->start();
}

void DatabaseBackup::startPostgres() {
    m_process = new QProcess(this);
    m_process->setProgram(m_pgDump);
    m_process->setArguments(pgDumpArguments(m_settings, m_file));
    m_process->setProcessEnvironment(pgDumpEnvironment(m_settings));
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardOutputFile(QProcess::nullDevice());
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart) return;   // the other errors end in finished()
        finish(false, QStringLiteral("Backup: o programa %1 não foi encontrado ou não pôde ser executado. ").arg(m_pgDump) + kPgInstall);
    });
    connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && code == 0) { finish(true, {}); return; }
        QString said = QString::fromLocal8Bit(m_process->readAllStandardError()).trimmed();
        if (said.size() > 2000) said = said.left(2000) + QStringLiteral(" [...]");
        QString why = status == QProcess::CrashExit
            ? QStringLiteral("Backup: o programa %1 terminou de forma anormal.").arg(m_pgDump)
            : QStringLiteral("Backup: o programa %1 falhou (código %2).").arg(m_pgDump).arg(code);
        if (!said.isEmpty()) why += QStringLiteral("\n") + said;
        if (said.contains(QStringLiteral("version mismatch"), Qt::CaseInsensitive)) why += QStringLiteral("\n") + kPgInstall;
        finish(false, why);
    });
    m_process->start();
}

void DatabaseBackup::finish(bool ok, const QString& error) {
    if (!m_running) return;
    m_running = false;
    m_ok = ok;
    m_error = error;
    if (m_process) {
        m_process->deleteLater();
        m_process = nullptr;
    }
    // A failed copy leaves nothing behind: the file was created empty by this backup itself.
    if (!ok && !m_file.isEmpty()) {
        QFile::remove(m_file);
        m_file.clear();
    }
    emit finished(ok);
}
