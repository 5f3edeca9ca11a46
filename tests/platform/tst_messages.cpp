// The message service, the guarded handlers and the application's safety net.
#include "database/errors.h"
#include "platform/exceptions.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "support/gui.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

namespace {

// An object whose own event handler fails, as a screen's handler would.
class FailingObject : public QObject {
public:
    // Fails only for QEvent::User, so the events Qt sends by itself still reach QObject::event and
    // the exception comes only when a test sends that type on purpose.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw Exception(QStringLiteral("Motoqueiro já tem Rádio locado "));
        return QObject::event(e);
    }
};

// The expected caption of the boxes whose calls take none, the "plain" and "error box" rows, and
// of every box the guard raises.
const QString kTitle = QStringLiteral("Zelvora Moto-Táxi 24:00");

} // namespace

// Most tests let the code under test raise its boxes into msgs and then read back what was
// recorded. Qt Test calls init and cleanup around each data row, so every row starts with an empty
// record.
class TestMessages : public QObject {
    Q_OBJECT

private:
    ScriptedMessages msgs;
    // Declared after msgs because members are destroyed in reverse order: the scope goes before
    // the object it was given.
    std::unique_ptr<Messages::Scope> scope;

private slots:
    void initTestCase() { Messages::setApplicationTitle(kTitle); }
    void init()
    {
        // A failed QCOMPARE returns at once and skips the rest of its test, so clearing here keeps
        // leftovers out of the next row. Without any clearing, the Yes left by the "warning" row
        // would make "information" find 2 pending answers instead of 1.
        msgs.clear();
        scope = std::make_unique<Messages::Scope>(msgs);
    }
    // Resetting an empty pointer does nothing, so a test may drop the scope earlier by itself.
    void cleanup() { scope.reset(); }

