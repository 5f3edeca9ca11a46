// Filling an RTF template, read back through LibreOffice Writer: every occurrence of a placeholder
// replaced, a missing one left alone, values with accents, RTF's own characters and text that looks
// like a placeholder shown as typed; the copy is a new file and the template stays as it was; the
// shipped receipt template holds its twelve placeholders; the receipts folder setting; the desktop
// word processor names what to install when there is none, and starts LibreOffice itself when the
// desktop has no launcher.
#include "database/config.h"
#include "platform/exceptions.h"
#include "platform/wordprocessor.h"
#include "support/writer.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A small RTF document whose paragraphs are the given lines (RTF text, placeholders included).
QByteArray rtfDocument(const QStringList& paragraphs)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\froman Liberation Serif;}}\n";
    for (const QString& p : paragraphs) out += "\\pard\\plain\\f0 " + p.toLatin1() + "\\par\n";
    out += "}\n";
    return out;
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return QString();
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QStringList kPlaceholders{"<%Cliente%>", "<%logradouro%>", "<%Endereco%>", "<%Numero%>",
                                "<%Bairro%>", "<%Cidade%>", "<%Uf%>", "<%cep%>", "<%valor%>",
                                "<%Extenso%>", "<%datavencimento%>", "<%DataPagamento%>"};

} // namespace

using Values = WordProcessor::Values;
Q_DECLARE_METATYPE(Values)

class TestWordProcessor : public QObject {
    Q_OBJECT
    QTemporaryDir home;

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    }

    // The filled copy as Writer shows it.
    void filledCopyReadBack_data() {
        QTest::addColumn<QStringList>("paragraphs");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("accents and cents")
            << QStringList{"Cliente: <%Cliente%>", "Valor: R$ <%valor%>"}
            << Values{{"<%Cliente%>", QStringLiteral("JOSÉ D'ÁVILA CONCEIÇÃO ñ ü")}, {"<%valor%>", "150,50"}}
            << QStringList{QStringLiteral("Cliente: JOSÉ D'ÁVILA CONCEIÇÃO ñ ü"), "Valor: R$ 150,50"};
        QTest::newRow("a placeholder twice, in two paragraphs and in one")
            << QStringList{"<%Cliente%>", "de <%Cliente%> para <%Cliente%>."}
            << Values{{"<%Cliente%>", "ANA"}}
            << QStringList{"ANA", "de ANA para ANA."};
        QTest::newRow("a placeholder missing from the template, another missing from the values")
            << QStringList{"Cidade: <%Cidade%>", "Nome: <%Cliente%>"}
            << Values{{"<%Cliente%>", "ANA"}, {"<%Uf%>", "MG"}}
            << QStringList{"Cidade: <%Cidade%>", "Nome: ANA"};
        QTest::newRow("RTF's own characters")
            << QStringList{"[<%Cliente%>]"}
            << Values{{"<%Cliente%>", QStringLiteral("a\\b {\\b negrito} \\par c} {\\*\\x}")}}
            << QStringList{QStringLiteral("[a\\b {\\b negrito} \\par c} {\\*\\x}]")};
        QTest::newRow("quotes, symbols and a character beyond the first plane")
            << QStringList{"<%Cliente%>"}
            << Values{{"<%Cliente%>", QStringLiteral("\"aspas\" 'simples' € ° ª º 😀")}}
            << QStringList{QStringLiteral("\"aspas\" 'simples' € ° ª º 😀")};
        QTest::newRow("a value that looks like a placeholder stays as typed")
            << QStringList{"<%Cliente%> / <%valor%>"}
            << Values{{"<%Cliente%>", "<%valor%>"}, {"<%valor%>", "10,00"}}
            << QStringList{"<%valor%> / 10,00"};
        QTest::newRow("an empty value")
            << QStringList{"Cep: <%cep%>."}
            << Values{{"<%cep%>", QString()}}
            << QStringList{"Cep: ."};
    }
    void filledCopyReadBack() {
        QFETCH(QStringList, paragraphs);
        QFETCH(Values, values);
        QFETCH(QStringList, expected);
        REQUIRE_WRITER();
        QTemporaryDir dir;
        const QString modelo = writeFile(dir.filePath("modelo.doc"), rtfDocument(paragraphs));
        QVERIFY(!modelo.isEmpty());
        const QByteArray before = readFile(modelo);
        const QString copy = WordProcessor::fillCopy(modelo, values, dir.filePath("out"), "recibo");
        QVERIFY(QFile::exists(copy));
        QVERIFY(copy != modelo);
        QCOMPARE(readFile(modelo), before);
        QString error;
        const QStringList lines = writerLines(copy, &error);
        QVERIFY2(!lines.isEmpty(), qPrintable(error));
        QCOMPARE(lines, expected);
    }

    // Each fill writes a new file; an earlier copy keeps what it holds.
    void everyFillIsANewFile() {
        QTemporaryDir dir;
        const QString modelo = writeFile(dir.filePath("modelo.doc"), rtfDocument({"<%Cliente%>"}));
        const QString out = dir.filePath("a/b/recibos");
        const QString first = WordProcessor::fillCopy(modelo, {{"<%Cliente%>", "ANA"}}, out, "recibo");
        const QString second = WordProcessor::fillCopy(modelo, {{"<%Cliente%>", "BIA"}}, out, "recibo");
        QVERIFY(first != second);
        QVERIFY(readFile(first).contains("ANA"));
        QVERIFY(readFile(second).contains("BIA"));
        QVERIFY(!readFile(first).contains("BIA"));
        QVERIFY(first.endsWith(".rtf"));
        QCOMPARE(QDir(out).entryList(QDir::Files).size(), 2);
    }

    void missingTemplateWritesNothing() {
        QTemporaryDir dir;
        const QString out = dir.filePath("recibos");
        QVERIFY_THROWS_EXCEPTION(Exception, WordProcessor::fillCopy(dir.filePath("modelo.doc"), {}, out, "recibo"));
        QVERIFY(QDir(out).entryList(QDir::Files).isEmpty());
    }

    // The template shipped beside the program: each of the twelve placeholders stands in it, and
    // filling them all leaves none behind.
    void shippedTemplateHoldsTheTwelvePlaceholders() {
        const QByteArray modelo = readFile(QStringLiteral(ZELVORA_SOURCE_DIR "/modelo.doc"));
        QVERIFY(modelo.startsWith("{\\rtf1"));
        Values values;
        for (const QString& p : kPlaceholders) {
            QVERIFY2(modelo.contains(p.toLatin1()), qPrintable(p));
            values.append({p, "x"});
        }
        QVERIFY(!WordProcessor::fill(modelo, values).contains("<%"));
        // The copy beside the test programs is the one the program reads.
        QCOMPARE(readFile(WordProcessor::templatePath("modelo.doc")), modelo);
    }

    void receiptsFolderSetting() {
        Config::write("receipts", {{"folder", QString()}});
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QVERIFY(WordProcessor::receiptsFolder().startsWith(data + "/"));
        Config::write("receipts", {{"folder", home.filePath("meus recibos")}});
        QCOMPARE(WordProcessor::receiptsFolder(), home.filePath("meus recibos"));
        Config::write("receipts", {{"folder", QString()}});
    }

