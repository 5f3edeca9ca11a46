#pragma once
// TDMMotoqueiro: data module holding the riders' datasets.
#include "platform/dataset.h"
#include <QObject>

class TDMMotoqueiro : public QObject {
    Q_OBJECT
public:
    explicit TDMMotoqueiro(QObject* parent = nullptr);
    ~TDMMotoqueiro() override;
};

extern TDMMotoqueiro* DMMotoqueiro;
