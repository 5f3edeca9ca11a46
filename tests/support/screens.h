#pragma once
// Screens opened and typed into as the operator does: shown and made the active window, boxes
// typed into through the keys.
#include "support/gui.h"
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

namespace Gui {

// Shows the window (when not shown yet) and makes it the active one, as the operator's window is;
// false when the window system does not make it active.
bool showActive(QWidget* window);

// A screen created as its menu entry creates it (its FormCreate run) and shown active; a warning
// when it does not become the active window.
template <class T>
std::unique_ptr<T> openScreen() {
    auto w = std::make_unique<T>();
    w->createForm();
    if (!showActive(w.get())) qWarning("window not active");
    return w;
}

// Runs action inside the next modal screen, which must be of class T, once it is the active window
// (shortcuts and focus moves need it, as they do for the operator); closes it when still open.
template <class T>
void inside(std::function<void(T*)> action) {
    whenModal([action](QDialog* d) {
        auto* form = qobject_cast<T*>(d);
        QVERIFY2(form, qPrintable(QStringLiteral("unexpected dialog ") + d->objectName()));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        action(form);
    });
}

// Focuses the box and types the text after what it holds.
void typeInto(QWidget* box, const QString& text);

// Focuses the box (a line edit or an editable list box), selects what it holds and types the text
// over it.
void retype(QWidget* box, const QString& text);

} // namespace Gui
