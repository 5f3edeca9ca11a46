#include "support/gui.h"
#include "core/datamodules.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace Gui {

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, mods);
}

void type(QWidget* window, const QString& text) {
    // A window just shown may not have given its first control the focus yet (a busy machine).
    // Without a focused control after the wait the keys go to the window itself.
    (void)QTest::qWaitFor([window] { return window->focusWidget() != nullptr; }, 2000);
    keyClicks(window->focusWidget() ? window->focusWidget() : window, text);
}

void keyClicks(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 128) QTest::keyClick(widget, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void onDialog(const QString& title, std::function<void(QDialog*)> inspect) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, title, inspect] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d->windowTitle() != title) return;
        timer->stop();
        timer->deleteLater();
        inspect(d);
        if (d->isVisible()) d->reject();
    });
    timer->start();
}

void whenModal(std::function<void(QDialog*)> action, bool* leftOpen) {
    auto timer = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, started, action = std::move(action), leftOpen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (started->elapsed() > 10000) {
                qWarning("no modal dialog opened");
                timer->deleteLater();
                timer->stop();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        QPointer<QDialog> guard(dialog);
        action(dialog);
        if (guard && guard->isVisible()) {
            if (leftOpen) *leftOpen = true;
            guard->done(QDialog::Rejected);
        }
    });
    timer->start();
}

} // namespace Gui

ProgramFixture::ProgramFixture(bool sample) : db(true, sample) {
    Messages::setApplicationTitle(QStringLiteral("Zelvora Moto-Táxi 24:00"));
    m_previous = Messages::install(&msgs);
    if (!db.available()) return;
    DataModules::createAll();
    m_modules = true;
}

ProgramFixture::~ProgramFixture() {
    if (m_modules) DataModules::destroyAll();
    Messages::install(m_previous);
}

Msg::Answer LingeringMessages::show(const Msg::Request& request) {
    texts.append(request.text);
    ++m_open;
    maxOpen = std::max(maxOpen, m_open);
    QTest::qWait(texts.size() == 1 ? m_firstMs : 30);
    --m_open;
    return Msg::Answer::Ok;
}
