#pragma once
// TDMRECIBO: data module holding the receipts' datasets.
#include "platform/dataset.h"
#include <QObject>

class TDMRECIBO : public QObject {
    Q_OBJECT
public:
    explicit TDMRECIBO(QObject* parent = nullptr);
    ~TDMRECIBO() override;
};

extern TDMRECIBO* DMRECIBO;
