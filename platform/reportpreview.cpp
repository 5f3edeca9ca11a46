/*
 * Builds three dialogs for a report run: a paged preview, a choice of destination, and a small
 * progress window. In the preview, buttons, shortcuts and zoom all change m_page or m_zoom, then
 * go through showPage, which moves Qt's preview widget and refreshes the controls. The widget asks
 * for its pages through paintPages, which draws the whole document, and it reports scrolling back
 * through previewChanged. The m_showing flag separates moves made by the code from moves made by
 * the user. The destination dialog keeps its state in its radio buttons and file name box, so
 * callers read choice and fileName after it is accepted.
 */
#include "platform/reportpreview.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
QPushButton* toolButton(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Push buttons inside a QDialog are auto-default, so without this the Enter key could press
    // one of them.
    b->setAutoDefault(false);
    return b;
}
}

// ---------------------------------------------------------------------------------------------

TReportPreview::TReportPreview(const Report::Document& doc, const QString& title, std::function<void()> print,
                               int zoomPercent, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_print(std::move(print)), m_zoom(zoomPercent > 0 ? zoomPercent : 100) {
    // The document is held by reference and is repainted on demand, so it must outlive this
    // dialog.
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(title);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

    auto* bar = new QHBoxLayout;
    m_first = toolButton(QStringLiteral("|<"), QStringLiteral("btnFirst"), this);
    m_prior = toolButton(QStringLiteral("<"), QStringLiteral("btnPrior"), this);
    m_next = toolButton(QStringLiteral(">"), QStringLiteral("btnNext"), this);
    m_last = toolButton(QStringLiteral(">|"), QStringLiteral("btnLast"), this);
    m_first->setToolTip(QStringLiteral("First page"));
    m_prior->setToolTip(QStringLiteral("Previous page"));
    m_next->setToolTip(QStringLiteral("Next page"));
    m_last->setToolTip(QStringLiteral("Last page"));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    auto* zoomOutBtn = toolButton(QStringLiteral("-"), QStringLiteral("btnZoomOut"), this);
    auto* zoomInBtn = toolButton(QStringLiteral("+"), QStringLiteral("btnZoomIn"), this);
    zoomOutBtn->setToolTip(QStringLiteral("Zoom out"));
    zoomInBtn->setToolTip(QStringLiteral("Zoom in"));
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cbbZoom"));
    // The percentage is stored as item data too: setZoom receives it from there, and
    // updateControls looks it up with findData.
    for (int z : {50, 75, 100, 125, 150, 200, 300}) m_zoomBox->addItem(QStringLiteral("%1%").arg(z), z);
    auto* printBtn = toolButton(QStringLiteral("Print"), QStringLiteral("btnPrint"), this);
    auto* closeBtn = toolButton(QStringLiteral("Close"), QStringLiteral("btnClose"), this);
    bar->addWidget(m_first);
    bar->addWidget(m_prior);
    bar->addWidget(m_pageLabel);
    bar->addWidget(m_next);
    bar->addWidget(m_last);
    bar->addSpacing(16);
    bar->addWidget(zoomOutBtn);
    bar->addWidget(m_zoomBox);
    bar->addWidget(zoomInBtn);
    bar->addSpacing(16);
    bar->addWidget(printBtn);
    bar->addStretch();
    bar->addWidget(closeBtn);

    // The preview lays the pages out on an A4 page of the document's orientation, from the
    // paper's corner, as the printer prints them. Nothing is ever printed through it: the PDF
    // format keeps it off any installed printer.
    m_printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setFullPage(true);
    m_printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), doc.orientation, QMarginsF(0, 0, 0, 0)));
    m_printer->setDocName(title);
    // The view borrows the printer; m_printer keeps ownership.
    m_view = new QPrintPreviewWidget(m_printer.get(), this);
    m_view->setObjectName(QStringLiteral("pvwPages"));
    m_view->setViewMode(QPrintPreviewWidget::SinglePageView);
    // With a custom factor, resizing the window does not rescale the page, so m_zoom stays the
    // zoom in use.
    m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &TReportPreview::paintPages);
    // Scrolling through the preview turns its pages too.
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, [this] {
        // Signals caused by showPage or setZoom are ignored, since the view may still report its
        // old page then. A view with no pages laid out yet has no valid page, and the clamp below
        // would turn that into the first one.
        if (m_showing || m_view->pageCount() == 0) return;
        // The view counts pages from 1 and m_page from 0, so view page 3 becomes m_page 2.
        m_page = std::clamp(m_view->currentPage(), 1, std::max(1, pageCount())) - 1;
        updateControls();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_view, 1);

    connect(m_first, &QPushButton::clicked, this, &TReportPreview::firstPage);
    connect(m_prior, &QPushButton::clicked, this, &TReportPreview::priorPage);
    connect(m_next, &QPushButton::clicked, this, &TReportPreview::nextPage);
    connect(m_last, &QPushButton::clicked, this, &TReportPreview::lastPage);
    connect(zoomInBtn, &QPushButton::clicked, this, &TReportPreview::zoomIn);
    connect(zoomOutBtn, &QPushButton::clicked, this, &TReportPreview::zoomOut);
    // activated fires only when the user picks an entry, so the setCurrentIndex call in
    // updateControls does not come back here.
    connect(m_zoomBox, &QComboBox::activated, this, [this](int i) { setZoom(m_zoomBox->itemData(i).toInt()); });
    connect(printBtn, &QPushButton::clicked, this, &TReportPreview::printReport);
    connect(closeBtn, &QPushButton::clicked, this, &QDialog::accept);
    new QShortcut(QKeySequence(Qt::Key_PageDown), this, this, &TReportPreview::nextPage);
    new QShortcut(QKeySequence(Qt::Key_PageUp), this, this, &TReportPreview::priorPage);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home), this, this, &TReportPreview::firstPage);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_End), this, this, &TReportPreview::lastPage);

    resize(900, 700);
    // The initial zoom has two corrections: zero or less became 100 in the initializer list, and
    // the rest is limited here as in setZoom. So 0 gives 100, 5 gives 10 and 900 gives 400.
    m_zoom = std::clamp(m_zoom, 10, 400);
    m_view->setZoomFactor(m_zoom / 100.0);
    showPage();
}

