/*
 * Runs a screen's life cycle and keyboard handling on top of QDialog, calling the form's handlers
 * under Guard::run. Two key paths meet in handleKey: with key preview on, an application-wide
 * filter calls it before the focused control sees the key; with it off, keyPressEvent calls it for
 * keys that rise to the dialog. A handler may delete the screen, so handleKey and done hold a
 * QPointer to it and test that before touching members again.
 */
#include "core/tform.h"

#include "platform/guard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVariant>

// On a TForm "tag" is a declared property, so the value goes to m_tag; on other objects it becomes
// a dynamic property. A null object is ignored, and tagOf answers 0 for it.
void setTag(QObject* object, int tag)
{
    if (object)
        object->setProperty("tag", tag);
}

int tagOf(const QObject* object)
{
    return object ? object->property("tag").toInt() : 0;
}

void setImeName(QObject* object, const QString& label)
{
    if (object)
        object->setProperty("ImeName", label);
}

QString imeNameOf(const QObject* object)
{
    return object ? object->property("ImeName").toString() : QString();
}

QChar keyPressChar(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(13);
    case Qt::Key_Escape: return QChar(27);
    // Tab can carry a tab character as its text, so it is singled out here to keep it from the
    // key-press handlers.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QChar();
    default: break;
    }
    const QString text = event->text();
    return text.isEmpty() ? QChar() : text.at(0);
}

// ---------------------------------------------------------------------------------------------

KeyPreviewFilter::KeyPreviewFilter(QWidget* window, Handler handler)
    : QObject(window), m_window(window), m_handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

KeyPreviewFilter::~KeyPreviewFilter()
{
    // qApp is null once the application object is gone, which a late-destroyed window may see.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool KeyPreviewFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_window || !watched->isWidgetType())
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != m_window)
        return false;
    // A key press travels from the focused control up to its parents while they leave it
    // unhandled: only its first stop counts.
    QWidget* focus = m_window->focusWidget();
    if (focus ? receiver != focus : receiver != m_window.data())
        return false;
    return m_handler(receiver, static_cast<QKeyEvent*>(event));
}

// ---------------------------------------------------------------------------------------------

TForm::TForm(QWidget* parent)
    : QDialog(parent)
{
    // The filter is a child of the dialog and goes with it. Both flags are read at each key, so
    // key preview can be switched while the screen is open.
    new KeyPreviewFilter(this, [this](QWidget* receiver, QKeyEvent* event) {
        return m_keyPreview && !m_retyping && handleKey(receiver, event);
    });
}

TForm::~TForm() = default;

void TForm::createForm()
{
    if (m_created)
        return;
    // Set before the handler runs, so a FormCreate that raises or shows the screen is not run a
    // second time.
    m_created = true;
    Guard::run([this] { FormCreate(); });
}

void TForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore from minimised, and is
    // not a new opening.
    if (event->spontaneous())
        return;
    createForm();
    Guard::run([this] { FormShow(); });
}

void TForm::done(int result)
{
    // A FormClose that closes the screen again comes back into done; the flag keeps the handler
    // from running inside itself.
    if (!m_closing) {
        m_closing = true;
        QPointer<TForm> self(this);
        Guard::run([this] { FormClose(); });
        if (!self)
            return;
        m_closing = false;
    }
    QDialog::done(result);
}

bool TForm::handleKey(QWidget* receiver, QKeyEvent* event)
{
    QPointer<TForm> self(this);
    QPointer<QWidget> target(receiver);

    int key = event->key();
    const bool completed = Guard::run([&] { FormKeyDown(key, event->modifiers()); });
    // Only a key set to 0 has an effect: the steps below read event->key(), not the changed copy.
    if (!self || !completed || key == 0)
        return true;

    // Enter on a focused push button presses it before any key-press handler sees the key. Without
    // key preview the key reaches the screen itself once the button has left it unhandled: the
    // button is then the screen's focused control.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focused = target.data() == this ? focusWidget() : target.data();
    if (enter && focused) {
        if (auto* button = qobject_cast<QPushButton*>(focused)) {
            // A disabled button is not pressed, yet it still consumes Enter.
            if (button->isEnabled())
                button->click();
            return true;
        }
    }

    if (!m_onKeyPress)
        return false;
    const QChar typed = keyPressChar(event);
    // Arrows and other keys without text go on to the control without calling the key-press
    // handler.
    if (typed.isNull())
        return false;
    QChar ch = typed;
    KeyPressHandler handler = m_onKeyPress; // the handler may replace itself
    const bool pressed = Guard::run([&] { handler(this, ch); });
    if (!self || !pressed || ch.isNull())
        return true;
    if (ch != typed) {
        // The handler typed another character: deliver that one instead.
        if (target) {
            // If the handler turns ',' into '.', the control gets a new key press with the text
            // "." and key code 0, and the original is consumed. m_retyping keeps the preview
            // filter from running the handlers on the new one.
            QKeyEvent retyped(QEvent::KeyPress, 0, event->modifiers(), QString(ch));
            m_retyping = true;
            QCoreApplication::sendEvent(target, &retyped);
            if (self)
                m_retyping = false;
        }
        return true;
    }
    return false;
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // Without key preview the screen's own handlers see the keys that reach the screen itself.
    if (!m_keyPreview) {
        QPointer<TForm> self(this);
        if (handleKey(this, event)) {
            if (self)
                event->accept();
            return;
        }
    }

    // Enter on the numeric keypad comes with KeypadModifier and still counts as plain; Shift+Enter
    // does not and goes to QDialog.
    const bool plain = event->modifiers() == Qt::NoModifier
                       || (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    const char* role = nullptr;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        role = "Default";
    else if (plain && event->key() == Qt::Key_Escape)
        role = "Cancel";
    if (!role) {
        QDialog::keyPressEvent(event);
        return;
    }
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        // The first visible button with the role decides: if it is disabled, the key is consumed
        // without a click. The window test leaves out buttons of dialogs that are children of this
        // one.
        if (button->property(role).toBool() && button->isVisible() && button->window() == this) {
            if (button->isEnabled())
                button->click();
            event->accept();
            return;
        }
    }
    // QDialog::keyPressEvent is not called here, because it would close the dialog on Esc and
    // click its own default button on Enter.
    event->ignore();
}
