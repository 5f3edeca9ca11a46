#pragma once
// The message service: every box the program shows goes through one interface, so that tests can
// script the answers and read back what was shown, to the letter.
//
// Four kinds of box:
//  - Box:   the message box with a caption of the program's own (the questions: Yes/No with the
//           question icon, Yes/No/Cancel; also the odd OK box with an icon and a caption);
//  - Typed: the typed dialog, captioned with the English words "Warning", "Information", "Error",
//           "Confirmation", with English button texts;
//  - Plain: one OK button, captioned with the application's title;
//  - Error: the application's error box, showing the message of an exception.
//
// Texts are kept as given: a carriage return is a line break on screen (displayText), while the
// recorded text keeps the "\r".
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace Msg {

enum class Kind { Box, Typed, Plain, Error };
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Icon { None, Question, Information, Warning, Error };
enum class Answer { None, Ok, Yes, No, Cancel };
enum class DlgType { Warning, Information, Error, Confirmation };

// One box as asked for by the program.
struct Request {
    Kind kind = Kind::Plain;
    QString caption;
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

QString toString(Kind kind);
QString toString(Buttons buttons);
QString toString(Icon icon);
QString toString(Answer answer);

// The English caption of a typed dialog ("Warning", "Information", "Error", "Confirmation").
QString dlgCaption(DlgType type);
Icon dlgIcon(DlgType type);

// The text as the screen shows it: "\r\n" and a lone "\r" become "\n".
QString displayText(const QString& text);

} // namespace Msg

// Shows the boxes. The program installs one implementation; the default one uses QMessageBox.
class IMessageService {
public:
    virtual ~IMessageService() = default;
    virtual Msg::Answer show(const Msg::Request& request) = 0;
};

// The real boxes, on QMessageBox, owned by the active window.
class QtMessageService : public IMessageService {
public:
    Msg::Answer show(const Msg::Request& request) override;
};

// A test implementation: records every box and answers questions from a queue.
// Boxes with only an OK button are answered Ok without taking from the queue. A box with a choice of
// buttons takes the next scripted answer; with none left (or an answer the box does not offer) it
// records a failure, warns, and answers Cancel when offered, otherwise No. Check failures() at the
// end of a test.
class ScriptedMessages : public IMessageService {
public:
    struct Shown {
        Msg::Kind kind;
        QString caption;
        QString text;     // exactly as given, "\r" kept
        Msg::Buttons buttons;
        Msg::Icon icon;
        Msg::Answer answer; // what the box answered
    };

    ScriptedMessages() = default;
    explicit ScriptedMessages(std::initializer_list<Msg::Answer> answers) { script(answers); }

    void script(Msg::Answer answer) { m_queue.append(answer); }
    void script(std::initializer_list<Msg::Answer> answers);

    Msg::Answer show(const Msg::Request& request) override;

    const QList<Shown>& shown() const { return m_shown; }
    int count() const { return int(m_shown.size()); }
    int count(Msg::Kind kind) const;
    bool isEmpty() const { return m_shown.isEmpty(); }
    const Shown& last() const;            // throws std::logic_error when nothing was shown
    const Shown& at(int i) const { return m_shown.at(i); }
    QStringList texts() const;            // the texts of every box, in order
    QStringList texts(Msg::Kind kind) const;
    int pending() const { return int(m_queue.size()); } // scripted answers not used yet

    const QStringList& failures() const { return m_failures; }
    bool ok() const { return m_failures.isEmpty(); }

    void clear();                         // forgets the boxes, the queue and the failures

private:
    QList<Msg::Answer> m_queue;
    QList<Shown> m_shown;
    QStringList m_failures;
};

// The installed service and the application's title (the caption of the plain and error boxes).
namespace Messages {

IMessageService& service();
// Installs a service (not owned); nullptr restores the default one. Returns the previous one.
IMessageService* install(IMessageService* service);

// The application's title; until set, QCoreApplication::applicationName().
QString applicationTitle();
void setApplicationTitle(const QString& title);

// Installs a service for the life of the scope, then restores the one before.
class Scope {
public:
    explicit Scope(IMessageService& service) : m_previous(install(&service)) {}
    ~Scope() { install(m_previous); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
private:
    IMessageService* m_previous;
};

} // namespace Messages

// What screens call.
namespace Msg {

// The message box with the program's own caption. Question: Yes/No (or Yes/No/Cancel) with the
// question icon by default.
Answer Question(const QString& caption, const QString& text,
                Buttons buttons = Buttons::YesNo, Icon icon = Icon::Question);
Answer Box(const QString& caption, const QString& text, Buttons buttons, Icon icon);

// The typed dialog with English caption and buttons.
Answer Dlg(const QString& text, DlgType type, Buttons buttons = Buttons::Ok);
void Warning(const QString& text);
void Information(const QString& text);
Answer Confirmation(const QString& text, Buttons buttons = Buttons::YesNo);

// The plain message box: one OK button, captioned with the application's title.
void Plain(const QString& text);

// The application's error box: the application's title, the error icon, one OK button. While one
// is shown, the same text raised again (by a handler run inside its modal loop) is not shown twice.
void Error(const QString& text);

} // namespace Msg
