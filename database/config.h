#pragma once
// The settings file shared by the programs and the admin tool:
// $XDG_CONFIG_HOME/zelvora/zelvora.ini (default ~/.config/zelvora/zelvora.ini).
#include "database/database.h"
#include <QString>
#include <QVariant>

namespace Config {
// The folders of the programs: $XDG_CONFIG_HOME/zelvora and $XDG_DATA_HOME/zelvora (by default
// ~/.config/zelvora and ~/.local/share/zelvora).
QString configFolder();
QString dataFolder();
QString settingsFile();          // zelvora.ini in the settings folder
QString defaultDatabasePath();   // zelvora.db in the data folder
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
