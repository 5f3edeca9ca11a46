#include "core/udmrelatorio.h"
#include "core/udm.h"

TDmRelatorio* DmRelatorio = nullptr;

TDmRelatorio::TDmRelatorio(QObject* parent) : QObject(parent) {}

TDmRelatorio::~TDmRelatorio() = default;
