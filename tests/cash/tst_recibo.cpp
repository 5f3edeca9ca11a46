// The agreement receipt through its screen: the customer found by telephone, the amount written out
// in words as typed (pt-BR, to the cent), "&Recibo:" storing the receipt and opening the filled copy,
// read back through LibreOffice Writer with each value where its placeholder stood; every press
// stores and fills again; the refusals come before anything is stored or filled; a word processor
// that cannot start, a failed store and a document that cannot be shown leave neither a receipt nor
// a document behind.
#include "cash/ufrmrecibo.h"
#include "core/ufrmlogin.h"
#include "platform/wordprocessor.h"
#include "support/faults.h"
#include "support/gui.h"
#include "support/writer.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Eight digits that init() stores as an integer and receipts() reads back as text. The tests also
// cut it up: the first seven digits match no customer, the eighth completes the number.
const QString kTelefone = QStringLiteral("35219900");
// The apostrophe and the accents must survive the bound INSERT in init(), the customer box,
// tb_recibo and the filled document unchanged.
const QString kCliente = QStringLiteral("JOSÉ D'ÁVILA CONCEIÇÃO");
// The trailing space belongs to the value: the words box ends with it, and in the document the
// closing parenthesis comes after it, "CENTAVOS )". Trimming it here would break both comparisons.
const QString kCentoCinquenta = QStringLiteral("CENTO E CINQÜENTA REAIS E CINQÜENTA CENTAVOS ");

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so every case
// gets its own fixture and its own recording word processor. A case drives the form through keys
// and clicks, then compares three separate traces: the rows of tb_recibo, the files in the
// receipts folder and the paths handed to the word processor.
class TestRecibo : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;
    // Owned here, while WordProcessor is given only the raw pointer. It therefore has to outlive
    // the installation: cleanup() uninstalls before it resets.
    std::unique_ptr<RecordingWordProcessor> word;

    Database& db() { return f->db.db(); }

    // Builds the form, shows it and waits until its window is active, because typeText() works
    // through the keyboard focus. The caller owns the form, so it is destroyed when the test
    // function ends, before cleanup() takes the fixture away.
    std::unique_ptr<TfrmRecibo> openScreen() {
        auto w = std::make_unique<TfrmRecibo>();
        w->createForm();
        w->show();
        w->activateWindow();
        // A window that does not become active only logs a warning; the test goes on and its own
        // checks decide.
        if (!QTest::qWaitForWindowActive(w.get())) qWarning("window not active");
        return w;
    }
    // Adds to what the box already holds; nothing is cleared or selected first. Tests rely on
    // this: "150,50" followed by "x" gives "150,50x". To replace a text, select it before the
    // call, as typedOverTheCard() does.
    void typeText(QLineEdit* box, const QString& text) {
        box->setFocus();
        Gui::keyClicks(box, text);
    }
    // The stored receipts: telephone|customer|cents|due date.
    QStringList receipts() {
        // Ordering by id lets a test compare the first and the second receipt by position.
        const ResultSet rs = db().query(QStringLiteral(
            "SELECT telefone, cliente, valor, dt_vencimento FROM tb_recibo ORDER BY id_recibo"));
        QStringList out;
        // The amount is compared in whole cents, so 150,50 reads as 15050 with no rounding or
        // formatting in between. The due date is printed with its time, so anything but midnight
        // would show.
        for (const QVariantList& r : rs.rows)
            out << QStringLiteral("%1|%2|%3|%4").arg(r[0].toString(), r[1].toString())
                       .arg(dbvalue::toMoney(r[2]).cents())
                       .arg(dbvalue::toDateTime(r[3]).toString(QStringLiteral("yyyy-MM-dd hh:mm")));
        return out;
    }
    // Looks at the folder itself, independently of what the recorder says was opened, so a copy
    // left behind by a failed press is noticed. A missing folder and an empty one both give an
    // empty list.
    QStringList documents() {
        return QDir(WordProcessor::receiptsFolder()).entryList(QDir::Files, QDir::Name);
    }
    // Counts only messages of the Error kind. A refusal shown as another kind would give an empty
    // or older text here and fail the comparison.
    QString lastError() {
        const QStringList e = f->msgs.texts(Msg::Kind::Error);
        return e.isEmpty() ? QString() : e.last();
    }

