/*
 * Turns each message a screen asks for into a Request, hands it to the installed service and
 * returns that service's Answer. The Msg functions choose caption, buttons and icon;
 * Messages::service() picks the target at each call, either a real QMessageBox or a replacement
 * such as the scripted one. Both implementations rely on the same table of which answers a button
 * set offers. The installed service, the application title and the list of errors on screen are
 * process-wide state without locking, and the real boxes need the GUI thread.
 */
#include "platform/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtDebug>

namespace Msg {

QString toString(Kind kind)
{
    switch (kind) {
    case Kind::Box: return QStringLiteral("Box");
    case Kind::Typed: return QStringLiteral("Typed");
    case Kind::Plain: return QStringLiteral("Plain");
    case Kind::Error: return QStringLiteral("Error");
    }
    return {};
}

// The name appears in the failure texts of ScriptedMessages, as does that of the answer.
QString toString(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QStringLiteral("Ok");
    case Buttons::YesNo: return QStringLiteral("YesNo");
    case Buttons::YesNoCancel: return QStringLiteral("YesNoCancel");
    case Buttons::OkCancel: return QStringLiteral("OkCancel");
    }
    return {};
}

QString toString(Icon icon)
{
    switch (icon) {
    case Icon::None: return QStringLiteral("None");
    case Icon::Question: return QStringLiteral("Question");
    case Icon::Information: return QStringLiteral("Information");
    case Icon::Warning: return QStringLiteral("Warning");
    case Icon::Error: return QStringLiteral("Error");
    }
    return {};
}

QString toString(Answer answer)
{
    switch (answer) {
    case Answer::None: return QStringLiteral("None");
    case Answer::Ok: return QStringLiteral("Ok");
    case Answer::Yes: return QStringLiteral("Yes");
    case Answer::No: return QStringLiteral("No");
    case Answer::Cancel: return QStringLiteral("Cancel");
    }
    return {};
}

// Fixed literals that do not pass through tr(), so a loaded translation leaves these captions in
// English.
QString dlgCaption(DlgType type)
{
    switch (type) {
    case DlgType::Warning: return QStringLiteral("Warning");
    case DlgType::Information: return QStringLiteral("Information");
    case DlgType::Error: return QStringLiteral("Error");
    case DlgType::Confirmation: return QStringLiteral("Confirmation");
    }
    return {};
}

Icon dlgIcon(DlgType type)
{
    switch (type) {
    case DlgType::Warning: return Icon::Warning;
    case DlgType::Information: return Icon::Information;
    case DlgType::Error: return Icon::Error;
    case DlgType::Confirmation: return Icon::Question;
    }
    return Icon::None;
}

