#pragma once
// The settings file shared by the programs and the admin tool:
// $XDG_CONFIG_HOME/zelvora/zelvora.ini (default ~/.config/zelvora/zelvora.ini).
#include "database/database.h"
#include <QString>
#include <QVariant>

namespace Config {
QString settingsFile();
QString defaultDatabasePath();
// Reads [database]: driver (sqlite|postgres), path, host, port, name, user, password. A driver
// other than these two is refused (Exception naming the file, the value and the values allowed):
// a misspelt one must not fall back to a local file of its own.
DbSettings databaseSettings();
// The warning to print at start when the settings file holds a password that other users of the
// machine can read; empty when there is nothing to warn about.
QString readablePasswordWarning();
QVariant value(const QString& group, const QString& key, const QVariant& fallback = {});
// Writes keys into the settings file; the file is made readable by its owner only whenever it
// holds a password.
void write(const QString& group, const QList<std::pair<QString, QVariant>>& values);
}
