#include "database/procedures.h"

// The registration list of every file of named procedures.
void registerCoreProcedures(ProcedureRegistry& r) {
    registerLookupProcedures(r);
    registerRentalProcedures(r);
    registerFinanceProcedures(r);
    registerReportProcedures(r);
    registerListProcedures(r);
    registerCustomerProcedures(r);
}
