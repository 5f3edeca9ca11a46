// The form services on real widgets: Enter as Tab, Esc closing a screen, the required-field check
// and the modal opener with its Tag and creation handler.
#include "core/formutils.h"
#include "core/tform.h"
#include "core/uservicos.h"
#include "database/errors.h"
#include "platform/guard.h"
#include "platform/messages.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A typical data-entry screen: it installs the services from its key-down handler.
class EntryScreen : public TForm {
public:
    explicit EntryScreen(QWidget* parent = nullptr, bool keyPreview = true, bool services = true)
        : TForm(parent), m_services(services)
    {
        setKeyPreview(keyPreview);
        auto* layout = new QVBoxLayout(this);
        edtNome = new QLineEdit(this);
        cbbBairro = new QComboBox(this);
        cbbBairro->setEditable(true);
        cbbBairro->addItems({QStringLiteral("CENTRO"), QStringLiteral("ALDEOTA")});
        cbbBairro->setCurrentIndex(-1);
        memObs = new QPlainTextEdit(this);
        lblNada = new QLabel(QStringLiteral("Obs"), this); // takes no focus
        btnGrava = new QPushButton(QStringLiteral("&Grava"), this);
        edtFim = new QLineEdit(this);
        for (QWidget* w : {static_cast<QWidget*>(edtNome), static_cast<QWidget*>(cbbBairro),
                           static_cast<QWidget*>(memObs), static_cast<QWidget*>(lblNada),
                           static_cast<QWidget*>(btnGrava), static_cast<QWidget*>(edtFim)})
            layout->addWidget(w);
        connect(btnGrava, &QPushButton::clicked, this, [this] { ++clicks; });
    }

    QLineEdit* edtNome;
    QComboBox* cbbBairro;
    QPlainTextEdit* memObs;
    QLabel* lblNada;
    QPushButton* btnGrava;
    QLineEdit* edtFim;
    int clicks = 0;

protected:
    void FormKeyDown(int&, Qt::KeyboardModifiers) override
    {
        if (m_services)
            TServicos::EnterporTab(this);
    }

private:
    bool m_services;
};

// What a screen opened by AbreForm saw, kept after the screen is gone.
struct ProbeLog {
    int created = 0;
    int destroyed = 0;
    int shown = 0;
    int closed = 0;
    int tagAtCreate = -99;
    int tagAtShow = -99;
    int result = -99;
    bool throwInCreate = false;
    bool throwInConstructor = false;
};
ProbeLog probe;

class ProbeScreen : public TForm {
public:
    explicit ProbeScreen(QWidget* parent = nullptr) : TForm(parent)
    {
        if (probe.throwInConstructor)
            throw Exception(QStringLiteral("definição falhou"));
        setKeyPreview(true);
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        layout->addWidget(edit);
        layout->addWidget(new QLineEdit(this));
    }
    ~ProbeScreen() override { ++probe.destroyed; }
    QLineEdit* edit;

protected:
    void FormCreate() override
    {
        ++probe.created;
        probe.tagAtCreate = Tag();
        if (probe.throwInCreate)
            throw Exception(QStringLiteral("Erro ao abrir a tela"));
    }
    void FormShow() override
    {
        ++probe.shown;
        probe.tagAtShow = Tag();
    }
    void FormClose() override { ++probe.closed; }
    void FormKeyDown(int&, Qt::KeyboardModifiers) override { TServicos::EnterporTab(this); }
};

// The screens' global form variable, as the menu passes it.
ProbeScreen* frmProbe = nullptr;

// Keys go where the window system sends them: to the focused control, or to the window.
void press(QWidget* window, Qt::Key key)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key);
}

// Runs `action` inside the next modal dialog's event loop; closes the dialog after it if the action
// left it open (so a failing test does not hang), noting that in `leftOpen`.
void whenModal(std::function<void(QDialog*)> action, bool* leftOpen = nullptr)
{
    QTimer::singleShot(0, [action = std::move(action), leftOpen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            qWarning("no modal dialog open");
            return;
        }
        QPointer<QDialog> guard(dialog);
        action(dialog);
        if (guard && guard->isVisible()) {
            if (leftOpen)
                *leftOpen = true;
            guard->done(QDialog::Accepted);
        }
    });
}