#ifdef Q_OS_LINUX
    // With no word processor and no desktop handler for RTF, the error names what to install.
    void desktopWithoutWordProcessor() {
        QTemporaryDir empty;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", empty.path().toLocal8Bit());
        DesktopWordProcessor desktop;
        QString message;
        try {
            desktop.ensureAvailable();
        } catch (const Exception& e) {
            message = e.message();
        }
        qputenv("PATH", path);
        QCOMPARE(message, WordProcessor::notAvailableMessage());
        QVERIFY(message.contains("libreoffice-writer"));
    }

    // A desktop without a launcher for documents (no xdg-open): LibreOffice found on the PATH is
    // started with the document as its one argument; with neither, the error says what is missing.
    void desktopWithoutLauncher_data() {
        QTest::addColumn<QString>("office");   // the program on the PATH; empty: none
        QTest::newRow("soffice") << "soffice";
        QTest::newRow("libreoffice") << "libreoffice";
        QTest::newRow("neither") << QString();
    }
    void desktopWithoutLauncher() {
        QFETCH(QString, office);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString received = bin.filePath("received.txt");
        if (!office.isEmpty()) {
            const QString program = bin.filePath(office);
            QVERIFY(!writeFile(program, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + received.toLocal8Bit() + "'\n").isEmpty());
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QString document = bin.filePath("recibo com espaço.rtf");
        QVERIFY(!writeFile(document, rtfDocument({"x"})).isEmpty());

        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit());
        DesktopWordProcessor desktop;
        QString message;
        try {
            if (!office.isEmpty()) desktop.ensureAvailable();
            desktop.open(document);
        } catch (const Exception& e) {
            message = e.message();
        }
        qputenv("PATH", path);
        if (office.isEmpty()) {
            QVERIFY2(message.contains(document), qPrintable(message));
            QVERIFY2(message.contains("xdg-utils") && message.contains("libreoffice-writer"), qPrintable(message));
        } else {
            QVERIFY2(message.isEmpty(), qPrintable(message));
            QTRY_VERIFY(QFile::exists(received) && !readFile(received).isEmpty());
            QCOMPARE(readFile(received), "1\n" + document.toLocal8Bit() + "\n");
        }
    }
#endif
};

QTEST_MAIN(TestWordProcessor)
#include "tst_wordprocessor.moc"
