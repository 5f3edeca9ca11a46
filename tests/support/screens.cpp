#include "support/screens.h"
#include "support/gui.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace Gui {

bool showActive(QWidget* window) {
    if (!window->isVisible()) window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void typeInto(QWidget* box, const QString& text) {
    box->setFocus();
    keyClicks(box, text);
}

void retype(QWidget* box, const QString& text) {
    box->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(box)) {
        e->selectAll();
        keyClicks(e, text);
        return;
    }
    if (auto* c = qobject_cast<QComboBox*>(box)) c->lineEdit()->selectAll();
    // An editable list box passes the focus on to its line edit: the keys go where the focus is.
    QWidget* focused = QApplication::focusWidget();
    keyClicks(focused ? focused : box, text);
}

} // namespace Gui
