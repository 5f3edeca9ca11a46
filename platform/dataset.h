#pragma once
// The dataset layer in one include: the field types and their conversions, parameters, fields,
// aggregates, the client dataset, the query and the stored-procedure components. Each class has
// its own header; including one of them is enough where only that class is used.
#include "platform/fieldtype.h"
#include "platform/taggregate.h"
#include "platform/tclientdataset.h"
#include "platform/tfield.h"
#include "platform/tparam.h"
#include "platform/tsqlquery.h"
#include "platform/tsqlstoredproc.h"
