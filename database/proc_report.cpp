#include "database/procedures.h"

void registerReportProcedures(ProcedureRegistry& r) {
    Q_UNUSED(r);
}
