/*
 * Drives windows and modal dialogs from test code, and measures whether texts fit their controls.
 * A modal dialog blocks its caller, so the dialog helpers start a polling timer and return; the
 * timer fires inside the dialog's own loop and acts there. They must therefore be called before
 * the step that opens the dialog. The fitting checks compare actual widths with needed ones and
 * collect a line per fault instead of stopping at the first. The fixture and the lingering message
 * service supply the surroundings these tests run in.
 */
#include "support/gui.h"
#include "core/datamodules.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace Gui {

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods) {
    // focusWidget is the window's own record of its focused child, so the key finds its control
    // even while the window is not the active one.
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
        // keyClick takes a plain char, which covers ASCII. Any other letter, such as "ã", is sent
        // as an unknown key that carries the letter as its text.
        if (c.unicode() < 128) QTest::keyClick(widget, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void onDialog(const QString& title, std::function<void(QDialog*)> inspect) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, title, inspect] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Other dialogs are passed over and the timer goes on polling, so a different box may come
        // and go before the titled one.
        if (!d || d->windowTitle() != title) return;
        // Stopped before inspect runs: inspect may spin the event loop, and another tick would
        // then call it a second time on the same dialog.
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
            // Gives up after ten seconds with only a warning, so the test has to notice by other
            // means that action never ran.
            if (started->elapsed() > 10000) {
                qWarning("no modal dialog opened");
                timer->deleteLater();
                timer->stop();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        // The action may close and even delete the dialog; the guarded pointer turns null then,
        // and the dialog is not touched again.
        QPointer<QDialog> guard(dialog);
        action(dialog);
        if (guard && guard->isVisible()) {
            // Written after whenModal has returned, and only ever to true: the caller's flag must
            // start as false and still exist when the dialog is handled.
            if (leftOpen) *leftOpen = true;
            guard->done(QDialog::Rejected);
        }
    });
    timer->start();
}

} // namespace Gui

// The scripted boxes are installed before the modules are created, so a message raised during
// creation does not wait for an operator. Without a database the constructor stops there, and
// m_modules stays false.
ProgramFixture::ProgramFixture(bool sample) : db(true, sample) {
    Messages::setApplicationTitle(QStringLiteral("Zelvora Moto-Táxi 24:00"));
    m_previous = Messages::install(&msgs);
    if (!db.available()) return;
    DataModules::createAll();
    m_modules = true;
}

// The modules go first, while db still exists, since members are destroyed only after this body.
// The earlier message service is put back before msgs disappears.
ProgramFixture::~ProgramFixture() {
    if (m_modules) DataModules::destroyAll();
    Messages::install(m_previous);
}

// qWait keeps the event loop running, so a timer can call show again before the first call
// returns; m_open is then 2 and maxOpen records it. The text is appended before the wait because
// the size of texts tells the first box from later ones.
Msg::Answer LingeringMessages::show(const Msg::Request& request) {
    texts.append(request.text);
    ++m_open;
    maxOpen = std::max(maxOpen, m_open);
    QTest::qWait(texts.size() == 1 ? m_firstMs : 30);
    --m_open;
    return Msg::Answer::Ok;
}

