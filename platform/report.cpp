#include "platform/report.h"
#include "database/errors.h"
#include <QCoreApplication>
#include <QDir>

void TRvProject::ExecuteReport(const QString& reportName) {
    throw Exception(QStringLiteral("Relatório %1 não encontrado em %2").arg(reportName, ProjectFile));
}

namespace ReportSettings {
QString projectPath(const QString& fileName) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("relatorios/") + fileName);
}
}
