#pragma once
// The report stand-in: a report project names a project file of ours (plain text, in the
// relatorios folder) and runs one of its reports by name over the datasets handed to it by
// dataset connections; an engine decides where the output goes.
#include <QObject>
#include <QString>
#include <QList>

class TClientDataSet;

// Where a run's output goes.
enum class ReportDestination {
    Printer,        // straight to the default printer, no dialog
    Preview,        // a modal "Report Preview" window
    OutputOptions,  // the "Output Options" dialog first: printer, preview or a PDF file
};

// The output engine of a project: destination and window settings.
class TRvSystem : public QObject {
    Q_OBJECT
public:
    explicit TRvSystem(QObject* parent = nullptr) : QObject(parent) {}
    ReportDestination DefaultDest = ReportDestination::Preview;
    bool PreviewMaximized = false;
    QString TitleSetup = QStringLiteral("Output Options");
    QString TitleStatus = QStringLiteral("Report Status");
    QString TitlePreview = QStringLiteral("Report Preview");
    QString StatusFormat = QStringLiteral("Generating page %p");
    QString PrinterStatusFormat = QStringLiteral("Printing page %p");
    QString SystemPrinterTitle;   // the print job's title; empty: the report's name
    int PreviewZoom = 100;
};

// Hands one dataset to the reports of a project under the connection's name.
class TRvDataSetConnection : public QObject {
    Q_OBJECT
public:
    TRvDataSetConnection(const QString& name, TClientDataSet* dataSet, QObject* parent = nullptr)
        : QObject(parent), m_dataSet(dataSet) { setObjectName(name); }
    TClientDataSet* DataSet() const { return m_dataSet; }
    void setDataSet(TClientDataSet* ds) { m_dataSet = ds; }
private:
    TClientDataSet* m_dataSet;
};

class TRvProject : public QObject {
    Q_OBJECT
public:
    explicit TRvProject(QObject* parent = nullptr) : QObject(parent) {}

    // The project file, by full path (a setting of the program; see ReportSettings below).
    QString ProjectFile;
    // The engine; none: printed to a preview (the platform's default).
    TRvSystem* Engine = nullptr;
    // The connections the reports read; each names one dataset.
    QList<TRvDataSetConnection*> Connections;

    // Runs the report by name; returns when the output is done or the preview is closed.
    // A missing project file or report name raises an Exception naming it; nothing is printed.
    void ExecuteReport(const QString& reportName);
};

namespace ReportSettings {
// The full path of a project file of the relatorios folder: [reports] folder in the settings,
// by default the relatorios folder beside the program.
QString projectPath(const QString& fileName);
}
