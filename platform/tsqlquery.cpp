/*
 * Appends SQL line by line, without a leading newline on empty text.
 */
#include "platform/tsqlquery.h"

void TSQLQuery::addSQL(const QString& line) {
    setCommandText(CommandText().isEmpty() ? line : CommandText() + u'\n' + line);
}
