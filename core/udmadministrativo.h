#pragma once
// TDmAdministrativo: data module holding the administrative datasets.
#include "platform/dataset.h"
#include <QObject>

class TDmAdministrativo : public QObject {
    Q_OBJECT
public:
    explicit TDmAdministrativo(QObject* parent = nullptr);
    ~TDmAdministrativo() override;
};

extern TDmAdministrativo* DmAdministrativo;
