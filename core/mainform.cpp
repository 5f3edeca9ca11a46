/*
 * Holds the main window in a QPointer, which becomes null when the window is destroyed.
 */
#include "core/mainform.h"
#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget> mainForm;
}

QWidget* MainForm() { return mainForm.data(); }

void setMainForm(QWidget* window) { mainForm = window; }
