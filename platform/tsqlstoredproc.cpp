/*
 * Copies the parameters by name into a SqlParams for the connection, which must be set before
 * ExecProc.
 */
#include "platform/tsqlstoredproc.h"
#include "platform/exceptions.h"

ResultSet TSQLStoredProc::ExecProc() {
    if (!m_db) throw EDatabaseError(QStringLiteral("%1: no database connection").arg(objectName()));
    SqlParams p;
    for (int i = 0; i < m_params.Count(); ++i) p.set(m_params[i].Name(), m_params[i].Value());
    return m_db->call(m_name.trimmed(), p);
}
