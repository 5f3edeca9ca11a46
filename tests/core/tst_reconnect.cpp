// The PostgreSQL server stopped and started again under the running program: the radio timer
// reports the lost connection in one box, the desk works again once the server is back, and a
// rental cut off on its way is either stored whole or not at all, the operator being told which.
// The test stops and starts the shared test server, so it runs alone.
#include "core/ubusca.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/ufrmlogin.h"
#include "dispatch/ufrmprincipal.h"
#include "platform/guard.h"
#include "riders/ufrmradiolocar.h"
#include "support/caixa.h"
#include "support/desk.h"
#include "support/faults.h"
#include "support/gui.h"
#include "support/printed.h"
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

using Msg::Answer;
using Msg::Kind;

namespace {

const QString kConfirma = QStringLiteral("Deseja concluir a locação para esse motoqueiro ?");
const QString kSucesso = QStringLiteral("locacão realizada com sucesso !");

// The private test server, stopped and started through pg_ctl as scripts/test.sh set it up.
class Cluster {
public:
    Cluster()
        : m_data(qEnvironmentVariable("ZELVORA_TEST_PG_DATA")), m_ctl(qEnvironmentVariable("ZELVORA_TEST_PG_CTL")),
          m_options(qEnvironmentVariable("ZELVORA_TEST_PG_OPTS")),
          m_log(qEnvironmentVariable("ZELVORA_TEST_PG_LOG")),
          m_as(qEnvironmentVariable("ZELVORA_TEST_PG_AS").split(u' ', Qt::SkipEmptyParts)) {}

    bool available() const { return !m_data.isEmpty() && !m_ctl.isEmpty() && !m_options.isEmpty(); }
    QString reason() const {
        return QStringLiteral("the PostgreSQL test server cannot be stopped and started from here: ZELVORA_TEST_PG_DATA, "
                              "ZELVORA_TEST_PG_CTL and ZELVORA_TEST_PG_OPTS are not set (scripts/test.sh sets them)");
    }

