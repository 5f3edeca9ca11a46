#include "core/udmfinanceiro.h"
#include "core/udm.h"

TDmFinanceiro* DmFinanceiro = nullptr;

TDmFinanceiro::TDmFinanceiro(QObject* parent) : QObject(parent) {}

TDmFinanceiro::~TDmFinanceiro() = default;