// One field of a form built for the required-field check.
struct Field {
    char kind;        // 'E' edit, 'C' combo box, 'L' combo box (list only), 'M' masked edit,
                      // 'D' date box, 'T' memo
    int tag;
    QString label;
    QString text;
    int group = -1;   // -1: on the form itself; n: inside group box n (created at first use)
    bool hidden = false;
    bool disabled = false;
};

} // namespace

Q_DECLARE_METATYPE(QList<Field>)

class TestServicos : public QObject {
    Q_OBJECT

private:
    ScriptedMessages msgs;
    std::unique_ptr<Messages::Scope> scope;

private slots:
    void init()
    {
        msgs.clear();
        scope = std::make_unique<Messages::Scope>(msgs);
        probe = ProbeLog{};
        frmProbe = nullptr;
    }
    void cleanup()
    {
        QVERIFY2(msgs.ok(), qPrintable(msgs.failures().join(QLatin1Char('\n'))));
        scope.reset();
    }

    // Enter walks the tab order: edit, combo box, memo (adding no line), skipping the label, to the
    // button, which Enter then presses without moving on.
    void enterMovesToNextControlAndPressesButton()
    {
        EntryScreen form;
        form.show();
        form.edtNome->setFocus();
        QTest::keyClicks(form.edtNome, QStringLiteral("JOSE"));
        press(&form, Qt::Key_Return);
        QVERIFY(form.cbbBairro->isAncestorOf(form.focusWidget()) || form.focusWidget() == form.cbbBairro);
        QTest::keyClicks(form.focusWidget(), QStringLiteral("CENTRO"));
        press(&form, Qt::Key_Return);
        QCOMPARE(form.focusWidget(), form.memObs);
        QTest::keyClicks(form.memObs, QStringLiteral("linha"));
        press(&form, Qt::Key_Return);
        QCOMPARE(form.memObs->toPlainText(), QStringLiteral("linha"));
        QCOMPARE(form.focusWidget(), form.btnGrava);
        QCOMPARE(form.clicks, 0);
        press(&form, Qt::Key_Return);
        QCOMPARE(form.clicks, 1);
        QCOMPARE(form.focusWidget(), form.btnGrava);
        QCOMPARE(form.edtNome->text(), QStringLiteral("JOSE"));
        QCOMPARE(form.cbbBairro->currentText(), QStringLiteral("CENTRO"));
    }

    // From the last control Enter starts again at the first; other keys still type.
    void enterWrapsAroundAndOtherKeysPass()
    {
        EntryScreen form;
        form.show();
        form.edtFim->setFocus();
        press(&form, Qt::Key_A);
        QCOMPARE(form.edtFim->text(), QStringLiteral("a"));
        press(&form, Qt::Key_Enter); // the keypad's Enter too
        QCOMPARE(form.focusWidget(), form.edtNome);
        QVERIFY(form.isVisible());
    }

    // The screen installs the services from its key-down handler: the very first Enter moves.
    // Installing them on every key (or twice) still moves one control per Enter.
    void firstEnterAlreadyMovesAndInstallingTwiceChangesNothing()
    {
        EntryScreen form;
        TServicos::EnterporTab(&form);
        TServicos::EnterporTab(&form);
        form.show();
        form.edtNome->setFocus();
        QVERIFY(form.KeyPreview());
        press(&form, Qt::Key_Return);
        QVERIFY(form.cbbBairro->isAncestorOf(form.focusWidget()) || form.focusWidget() == form.cbbBairro);

        EntryScreen fresh;
        fresh.show();
        fresh.edtNome->setFocus();
        QVERIFY(!fresh.onKeyPress());
        press(&fresh, Qt::Key_Return);
        QVERIFY(fresh.onKeyPress());
        QVERIFY(fresh.cbbBairro->isAncestorOf(fresh.focusWidget()) || fresh.focusWidget() == fresh.cbbBairro);
    }

    // A screen without the services: Enter neither moves nor presses the first button, Esc does not
    // close it; Enter on a focused button still presses it.
    void withoutServicesEnterAndEscKeepOrdinaryMeaning()
    {
        EntryScreen form(nullptr, true, false);
        form.show();
        form.edtNome->setFocus();
        press(&form, Qt::Key_Return);
        QCOMPARE(form.focusWidget(), form.edtNome);
        QCOMPARE(form.clicks, 0);
        press(&form, Qt::Key_Escape);
        QVERIFY(form.isVisible());
        form.btnGrava->setFocus();
        press(&form, Qt::Key_Return);
        QCOMPARE(form.clicks, 1);
    }

