#pragma once
// TDMBUSCA: the lookup, search and query datasets shared by the screens.
#include "platform/dataset.h"
#include <QObject>

class TDMBUSCA : public QObject {
    Q_OBJECT
public:
    explicit TDMBUSCA(QObject* parent = nullptr);
    ~TDMBUSCA() override;

    TClientDataSet* cdsVerificaUsuario;
};

extern TDMBUSCA* DMBUSCA;