QString displayText(const QString& text)
{
    QString shown = text;
    // The pair must go first: replacing a lone "\r" before it would turn "\r\n" into two line
    // breaks. In this order "a\r\nb\rc" becomes "a\nb\nc".
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace Msg

// ---------------------------------------------------------------------------------------------
// The real boxes

namespace {

// Must agree with offers() below: a set changed in one place only would show buttons that the
// other does not accept as answers.
QMessageBox::StandardButtons standardButtons(Msg::Buttons buttons)
{
    switch (buttons) {
    case Msg::Buttons::Ok: return QMessageBox::Ok;
    case Msg::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Msg::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Msg::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(Msg::Icon icon)
{
    switch (icon) {
    case Msg::Icon::None: return QMessageBox::NoIcon;
    case Msg::Icon::Question: return QMessageBox::Question;
    case Msg::Icon::Information: return QMessageBox::Information;
    case Msg::Icon::Warning: return QMessageBox::Warning;
    case Msg::Icon::Error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Tells whether a button set can produce an answer. The real box uses it to choose the answer for
// a closed box, the scripted one to check its queue. Answer::None belongs to no set.
bool offers(Msg::Buttons buttons, Msg::Answer answer)
{
    switch (buttons) {
    case Msg::Buttons::Ok: return answer == Msg::Answer::Ok;
    case Msg::Buttons::YesNo: return answer == Msg::Answer::Yes || answer == Msg::Answer::No;
    case Msg::Buttons::YesNoCancel:
        return answer == Msg::Answer::Yes || answer == Msg::Answer::No || answer == Msg::Answer::Cancel;
    case Msg::Buttons::OkCancel: return answer == Msg::Answer::Ok || answer == Msg::Answer::Cancel;
    }
    return false;
}

} // namespace

// Blocks until the box is closed, but exec() runs a nested event loop, so timers and other
// handlers of the program may run before it returns.
Msg::Answer QtMessageService::show(const Msg::Request& request)
{
    QMessageBox box(boxIcon(request.icon), request.caption, Msg::displayText(request.text),
                    standardButtons(request.buttons), QApplication::activeWindow());
    // By default QMessageBox guesses whether a text is rich; plain format shows a message
    // containing "<b>" literally.
    box.setTextFormat(Qt::PlainText);
    if (request.kind == Msg::Kind::Typed || request.kind == Msg::Kind::Plain) {
        // The platform's own dialogs keep their English button texts whatever the translation.
        const std::pair<QMessageBox::StandardButton, const char*> texts[] = {
            {QMessageBox::Ok, "OK"}, {QMessageBox::Yes, "&Yes"}, {QMessageBox::No, "&No"},
            {QMessageBox::Cancel, "Cancel"}};
        for (const auto& [which, text] : texts)
            if (QAbstractButton* b = box.button(which))
                b->setText(QString::fromLatin1(text));
    }
    switch (box.exec()) {
    case QMessageBox::Ok: return Msg::Answer::Ok;
    case QMessageBox::Yes: return Msg::Answer::Yes;
    case QMessageBox::No: return Msg::Answer::No;
    case QMessageBox::Cancel: return Msg::Answer::Cancel;
    default:
        // Closed by its close box or Esc: the escape answer of the buttons offered.
        if (offers(request.buttons, Msg::Answer::Cancel))
            return Msg::Answer::Cancel;
        // Sets with Cancel have already returned, which leaves YesNo, answered No, and a single
        // Ok.
        return request.buttons == Msg::Buttons::YesNo ? Msg::Answer::No : Msg::Answer::Ok;
    }
}

// ---------------------------------------------------------------------------------------------
// The scripted boxes

void ScriptedMessages::script(std::initializer_list<Msg::Answer> answers)
{
    // Appends to what is already queued, so several script() calls add up and are used in the
    // order given.
    for (Msg::Answer a : answers)
        m_queue.append(a);
}

Msg::Answer ScriptedMessages::show(const Msg::Request& request)
{
    // Boxes with a single button skip the queue, so an extra warning does not shift the answers
    // meant for later questions.
    Msg::Answer answer = Msg::Answer::Ok;
    if (request.buttons != Msg::Buttons::Ok) {
        // Comparing the size before and after lets either failure below be logged from one place.
        const qsizetype failuresBefore = m_failures.size();
        const Msg::Answer fallback =
            offers(request.buttons, Msg::Answer::Cancel) ? Msg::Answer::Cancel : Msg::Answer::No;
        if (m_queue.isEmpty()) {
            m_failures.append(QStringLiteral("no scripted answer for the %1 box \"%2\": \"%3\"")
                                  .arg(Msg::toString(request.buttons), request.caption, request.text));
            answer = fallback;
        } else {
            // The answer is used up even when the box does not offer it. With Cancel and Yes
            // queued, a YesNo box takes Cancel, records a failure and answers No; Yes stays for
            // the next question.
            answer = m_queue.takeFirst();
            if (!offers(request.buttons, answer)) {
                m_failures.append(QStringLiteral("scripted answer %1 is not offered by the %2 box \"%3\": \"%4\"")
                                      .arg(Msg::toString(answer), Msg::toString(request.buttons),
                                           request.caption, request.text));
                answer = fallback;
            }
        }
        if (m_failures.size() != failuresBefore)
            qWarning().noquote() << "ScriptedMessages:" << m_failures.last();
    }
    // Recorded last so that the entry holds the answer the caller really gets, fallback included.
    // The text is stored as given, without displayText().
    m_shown.append({request.kind, request.caption, request.text, request.buttons, request.icon, answer});
    return answer;
}

int ScriptedMessages::count(Msg::Kind kind) const
{
    int n = 0;
    for (const Shown& s : m_shown)
        n += s.kind == kind ? 1 : 0;
    return n;
}

// The reference points into the list of boxes: copy the entry if it must outlive the next show()
// or clear().
const ScriptedMessages::Shown& ScriptedMessages::last() const
{
    if (m_shown.isEmpty())
        throw std::logic_error("ScriptedMessages::last: no box was shown");
    return m_shown.last();
}

QStringList ScriptedMessages::texts() const
{
    QStringList list;
    for (const Shown& s : m_shown)
        list.append(s.text);
    return list;
}

QStringList ScriptedMessages::texts(Msg::Kind kind) const
{
    QStringList list;
    for (const Shown& s : m_shown)
        if (s.kind == kind)
            list.append(s.text);
    return list;
}

void ScriptedMessages::clear()
{
    // All three lists go together, since a leftover answer would be given to the first question of
    // the next scenario.
    m_queue.clear();
    m_shown.clear();
    m_failures.clear();
}

// ---------------------------------------------------------------------------------------------
// The installed service

namespace {
// Not owned: whoever installs a service keeps it alive until it is replaced. Null stands for the
// default service.
IMessageService* g_installed = nullptr;
QString g_title;
// Kept apart from the text so that a title set to an empty string counts as set and does not fall
// back to the application name.
bool g_titleSet = false;

IMessageService& defaultService()
{
    // Built at the first request for it, so a program that installs its own service beforehand
    // need not create it.
    static QtMessageService service;
    return service;
}
} // namespace

namespace Messages {

IMessageService& service()
{
    return g_installed ? *g_installed : defaultService();
}

// The returned pointer is null when the default service was active, and passing it back restores
// that default. Messages::Scope relies on this, so nested scopes must end in reverse order.
IMessageService* install(IMessageService* service)
{
    IMessageService* previous = g_installed;
    g_installed = service;
    return previous;
}

QString applicationTitle()
{
    // The fallback is read at each call, so an application name set later is still picked up.
    return g_titleSet ? g_title : QCoreApplication::applicationName();
}

void setApplicationTitle(const QString& title)
{
    g_title = title;
    g_titleSet = true;
}

} // namespace Messages

namespace Msg {

Answer Box(const QString& caption, const QString& text, Buttons buttons, Icon icon)
{
    return Messages::service().show({Kind::Box, caption, text, buttons, icon});
}

Answer Question(const QString& caption, const QString& text, Buttons buttons, Icon icon)
{
    return Box(caption, text, buttons, icon);
}

// The type alone decides both caption and icon. Warning and Information use the default Ok button
// and drop the answer; Confirmation passes it on.
Answer Dlg(const QString& text, DlgType type, Buttons buttons)
{
    return Messages::service().show({Kind::Typed, dlgCaption(type), text, buttons, dlgIcon(type)});
}

void Warning(const QString& text)
{
    Dlg(text, DlgType::Warning);
}

void Information(const QString& text)
{
    Dlg(text, DlgType::Information);
}

Answer Confirmation(const QString& text, Buttons buttons)
{
    return Dlg(text, DlgType::Confirmation, buttons);
}

void Plain(const QString& text)
{
    Messages::service().show({Kind::Plain, Messages::applicationTitle(), text, Buttons::Ok, Icon::None});
}

void Error(const QString& text)
{
    // A box stays up while its modal loop runs other handlers (the timer ticks every second): the
    // same error raised again meanwhile is already on the screen and is not shown a second time.
    static QStringList showing;
    // The whole text is compared, so a different error raised meanwhile still gets its own box on
    // top.
    if (showing.contains(text))
        return;
    // Must come before show(): the repeats to be caught arrive while show() is still running.
    showing.append(text);
    // The destructor takes the text off the list however the function is left, an exception from
    // show() included. Without it that error would stay hidden for the rest of the run; with it,
    // the same error raised after the box is closed is shown again.
    struct Done {
        QString text;
        ~Done() { showing.removeOne(text); }
    } done{text};
    Messages::service().show({Kind::Error, Messages::applicationTitle(), text, Buttons::Ok, Icon::Error});
}

} // namespace Msg
