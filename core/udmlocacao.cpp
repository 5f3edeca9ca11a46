#include "core/udmlocacao.h"
#include "core/udm.h"

TdmLocacao* dmLocacao = nullptr;

TdmLocacao::TdmLocacao(QObject* parent) : QObject(parent) {}

TdmLocacao::~TdmLocacao() = default;