private slots:
    void init() {
        // These globals outlive a fixture, so each case sets them back to nobody logged in.
        IdUsuarioLogado = 0; AcessoUsuario = 0; NomeUsuarioLogado.clear();
        f = std::make_unique<ProgramFixture>(true);
        // Has to come before the first db() call: everything below works on the fixture's
        // database.
        REQUIRE_TEST_DATABASE(f->db);
        word = std::make_unique<RecordingWordProcessor>();
        // From here on a press of "Recibo" reaches the recorder instead of starting a real word
        // processor. libreOfficeWithoutLauncher() undoes this on purpose.
        WordProcessor::install(word.get());
        // Only the receipts of the test.
        db().exec(QStringLiteral("DELETE FROM tb_recibo"));
        // A customer with accents, in a city with one.
        db().exec(QStringLiteral(
            "INSERT INTO cliente (telefone, nome, id_logradouro, numero, id_bairro, id_cidade, uf, cep, id_categoria) "
            "VALUES (:t, :n, 1, '12-A', 1, 2, 'MG', '37990-999', 1)"),
            {{QStringLiteral("t"), kTelefone.toInt()}, {QStringLiteral("n"), kCliente}});
    }
    // The order matters: the recorder is uninstalled first, because QVERIFY2 returns at once when
    // the messages are not in order, and the global pointer must not still refer to the recorder
    // once that is destroyed. The test on f covers a fixture that was never built.
    void cleanup() {
        WordProcessor::install(nullptr);
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        f.reset();
        word.reset();
    }

    // Each change of the telephone looks the customer up again: until the whole number matches, and
    // after it no longer does, the customer boxes are empty.
    void customerByTelephone() {
        auto w = openScreen();
        // The order of the boxes is the order of the values in card below; change both together.
        const QList<QLineEdit*> boxes{w->edtCliente, w->edtLogradouro, w->edtNomeLogradouro, w->edtNumero,
                                      w->edtBairro, w->edtCidade, w->edtuf, w->edtCep};
        auto shown = [&] {
            QStringList out;
            for (QLineEdit* b : boxes) out << b->text();
            return out;
        };
        // The street is read from the sample data by the same id that init() gave the customer, so
        // the test does not repeat its text.
        const ResultSet street = db().query(QStringLiteral(
            "SELECT logradouro, nome_logradouro FROM logradouro WHERE id_logradouro = 1"));
        const QStringList card{kCliente, street.rows[0][0].toString(), street.rows[0][1].toString(), "12-A",
                               "CENTRO", QStringLiteral("SERRA DO CALDEIRÃO"), "MG", "37990-999"};
        // Typed key by key, so every shorter prefix up to "3521990" is looked up as well.
        typeText(w->edtTelefone, kTelefone.left(7));
        QCOMPARE(shown(), QStringList(8, QString()));
        typeText(w->edtTelefone, kTelefone.right(1));
        QCOMPARE(shown(), card);
        // The ninth digit makes it 352199001, which belongs to nobody, so the card must be emptied
        // rather than left from the previous match.
        typeText(w->edtTelefone, "1");
        QCOMPARE(shown(), QStringList(8, QString()));
        // A number that is still incomplete, or matches nobody, is no error while typing.
        QVERIFY(f->msgs.isEmpty());
    }

    void amountInWords_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("extenso");
        // "150,50" and "150,5" must give the same words: a single decimal means tens of centavos,
        // not five centavos.
        QTest::newRow("150,50") << "150,50" << kCentoCinquenta;
        QTest::newRow("one decimal") << "150,5" << kCentoCinquenta;
        QTest::newRow("thousands grouped") << "1.234,56"
                                           << "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQÜENTA E SEIS CENTAVOS ";
        // Zero reais are left out of the words, and one centavo or one real takes the singular.
        QTest::newRow("one centavo") << "0,01" << "UM CENTAVO ";
        QTest::newRow("one real") << "1" << "UM REAL ";
        // The upper limit: one centavo more is the 10.000.000,00 that refusals() expects to be
        // turned down. Its long text also puts the check for scroll bars to the test.
        QTest::newRow("the largest amount a receipt holds") << "9.999.999,99"
            << "NOVE MILHÕES, NOVECENTOS E NOVENTA E NOVE MIL, NOVECENTOS E NOVENTA E NOVE REAIS E "
               "NOVENTA E NOVE CENTAVOS ";
    }
    void amountInWords() {
        QFETCH(QString, valor);
        QFETCH(QString, extenso);
        auto w = openScreen();
        // No button is pressed: the words follow the typing alone.
        typeText(w->edtValor, valor);
        QCOMPARE(w->edtExtenso->toPlainText(), extenso);
        // The box shows the words whole, without scrolling.
        QCoreApplication::processEvents();
        // A maximum of 0 means there is nothing to scroll to. The events are processed first so
        // that the layout of the new text has reached the scroll bars.
        QCOMPARE(w->edtExtenso->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(w->edtExtenso->verticalScrollBar()->maximum(), 0);
        // The text passes through unfinished states such as "150," on its way to the amount; none
        // of them may raise a message.
        QVERIFY2(f->msgs.isEmpty(), qPrintable(f->msgs.texts().join(u'|')));
    }

    // A text that is not an amount: the conversion error, and the words of the last amount stay.
    void amountNotANumberKeepsTheWords_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a letter") << "x";
        // Typed after "150,50" this gives "150,505": digits and comma only, yet refused because it
        // goes beyond the cent.
        QTest::newRow("a third decimal") << "5";
    }
    void amountNotANumberKeepsTheWords() {
        QFETCH(QString, typed);
        auto w = openScreen();
        typeText(w->edtValor, "150,50");
        typeText(w->edtValor, typed);
        // Exactly one error: the keys of the valid amount raise none, and the last key raises one.
        QCOMPARE(f->msgs.count(Msg::Kind::Error), 1);
        // The message quotes the whole content of the box, not just the key that spoiled it.
        QCOMPARE(lastError(), QStringLiteral("'150,50%1' is not a valid floating point value").arg(typed));
        QCOMPARE(w->edtExtenso->toPlainText(), kCentoCinquenta);
    }

    // The receipt: the stored row, and the document opened with the twelve values where their
    // placeholders stood. A second press stores and fills again.
    void receiptStoredAndFilled() {
        // Everything after the press depends on reading the document back, so the requirement
        // stands before any work is done.
        REQUIRE_WRITER();
        auto w = openScreen();
        typeText(w->edtTelefone, kTelefone);
        typeText(w->edtValor, "150,50");
        // The two dates differ so that swapped placeholders would show. Only the due date is read
        // back from tb_recibo; the payment date is checked in the document alone.
        w->dtpDataVencimento->setDate(QDate(2027, 1, 10));
        w->dtpDatapagamento->setDate(QDate(2027, 1, 5));
        QTest::mouseClick(w->btnRecibo, Qt::LeftButton);
        QVERIFY2(f->msgs.isEmpty(), qPrintable(f->msgs.texts().join(u'|')));

        QCOMPARE(receipts(), QStringList{kTelefone + "|" + kCliente + "|15050|2027-01-10 00:00"});
        QCOMPARE(word->opened().size(), 1);
        const QString file = word->opened().first();
        // Both sides are made absolute, so the folder may be given as a relative path without
        // failing the comparison.
        QCOMPARE(QFileInfo(file).absolutePath(), QFileInfo(WordProcessor::receiptsFolder()).absoluteFilePath());
        QString error;
        // An empty list means the file could not be read back; the reason is then in error.
        const QStringList lines = writerLines(file, &error);
        QVERIFY2(!lines.isEmpty(), qPrintable(error));
        // The street is taken from the screen as the lookup filled it. The check that follows
        // matters: with both boxes empty, a document lacking the street could still match.
        const QString logradouro = w->edtLogradouro->text(), rua = w->edtNomeLogradouro->text();
        QVERIFY(!logradouro.isEmpty() && !rua.isEmpty());
        // The list is the whole document, line by line; the empty strings are its blank lines and
        // count like the others. Any change to the text or spacing of the template has to be
        // repeated here.
        const QStringList expected{
            QStringLiteral("ZELVORA MOTO-TÁXI 24:00"),
            QStringLiteral("Moto-táxi e entregas · atendimento 24 horas"),
            QString(),
            QStringLiteral("RECIBO"),
            QStringLiteral("Valor: R$ 150,50"),
            QString(),
            QStringLiteral("Cliente"),
            kCliente,
            QStringLiteral("%1 %2, nº 12-A").arg(logradouro, rua),
            QStringLiteral("CENTRO – SERRA DO CALDEIRÃO/MG – CEP 37990-999"),
            QString(),
            QStringLiteral("Recebemos de %1 a importância de R$ 150,50 (%2), referente ao convênio com vencimento "
                           "em 10/01/2027, pela qual damos plena quitação.").arg(kCliente, kCentoCinquenta),
            QString(),
            QStringLiteral("Data do vencimento: 10/01/2027"),
            QStringLiteral("Data do pagamento: 05/01/2027"),
            QString(), QString(), QString(),
            QStringLiteral("____________________________________________"),
            QStringLiteral("Zelvora Moto-Táxi 24:00"),
        };
        QCOMPARE(lines, expected);

        // The form keeps its values: a second press is a second receipt and a second document.
        QCOMPARE(w->edtExtenso->toPlainText(), kCentoCinquenta);
        // Nothing is typed again, so the second receipt can only come from the values still on the
        // form.
        QTest::mouseClick(w->btnRecibo, Qt::LeftButton);
        QCOMPARE(receipts().size(), 2);
        // receipts() leaves the id out, so two rows with the same content compare equal.
        QCOMPARE(receipts().at(1), receipts().at(0));
        QCOMPARE(word->opened().size(), 2);
        // A new path for each press: the first document is not overwritten, which the two files
        // counted below confirm.
        QVERIFY(word->opened().at(1) != file);
        QCOMPARE(documents().size(), 2);
        QVERIFY(f->msgs.isEmpty());
    }

    // What the operator typed over the customer's card is what the receipt stores and shows.
    void typedOverTheCard() {
        auto w = openScreen();
        typeText(w->edtTelefone, kTelefone);
        // Without the selection the new name would be added to the one the lookup put there.
        w->edtCliente->selectAll();
        // Braces and a backslash can be markup in a document format; they have to come out as the
        // plain characters typed.
        typeText(w->edtCliente, QStringLiteral("ÂNGELA {MARIA} \\ SÁ"));
        typeText(w->edtValor, "1.234,56");
        QTest::mouseClick(w->btnRecibo, Qt::LeftButton);
        QVERIFY2(f->msgs.isEmpty(), qPrintable(f->msgs.texts().join(u'|')));
        // The due date was not touched, so the row holds the day the screen starts on, 3 October
        // 2008. 1.234,56 is stored as 123456 cents.
        QCOMPARE(receipts(), QStringList{kTelefone + QStringLiteral("|ÂNGELA {MARIA} \\ SÁ|123456|2008-10-03 00:00")});
        QCOMPARE(word->opened().size(), 1);
        // Without Writer the stored row and the opened path have already been checked; only the
        // reading of the document is left out.
        if (!writerInstalled()) return;
        const QStringList lines = writerLines(word->opened().first());
        QVERIFY(lines.contains(QStringLiteral("ÂNGELA {MARIA} \\ SÁ")));
        QVERIFY(lines.contains(QStringLiteral("Valor: R$ 1.234,56")));
    }

    // Refused before anything is stored or filled, with the box named.
    void refusals_data() {
        QTest::addColumn<QString>("telefone");
        QTest::addColumn<QString>("cliente");   // typed over the card when not empty
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("message");
        const QString telefone = QStringLiteral("Telefone: informe o número do telefone do cliente, somente com dígitos.");
        // The %1 takes the text as typed, which is empty when no amount was entered.
        const QString naoValor = QStringLiteral("Valor: \"%1\" não é um valor válido; informe reais e centavos, como 150,50.");
        // In the telephone cases a customer and a good amount are typed as well, so the telephone
        // is the only thing left to refuse.
        QTest::newRow("no telephone") << "" << "ANA" << "10" << telefone;
        QTest::newRow("telephone with a hyphen") << "3521-9900" << "ANA" << "10" << telefone;
        // The last character is the letter O, not a zero.
        QTest::newRow("telephone with letters") << "3521990O" << "ANA" << "10" << telefone;
        QTest::newRow("telephone negative") << "-35219900" << "ANA" << "10" << telefone;
        // Digits only, but above 2147483647, the largest 32-bit integer.
        QTest::newRow("telephone beyond an integer") << "99999999999" << "ANA" << "10" << telefone;
        // A well-formed number that finds nobody passes the telephone check; the empty name is
        // what stops the receipt.
        QTest::newRow("no customer") << "35200000" << "" << "10" << QStringLiteral("Cliente: informe o nome do cliente.");
        // From here on the stored telephone fills the card, so telephone and customer pass and the
        // amount is what gets judged.
        QTest::newRow("no amount") << kTelefone << "" << "" << naoValor.arg(QString());
        QTest::newRow("amount not a number") << kTelefone << "" << "dez" << naoValor.arg("dez");
        QTest::newRow("amount with a third decimal") << kTelefone << "" << "150,505" << naoValor.arg("150,505");
        QTest::newRow("amount zero") << kTelefone << "" << "0,00" << QStringLiteral("Valor: o valor do recibo deve ser maior que zero.");
        QTest::newRow("amount below zero") << kTelefone << "" << "-5" << QStringLiteral("Valor: o valor do recibo deve ser maior que zero.");
        QTest::newRow("amount beyond its column") << kTelefone << "" << "10.000.000,00"
                                                  << QStringLiteral("Valor: o valor do recibo deve ser no máximo 9.999.999,99.");
    }
    void refusals() {
        QFETCH(QString, telefone);
        QFETCH(QString, cliente);
        QFETCH(QString, valor);
        QFETCH(QString, message);
        auto w = openScreen();
        typeText(w->edtTelefone, telefone);
        // Telephones of the rows that type a customer match nobody, so the box is still empty and
        // needs no selection.
        if (!cliente.isEmpty()) typeText(w->edtCliente, cliente);
        typeText(w->edtValor, valor);
        // Counted after the typing, because texts such as "dez" or "150,505" already raise
        // conversion errors while they are entered. Only the one message of the press is wanted
        // here.
        const int before = f->msgs.count();
        QTest::mouseClick(w->btnRecibo, Qt::LeftButton);
        QCOMPARE(f->msgs.count(), before + 1);
        QCOMPARE(lastError(), message);
        // No row, nothing opened and no file on disk: the refusal has to come before the first of
        // these steps.
        QCOMPARE(receipts(), QStringList());
        QCOMPARE(word->opened(), QStringList());
        QCOMPARE(documents(), QStringList());
        QVERIFY(w->isVisible());
    }

    // Nothing to show the document with, a store that fails, a document the word processor cannot
    // show: no receipt and no document.
    void failures_data() {
        // The number selects the fault that failures() sets up; its meaning is given by the row
        // names below.
        QTest::addColumn<int>("failure");
        QTest::newRow("no word processor") << 0;
        QTest::newRow("the store fails") << 1;
        QTest::newRow("the document cannot be shown") << 2;
    }
    void failures() {
        QFETCH(int, failure);
        if (failure == 0) word->setAvailable(false);
        // The database itself fails the INSERT with this text, so the error travels through the
        // program's real store path.
        if (failure == 1) injectFault(db(), QStringLiteral("tb_recibo"), QStringLiteral("INSERT"), QStringLiteral("disco cheio"));
        // The word processor is available here and fails only at opening, so this case checks that
        // whatever was prepared by then is taken back.
        if (failure == 2) word->setOpenFails(true);
        auto w = openScreen();
        typeText(w->edtTelefone, kTelefone);
        typeText(w->edtValor, "150,50");
        QTest::mouseClick(w->btnRecibo, Qt::LeftButton);
        QCOMPARE(f->msgs.count(Msg::Kind::Error), 1);
        // The database text may be wrapped in more words, so it is searched for; the other two
        // cases share one fixed message.
        if (failure == 1) QVERIFY2(lastError().contains("disco cheio"), qPrintable(lastError()));
        else QCOMPARE(lastError(), WordProcessor::notAvailableMessage());
        // That message must name the package to install.
        QVERIFY(lastError().contains("libreoffice-writer") || failure == 1);
        QCOMPARE(receipts(), QStringList());
        QCOMPARE(word->opened(), QStringList());
        QCOMPARE(documents(), QStringList());
        // The fault sits in the database and would hit the second press too.
        if (failure == 1) removeFault(db(), QStringLiteral("tb_recibo"));

        // Mended, the same press stores and fills.
        word->setAvailable(true);
        word->setOpenFails(false);
        // The form has kept its values through the failure, so pressing again is enough. One
        // receipt and one opened path afterwards show that the failed press added nothing.
        QTest::mouseClick(w->btnRecibo, Qt::LeftButton);
        QCOMPARE(receipts().size(), 1);
        QCOMPARE(word->opened().size(), 1);
    }

