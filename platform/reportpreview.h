#pragma once
// The report engine's windows: the modal preview ("Report Preview"), the output-options dialog
// ("Output Options") and the status window ("Report Status"). Tests find the two dialogs as the
// active modal widget by their object names "ReportPreview" and "OutputOptions".
#include "platform/report.h"
#include "platform/reportengine.h"
#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QRadioButton;

// The pages are shown by Qt's print preview, one page at a time; the buttons page through them,
// zoom, print and close.
class TReportPreview : public QDialog {
    Q_OBJECT
public:
    // print sends the document to the printer (the "Print" button).
    TReportPreview(const Report::Document& doc, const QString& title, std::function<void()> print,
                   int zoomPercent = 100, QWidget* parent = nullptr);
    ~TReportPreview() override;

    int pageCount() const { return m_doc.pageCount(); }
    int currentPage() const { return m_page + 1; }   // 1-based
    int zoom() const { return m_zoom; }
    const Report::Document& document() const { return m_doc; }

public slots:
    void firstPage() { goToPage(1); }
    void priorPage() { goToPage(m_page); }
    void nextPage() { goToPage(m_page + 2); }
    void lastPage() { goToPage(pageCount()); }
    void goToPage(int page);        // 1-based, clamped
    void setZoom(int percent);      // 10..400
    void zoomIn();
    void zoomOut();
    void printReport();

private:
    void paintPages(QPrinter* printer);
    void showPage();
    void updateControls();
    const Report::Document& m_doc;
    std::function<void()> m_print;
    int m_page = 0;
    int m_zoom = 100;
    std::unique_ptr<QPrinter> m_printer;     // the page setup the preview lays the pages out on
    QPrintPreviewWidget* m_view = nullptr;
    bool m_showing = false;                  // the preview is being moved to m_page
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QPushButton *m_first = nullptr, *m_prior = nullptr, *m_next = nullptr, *m_last = nullptr;
};

// Where a run goes: the printer, the preview, or a PDF file.
class TReportOutputOptions : public QDialog {
    Q_OBJECT
public:
    explicit TReportOutputOptions(const QString& title, const QString& reportName, QWidget* parent = nullptr);

    enum Choice { Printer, Preview, File };
    Choice choice() const;
    void setChoice(Choice c);
    QString fileName() const;
    void setFileName(const QString& name);

    void accept() override;   // refuses the file choice without a file name

private:
    QRadioButton *m_printer = nullptr, *m_preview = nullptr, *m_file = nullptr;
    QLineEdit* m_fileName = nullptr;
    QPushButton* m_browse = nullptr;
};

// The status window shown while pages are generated or printed.
class TReportStatus : public QDialog {
    Q_OBJECT
public:
    explicit TReportStatus(const QString& title, QWidget* parent = nullptr);
    // Shows format with "%p" replaced by the page number, at once.
    void showPage(const QString& format, int page);
    QString text() const;
private:
    QLabel* m_label = nullptr;
};
