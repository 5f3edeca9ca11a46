#pragma once
// The base of the program's screens: a dialog with a Tag, the creation, show, close, key-down and
// key-press handlers of a form, and key preview (the form sees each key before the focused control).
//
// Order of the handlers:
//  - FormCreate: once, right after construction (AbreForm calls createForm(); otherwise at the first
//    show); an exception in it goes to the error box and the screen opens all the same.
//  - FormShow: every time the screen is about to become visible (guarded as well).
//  - FormClose: every time the screen closes (close(), accept(), reject(), done()).
//  - FormKeyDown: with key preview on, for every key pressed on the screen before the focused control
//    sees it; with key preview off, only for keys that reach the screen itself (keys the focused
//    control leaves unhandled). Setting key to 0 swallows the key. An exception swallows it too.
//  - onKeyPress: after FormKeyDown, with the character the key types ('\r' for Enter, '\x1b' for
//    Esc); replacing it by QChar() swallows the key, replacing it by another character types that
//    one instead.
// Without handlers of its own, Enter and Esc on a screen keep their ordinary meaning: Enter presses a
// focused push button, or else the button whose "Default" property is true; Esc presses the button
// whose "Cancel" property is true. Neither moves the focus nor closes the screen by itself.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>

class QKeyEvent;

// The Tag of any widget or form lives in its property "tag" (int, 0 by default).
void setTag(QObject* object, int tag);
int tagOf(const QObject* object);

// The label a required field shows in the required-field message lives in its property "ImeName".
void setImeName(QObject* object, const QString& label);
QString imeNameOf(const QObject* object);

// The character a key press types for the key-press handlers: '\r' for Enter, '\x1b' for Esc,
// the typed character otherwise; QChar() for keys that type nothing (and for Tab).
QChar keyPressChar(const QKeyEvent* event);

// Sees the key presses meant for one window (for its focused control, or for the window itself when
// nothing inside has the focus) before the control does. The handler answers true to consume the key.
// Installed on the application; removed when destroyed (make it a child of the window).
class KeyPreviewFilter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(QWidget* receiver, QKeyEvent* event)>;
    KeyPreviewFilter(QWidget* window, Handler handler);
    ~KeyPreviewFilter() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    Handler m_handler;
};

class TForm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int tag READ Tag WRITE setTag)
    Q_PROPERTY(bool KeyPreview READ KeyPreview WRITE setKeyPreview)
public:
    using KeyPressHandler = std::function<void(QObject* sender, QChar& key)>;

    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }

    // The form's key-press handler (OnKeyPress); an empty function when none.
    const KeyPressHandler& onKeyPress() const { return m_onKeyPress; }
    void setOnKeyPress(KeyPressHandler handler) { m_onKeyPress = std::move(handler); }

    // Runs the creation handler once (guarded). AbreForm calls it right after construction.
    void createForm();

    void done(int result) override;

protected:
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormClose() {}
    virtual void FormKeyDown(int& key, Qt::KeyboardModifiers shift) { (void)key; (void)shift; }

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The key-down and key-press handlers for one key; true when the key is consumed.
    bool handleKey(QWidget* receiver, QKeyEvent* event);

    int m_tag = 0;
    bool m_keyPreview = false;
    bool m_created = false;
    bool m_closing = false;
    bool m_retyping = false;
    KeyPressHandler m_onKeyPress;
};