namespace Gui {

namespace {

// A caption as it is drawn: "&&" is one "&", a single "&" marks the shortcut and is not drawn.
QString shownText(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the marker and keeps the character after it: "Save && E&xit" becomes "Save &
        // Exit". A lone "&" at the very end is kept.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

QString nameOf(const QWidget* c, const QString& text) {
    const QString cls = QString::fromLatin1(c->metaObject()->className());
    return (c->objectName().isEmpty() ? cls : c->objectName()) + QStringLiteral(" \"") + text + u'"';
}

void checkCaptions(QWidget* screen, QStringList& faults) {
    for (QWidget* c : screen->findChildren<QWidget*>()) {
        // window() answers the top-level window, so screen has to be one itself or every control
        // is skipped. Controls on hidden pages are not visible and are left out here.
        if (!c->isVisible() || c->window() != screen) continue;
        if (auto* label = qobject_cast<QLabel*>(c)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
            // A wrapped label can be narrow and still show everything, so its height at the
            // present width is what counts.
            const bool cut = label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                               : label->width() < label->minimumSizeHint().width();
            if (cut) faults << QStringLiteral("%1 is narrower than its text (%2 < %3)")
                                   .arg(nameOf(c, label->text())).arg(label->width())
                                   .arg(label->minimumSizeHint().width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
            if (button->text().isEmpty()) continue;
            auto* tool = qobject_cast<QToolButton*>(c);
            if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
            int needed = button->fontMetrics().horizontalAdvance(shownText(button->text())) + 4;   // and the frame
            // Check boxes, radio buttons and tool buttons with an icon need room beyond the text,
            // so their size hints replace the text's width.
            if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)) needed = button->minimumSizeHint().width();
            else if (tool && tool->toolButtonStyle() != Qt::ToolButtonTextOnly) needed = tool->sizeHint().width() - 2;
            if (button->width() < needed)
                faults << QStringLiteral("%1 is narrower than its text (%2 < %3)")
                              .arg(nameOf(c, button->text())).arg(button->width()).arg(needed);
        } else if (auto* group = qobject_cast<QGroupBox*>(c)) {
            if (group->title().isEmpty()) continue;
            QGroupBox probe(group->title());   // the title alone, without the box's contents
            probe.setFont(group->font());
            probe.setFlat(group->isFlat());
            probe.setCheckable(group->isCheckable());
            const int needed = probe.minimumSizeHint().width();
            if (group->width() < needed)
                faults << QStringLiteral("%1 is narrower than its title (%2 < %3)")
                              .arg(nameOf(c, group->title())).arg(group->width()).arg(needed);
        } else if (auto* header = qobject_cast<QHeaderView*>(c)) {
            if (header->orientation() != Qt::Horizontal || !header->model()) continue;
            // The margin counts on both sides: with a margin of 4, a heading 70 wide needs 78.
            const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            // A heading over a selected row's cells is drawn in bold.
            QFont font = header->font();
            if (header->highlightSections()) font.setBold(true);
            const QFontMetrics metrics(font);
            // Climbs from the header to the view that owns it, so the fault names the grid.
            const QWidget* grid = header->parentWidget();
            while (grid && !qobject_cast<const QAbstractItemView*>(grid)) grid = grid->parentWidget();
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i)) continue;
                const QString heading = header->model()->headerData(i, Qt::Horizontal).toString();
                if (heading.isEmpty()) continue;
                const int needed = metrics.horizontalAdvance(heading) + margins;
                if (header->sectionSize(i) < needed)
                    faults << QStringLiteral("%1 column \"%2\" is narrower than its heading (%3 < %4)")
                                  .arg(grid ? grid->objectName() : QString(), heading)
                                  .arg(header->sectionSize(i)).arg(needed);
            }
        }
    }
}

} // namespace

QStringList cutCells(QTableView* grid) {
    QStringList faults;
    QCoreApplication::processEvents();
    QAbstractItemModel* model = grid->model();
    if (!model) return faults;
    // A cell's text is drawn inside the column less the grid line.
    const int line = grid->showGrid() ? 1 : 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, c);
            // With grid lines shown, a cell whose hint is 80 needs a column of 81.
            const int needed = grid->sizeHintForIndex(index).width() + line;
            if (grid->columnWidth(c) < needed)
                faults << QStringLiteral("%1 column \"%2\" row %3 \"%4\" is cut (%5 < %6)")
                              .arg(grid->objectName(), model->headerData(c, Qt::Horizontal).toString())
                              .arg(r + 1).arg(index.data().toString()).arg(grid->columnWidth(c)).arg(needed);
        }
    }
    return faults;
}

QStringList cutTexts(QWidget* screen) {
    QStringList faults;
    QCoreApplication::processEvents();
    checkCaptions(screen, faults);
    // The pages not shown, one at a time.
    for (QStackedWidget* pages : screen->findChildren<QStackedWidget*>()) {
        if (!pages->isVisible()) continue;
        const int shown = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            if (i == shown) continue;
            pages->setCurrentIndex(i);
            // Lets the page just shown be laid out, as its controls may not have their final sizes
            // before that.
            QCoreApplication::processEvents();
            checkCaptions(screen, faults);
        }
        pages->setCurrentIndex(shown);
        QCoreApplication::processEvents();
    }
    // Controls outside the pages are measured again at each page turn, so one fault can be listed
    // several times.
    faults.removeDuplicates();
    return faults;
}

} // namespace Gui
