#include "core/udmadministrativo.h"
#include "core/udm.h"

TDmAdministrativo* DmAdministrativo = nullptr;

TDmAdministrativo::TDmAdministrativo(QObject* parent) : QObject(parent) {}

TDmAdministrativo::~TDmAdministrativo() = default;
