#pragma once
// TDM: the first data module; holds the one database connection every dataset uses.
#include "database/database.h"
#include <QObject>
#include <memory>

class TDM : public QObject {
    Q_OBJECT
public:
    // Opens the connection from the settings file; throws with a clear message when the database
    // cannot be reached, is missing or has not been prepared.
    explicit TDM(QObject* parent = nullptr);
    ~TDM() override;

    Database* SQLConnection() const { return m_connection.get(); }

private:
    std::unique_ptr<Database> m_connection;
};

extern TDM* DM;
