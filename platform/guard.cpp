#include "platform/guard.h"

#include "database/errors.h"
#include "platform/exceptions.h"
#include "platform/messages.h"

#include <QFileInfo>
#include <ctime>
#include <exception>

namespace Guard {

QString currentExceptionMessage(bool* silent)
{
    if (silent)
        *silent = false;
    try {
        // Rethrowing lets the catch clauses sort the exception by type. EAbort has to come before
        // its base Exception, or its text would be returned and shown.
        throw;
    } catch (const EAbort&) {
        if (silent)
            *silent = true;
        return {};
    } catch (const Exception& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

void showCurrentException()
{
    bool silent = false;
    QString message = currentExceptionMessage(&silent);
    if (silent)
        return;
    if (message.trimmed().isEmpty())
        message = QStringLiteral("Ocorreu um erro sem descrição.");
    Msg::Error(message);
}

bool runBackground(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const EConnectionLost& e) {
        if (e.firstReport())
            showCurrentException();
        return false;
    } catch (...) {
        showCurrentException();
        return false;
    }
}

bool run(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        showCurrentException();
        return false;
    }
}

} // namespace Guard

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
#if defined(__GLIBC__)
    // Without TZ the C library checks /etc/localtime again (a call to the file system) at every
    // conversion of a local date and time, and every date-time read from the database is one:
    // named, the zone file is read once. A change of the system's zone is seen at the next start.
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime"))) {
        qputenv("TZ", ":/etc/localtime");
        tzset();
    }
#endif
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        Guard::showCurrentException();
        return false;
    }
}
