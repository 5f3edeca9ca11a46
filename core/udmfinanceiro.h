#pragma once
// TDmFinanceiro: data module holding the cash register's datasets.
#include "platform/dataset.h"
#include <QObject>

class TDmFinanceiro : public QObject {
    Q_OBJECT
public:
    explicit TDmFinanceiro(QObject* parent = nullptr);
    ~TDmFinanceiro() override;
};

extern TDmFinanceiro* DmFinanceiro;
