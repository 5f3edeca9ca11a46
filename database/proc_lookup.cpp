#include "database/procedures.h"

void registerLookupProcedures(ProcedureRegistry& r) {
    Q_UNUSED(r);
}
