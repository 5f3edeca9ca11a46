// A rider number is a number: rider 42 is found and counted as one rider wherever his number
// appears as text ("42", "042", "0042"), in the rider grid of the rental screen, the radio-partner
// look-ups, the rides of a rider and the rides per rider; and rider 420 is never taken for him.
#include "core/udmbusca.h"
#include "core/udmlocacao.h"
#include "core/udmmotoqueiro.h"
#include "core/udmrelatorio.h"
#include "support/gui.h"
#include <QtTest>

class TestRiderNumbers : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;

    Database& db() { return f->db.db(); }

    void order(const QString& rider, qint64 cents, const QString& when) {
        db().exec(QStringLiteral("INSERT INTO pedido (telefone, solicitante, valor, id_motoqueiro, datacad) "
                                 "VALUES (35210101, 'MARIA', :v, :m, :d)"),
                  {{"v", QVariant::fromValue(Money::fromCents(cents))}, {"m", rider},
                   {"d", QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd HH:mm"))}});
    }
    static void reopen(TClientDataSet* ds, const QVariantList& params) {
        ds->Close();
        for (int i = 0; i < params.size(); ++i) ds->Params(i).setValue(params[i]);
        ds->Open();
    }

private slots:
    void init() {
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
        db().exec(QStringLiteral("INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_categoria) "
                                 "VALUES (42, 'ZE DA SILVA', 1, 1)"));
        db().exec(QStringLiteral("INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_categoria) "
                                 "VALUES (420, 'QUATROCENTOS E VINTE', 2, 1)"));
    }
    void cleanup() {
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        f.reset();
    }

    // The rider grid lists the active riders whose four-digit number begins with the text typed.
    void riderGridByPrefix_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("four digits of a rider below 1000") << "0042" << QStringList{"0042"};
        QTest::newRow("three digits") << "004" << QStringList{"0042"};
        QTest::newRow("two zeros") << "00" << QStringList{"0042"};
        QTest::newRow("zero and more digits") << "04" << QStringList{"0420"};
        QTest::newRow("rider 420 as typed") << "0420" << QStringList{"0420"};
        QTest::newRow("riders of a thousand") << "101" << QStringList{"1010", "1011"};
    }
    void riderGridByPrefix() {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        TClientDataSet* g = dmLocacao->cdsConsultaMotoqueiro;
        reopen(g, {typed + u'%'});
        QStringList got;
        for (g->First(); !g->Eof(); g->Next()) got << g->FieldByName(QStringLiteral("MATRICULA")).AsString();
        got.sort();
        QCOMPARE(got, listed);
        if (listed == QStringList{"0042"}) QCOMPARE(g->FieldByName(QStringLiteral("nome")).AsString(), QStringLiteral("ZE DA SILVA"));
    }

    // A partner stored as any text of the number is the rider; another number is not.
    void partnerComparedAsNumber_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        QTest::newRow("stored without zeros, typed with") << "42" << "0042" << true;
        QTest::newRow("stored with zeros, typed without") << "0042" << "42" << true;
        QTest::newRow("stored with one zero") << "042" << "0042" << true;
        QTest::newRow("stored with a blank") << " 42" << "0042" << true;
        QTest::newRow("another rider") << "420" << "0042" << false;
        QTest::newRow("rider 420 is not 42") << "0042" << "0420" << false;
    }
    void partnerComparedAsNumber() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, found);
        db().exec(QStringLiteral("INSERT INTO tb_Radio_Parceiro (radio, ParceiroDia, Parceironoite) VALUES ('111', :d, '')"),
                  {{"d", stored}});
        db().exec(QStringLiteral("INSERT INTO tb_Radio_Parceiro (radio, ParceiroDia, Parceironoite) VALUES ('112', '', :n)"),
                  {{"n", stored}});

        // The rental screen's partner message: the radio registered for the rider.
        TClientDataSet* p = dmLocacao->cdsParceiroRadio;
        reopen(p, {typed});
        QCOMPARE(p->RecordCount(), found ? 2 : 1);
        if (found) QCOMPARE(p->FieldByName(QStringLiteral("radio")).AsString(), QStringLiteral("111"));
        else QVERIFY(p->FieldByName(QStringLiteral("radio")).IsNull());

        // The partners screen: the radios of a day partner and of a night partner.
        for (TClientDataSet* ds : {DMBUSCA->cdsPradioDia, DMBUSCA->cdsPRadioN}) {
            reopen(ds, {typed});
            QCOMPARE(ds->RecordCount(), found ? 1 : 0);
            if (found)
                QCOMPARE(ds->FieldByName(QStringLiteral("radio")).AsString(),
                         ds == DMBUSCA->cdsPradioDia ? QStringLiteral("111") : QStringLiteral("112"));
        }
    }

    // A partner text that is no number is still found by that text.
    void partnerByTextThatIsNoNumber() {
        db().exec(QStringLiteral("INSERT INTO tb_Radio_Parceiro (radio, ParceiroDia, Parceironoite) VALUES ('115', 'RESERVA', '')"));
        TClientDataSet* dia = DMBUSCA->cdsPradioDia;
        reopen(dia, {QStringLiteral("RESERVA")});
        QCOMPARE(dia->RecordCount(), 1);
        QCOMPARE(dia->FieldByName(QStringLiteral("radio")).AsString(), QStringLiteral("115"));
    }

    // The rides of a rider take every order whose rider box held his number, however typed.
    void ridesOfARider_data() {
        QTest::addColumn<QVariant>("rider");
        QTest::addColumn<int>("rides");
        QTest::newRow("42 as an integer") << QVariant(42) << 3;
        QTest::newRow("42 as four digits") << QVariant(QStringLiteral("0042")) << 3;
        QTest::newRow("420") << QVariant(420) << 1;
    }
    void ridesOfARider() {
        QFETCH(QVariant, rider);
        QFETCH(int, rides);
        order(QStringLiteral("42"), 500, QStringLiteral("2026-12-20 10:00"));
        order(QStringLiteral("042"), 700, QStringLiteral("2026-12-20 11:00"));
        order(QStringLiteral("0042"), 900, QStringLiteral("2026-12-20 12:00"));
        order(QStringLiteral("420"), 1100, QStringLiteral("2026-12-20 13:00"));
        order(QStringLiteral("X42"), 1300, QStringLiteral("2026-12-20 14:00"));
        TClientDataSet* ds = DMMotoqueiro->cdsmotoqueiroAtendimento;
        reopen(ds, {rider, QStringLiteral("2026/12/20 00:00:00"), QStringLiteral("2026/12/20 23:59:59")});
        QCOMPARE(ds->RecordCount(), rides);
    }

    // Rides per rider: one line per rider under his four-digit number, with his name; a text that
    // is no number is a line of its own.
    void ridesPerRider() {
        order(QStringLiteral("42"), 500, QStringLiteral("2026-12-22 10:00"));
        order(QStringLiteral("042"), 700, QStringLiteral("2026-12-22 11:00"));
        order(QStringLiteral("0042"), 900, QStringLiteral("2026-12-22 12:00"));
        order(QStringLiteral("420"), 1100, QStringLiteral("2026-12-22 13:00"));
        order(QStringLiteral("1004"), 1200, QStringLiteral("2026-12-22 14:00"));
        order(QStringLiteral("X42"), 1300, QStringLiteral("2026-12-22 15:00"));
        TClientDataSet* ds = DmRelatorio->cdsRelmotoqueiro;
        reopen(ds, {QStringLiteral("2026/12/22 00:00:00"), QStringLiteral("2026/12/22 23:59:59")});
        QStringList lines;
        for (ds->First(); !ds->Eof(); ds->Next())
            lines << QStringLiteral("%1|%2|%3|%4").arg(ds->FieldByName(QStringLiteral("MOTO")).AsString(),
                                                       ds->FieldByName(QStringLiteral("MOTOQUEIRO")).AsString(),
                                                       ds->FieldByName(QStringLiteral("CORRIDAS")).AsString())
                                                  .arg(ds->FieldByName(QStringLiteral("VALOR")).AsMoney().cents());
        QCOMPARE(lines, (QStringList{"0042|ZE DA SILVA|3|2100", "0420|QUATROCENTOS E VINTE|1|1100",
                                     "1004|DOUGLAS HENRIQUE COSTA|1|1200", "X42||1|1300"}));
    }
};

QTEST_MAIN(TestRiderNumbers)
#include "tst_ridernumbers.moc"
