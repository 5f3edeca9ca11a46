#pragma once
// The datasets and queries of the data modules: each is made as a child of its module, on the
// module's connection, under the name the module knows it by (the name its errors carry).
#include "platform/dataset.h"
#include <initializer_list>
#include <utility>

namespace DataModule {

// A client dataset running command; the parameters named in paramTypes take the types the screens
// set them with.
TClientDataSet* dataSet(QObject* module, Database* db, const char* name, const QString& command,
                        std::initializer_list<std::pair<const char*, FieldType>> paramTypes = {});

// A query component; its statement is set where it runs.
TSQLQuery* query(QObject* module, Database* db, const char* name);

} // namespace DataModule
