#pragma once
// Helpers for the GUI tests: keys sent where the window system sends them, actions run inside a
// modal dialog's loop, and a program fixture (fresh database, data modules, scripted message boxes).
#include "platform/messages.h"
#include "support/testdb.h"
#include <QDialog>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

namespace Gui {

// Sends a key to the focused control of the window (or to the window when nothing has the focus).
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
void type(QWidget* window, const QString& text);
// QTest::keyClicks for any text, accented letters included.
void keyClicks(QWidget* widget, const QString& text);

// Runs action inside the next modal dialog's event loop (polls until one is open). When the action
// leaves the dialog open it is closed with Rejected, so a failing test does not hang, and
// *leftOpen becomes true.
void whenModal(std::function<void(QDialog*)> action, bool* leftOpen = nullptr);

// Runs inspect on the dialog titled title once it is the active modal widget, then closes it
// (Rejected) when inspect left it open. Waits as long as it takes.
void onDialog(const QString& title, std::function<void(QDialog*)> inspect);

// Every caption of the screen that is cut: a label, a button or a group box title narrower than its
// text, a grid column narrower than its heading. Each page of the screen's page controls is looked
// at in turn. Answers one line per fault, naming the control.
QStringList cutTexts(QWidget* screen);

// Every cell of the grid that its column shows cut (the column narrower than the cell's text), one
// line each naming the column, the row and the text; the rows loaded now are looked at.
QStringList cutCells(QTableView* grid);

} // namespace Gui

// Boxes that stay up a while, as real ones do while the operator reads them: the event loop keeps
// running (timers tick) until the box is answered. The first box stays firstMs, the others a
// moment; every box is answered OK and its text recorded.
class LingeringMessages : public IMessageService {
public:
    explicit LingeringMessages(int firstMs) : m_firstMs(firstMs) {}
    Msg::Answer show(const Msg::Request& request) override;
    QStringList texts;
    int maxOpen = 0;   // the most boxes up at once

private:
    int m_firstMs;
    int m_open = 0;
};

// A fresh database with the schema (and the sample data when asked), the eight data modules
// created on it as at start-up, the application's title set and scripted message boxes installed.
class ProgramFixture {
public:
    explicit ProgramFixture(bool sample = true);
    ~ProgramFixture();
    bool available() const { return db.available(); }
    QString reason() const { return db.reason(); }

    TestDatabase db;
    ScriptedMessages msgs;

private:
    IMessageService* m_previous = nullptr;
    bool m_modules = false;
};
