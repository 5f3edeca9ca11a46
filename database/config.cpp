/*
 * Finds the settings file and the default database path under the platform's standard folders, and
 * reads and writes the settings as INI. Each access makes its own QSettings object, so the
 * functions here share the file on disk and no variables. Reads fall back to a default key by key,
 * while an unknown database driver throws. A stored password is guarded from two sides: writing
 * narrows the file's permissions, and a separate check only reports a file others can read.
 */
#include "database/config.h"
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace Config {

QString configFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zelvora");
}

QString dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zelvora");
}

QString settingsFile() {
    return configFolder() + QStringLiteral("/zelvora.ini");
}

QString defaultDatabasePath() {
    return dataFolder() + QStringLiteral("/zelvora.db");
}

// The fallback answers only for an absent key; an entry present but empty is returned as it is.
// Group "backup" with key "folder" looks up backup/folder, the folder entry under [backup].
QVariant value(const QString& group, const QString& key, const QVariant& fallback) {
    QSettings s(settingsFile(), QSettings::IniFormat);
    return s.value(group + u'/' + key, fallback);
}

DbSettings databaseSettings() {
    QSettings s(settingsFile(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("database"));
    DbSettings d;
    const QString driver = s.value(QStringLiteral("driver"), QStringLiteral("sqlite")).toString();
    // " SQLite " is accepted as sqlite; the text as written is kept in driver for the error
    // message. A missing entry means sqlite, but an empty one is refused.
    const QString chosen = driver.trimmed().toLower();
    if (chosen == u"sqlite") d.engine = Engine::SQLite;
    else if (chosen == u"postgres") d.engine = Engine::Postgres;
    else
        throw Exception(QStringLiteral("O arquivo de configuração %1 tem driver=%2 no grupo [database], um driver que o "
                                       "programa não conhece: os valores aceitos são sqlite e postgres.\r"
                                       "Corrija o arquivo; nenhum banco de dados foi aberto nem criado.")
                            .arg(settingsFile(), driver));
    d.path = s.value(QStringLiteral("path"), defaultDatabasePath()).toString();
    d.host = s.value(QStringLiteral("host"), QString()).toString();
    d.port = s.value(QStringLiteral("port"), 5432).toInt();
    d.name = s.value(QStringLiteral("name"), QStringLiteral("VUVEZODO")).toString();
    d.user = s.value(QStringLiteral("user"), QStringLiteral("sa")).toString();
    d.password = s.value(QStringLiteral("password"), QString()).toString();
    return d;
}

QString readablePasswordWarning() {
    const QString file = settingsFile();
    if (!QFileInfo::exists(file)) return {};
    const QSettings s(file, QSettings::IniFormat);
    // No group is opened here, so the key carries its group in front.
    if (s.value(QStringLiteral("database/password")).toString().isEmpty()) return {};
    const QFileDevice::Permissions p = QFile::permissions(file);
    // Either bit is enough: mode 0640 gives the warning, 0600 does not.
    if (!(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther))) return {};
    return QStringLiteral("zelvora: aviso: o arquivo de configuração %1 guarda a senha do banco de dados e pode ser lido "
                          "por outros usuários desta máquina; deixe-o legível só pelo dono: chmod 600 %1").arg(file);
}

// Merges into the file: keys not in the list keep their values.
void write(const QString& group, const QList<std::pair<QString, QVariant>>& values) {
    const QString file = settingsFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    bool hasPassword = false;
    {
        // Create the file private first, so a password never sits in a readable file.
        if (!QFile::exists(file)) {
            QFile f(file);
            f.open(QIODevice::WriteOnly);
            f.close();
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        QSettings s(file, QSettings::IniFormat);
        // A file that is readable by others and is about to hold a password is made private
        // before it is written: the new file takes the old one's permissions.
        const bool writesPassword = group == u"database" && std::any_of(values.cbegin(), values.cend(), [](const auto& kv) {
            return kv.first == u"password" && !kv.second.toString().isEmpty();
        });
        if (writesPassword) QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        s.beginGroup(group);
        for (const auto& [k, v] : values) s.setValue(k, v);
        s.endGroup();
        // Asks the whole file, not just the list, so saving another group also counts a password
        // stored earlier. The group must be closed first, or the key would be looked up inside it.
        hasPassword = !s.value(QStringLiteral("database/password")).toString().isEmpty();
        // Puts the changes on disk before the permissions are set below.
        s.sync();
    }
    if (hasPassword) QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}
