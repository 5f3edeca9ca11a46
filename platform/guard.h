#pragma once
// One guarded way to run an event handler: an exception that escapes the handler stops it there
// and its message goes to the application's error box (Msg::Error); EAbort stops it silently.
//
//   Guard::run([&] { ... });                                    // true when the handler completed
//   Guard::connect(btnGrava, &QPushButton::clicked, this, [this] { Grava(); });
//   connect(edt, &QLineEdit::textChanged, this, Guard::slot([this](const QString& t) { ... }));
//
// TApplication is the safety net for the rest: an exception escaping any event handler that was
// not guarded is shown in the error box instead of ending the program.
#include <QApplication>
#include <QObject>
#include <functional>
#include <type_traits>
#include <utility>

namespace Guard {

// Runs the handler; on an exception shows the error box (nothing for EAbort) and returns false.
bool run(const std::function<void()>& handler);

// To be called inside a catch block: shows the exception being handled in the error box
// (nothing for EAbort).
void showCurrentException();

// The text the error box shows for the exception being handled (empty for EAbort); inside a catch
// block only.
QString currentExceptionMessage(bool* silent = nullptr);

// Runs a handler that no operator asked for (a timer's refresh) as run() does, except that a lost
// database connection already reported in this outage is not shown again: the refresh keeps
// trying quietly and works again once the server is back.
bool runBackground(const std::function<void()>& handler);

// Wraps a callable so that, connected to a signal, it runs guarded. The callable may take the
// signal's arguments or none.
template <class F>
auto slot(F f)
{
    return [f = std::move(f)](auto&&... args) mutable {
        if constexpr (std::is_invocable_v<F&, decltype(args)...>)
            run([&] { f(std::forward<decltype(args)>(args)...); });
        else
            run([&] { f(); });
    };
}

// As slot(), for a background handler (runBackground).
template <class F>
auto backgroundSlot(F f)
{
    return [f = std::move(f)](auto&&... args) mutable {
        if constexpr (std::is_invocable_v<F&, decltype(args)...>)
            runBackground([&] { f(std::forward<decltype(args)>(args)...); });
        else
            runBackground([&] { f(); });
    };
}

// QObject::connect of a signal to a background handler (a timer's timeout).
template <class Sender, class Signal, class F>
QMetaObject::Connection connectBackground(const Sender* sender, Signal signal, const QObject* context, F f,
                                          Qt::ConnectionType type = Qt::AutoConnection)
{
    return QObject::connect(sender, signal, context, backgroundSlot(std::move(f)), type);
}

// QObject::connect of a signal to a guarded callable, with a context object that ends the
// connection when destroyed.
template <class Sender, class Signal, class F>
QMetaObject::Connection connect(const Sender* sender, Signal signal, const QObject* context, F f,
                                Qt::ConnectionType type = Qt::AutoConnection)
{
    return QObject::connect(sender, signal, context, slot(std::move(f)), type);
}

} // namespace Guard

// The program's application object: every event that a handler leaves with an exception ends in
// the error box; the event counts as not handled and the loop goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