#ifdef Q_OS_LINUX
    // A machine with LibreOffice but no desktop launcher for documents: the program's own word
    // processor starts LibreOffice with the filled copy; the receipt is stored and the copy kept.
    void libreOfficeWithoutLauncher() {
        // Holds a shell script named soffice and the file it writes; both vanish with the
        // directory at the end of the test.
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString received = bin.filePath("received.txt");
        const QString soffice = bin.filePath("soffice");
        {
            // The inner scope closes the script before it is run: Linux refuses to execute a file
            // that is still open for writing.
            QFile script(soffice);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // Writes each argument it receives on a line of its own, so an extra argument would
            // show as an extra line.
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + received.toLocal8Bit() + "'\n");
        }
        QFile::setPermissions(soffice, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Takes the recorder out, so the program's own word processor handles the press. cleanup()
        // passing null again changes nothing.
        WordProcessor::install(nullptr);
        const QByteArray path = qgetenv("PATH");
        // With this directory as the whole PATH, a search finds the script as soffice and no
        // desktop launcher. The script still runs, since its shell is named by a full path.
        qputenv("PATH", bin.path().toLocal8Bit());

        auto w = openScreen();
        typeText(w->edtTelefone, kTelefone);
        typeText(w->edtValor, "150,50");
        QTest::mouseClick(w->btnRecibo, Qt::LeftButton);
        // Restored before the first check, because a failing check returns from the function and
        // would leave the rest of the run with the wrong PATH.
        qputenv("PATH", path);

        QCOMPARE(f->msgs.texts(), QStringList());
        QCOMPARE(receipts().size(), 1);
        const QStringList docs = documents();
        QCOMPARE(docs.size(), 1);
        const QString document = QDir(WordProcessor::receiptsFolder()).absoluteFilePath(docs[0]);
        // The script runs as a process of its own, so the test waits. Existence alone is not
        // enough: the shell creates the file empty before printf fills it.
        QTRY_VERIFY(QFile::exists(received) && QFileInfo(received).size() > 0);
        QFile got(received);
        QVERIFY(got.open(QIODevice::ReadOnly));
        // Exactly one argument, the absolute path of the kept copy, followed by the newline the
        // script adds.
        QCOMPARE(QString::fromLocal8Bit(got.readAll()), document + u'\n');
    }
