#include "database/procedures.h"

void registerFinanceProcedures(ProcedureRegistry& r) {
    Q_UNUSED(r);
}