    // Enter on a focused button presses it once and leaves the focus there, whether the screen
    // previews keys or not and whether it installs the services or not. The buttons of our forms
    // are not default buttons of their dialog (autoDefault off), as here.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<bool>("keyPreview");
        QTest::addColumn<bool>("services");
        QTest::newRow("key preview, services") << true << true;
        QTest::newRow("key preview, no services") << true << false;
        QTest::newRow("no key preview, services") << false << true;
        QTest::newRow("no key preview, no services") << false << false;
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(bool, keyPreview);
        QFETCH(bool, services);
        EntryScreen form(nullptr, keyPreview, services);
        form.btnGrava->setAutoDefault(false);
        form.show();
        form.btnGrava->setFocus();
        press(&form, Qt::Key_Return);
        QCOMPARE(form.clicks, 1);
        QCOMPARE(form.focusWidget(), form.btnGrava);
        press(&form, Qt::Key_Enter);
        QCOMPARE(form.clicks, 2);
        QCOMPARE(form.focusWidget(), form.btnGrava);
        QVERIFY(form.isVisible());
    }

    // A box in capitals (or in small letters) changes once per typed key, already converted: a
    // change handler never sees the letter as it was typed.
    void letterCaseOneChangePerKey_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("combo");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("capitals, edit") << true << false << "ab1c" << "AB1C";
        QTest::newRow("capitals, list box") << true << true << "rua a" << "RUA A";
        QTest::newRow("capitals, accents") << true << false << QStringLiteral("ção") << QStringLiteral("ÇÃO");
        QTest::newRow("small letters, edit") << false << false << "AbC" << "abc";
    }
    void letterCaseOneChangePerKey()
    {
        QFETCH(bool, upper);
        QFETCH(bool, combo);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QLineEdit* edit = nullptr;
        if (combo) {
            auto* box = new QComboBox(&window);
            box->setEditable(true);
            box->setCompleter(nullptr);
            layout->addWidget(box);
            edit = box->lineEdit();
        } else {
            edit = new QLineEdit(&window);
            layout->addWidget(edit);
        }
        upper ? FormUtils::upperCase(edit) : FormUtils::lowerCase(edit);
        QStringList changes;
        QObject::connect(edit, &QLineEdit::textChanged, [&](const QString& t) { changes << t; });
        window.show();
        edit->setFocus();
        for (QChar c : typed) {
            if (c.unicode() < 128) QTest::keyClick(edit, char(c.unicode()));
            else QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QCOMPARE(edit->text(), shown);
        QStringList expected;
        for (int i = 1; i <= shown.size(); ++i) expected << shown.left(i);
        QCOMPARE(changes, expected);

        // A pasted text is converted too, the cursor staying after it.
        edit->clear();
        QApplication::clipboard()->setText(typed);
        edit->paste();
        QCOMPARE(edit->text(), shown);
        QCOMPARE(edit->cursorPosition(), int(shown.size()));
    }

    // The services also work on a dialog that is not one of our screens.
    void servicesOnPlainDialog()
    {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* first = new QLineEdit(&dialog);
        auto* second = new QLineEdit(&dialog);
        layout->addWidget(first);
        layout->addWidget(second);
        TServicos::EnterporTab(&dialog);
        TServicos::EnterporTab(&dialog);
        dialog.show();
        first->setFocus();
        press(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.focusWidget(), second);
        press(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // Esc on a screen opened by AbreForm closes it (Rejected, close handler run, freed); the
    // caller's form variable is still null.
    void escClosesScreenOpenedByAbreForm()
    {
        bool leftOpen = false;
        int resultSeen = -99;
        ProbeScreen* open = nullptr;
        whenModal([&](QDialog* d) {
            open = dynamic_cast<ProbeScreen*>(d);
            auto* screen = static_cast<ProbeScreen*>(d);
            screen->edit->setFocus();
            QObject::connect(d, &QDialog::finished, [&](int r) { resultSeen = r; });
            press(d, Qt::Key_Escape);
        }, &leftOpen);
        AbreForm(frmProbe, -1);
        QVERIFY(open != nullptr);
        QVERIFY(!leftOpen);
        QCOMPARE(resultSeen, int(QDialog::Rejected));
        QCOMPARE(probe.closed, 1);
        QCOMPARE(probe.destroyed, 1);
        QCOMPARE(frmProbe, static_cast<ProbeScreen*>(nullptr));
    }

    // The Tag: set after the creation handler and before the show handler; negative leaves 0.
    void abreFormTag_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("seenAtCreate");
        QTest::addColumn<int>("seenAtShow");
        QTest::newRow("-1 leaves 0") << -1 << 0 << 0;
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("2 seen by show only") << 2 << 0 << 2;
    }
    void abreFormTag()
    {
        QFETCH(int, tag);
        QFETCH(int, seenAtCreate);
        QFETCH(int, seenAtShow);
        int tagWhileOpen = -99;
        whenModal([&](QDialog* d) { tagWhileOpen = tagOf(d); d->close(); });
        AbreForm(frmProbe, tag);
        QCOMPARE(probe.created, 1);
        QCOMPARE(probe.shown, 1);
        QCOMPARE(probe.tagAtCreate, seenAtCreate);
        QCOMPARE(probe.tagAtShow, seenAtShow);
        QCOMPARE(tagWhileOpen, seenAtShow);
        QCOMPARE(probe.destroyed, 1);
        QVERIFY(msgs.isEmpty());
    }

    // Each opening is a new screen from its definition's defaults.
    void abreFormOpensNewScreenEachTime()
    {
        QList<QPointer<QDialog>> seen;
        QString typedBefore;
        whenModal([&](QDialog* d) { seen << d; static_cast<ProbeScreen*>(d)->edit->setText("X"); d->close(); });
        AbreForm(frmProbe, 1);
        whenModal([&](QDialog* d) { seen << d; typedBefore = static_cast<ProbeScreen*>(d)->edit->text(); d->close(); });
        AbreForm(frmProbe, 1);
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen[0].isNull() && seen[1].isNull());
        QCOMPARE(typedBefore, QString());
        QCOMPARE(probe.created, 2);
        QCOMPARE(probe.destroyed, 2);
    }

    // An exception in the creation handler goes to the error box; the screen opens all the same.
    void exceptionInFormCreateShowsErrorBoxAndScreenOpens()
    {
        probe.throwInCreate = true;
        bool opened = false;
        int errorsWhenOpen = -1;
        whenModal([&](QDialog* d) { opened = d->isVisible(); errorsWhenOpen = msgs.count(Msg::Kind::Error); d->close(); });
        AbreForm(frmProbe, 3);
        QVERIFY(opened);
        QCOMPARE(errorsWhenOpen, 1);
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(Msg::toString(msgs.last().kind), Msg::toString(Msg::Kind::Error));
        QCOMPARE(msgs.last().text, QStringLiteral("Erro ao abrir a tela"));
        QCOMPARE(probe.tagAtShow, 3);
        QCOMPARE(probe.destroyed, 1);
    }

    // An error while the screen's definition loads leaves AbreForm before anything is shown; the
    // caller's guarded handler shows it.
    void exceptionInDefinitionLeavesBeforeShowing()
    {
        probe.throwInConstructor = true;
        const bool completed = Guard::run([] { AbreForm(frmProbe, 0); });
        QVERIFY(!completed);
        QCOMPARE(probe.created, 0);
        QCOMPARE(probe.shown, 0);
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QStringLiteral("definição falhou"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // The required-field check on forms built from a list of fields.
    void requiredFields_data()
    {
        QTest::addColumn<QList<Field>>("fields");
        QTest::addColumn<QString>("expected"); // empty: the check passes

        const QString cr = QStringLiteral("\r");
        QTest::newRow("all filled") << QList<Field>{{'E', 1, "Nome", "JOSE"}, {'C', 1, "Bairro", "CENTRO"}}
                                    << QString();
        QTest::newRow("combo listed before an edit that comes first")
            << QList<Field>{{'E', 1, "Nome", ""}, {'C', 1, "Bairro", ""}}
            << QString("Informe:" + cr + "Bairro" + cr + "Nome" + cr);
        QTest::newRow("one blank counts as filled")
            << QList<Field>{{'E', 1, "Nome", " "}, {'C', 1, "Bairro", " "}} << QString();
        QTest::newRow("tag other than 1 never counts")
            << QList<Field>{{'E', 0, "Zero", ""}, {'E', 2, "Dois", ""}, {'C', 3, "Tres", ""},
                            {'E', 1, "Rua", ""}}
            << QString("Informe:" + cr + "Rua" + cr);
        QTest::newRow("masked, date and memo boxes never count")
            << QList<Field>{{'M', 1, "Data", ""}, {'D', 1, "Nascimento", ""}, {'T', 1, "Obs", ""}}
            << QString();
        QTest::newRow("form order, nested controls included")
            << QList<Field>{{'E', 1, "A", "", 0}, {'E', 1, "B", ""}, {'C', 1, "X", "", 1},
                            {'E', 1, "C", "", 1}, {'C', 1, "Y", ""}, {'E', 1, "D", "", 0}}
            << QString("Informe:" + cr + "X" + cr + "Y" + cr + "A" + cr + "D" + cr + "B" + cr + "C" + cr);
        QTest::newRow("hidden and disabled still count")
            << QList<Field>{{'E', 1, "Oculto", "", -1, true}, {'C', 1, "Inativo", "", -1, false, true}}
            << QString("Informe:" + cr + "Inativo" + cr + "Oculto" + cr);
        QTest::newRow("combo judged by its text, not a chosen item")
            << QList<Field>{{'C', 1, "Digitado", "NOVO"}, {'L', 1, "Lista", ""}}
            << QString("Informe:" + cr + "Lista" + cr);
        QTest::newRow("label kept as given")
            << QList<Field>{{'E', 1, "Data de nascimento ", ""}, {'E', 1, "", ""}}
            << QString("Informe:" + cr + "Data de nascimento " + cr + cr);
    }
    void requiredFields()
    {
        QFETCH(QList<Field>, fields);
        QFETCH(QString, expected);

        TForm form;
        auto* layout = new QVBoxLayout(&form);
        QMap<int, QGroupBox*> groups;
        for (const Field& f : fields) {
            QWidget* parent = &form;
            if (f.group >= 0) {
                if (!groups.contains(f.group)) {
                    groups[f.group] = new QGroupBox(&form);
                    groups[f.group]->setLayout(new QVBoxLayout);
                    layout->addWidget(groups[f.group]);
                }
                parent = groups[f.group];
            }
            QWidget* w = nullptr;
            switch (f.kind) {
            case 'E':
            case 'M': {
                auto* e = new QLineEdit(parent);
                if (f.kind == 'M')
                    e->setInputMask(QStringLiteral("99/99/9999"));
                e->setText(f.text);
                w = e;
                break;
            }
            case 'C':
            case 'L': {
                auto* c = new QComboBox(parent);
                c->setEditable(f.kind == 'C');
                c->addItems({QStringLiteral("CENTRO"), QStringLiteral("ALDEOTA")});
                c->setCurrentIndex(-1);
                if (f.kind == 'C')
                    c->setEditText(f.text);
                w = c;
                break;
            }
            case 'D': w = new QDateEdit(parent); break;
            case 'T': w = new QPlainTextEdit(parent); break;
            }
            setTag(w, f.tag);
            setImeName(w, f.label);
            w->setHidden(f.hidden);
            w->setDisabled(f.disabled);
            if (parent->layout())
                parent->layout()->addWidget(w);
        }
        form.show();

        try {
            TServicos::tag(&form);
            QCOMPARE(QString(), expected);
        } catch (const Exception& e) {
            QCOMPARE(e.message(), expected);
        }
    }

    // The refusal reaches the error box through the caller's guarded handler, which stops there.
    void requiredFieldRefusalStopsHandler()
    {
        TForm form;
        auto* edit = new QLineEdit(&form);
        setTag(edit, 1);
        setImeName(edit, QStringLiteral("Telefone"));
        bool posted = false;
        Guard::run([&] {
            TServicos::tag(&form);
            posted = true;
        });
        QVERIFY(!posted);
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(Msg::toString(msgs.last().kind), Msg::toString(Msg::Kind::Error));
        QCOMPARE(msgs.last().text, QStringLiteral("Informe:\rTelefone\r"));
    }
};

QTEST_MAIN(TestServicos)
#include "tst_servicos.moc"
