#include "core/udm.h"
#include "database/config.h"
#include "database/schema.h"
#include "platform/messages.h"
#include <QFileInfo>

TDM* DM = nullptr;

TDM::TDM(QObject* parent) : QObject(parent) {
    const DbSettings s = Config::databaseSettings();
    if (s.engine == Engine::SQLite && !QFileInfo::exists(s.path))
        throw EDatabaseError(QStringLiteral("O banco de dados %1 não existe.\rPrepare-o com o comando: zelvora-db init").arg(s.path));
    try {
        m_connection = Database::open(s);
    } catch (const EDatabaseError& e) {
        throw EDatabaseError(e.message() + QStringLiteral("\rConfiguração: ") + Config::settingsFile());
    }
    Schema::requireReady(*m_connection);
    // What became of a posting whose commit was cut off with the connection, once it is known.
    m_connection->setNoticeHandler([](const QString& text) { Msg::Plain(text); });
}

TDM::~TDM() = default;
