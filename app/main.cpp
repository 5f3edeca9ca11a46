// The program: the eight data modules, then the main window, then the message loop until it closes.
#include "core/datamodules.h"
#include "database/config.h"
#include "dispatch/ufrmprincipal.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include <cstdio>

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Zelvora Moto-Táxi 24:00"));
    Messages::setApplicationTitle(QStringLiteral("Zelvora Moto-Táxi 24:00"));
    app.setQuitOnLastWindowClosed(true);
    // A password that other users can read is worth a word; the program starts all the same.
    const QString warning = Config::readablePasswordWarning();
    if (!warning.isEmpty()) {
        std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
        std::fflush(stderr);
    }
    try {
        DataModules::createAll();
    } catch (...) {
        // No window has been shown yet: the error box, then the end of the program.
        Guard::showCurrentException();
        return 1;
    }
    int rc = 0;
    {
        TfrmPrincipal window;
        frmPrincipal = &window;
        bool loggedIn = false;
        Guard::run([&] { loggedIn = window.FormCreate(); });
        if (loggedIn) {
            window.showMaximized();
            rc = app.exec();
        }
        frmPrincipal = nullptr;
    }
    DataModules::destroyAll();
    return rc;
}