    // Each kind of box with its caption, icon and buttons, the text kept to the letter.
    void kinds_data()
    {
        // Selects the call in the switch of kinds(); the other columns are what that call must
        // record.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("question") << 0 << "Box" << "Pedido" << "Question" << "YesNo";
        QTest::newRow("question with cancel, no icon") << 1 << "Box" << "Devolução de Rádio" << "None" << "YesNoCancel";
        QTest::newRow("warning") << 2 << "Typed" << "Warning" << "Warning" << "Ok";
        QTest::newRow("information") << 3 << "Typed" << "Information" << "Information" << "Ok";
        QTest::newRow("typed error") << 4 << "Typed" << "Error" << "Error" << "Ok";
        QTest::newRow("plain") << 5 << "Plain" << kTitle << "None" << "Ok";
        QTest::newRow("error box") << 6 << "Error" << kTitle << "Error" << "Ok";
    }
    void kinds()
    {
        QFETCH(int, which);
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QString, icon);
        QFETCH(QString, buttons);
        // The run of spaces, the lone carriage return and the trailing space are there on purpose:
        // trimming or converting any of them would fail the comparison of the text below.
        const QString text = QStringLiteral("Um novo caixa foi aberto para o usuario   \rMARIA ");
        // Scripted for every row, although only the two questions use it up; the pending count at
        // the end tells the two groups apart.
        msgs.script(Msg::Answer::Yes);
        switch (which) {
        case 0: QCOMPARE(int(Msg::Question("Pedido", text)), int(Msg::Answer::Yes)); break;
        case 1:
            QCOMPARE(int(Msg::Question("Devolução de Rádio", text, Msg::Buttons::YesNoCancel, Msg::Icon::None)),
                     int(Msg::Answer::Yes));
            break;
        case 2: Msg::Warning(text); break;
        case 3: Msg::Information(text); break;
        case 4: Msg::Dlg(text, Msg::DlgType::Error); break;
        case 5: Msg::Plain(text); break;
        case 6: Msg::Error(text); break;
        }
        QCOMPARE(msgs.count(), 1);
        const auto& box = msgs.last();
        QCOMPARE(Msg::toString(box.kind), kind);
        QCOMPARE(box.caption, caption);
        QCOMPARE(Msg::toString(box.icon), icon);
        QCOMPARE(Msg::toString(box.buttons), buttons);
        QCOMPARE(box.text, text);
        // OK boxes leave the scripted answer for the next question.
        QCOMPARE(msgs.pending(), buttons == "Ok" ? 1 : 0);
        msgs.clear();
    }

    // A question with no scripted answer is a failure of the test, not a silent Yes.
    void unscriptedQuestionIsRecordedAsFailure()
    {
        // The fallback depends on the buttons: No where there are two, Cancel where the box offers
        // it.
        QCOMPARE(int(Msg::Question("Recibo", "Gostaria de imprimir?")), int(Msg::Answer::No));
        QCOMPARE(int(Msg::Question("Recibo", "De novo?", Msg::Buttons::YesNoCancel)), int(Msg::Answer::Cancel));
        // Cancel is not a button of the default Yes/No question, so this answer is refused: the
        // call returns No and a failure is recorded.
        msgs.script(Msg::Answer::Cancel);
        QCOMPARE(int(Msg::Question("Recibo", "Sem cancelar")), int(Msg::Answer::No));
        // Two questions without an answer and one with an answer that does not fit; all three
        // still count as boxes shown.
        QCOMPARE(msgs.failures().size(), 3);
        QCOMPARE(msgs.count(), 3);
        msgs.clear();
    }

    // The guarded handler stops at the exception; the error box shows its message, EAbort nothing.
    void guardShowsMessage_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("expected"); // empty: no box
        QTest::newRow("refusal") << 0 << "Informe:\rNome\r";
        QTest::newRow("conversion") << 1 << "'abc' is not a valid integer value";
        QTest::newRow("database") << 2 << "Violation of PRIMARY KEY constraint";
        QTest::newRow("standard library") << 3 << "vector::at";
        QTest::newRow("abort is silent") << 4 << "";
        QTest::newRow("empty message is never an empty box") << 5 << "Ocorreu um erro sem descrição.";
    }
    void guardShowsMessage()
    {
        QFETCH(int, which);
        QFETCH(QString, expected);
        // Stays false only if the exception left the handler at the throw; every row throws, so
        // the line that sets it must not be reached.
        bool after = false;
        // The result tells the caller whether the body ran to its end. It is false for EAbort too,
        // where no box tells the operator anything.
        const bool completed = Guard::run([&] {
            switch (which) {
            case 0: throw Exception(QStringLiteral("Informe:\rNome\r"));
            case 1: throw EConvertError(QStringLiteral("'abc' is not a valid integer value"));
            case 2: throw EDatabaseError(QStringLiteral("Violation of PRIMARY KEY constraint"));
            // Not one of the application's own exception types: the guard must also catch standard
            // ones and show their what() text.
            case 3: throw std::out_of_range("vector::at");
            case 4: throw EAbort();
            // With a null message the guard has to supply a text of its own, the one expected in
            // the last row.
            case 5: throw EDatabaseError(QString());
            }
            after = true;
        });
        QVERIFY(!completed);
        QVERIFY(!after);
        if (expected.isEmpty()) {
            QVERIFY(msgs.isEmpty());
        } else {
            QCOMPARE(msgs.count(), 1);
            QCOMPARE(Msg::toString(msgs.last().kind), QStringLiteral("Error"));
            QCOMPARE(msgs.last().caption, kTitle);
            QCOMPARE(msgs.last().text, expected);
        }
    }

    // While an error box is up (raised by the operator's action), a timer that keeps failing with
    // the same error adds no second box of it; a different error still gets its own box, and the
    // same one is shown again once the first is closed.
    void sameErrorIsNotStackedWhileShown()
    {
        LingeringMessages lingering(500);
        // Takes the place of the fixture's scope for this test, and being declared after lingering
        // it is destroyed first.
        Messages::Scope lingeringScope(lingering);
        QTimer timer;
        timer.setInterval(20);
        int ticks = 0;
        Guard::connect(&timer, &QTimer::timeout, this, [&] {
            ++ticks;
            // Ticks 1 to 4 repeat the text already on screen and add nothing, tick 5 opens a
            // second box, and from tick 6 the first text comes back and must still be held off,
            // although another box opened in between.
            throw EDatabaseError(ticks == 5 ? QStringLiteral("outro erro") : QStringLiteral("servidor fora do ar"));
        });
        // Started before the error box because that call returns only when the box closes; the
        // ticks arrive while it waits.
        timer.start();
        Msg::Error(QStringLiteral("servidor fora do ar"));
        timer.stop();
        // More than 6 ticks proves that the repeated error was raised again after the different
        // one; with fewer, the list of two texts would prove less.
        QVERIFY2(ticks > 6, qPrintable(QString::number(ticks)));
        QCOMPARE(lingering.texts, (QStringList{QStringLiteral("servidor fora do ar"), QStringLiteral("outro erro")}));
        QCOMPARE(lingering.maxOpen, 2);
        // The timer is stopped by now, so a third text can come only from this call: the text is
        // held back only while its box is open.
        Msg::Error(QStringLiteral("servidor fora do ar"));
        QCOMPARE(lingering.texts.size(), 3);
    }

    // A background handler reports a lost connection once per outage; everything else as usual.
    void backgroundHandler_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("shown");
        QTest::newRow("connection lost, first report") << 0 << true;
        QTest::newRow("connection still lost") << 1 << false;
        QTest::newRow("other database error") << 2 << true;
        QTest::newRow("refusal") << 3 << true;
        QTest::newRow("abort") << 4 << false;
    }
    void backgroundHandler()
    {
        QFETCH(int, which);
        QFETCH(bool, shown);
        // Shared by the three ways of running it below, so each row meets the same exception under
        // the background guard, a background connection and the operator's guard.
        auto fail = [which] {
            switch (which) {
            // Cases 0 and 1 differ only in the flag, and that decides whether the background guard
            // shows the loss. Row 0 therefore gets its box both times it is raised here.
            case 0: throw EConnectionLost(QStringLiteral("A conexão foi perdida."), true);
            case 1: throw EConnectionLost(QStringLiteral("A conexão foi perdida."), false);
            case 2: throw EDatabaseError(QStringLiteral("relation does not exist"));
            case 3: throw Exception(QStringLiteral("Informe o ano correto"));
            case 4: throw EAbort();
            }
        };
        // False in every row, including those where nothing is shown: silence does not mean
        // success.
        QVERIFY(!Guard::runBackground(fail));
        QCOMPARE(msgs.count(), shown ? 1 : 0);

        // The same through a timer connected as a background handler.
        msgs.clear();
        QTimer timer;
        timer.setSingleShot(true);
        bool ran = false;
        // ran is set before fail() throws; the other way round it would stay false and the wait
        // below would time out.
        Guard::connectBackground(&timer, &QTimer::timeout, this, [&] { ran = true; fail(); });
        timer.start(0);
        QTRY_VERIFY(ran);
        QCOMPARE(msgs.count(), shown ? 1 : 0);
        // An operator's handler shows even a repeated loss.
        msgs.clear();
        Guard::run(fail);
        // Only EAbort stays silent here; row 1, which the background guard kept quiet, now gives
        // one box.
        QCOMPARE(msgs.count(), which == 4 ? 0 : 1);
    }

    // Guarded slots take the signal's arguments or none.
    void guardedSlots()
    {
        QLineEdit edit;
        QString seen;
        Guard::connect(&edit, &QLineEdit::textChanged, this, [&](const QString& t) {
            seen = t;
            // "3222" has 4 characters and is refused; "32221234" has exactly 8 and passes. seen is
            // set first, so the argument is recorded even when the handler fails.
            if (t.size() < 8)
                throw Exception(QStringLiteral("Telefone com menos de 8 digitos "));
        });
        int calls = 0;
        // A second slot on the same signal, taking no argument. It must still run after the first
        // one failed, which is why calls is 1 after the refused text.
        connect(&edit, &QLineEdit::textChanged, this, Guard::slot([&] { ++calls; }));
        edit.setText(QStringLiteral("3222"));
        QCOMPARE(seen, QStringLiteral("3222"));
        QCOMPARE(calls, 1);
        QCOMPARE(msgs.texts(), QStringList{QStringLiteral("Telefone com menos de 8 digitos ")});
        edit.setText(QStringLiteral("32221234"));
        QCOMPARE(calls, 2);
        QCOMPARE(msgs.count(), 1);
    }

    // An exception escaping an unguarded handler ends in the error box; the program goes on.
    void applicationSafetyNet()
    {
        FailingObject failing;
        QEvent event(QEvent::User);
        // Delivered directly, not queued, so the box is already recorded when the call returns.
        QCoreApplication::sendEvent(&failing, &event);
        QCOMPARE(msgs.texts(), QStringList{QStringLiteral("Motoqueiro já tem Rádio locado ")});

        QPushButton button(QStringLiteral("&Locar"));
        int clicks = 0;
        connect(&button, &QPushButton::clicked, this, [&] {
            ++clicks;
            throw EConvertError(QStringLiteral("'' is not a valid integer value"));
        });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        // The failing object's box is still in the record, so the button's makes two.
        QCOMPARE(msgs.count(), 2);
        QCOMPARE(msgs.last().text, QStringLiteral("'' is not a valid integer value"));
        // The second click shows that the button still reacts after an exception has passed
        // through its handler.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
    }

    // The real box shows a carriage return as a line break and answers with the button pressed.
    void realBoxShowsCarriageReturnAsLineBreak_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("button");
        QTest::newRow("question") << false << "Abertura de caixa " << "Yes";
        QTest::newRow("information") << true << "Information" << "OK";
    }
    void realBoxShowsCarriageReturnAsLineBreak()
    {
        QFETCH(bool, typed);
        QFETCH(QString, caption);
        QFETCH(QString, button);
        // Must come before the box is opened, or the scripted messages would answer in its place.
        scope.reset(); // the real boxes
        QString shownText, shownTitle;
        QStringList buttonTexts;
        // Queued before the box opens, because the call that opens it blocks; the timer then fires
        // inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shownText = box->text();
            shownTitle = box->windowTitle();
            QAbstractButton* toPress = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                // Qt marks the shortcut letter with an ampersand, so "&Yes" has to become "Yes" to
                // match the column.
                const QString t = b->text().remove(QLatin1Char('&'));
                buttonTexts << t;
                if (t == button)
                    toPress = b;
            }
            // When the expected button is missing the box is closed anyway, so the test fails on
            // the list of labels instead of waiting forever.
            if (toPress)
                toPress->click();
            else
                box->done(QMessageBox::Ok);
        });
        // Holds both a lone carriage return and a CR LF pair; the pair must become one line break,
        // not two.
        const QString text = QStringLiteral("Informe:\rNome\r\nBairro");
        const Msg::Answer answer = typed ? Msg::Dlg(text, Msg::DlgType::Information)
                                         : Msg::Question(caption, text);
        QCOMPARE(shownText, QStringLiteral("Informe:\nNome\nBairro"));
        QCOMPARE(shownTitle, caption);
        QVERIFY2(buttonTexts.contains(button), qPrintable(buttonTexts.join(',')));
        // The button's label reads "OK" but the answer's name is "Ok"; "Yes" is spelled the same
        // in both.
        QCOMPARE(Msg::toString(answer), button == "OK" ? QStringLiteral("Ok") : button);
    }
};

int main(int argc, char** argv)
{
    // Written out instead of using QTEST_MAIN, which would create a plain QApplication;
    // applicationSafetyNet throws with no Guard around it and needs this application object.
    TApplication app(argc, argv);
    TestMessages test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_messages.moc"