#endif

    // "&Limpa:" empties the boxes for the next receipt; "&Sair:" closes the screen.
    void clearAndLeave() {
        auto w = openScreen();
        typeText(w->edtTelefone, kTelefone);
        typeText(w->edtValor, "150,50");
        w->rbCheque->setChecked(true);
        w->dtpDataVencimento->setDate(QDate(2027, 1, 10));
        QTest::mouseClick(w->btnLimpa, Qt::LeftButton);
        // Direct children only: a date box contains a line edit of its own, which is never empty
        // and would fail the loop.
        for (QLineEdit* b : w->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName()));
        // All three are checked, as clearing must leave no choice made rather than fall back to
        // one of them.
        QVERIFY(!w->rbCash->isChecked() && !w->rbCheque->isChecked() && !w->rbCard->isChecked());
        // The dates are not part of the clearing; the one set above stays.
        QCOMPARE(w->dtpDataVencimento->date(), QDate(2027, 1, 10));
        QVERIFY(f->msgs.isEmpty());
        QCOMPARE(receipts(), QStringList());
        QTest::mouseClick(w->btnSair, Qt::LeftButton);
        QVERIFY(!w->isVisible());
    }

    // The dates start on 3 October 2008; Enter is no Tab here.
    void opensAsLaidOut() {
        auto w = openScreen();
        QCOMPARE(w->windowTitle(), QStringLiteral("frmRecibo"));
        QCOMPARE(w->dtpDataVencimento->date(), QDate(2008, 10, 3));
        QCOMPARE(w->dtpDatapagamento->date(), QDate(2008, 10, 3));
        w->edtTelefone->setFocus();
        // Focus remaining on the telephone box shows that Enter neither moves on nor presses a
        // button that closes the screen.
        Gui::press(w.get(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->edtTelefone);
        QVERIFY(w->isVisible());
        QCOMPARE(w->edtCliente->maxLength(), 200);
    }
};

// Provides main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRecibo)
#include "tst_recibo.moc"