// Defined here because the header only forward-declares QPrinter, and unique_ptr needs the
// complete type to delete it.
TReportPreview::~TReportPreview() = default;

// Runs whenever the view needs its pages, and must draw all of them, not just the current one,
// because the view records them and pages through the recording.
void TReportPreview::paintPages(QPrinter* printer) {
    QPainter painter(printer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int page = 0; page < pageCount(); ++page) {
        // The painter starts on a first page already, so a new one is begun only between pages;
        // otherwise the output would open with a blank sheet.
        if (page > 0) printer->newPage();
        m_doc.paint(painter, page);
    }
}

void TReportPreview::goToPage(int page) {
    // The inner max keeps the range valid for an empty document, as std::clamp requires low <=
    // high. With 5 pages, a request for 9 gives m_page 4 and a request for 0 gives m_page 0, so
    // nextPage and priorPage need no end checks.
    m_page = std::clamp(page, 1, std::max(1, pageCount())) - 1;
    showPage();
}

void TReportPreview::setZoom(int percent) {
    m_zoom = std::clamp(percent, 10, 400);
    // Changing the factor can make the view emit previewChanged with another page, which would
    // overwrite m_page before showPage restores it.
    m_showing = true;
    m_view->setZoomFactor(m_zoom / 100.0);
    m_showing = false;
    showPage();   // the page shown stays the same
}

// Steps start from the current zoom, not from the list: 200 goes to 225, which leaves the box
// blank, and 390 stops at 400.
void TReportPreview::zoomIn() { setZoom(m_zoom + 25); }
void TReportPreview::zoomOut() { setZoom(m_zoom - 25); }

// An empty callback makes the button do nothing; calling an empty std::function would throw.
void TReportPreview::printReport() {
    // A printer that fails shows its error and leaves the preview open.
    if (m_print) Guard::run(m_print);
}

void TReportPreview::showPage() {
    m_showing = true;
    m_view->setCurrentPage(m_page + 1);
    m_showing = false;
    updateControls();
}

void TReportPreview::updateControls() {
    const int n = pageCount();
    // An empty document reads "Page 0 of 0", although m_page is still 0, and all four buttons are
    // then disabled.
    m_pageLabel->setText(QStringLiteral("Page %1 of %2").arg(n ? m_page + 1 : 0).arg(n));
    m_first->setEnabled(m_page > 0);
    m_prior->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < n);
    m_last->setEnabled(m_page + 1 < n);
    const int zi = m_zoomBox->findData(m_zoom);
    m_zoomBox->setCurrentIndex(zi);   // -1 (blank) for a zoom not in the list
}

