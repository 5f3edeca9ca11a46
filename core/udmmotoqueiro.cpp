#include "core/udmmotoqueiro.h"
#include "core/udm.h"

TDMMotoqueiro* DMMotoqueiro = nullptr;

TDMMotoqueiro::TDMMotoqueiro(QObject* parent) : QObject(parent) {}

TDMMotoqueiro::~TDMMotoqueiro() = default;
