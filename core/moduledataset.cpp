/*
 * Creates datasets and queries as children of a data module, so they are deleted with it.
 */
#include "core/moduledataset.h"

namespace DataModule {

TClientDataSet* dataSet(QObject* module, Database* db, const char* name, const QString& command,
                        std::initializer_list<std::pair<const char*, FieldType>> paramTypes) {
    auto* ds = new TClientDataSet(db, command, module);
    // The object name is what a findChild look-up on the module searches by, so it must match the
    // name used there.
    ds->setObjectName(QLatin1String(name));
    for (const auto& [param, type] : paramTypes) ds->ParamByName(QLatin1String(param)).setDataType(type);
    return ds;
}

TSQLQuery* query(QObject* module, Database* db, const char* name) {
    auto* q = new TSQLQuery(db, module);
    q->setObjectName(QLatin1String(name));
    return q;
}

} // namespace DataModule
