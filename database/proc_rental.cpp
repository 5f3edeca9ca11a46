#include "database/procedures.h"

void registerRentalProcedures(ProcedureRegistry& r) {
    Q_UNUSED(r);
}