    bool stop() { return run({QStringLiteral("-D"), m_data, QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")}); }
    // extra: further server options for this start only (kExtra marks them on the command line).
    bool start(const QString& extra = QString()) {
        QString options = m_options;
        if (!extra.isEmpty()) options += QStringLiteral(" -c application_name=") + kExtra + u' ' + extra;
        QStringList args{QStringLiteral("-D"), m_data, QStringLiteral("-w"), QStringLiteral("-o"), options};
        if (!m_log.isEmpty()) args << QStringLiteral("-l") << m_log;
        args << QStringLiteral("start");
        return run(args);
    }
    bool running() { return run({QStringLiteral("-D"), m_data, QStringLiteral("status")}); }
    // Leaves the server running with the options of the test script, whatever an earlier test
    // (or an earlier run of this one that ended halfway) left behind. The server's own record of
    // its command line tells whether it runs with extra options.
    bool restoreNormal() {
        if (running()) {
            QFile opts(m_data + QStringLiteral("/postmaster.opts"));
            if (!opts.open(QIODevice::ReadOnly) || !opts.readAll().contains(kExtra.toUtf8())) return true;
            if (!stop()) return false;
        }
        return start();
    }

    // Stops the server after ms, from a process of its own, while the test waits in a statement.
    std::unique_ptr<QProcess> stopLater(int ms) {
        auto p = std::make_unique<QProcess>();
        QStringList args{QStringLiteral("-c"), QStringLiteral("sleep %1; exec \"$@\"").arg(ms / 1000.0), QStringLiteral("sh")};
        args << m_as << m_ctl << QStringLiteral("-D") << m_data << QStringLiteral("-m") << QStringLiteral("fast")
             << QStringLiteral("-w") << QStringLiteral("stop");
        p->start(QStringLiteral("sh"), args);
        p->waitForStarted();
        return p;
    }

private:
    bool run(const QStringList& args) {
        QProcess p;
        QStringList all = m_as;
        all << m_ctl << args;
        p.start(all.takeFirst(), all);
        if (!p.waitForFinished(120000)) return false;
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    inline static const QString kExtra = QStringLiteral("zelvora_test_extra");
    QString m_data, m_ctl, m_options, m_log;
    QStringList m_as;
};

// Puts the server back to normal when the scope ends, even by an exception.
struct NormalAgain {
    Cluster& cluster;
    ~NormalAgain() { cluster.restoreNormal(); }
};

} // namespace

class TestReconnect : public QObject {
    Q_OBJECT
    Cluster cluster;
    std::unique_ptr<ProgramFixture> f;
    std::unique_ptr<PrintedFolder> pdfs;
    int ana = 0;

    Database& db() { return f->db.db(); }
    // The test's own connection is cut by a restart too: a read opens it again.
    void wake() { db().query(QStringLiteral("SELECT 1")); }

    // Every row a rental writes, as text.
    QString snapshot() {
        return rowsAsText(db(), {
            QStringLiteral("SELECT id_locacao, cd_radio, nr_matricula, valor_locacao, pg_retirada FROM tb_locacao_radio ORDER BY id_locacao"),
            QStringLiteral("SELECT cd_radio, id_status_radio FROM tb_radio ORDER BY cd_radio"),
            QStringLiteral("SELECT id_movimento_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula FROM tb_movimento_caixa ORDER BY 1"),
            QStringLiteral("SELECT nr_matricula, vl_limite_debito FROM tb_motoqueiro ORDER BY nr_matricula"),
            QStringLiteral("SELECT id_movimento_motoqueiro, nr_matricula, id_locacao, fl_credito, vl_movimento "
                           "FROM tb_movimento_motoqueiro ORDER BY 1")});
    }
    qint64 rentalsOf109() {
        return db().query(QStringLiteral("SELECT COUNT(*) FROM tb_locacao_radio WHERE cd_radio = 109 AND nr_matricula = 1010"))
            .rows.value(0).value(0).toLongLong();
    }

    std::unique_ptr<TfrmRadioLocar> rentalScreen() {
        auto w = std::make_unique<TfrmRadioLocar>();
        w->createForm();
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get())) qWarning("window not active");
        for (auto [box, text] : {std::pair{w->edtMatricula, "1010"}, {w->edtRadio, "109"}, {w->edtvalorpagamento, "20"}}) {
            box->setFocus();
            Gui::keyClicks(box, QString::fromLatin1(text));
        }
        return w;
    }
    // "&Locar", confirmed; the receipt is not asked for when the rental is not stored.
    void rent(TfrmRadioLocar& w, bool receiptAsked) {
        f->msgs.script(Answer::Yes);
        if (receiptAsked) f->msgs.script(Answer::No);
        QTest::mouseClick(w.btnLocar, Qt::LeftButton);
    }

private slots:
    void init() {
        if (TestDatabase::engine() != Engine::Postgres)
            QSKIP("a lost connection is a server matter: this test runs on PostgreSQL");
        if (!cluster.available()) {
            if (!qEnvironmentVariableIsEmpty("CI")) QFAIL(qPrintable(cluster.reason()));
            QSKIP(qPrintable(cluster.reason()));
        }
        Desk::resetSession();
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
        ana = Desk::addOperator(f->db);
        pdfs = std::make_unique<PrintedFolder>();
    }

    void initTestCase() {
        if (cluster.available() && TestDatabase::engine() == Engine::Postgres) QVERIFY(cluster.restoreNormal());
    }
    void cleanupTestCase() {
        if (cluster.available() && TestDatabase::engine() == Engine::Postgres) QVERIFY(cluster.restoreNormal());
    }

    void cleanup() {
        // Whatever happened, the server is left running as the other tests expect it.
        if (cluster.available() && TestDatabase::engine() == Engine::Postgres) QVERIFY(cluster.restoreNormal());
        if (f) {
            try { wake(); } catch (...) {}
            QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        }
        pdfs.reset();
        f.reset();
    }

    // The server stops under the main window: its radio timer shows one box naming the lost
    // connection, however long the box stays up and the server stays down; once the server is
    // back the next tick works again, without a box.
    void timerReportsTheLostConnectionOnce() {
        auto w = std::make_unique<TfrmPrincipal>();
        frmPrincipal = w.get();
        Desk::answerLogin();
        QVERIFY(w->FormCreate());
        w->show();
        QTest::qWait(1200);
        const int radios = w->lstMotoqueiroRadio->count();
        QVERIFY(radios > 0);

        LingeringMessages boxes(2500);
        {
            Messages::Scope scope(boxes);
            QVERIFY(cluster.stop());
            QTest::qWait(5500);   // five ticks and more, the first box up for half of them
            QCOMPARE(boxes.texts.size(), 1);
            const QString text = boxes.texts.first();
            QVERIFY2(text.contains(QStringLiteral("conexão")) && text.contains(QStringLiteral("perdida")), qPrintable(text));
            QVERIFY2(text.contains(f->db.settings().host + u':' + QString::number(f->db.settings().port)), qPrintable(text));
            QVERIFY2(text.contains(f->db.settings().name), qPrintable(text));

            QVERIFY(cluster.start());
            QTRY_VERIFY_WITH_TIMEOUT(!DM->SQLConnection()->connectionLost(), 5000);
            QTest::qWait(1500);
            QCOMPARE(boxes.texts.size(), 1);
            QCOMPARE(w->lstMotoqueiroRadio->count(), radios);
        }
        w.reset();
        frmPrincipal = nullptr;
    }

    // A restart while nobody uses the database goes unnoticed: the next read opens a new connection.
    void restartWhileIdleGoesUnnoticed() {
        QVERIFY(cluster.stop());
        QVERIFY(cluster.start());
        TClientDataSet* ds = DMBUSCA->cdsRelRadioLocado;
        ds->Close();
        QVERIFY(Guard::run([&] { ds->Open(); }));
        QVERIFY(ds->RecordCount() > 0);
        QVERIFY(f->msgs.isEmpty());
    }

    // A rental cut off on its way: by the server stopping in the middle of it, or at its commit,
    // undone there or stored there. The operator is told which in the error box (or, when the
    // server cannot be asked at once, in a box once it is back), and the rows say the same.
    void rentalCutOff_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("error");      // in the error box
        QTest::addColumn<QString>("later");      // in a box after the server is back; empty: none
        QTest::addColumn<bool>("stored");
        QTest::newRow("server stopped in the middle") << 0 << "nada dela foi gravado" << "" << false;
        QTest::newRow("connection cut at the commit, undone") << 1 << "nada dela foi gravado" << "" << false;
        QTest::newRow("server stopped at the commit, stored") << 2 << "Ainda não se sabe"
                                                              << "foi gravada por inteiro" << true;
    }
    void rentalCutOff() {
        QFETCH(int, how);
        QFETCH(QString, error);
        QFETCH(QString, later);
        QFETCH(bool, stored);
        IdUsuarioLogado = ana;
        IdAberturaCaixa = CashRegister::open(db(), ana);
        const QString before = snapshot();

        NormalAgain normalAgain{cluster};
        std::unique_ptr<QProcess> stopper;
        switch (how) {
        case 0:
            // The last step of the rental waits, and the server stops meanwhile.
            db().exec(QStringLiteral("CREATE FUNCTION tst_pausa() RETURNS trigger LANGUAGE plpgsql AS "
                                     "$$ BEGIN PERFORM pg_sleep(60); RETURN NEW; END $$"));
            db().exec(QStringLiteral("CREATE TRIGGER tst_pausa BEFORE INSERT ON tb_movimento_motoqueiro "
                                     "FOR EACH ROW EXECUTE FUNCTION tst_pausa()"));
            break;
        case 1:
            // At the commit the server process serving the desk ends, before the rental is stored.
            db().exec(QStringLiteral("CREATE FUNCTION tst_corta() RETURNS trigger LANGUAGE plpgsql AS "
                                     "$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(5); RETURN NULL; END $$"));
            db().exec(QStringLiteral("CREATE CONSTRAINT TRIGGER tst_corta AFTER INSERT ON tb_movimento_motoqueiro "
                                     "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION tst_corta()"));
            break;
        case 2:
            // Every commit waits for a standby that never comes: stored on the server, the answer
            // never sent; the server stops while the desk waits for it.
            QVERIFY(cluster.stop());
            QVERIFY(cluster.start(QStringLiteral("-c synchronous_standby_names=zelvora_none")));
            wake();
            break;
        }
        auto w = rentalScreen();
        f->msgs.clear();
        if (how != 1) stopper = cluster.stopLater(1500);
        rent(*w, false);
        if (stopper) QVERIFY(stopper->waitForFinished(120000));

        QCOMPARE(f->msgs.count(), 2);
        QCOMPARE(f->msgs.at(0).text, kConfirma);
        QVERIFY(f->msgs.at(1).kind == Kind::Error);
        const QString text = f->msgs.at(1).text;
        QVERIFY2(text.contains(QStringLiteral("perdida")) && text.contains(error), qPrintable(text));
        QVERIFY2(text.contains(f->db.settings().name), qPrintable(text));
        QVERIFY(!DM->SQLConnection()->inTransaction());

        QVERIFY(cluster.restoreNormal());
        wake();
        if (how == 0) db().exec(QStringLiteral("DROP TRIGGER tst_pausa ON tb_movimento_motoqueiro"));
        if (how == 1) db().exec(QStringLiteral("DROP TRIGGER tst_corta ON tb_movimento_motoqueiro"));

        // The program's next use of the database, as the radio timer makes it.
        f->msgs.clear();
        QVERIFY(Guard::run([] { ListaRadiosLocados(); }));
        if (later.isEmpty()) {
            QVERIFY2(f->msgs.isEmpty(), qPrintable(f->msgs.texts().join(u'\n')));
        } else {
            QCOMPARE(f->msgs.count(), 1);
            QVERIFY(f->msgs.at(0).kind == Kind::Plain);
            QVERIFY2(f->msgs.at(0).text.contains(later), qPrintable(f->msgs.at(0).text));
        }

        if (stored) {
            QCOMPARE(rentalsOf109(), 1);
            QVERIFY(snapshot() != before);
            return;
        }
        QCOMPARE(snapshot(), before);
        // Pressed again, the rental is stored whole.
        f->msgs.clear();
        rent(*w, true);
        QCOMPARE(f->msgs.texts(), (QStringList{kConfirma, kSucesso,
                                               QStringLiteral("Gostaria de imprimir um comprovante de pagamento para o Motoqueiro agora ?")}));
        QCOMPARE(rentalsOf109(), 1);
        QCOMPARE(db().query(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro m JOIN tb_locacao_radio l "
                                           "ON l.id_locacao = m.id_locacao WHERE l.cd_radio = 109")).rows.value(0).value(0).toInt(), 2);
    }
};

QTEST_MAIN(TestReconnect)
#include "tst_reconnect.moc"
