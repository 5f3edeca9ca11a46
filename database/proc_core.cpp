#include "database/procedures.h"

// The registration list of every file of named procedures.
void registerCoreProcedures(ProcedureRegistry& r) {
    Q_UNUSED(r);
}
