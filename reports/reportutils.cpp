/*
 * Checks numbers typed by the user and ties a dataset to the statistics report through a named
 * connection.
 */
#include "reports/reportutils.h"

#include "platform/messages.h"
#include "platform/report.h"

#include <QWidget>

namespace Estatisticas {

std::optional<int> numeroDigitado(QWidget* box, const QString& text, const QString& boxLabel, int min, int max)
{
    bool ok = false;
    // toInt gives 0 on failure, so ok must be tested too: with min 0, blank text would otherwise
    // pass as 0.
    const int n = text.trimmed().toInt(&ok);
    if (ok && n >= min && n <= max)
        return n;
    Msg::Warning(QStringLiteral("%1: \"%2\" não é válido; informe um número de %3 a %4.")
                     .arg(boxLabel, text).arg(min).arg(max));
    if (box)
        box->setFocus();
    return std::nullopt;
}

TRvProject* projeto(QObject* owner, TClientDataSet* ds, const QString& connection)
{
    auto* engine = new TRvSystem(owner);
    engine->DefaultDest = ReportDestination::Preview;
    engine->PreviewMaximized = true;
    auto* project = new TRvProject(owner);
    project->ProjectFile = ReportSettings::projectPath(QStringLiteral("Estatisticas.rav"));
    project->Engine = engine;
    // The name must match the connection the report file expects.
    project->Connections << new TRvDataSetConnection(connection, ds, owner);
    return project;
}

} // namespace Estatisticas