// ---------------------------------------------------------------------------------------------

TReportOutputOptions::TReportOutputOptions(const QString& title, const QString& reportName, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("OutputOptions"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Report: %1").arg(reportName), this);
    layout->addWidget(heading);
    m_printer = new QRadioButton(QStringLiteral("Printer"), this);
    m_printer->setObjectName(QStringLiteral("rbPrinter"));
    m_preview = new QRadioButton(QStringLiteral("Preview"), this);
    m_preview->setObjectName(QStringLiteral("rbPreview"));
    m_file = new QRadioButton(QStringLiteral("File (PDF)"), this);
    m_file->setObjectName(QStringLiteral("rbFile"));
    auto* group = new QButtonGroup(this);
    group->addButton(m_printer);
    group->addButton(m_preview);
    group->addButton(m_file);
    layout->addWidget(m_printer);
    layout->addWidget(m_preview);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file);
    m_fileName = new QLineEdit(this);
    m_fileName->setObjectName(QStringLiteral("edtFileName"));
    fileRow->addWidget(m_fileName, 1);
    m_browse = new QPushButton(QStringLiteral("..."), this);
    m_browse->setObjectName(QStringLiteral("btnBrowse"));
    m_browse->setAutoDefault(false);
    fileRow->addWidget(m_browse);
    layout->addLayout(fileRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TReportOutputOptions::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // toggled also fires when another button takes the check away, so the file controls are
    // disabled again.
    connect(m_file, &QRadioButton::toggled, this, [this](bool on) { m_fileName->setEnabled(on); m_browse->setEnabled(on); });
    connect(m_browse, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getSaveFileName(this, QStringLiteral("PDF file"), m_fileName->text(),
                                                       QStringLiteral("PDF (*.pdf)"));
        // A cancelled file dialog returns an empty string, and the name already typed is kept.
        if (!f.isEmpty()) m_fileName->setText(f);
    });
    setChoice(Preview);
}

// Falls back to Preview when no button is checked.
TReportOutputOptions::Choice TReportOutputOptions::choice() const {
    if (m_printer->isChecked()) return Printer;
    if (m_file->isChecked()) return File;
    return Preview;
}

void TReportOutputOptions::setChoice(Choice c) {
    (c == Printer ? m_printer : c == File ? m_file : m_preview)->setChecked(true);
    // Set directly because toggled fires only on a change: the constructor's setChoice(Preview)
    // leaves m_file unchecked as it was, and the file controls would stay enabled.
    m_fileName->setEnabled(c == File);
    m_browse->setEnabled(c == File);
}

// Trimmed on reading, so a name of spaces only counts as empty in accept.
QString TReportOutputOptions::fileName() const { return m_fileName->text().trimmed(); }
void TReportOutputOptions::setFileName(const QString& name) { m_fileName->setText(name); }

// Returning without calling the base class keeps the dialog open, with the cursor in the box to
// fill. The name is checked only for the File choice.
void TReportOutputOptions::accept() {
    if (choice() == File && fileName().isEmpty()) {
        Msg::Warning(QStringLiteral("Enter the name of the PDF file"));
        m_fileName->setFocus();
        return;
    }
    QDialog::accept();
}

// ---------------------------------------------------------------------------------------------

TReportStatus::TReportStatus(const QString& title, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ReportStatus"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblStatus"));
    m_label->setMinimumWidth(260);
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
}

void TReportStatus::showPage(const QString& format, int page) {
    QString t = format;
    // "%p" is replaced wherever it occurs: "Page %p" with page 3 gives "Page 3", and a format
    // without it is shown unchanged.
    t.replace(QLatin1String("%p"), QString::number(page));
    m_label->setText(t);
    // show does not block, so the caller carries on with its work; later calls only change the
    // text.
    if (!isVisible()) show();
    // repaint draws immediately, whereas the update queued by setText would wait for the event
    // loop, which a busy caller may not reach between pages.
    m_label->repaint();
}

QString TReportStatus::text() const { return m_label->text(); }
