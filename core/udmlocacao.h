#pragma once
// TdmLocacao: data module holding the radio rental's datasets.
#include "platform/dataset.h"
#include <QObject>

class TdmLocacao : public QObject {
    Q_OBJECT
public:
    explicit TdmLocacao(QObject* parent = nullptr);
    ~TdmLocacao() override;
};

extern TdmLocacao* dmLocacao;
