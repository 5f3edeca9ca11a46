#pragma once
// TDmRelatorio: data module holding the statistics' datasets.
#include "platform/dataset.h"
#include <QObject>

class TDmRelatorio : public QObject {
    Q_OBJECT
public:
    explicit TDmRelatorio(QObject* parent = nullptr);
    ~TDmRelatorio() override;
};

extern TDmRelatorio* DmRelatorio;
