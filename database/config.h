#pragma once
// The settings file shared by the programs and the admin tool:
// $XDG_CONFIG_HOME/zelvora/zelvora.ini (default ~/.config/zelvora/zelvora.ini).
#include "database/database.h"
#include <QString>
#include <QVariant>

namespace Config {
QString settingsFile();
QString defaultDatabasePath();
// Reads [database]: driver (sqlite|postgres), path, host, port, name, user, password.
DbSettings databaseSettings();
QVariant value(const QString& group, const QString& key, const QVariant& fallback = {});
// Writes keys into the settings file; the file is made readable by its owner only whenever it
// holds a password.
void write(const QString& group, const QList<std::pair<QString, QVariant>>& values);
}
