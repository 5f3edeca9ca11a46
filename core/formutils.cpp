/*
 * Gives the screens ready-made widgets and small adjustments to existing ones, so that forms share
 * the same look and lookup behaviour. Most functions are independent and keep no state. The lookup
 * pieces belong together: lookupCombo makes a box that accepts free text, itemEscolhido turns that
 * text back into a list item, and focusMovedInside tells a form when leaving the box should
 * trigger the search.
 */
#include "core/formutils.h"

#include "core/tform.h"
#include "platform/dbcontrols.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace FormUtils {

void setTextColor(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    // Edits draw with Text and labels with WindowText, so setting both suits either kind of
    // widget.
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

void setBackground(QWidget* w, const QColor& background) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
    // A child widget normally lets its parent show through; without this the Window colour would
    // not be painted.
    w->setAutoFillBackground(true);
}

void setWhiteBase(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    w->setPalette(p);
}

void upperCase(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text) return;
        const int cursor = edit->cursorPosition();
        // setText does not emit textEdited, so this handler does not call itself. It does move the
        // cursor to the end, which is why the position is saved first.
        edit->setText(upper);
        edit->setCursorPosition(cursor);
    });
}

QLineEdit* labelledEdit(QWidget* parent, const char* name, const QString& label, int x, int y, int w,
                        const QFont& font) {
    auto* caption = new QLabel(label, parent);
    caption->setGeometry(x, y, w + 40, 16);
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(font);
    // The box starts where the 16-pixel caption ends: with y = 10 it covers 26 to 50.
    box->setGeometry(x, y + 16, w, 24);
    caption->setBuddy(box);
    return box;
}

void required(QWidget* box, const QString& label) {
    ::setTag(box, 1);
    setImeName(box, label);
}

QComboBox* lookupCombo(QWidget* parent, const char* name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Must follow setEditable, because Qt creates the default completer together with the line
    // edit.
    combo->setCompleter(nullptr);
    return combo;
}

QString itemEscolhido(const QComboBox* combo) {
    const int i = combo->findText(combo->currentText(), Qt::MatchFixedString);
    return i >= 0 ? combo->itemText(i) : QString();
}

TDBEdit* dbEdit(QWidget* parent, TClientDataSet* ds, const char* name, const char* field) {
    auto* e = new TDBEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setDataSet(ds);
    e->setDataField(QLatin1String(field));
    return e;
}

TDBText* dbFigure(QWidget* parent, TClientDataSet* ds, const char* name, const char* field, int pointSize) {
    auto* t = new TDBText(parent);
    t->setObjectName(QLatin1String(name));
    t->setDataSet(ds);
    t->setDataField(QLatin1String(field));
    QFont f = t->font();
    f.setPointSize(pointSize);
    f.setBold(true);
    t->setFont(f);
    return t;
}

QLabel* heading(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

void centreOnScreen(QWidget* window) {
    // Half the window is subtracted from the screen's middle: a 360 by 150 window on a free area
    // of 1920 by 1040 at the origin moves to (780, 445). Taskbar space is left out.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        window->move(s->availableGeometry().center() - window->rect().center());
}

bool focusMovedInside(const QEvent* event) {
    // The cast is unchecked, so callers must pass a focus event.
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

KeyUpFilter::KeyUpFilter(QWidget* window, std::function<void(const QKeyEvent*)> handler)
    : QObject(window), m_window(window), m_handler(std::move(handler)) {
    qApp->installEventFilter(this);
}

KeyUpFilter::~KeyUpFilter() {
    qApp->removeEventFilter(this);
}

bool KeyUpFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType() && m_window->isVisible()) {
        auto* w = static_cast<QWidget*>(watched);
        // An unhandled key release climbs to the parent widgets and passes this filter at each
        // stop. Accepting only the focused control keeps it to one call.
        QWidget* target = m_window->focusWidget() ? m_window->focusWidget() : m_window;
        if (w == target && w->window() == m_window) m_handler(static_cast<QKeyEvent*>(event));
    }
    // The event is never consumed; the handler only observes it.
    return false;
}

} // namespace FormUtils
