// The management statistics over a fixture of known orders, rentals, advances and cash movements
// placed on both sides of each period's limits (first and last second of a day, a month and a
// year; the change of shift at 07:00 and 19:00): the rows and totals each screen shows, what its
// print button prints, and the refusals of a year or month that is no number.
#include "core/phonecategory.h"
#include "core/udmadministrativo.h"
#include "core/udmbusca.h"
#include "core/udmrelatorio.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "platform/report.h"
#include "platform/reportpreview.h"
#include "reports/ufrmcorridasmes.h"
#include "reports/ufrmmovimentacaomensalcaixa.h"
#include "reports/ufrmpedidodata.h"
#include "reports/ufrmpedidodatas.h"
#include "reports/ufrmrelbairroturno.h"
#include "reports/ufrmrelestatisticas.h"
#include "reports/ufrmrelvalefuncionario.h"
#include "reports/ufrmtotalpedidodiames.h"
#include "support/gui.h"
#include "support/printed.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using Msg::Kind;

namespace {

// The times carry no zone and are taken as local. A text not in this form gives an invalid time
// instead of an error, so the literals must keep to it.
QDateTime at(const char* text) { return QDateTime::fromString(QLatin1String(text), QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Every row a grid shows, its cells joined by '|', one row a line.
QString gridText(TDBGrid* grid) {
    // Reads the model's display texts, so money appears as formatted, such as "R$ 13,00". A grid
    // without rows gives an empty text, and splitting that at line breaks still yields one empty
    // line unless empty parts are skipped.
    QStringList lines;
    const DataSetModel* m = grid->dataSetModel();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c) cells << m->data(m->index(r, c)).toString();
        lines << cells.join(u'|');
    }
    return lines.join(u'\n');
}

// Asks for the first cell's background as a sample of the whole row. A row without a colour of its
// own gives an invalid QColor, which the tests check with isValid.
QColor rowColour(TDBGrid* grid, int row) {
    return grid->dataSetModel()->data(grid->dataSetModel()->index(row, 0), Qt::BackgroundRole).value<QColor>();
}

} // namespace

// All the tests read the one set of rows that initTestCase writes, and each opens its own screens
// over it. The expected counts and sums are worked out from those rows by hand, so a row added or
// moved there changes the expectations of several tests at once.
class TestEstatisticas : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;
    // Keys given out by the database, read back in initTestCase because they may differ between
    // engines and sample data.
    int ana = 0, bruno = 0, centro = 0, praia = 0, radio = 0;

    Database& db() { return f->db.db(); }

    // Waits for the window to be active because the tests that type or check the focus depend on
    // it. QVERIFY cannot be used in a function that returns a value, so qFail records the failure
    // and the screen is returned all the same.
    template <class T> std::unique_ptr<T> openScreen() {
        auto w = std::make_unique<T>();
        w->createForm();
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            QTest::qFail("the screen did not become active", __FILE__, __LINE__);
        return w;
    }
    // Amounts are whole cents: 850 is R$ 8,50. The neighbourhood is a QVariant so that an order
    // can be stored without one, and the default telephone serves where the number plays no part.
    void order(const char* quando, QVariant bairro, int categoria, int usuario, const char* moto, qint64 centavos,
                qint64 telefone = 99990001) {
        db().exec(QStringLiteral("INSERT INTO pedido (telefone, id_bairro, id_categoria, id_usuario, id_motoqueiro, valor, datacad) "
                                 "VALUES (:t, :b, :c, :u, :m, :v, :d)"),
                  {{"t", telefone}, {"b", bairro}, {"c", categoria}, {"u", usuario}, {"m", QString::fromLatin1(moto)},
                   {"v", QVariant::fromValue(Money::fromCents(centavos))}, {"d", at(quando)}});
    }
    // An advance (type 5) is stored without an operator and names the person in id_funcionario;
    // the other types carry Ana as operator. The value passed for id_funcionario is the login's
    // id, the one that tb_funcionario keeps in id_usuario.
    void movement(const char* quando, int tipo, qint64 centavos, QVariant moto = {}, QVariant funcionario = {}) {
        db().exec(QStringLiteral("INSERT INTO tb_movimento_caixa (id_abertura_caixa, id_tipo_lancamento, vl_lancamento, "
                                 "nr_matricula, id_usuario, id_funcionario, dt_lancamento) VALUES (1, :t, :v, :m, :u, :f, :d)"),
                  {{"t", tipo}, {"v", QVariant::fromValue(Money::fromCents(centavos))}, {"m", moto},
                   {"u", tipo == 5 ? QVariant() : QVariant(ana)}, {"f", funcionario}, {"d", at(quando)}});
    }
    // The radio is returned at the moment it is rented, so one time places the whole rental in a
    // period. Both amounts are cents.
    void rental(const char* quando, qint64 valor, qint64 pago) {
        db().exec(QStringLiteral("INSERT INTO tb_locacao_radio (cd_radio, nr_matricula, dt_locacao, valor_locacao, pg_retirada, "
                                 "id_status_radio, dt_devolucao) VALUES (:r, 1001, :d, :v, :p, 5, :d)"),
                  {{"r", radio}, {"d", at(quando)}, {"v", QVariant::fromValue(Money::fromCents(valor))},
                   {"p", QVariant::fromValue(Money::fromCents(pago))}});
    }

private slots:
    void initTestCase();
    void cleanupTestCase() { f.reset(); }
    void init() { f->msgs.clear(); }

    void ridesPerDay_data();
    void ridesPerDay();
    void ridesPerDayColours_data();
    void ridesPerDayColours();
    void ridesPerMonth_data();
    void ridesPerMonth();
    void neighbourhoodsByShift_data();
    void neighbourhoodsByShift();
    void bothNeighbourhoodCountsAgree();
    void ordersOfPeriod_data();
    void ordersOfPeriod();
    void criteria_data();
    void criteria();
    void statementColour();
    void periodPresets_data();
    void periodPresets();
    void takingsOfYear();
    void notANumberKeepsTheGrid_data();
    void notANumberKeepsTheGrid();
    void emptyBoxesWarn_data();
    void emptyBoxesWarn();
    void printButtons_data();
    void printButtons();
    void advanceReport_data();
    void advanceReport();
};

void TestEstatisticas::initTestCase() {
    f = std::make_unique<ProgramFixture>(true);
    REQUIRE_TEST_DATABASE(f->db);
    // Nothing of the sample data lies in 2018-2020: the fixture owns those years.
    for (const char* t : {"pedido", "tb_locacao_radio", "tb_movimento_caixa"}) {
        // Each table keeps its date in a column of its own name.
        const QString dateCol = QLatin1String(t) == u"pedido" ? QStringLiteral("datacad")
                              : QLatin1String(t) == u"tb_locacao_radio" ? QStringLiteral("dt_locacao") : QStringLiteral("dt_lancamento");
        // The range is half open, from the first second of 2018 up to but not including 2021. A
        // sample row inside it would upset the expected totals, so the run stops here instead of
        // failing later in many places.
        QCOMPARE(db().query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 >= :i AND %2 < :f").arg(QLatin1String(t), dateCol),
                            {{"i", at("2018-01-01 00:00:00")}, {"f", at("2021-01-01 00:00:00")}}).rows[0][0].toInt(), 0);
    }
    ana = f->db.addOperator(QStringLiteral("ana"), QStringLiteral("ANA OPERADORA"), QStringLiteral("1"), QStringLiteral("x"));
    bruno = f->db.addOperator(QStringLiteral("bruno"), QStringLiteral("BRUNO OPERADOR"), QStringLiteral("1"), QStringLiteral("x"));
    db().exec(QStringLiteral("INSERT INTO bairro (bairro, setor) VALUES ('AAA TESTE CENTRO', 'S1')"));
    db().exec(QStringLiteral("INSERT INTO bairro (bairro, setor) VALUES ('AAA TESTE PRAIA', 'S2')"));
    centro = db().query(QStringLiteral("SELECT id_bairro FROM bairro WHERE bairro = 'AAA TESTE CENTRO'")).rows[0][0].toInt();
    praia = db().query(QStringLiteral("SELECT id_bairro FROM bairro WHERE bairro = 'AAA TESTE PRAIA'")).rows[0][0].toInt();
    radio = db().query(QStringLiteral("SELECT MIN(cd_radio) FROM tb_radio")).rows[0][0].toInt();
    // Three cases for advanceReport: Ana is an employee with a login, Carla an employee without
    // one, and Bruno has a login but no row in this table.
    db().exec(QStringLiteral("INSERT INTO tb_funcionario (nm_funcionario, id_usuario) VALUES ('ANA FUNCIONARIA', :u)"), {{"u", ana}});
    db().exec(QStringLiteral("INSERT INTO tb_funcionario (nm_funcionario) VALUES ('CARLA SEM LOGIN')"));

    // A null QVariant is stored as NULL, not as neighbourhood 0.
    const QVariant semBairro;
    // Twelve orders: one in 2018, ten in 2019 and one in 2020. Those of 2019 fall two in January,
    // one in February, six in June and one in December, the numbers that ridesPerMonth expects.
    order("2018-12-31 23:59:59", centro, 1, ana, "1001", 800);
    order("2019-01-01 00:00:00", centro, 2, ana, "1001", 850);
    order("2019-01-31 23:59:59", praia, 4, bruno, "1002", 1000, 33330004);
    order("2019-02-01 00:00:00", semBairro, 1, ana, "1001", 500);
    // The June orders stand on each side of the changes of shift. The one at 06:59:59 on the 10th
    // belongs to the night that began at 19:00:00 on the 9th, and the one a second later to the
    // day.
    order("2019-06-09 18:59:59", centro, 1, ana, "1001", 700);
    order("2019-06-09 19:00:00", semBairro, 3, bruno, "1002", 900);
    order("2019-06-10 06:59:59", centro, 4, bruno, "1002", 900, 33330004);
    order("2019-06-10 07:00:00", centro, 1, ana, "1001", 700);
    order("2019-06-10 18:59:59", praia, 2, ana, "1003", 1200);
    order("2019-06-10 19:00:00", centro, 1, bruno, "1001", 900);
    order("2019-12-31 23:59:59", praia, 1, ana, "1001", 750);
    order("2020-01-01 00:00:00", praia, 1, ana, "1001", 750);

    // Takings: receipts (types 1 to 3) count, the advance (type 5) does not.
    movement("2018-12-31 23:59:59", 1, 10000, 1001);
    // January 2019 takes 12,34 + 0,66 = 13,00 and December 1.000,01, together 1.013,01. The 100,00
    // a second before the year and the 7,00 on the first second after it would show at once in the
    // total if a limit slipped.
    movement("2019-01-01 00:00:00", 1, 1234, 1001);
    movement("2019-01-31 23:59:59", 3, 66, 1002);
    movement("2019-12-31 23:59:59", 2, 100001, 1001);
    movement("2020-01-01 00:00:00", 1, 700, 1001);
    // Advances: Ana's two of January, one on each side of it, and one of Bruno's.
    movement("2018-12-31 23:59:59", 5, 9900, {}, ana);
    // These two make up Ana's January: 10,00 + 20,50 = 30,50. The 99,00 before and the 44,00 after
    // lie one second outside.
    movement("2019-01-01 00:00:00", 5, 1000, {}, ana);
    movement("2019-01-31 23:59:59", 5, 2050, {}, ana);
    movement("2019-02-01 00:00:00", 5, 4400, {}, ana);
    movement("2019-01-15 12:00:00", 5, 500, {}, bruno);
    // Rentals.
    rental("2018-12-31 23:59:59", 1500, 1000);
    // Two rentals fall in January and one in February 2019; their hours, midnight and 23:59:59,
    // are all of the night shift.
    rental("2019-01-01 00:00:00", 1500, 1000);
    rental("2019-01-31 23:59:59", 1500, 500);
    rental("2019-02-01 00:00:00", 1500, 0);
    // A rider who left in June 2019.
    db().exec(QStringLiteral("UPDATE tb_motoqueiro SET dt_saida = :d, ds_saida = 'SAIU' WHERE nr_matricula = 1005"),
              {{"d", at("2019-06-10 23:59:59")}});
}

// Each line of rows is a day, its rides and its rating. The two totals are the number of days
// listed and the sum of their rides: in June 2019 two days, with 2 + 4 = 6.
void TestEstatisticas::ridesPerDay_data() {
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("ano");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("dias");
    QTest::addColumn<QString>("corridas");
    QTest::newRow("first and last second of January") << "JANEIRO" << "2019" << "1|1|BAIXO\n31|1|BAIXO" << "2" << "2";
    QTest::newRow("typed in small letters") << "junho" << "2019" << "9|2|BAIXO\n10|4|BAIXO" << "2" << "6";
    QTest::newRow("December of the year before") << "DEZEMBRO" << "2018" << "31|1|BAIXO" << "1" << "1";
    // Without rides the count of days is 0, while the sum of rides over no rows is shown blank.
    QTest::newRow("a month without rides") << "MARÇO" << "2019" << "" << "0" << "";
}

void TestEstatisticas::ridesPerDay() {
    QFETCH(QString, mes);
    QFETCH(QString, ano);
    QFETCH(QString, rows);
    QFETCH(QString, dias);
    QFETCH(QString, corridas);
    auto w = openScreen<TfrmtotalPedidodiames>();
    // The month is typed key by key into the box's editor, as an operator would, so what the box
    // does with typed text, small letters included, takes part in the test.
    w->cbbmes->setFocus();
    Gui::keyClicks(w->cbbmes->lineEdit(), mes);
    w->edtAno->setText(ano);
    QTest::mouseClick(w->btnConsulta, Qt::LeftButton);
    QVERIFY2(f->msgs.isEmpty(), qPrintable(f->msgs.texts().join(u'\n')));
    QCOMPARE(gridText(w->grdConsulta1), rows);
    QCOMPARE(w->DBText1->text(), dias);
    QCOMPARE(w->dbtxttotalcorridas->text(), corridas);
}

// The limits are checked from both sides: below 150 red, from 150 to 250 no colour of its own,
// above 250 the selection colour. That last one comes from the running palette, so it follows the
// desktop's theme.
void TestEstatisticas::ridesPerDayColours_data() {
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("colour");
    QTest::newRow("149 red") << qint64(149) << "#ff0000";
    QTest::newRow("no rides red") << qint64(0) << "#ff0000";
    QTest::newRow("150 own") << qint64(150) << "";
    QTest::newRow("250 own") << qint64(250) << "";
    QTest::newRow("251 selection") << qint64(251) << QApplication::palette().color(QPalette::Highlight).name();
}

void TestEstatisticas::ridesPerDayColours() {
    QFETCH(qint64, total);
    QFETCH(QString, colour);
    const QColor c = TfrmtotalPedidodiames::corDoDia(total);
    // An invalid colour would give its name as "#000000", the same as black, so it is turned into
    // an empty text first.
    QCOMPARE(c.isValid() ? c.name() : QString(), colour);
}

void TestEstatisticas::ridesPerMonth_data() {
    QTest::addColumn<QString>("ano");
    QTest::addColumn<QStringList>("months");   // "mes|total" of the months with rides
    QTest::addColumn<QString>("total");
    QTest::newRow("2019") << "2019" << QStringList{"1|2", "2|1", "6|6", "12|1"} << "10";
    QTest::newRow("2018") << "2018" << QStringList{"12|1"} << "1";
    QTest::newRow("2020") << "2020" << QStringList{"1|1"} << "1";
}

void TestEstatisticas::ridesPerMonth() {
    QFETCH(QString, ano);
    QFETCH(QStringList, months);
    QFETCH(QString, total);
    auto w = openScreen<TfrmCorridasMes>();
    w->cbbAno->setEditText(ano);
    QTest::mouseClick(w->btnConsulta, Qt::LeftButton);
    QVERIFY2(f->msgs.isEmpty(), qPrintable(f->msgs.texts().join(u'\n')));
    QStringList withRides;
    for (const QString& line : gridText(w->grdConsulta1).split(u'\n')) {
        const QStringList c = line.split(u'|');
        // The grid shows the month's number, its name and its rides; "6|JUNHO|6" is kept as "6|6".
        // Months with 0 are left out here and covered by the count of rows below.
        if (c.value(2) != u"0") withRides << c.value(0) + u'|' + c.value(2);
    }
    QCOMPARE(withRides, months);
    // All twelve months are listed, those without rides included.
    QCOMPARE(w->grdConsulta1->dataSetModel()->rowCount(), 12);
    QCOMPARE(w->dbtotal->text(), total);
}

void TestEstatisticas::neighbourhoodsByShift_data() {
    QTest::addColumn<QDate>("inicio");
    QTest::addColumn<QDate>("fim");
    QTest::addColumn<bool>("noite");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("corridas");
    QTest::addColumn<QString>("bairros");
    QTest::newRow("day of 10 June: 07:00:00 to 18:59:59")
        << QDate(2019, 6, 10) << QDate(2019, 6, 10) << false << "AAA TESTE CENTRO|1\nAAA TESTE PRAIA|1" << "2" << "2";
    // The night holds the order without a neighbourhood of 19:00:00 on the 9th and the one of
    // 06:59:59 on the 10th. Both count as rides, but the row without a name is not counted as a
    // neighbourhood: 2 rides, 1 neighbourhood.
    QTest::newRow("night of 10 June: 19:00:00 of the 9th to 06:59:59")
        << QDate(2019, 6, 10) << QDate(2019, 6, 10) << true << "AAA TESTE CENTRO|1\n|1" << "2" << "1";
    // The period runs from 07:00:00 on the 9th to 18:59:59 on the 10th without a break, so it
    // takes in the two night orders: 3 + 1 + 1 = 5 rides.
    QTest::newRow("day from 9 to 10 June, the night between included")
        << QDate(2019, 6, 9) << QDate(2019, 6, 10) << false << "AAA TESTE CENTRO|3\nAAA TESTE PRAIA|1\n|1" << "5" << "2";
}

void TestEstatisticas::neighbourhoodsByShift() {
    QFETCH(QDate, inicio);
    QFETCH(QDate, fim);
    QFETCH(bool, noite);
    QFETCH(QString, rows);
    QFETCH(QString, corridas);
    QFETCH(QString, bairros);
    auto w = openScreen<TfrmRelBairroTurno>();
    QCOMPARE(w->dtpDataInicio->date(), QDate::currentDate());
    // With no shift chosen nothing is queried.
    const QString before = gridText(w->grdConsulta);
    QTest::mouseClick(w->btnOk, Qt::LeftButton);
    QCOMPARE(gridText(w->grdConsulta), before);
    w->dtpDataInicio->setDate(inicio);
    w->dtpdataFim->setDate(fim);
    (noite ? w->rbNoite : w->rbDia)->setChecked(true);
    QTest::mouseClick(w->btnOk, Qt::LeftButton);
    // Where the row without a neighbourhood sorts among equal counts is the engine's choice.
    QStringList got = gridText(w->grdConsulta).split(u'\n'), want = rows.split(u'\n');
    got.sort();
    want.sort();
    QCOMPARE(got, want);
    QCOMPARE(w->dbtxttotal->text(), corridas);
    QCOMPARE(w->DBText1->text(), bairros);
}

// The two neighbourhood counts give every neighbourhood, the orders without one included, alike.
void TestEstatisticas::bothNeighbourhoodCountsAgree() {
    // The parameters are passed by position, so the names "a" and "b" serve only to build the
    // list.
    const SqlParams year{{"a", QStringLiteral("2019/01/01 00:00:00")}, {"b", QStringLiteral("2019/12/31 23:59:59")}};
    auto counts = [&](const QString& proc) {
        QStringList out;
        // Both procedures get the same two limits. The rows are sorted as text because only the
        // counts have to agree, not the order.
        const ResultSet rs = db().callPositional(proc, {year.valueAt(0), year.valueAt(1)});
        for (const QVariantList& r : rs.rows) out << r.value(0).toString() + u'=' + r.value(1).toString();
        out.sort();
        return out;
    };
    const QStringList shift = counts(QStringLiteral("proc_chamadasbairro_periodo"));
    QCOMPARE(shift, counts(QStringLiteral("PROC_CHAMAS_BAIRRO")));
    // The ten orders of 2019: two without a neighbourhood, five in the centre and three at the
    // beach.
    QCOMPARE(shift, (QStringList{"=2", "AAA TESTE CENTRO=5", "AAA TESTE PRAIA=3"}));
}

void TestEstatisticas::ordersOfPeriod_data() {
    QTest::addColumn<QDate>("inicio");
    QTest::addColumn<QDate>("fim");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("firstRowColour");
    QTest::newRow("January: its first and last second") << QDate(2019, 1, 1) << QDate(2019, 1, 31) << "2" << "#ff8080";
    QTest::newRow("10 June, the whole day") << QDate(2019, 6, 10) << QDate(2019, 6, 10) << "4" << "#9ddbf9";
    QTest::newRow("a day without orders") << QDate(2019, 3, 1) << QDate(2019, 3, 1) << "0" << "";
}

void TestEstatisticas::ordersOfPeriod() {
    QFETCH(QDate, inicio);
    QFETCH(QDate, fim);
    QFETCH(QString, count);
    QFETCH(QString, firstRowColour);
    {
        // The block closes this screen before the next one opens, so two windows do not compete to
        // be the active one.
        auto w = openScreen<Tfrmpedidodatas>();
        QCOMPARE(w->dtpInicial->date(), QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1));
        w->dtpInicial->setDate(inicio);
        w->dtpFinal->setDate(fim);
        QTest::mouseClick(w->btnConsulta, Qt::LeftButton);
        QCOMPARE(w->lbltotal->text(), count);
        QCOMPARE(w->grdConsulta1->dataSetModel()->rowCount(), count.toInt());
        if (!firstRowColour.isEmpty()) QCOMPARE(rowColour(w->grdConsulta1, 0).name(), firstRowColour);
    }
    // The second screen takes a single day, so it can repeat the check only for periods of one
    // day; its count and first colour must match those of the first.
    if (inicio == fim) {
        auto w = openScreen<Tfrmpedidodata>();
        // The total is a question mark until the first search.
        QCOMPARE(w->lblTotal->text(), QStringLiteral("?"));
        w->dtpDataI->setDate(inicio);
        QTest::mouseClick(w->btnConsulta, Qt::LeftButton);
        QCOMPARE(w->lblTotal->text(), count);
        if (!firstRowColour.isEmpty()) QCOMPARE(rowColour(w->grdConsulta, 0).name(), firstRowColour);
    }
}

// The count is the number of rows the criterion gives, not of orders: four orders on 10 June make
// two rows by sector. It includes the row without a neighbourhood, which neighbourhoodsByShift
// leaves out of its total.
void TestEstatisticas::criteria_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QDate>("inicio");
    QTest::addColumn<QDate>("fim");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("rows");   // the grid's first two columns
    const QDate jan1(2019, 1, 1), jan31(2019, 1, 31), jun10(2019, 6, 10);
    QTest::newRow("Bairro") << "rbBairro" << QDate(2019, 6, 9) << jun10 << "3" << "AAA TESTE CENTRO|4\n|1\nAAA TESTE PRAIA|1";
    QTest::newRow("Motoqueiro") << "rbMotoqueiro" << jan1 << jan31 << "2"
                                << "1001|ANTONIO CARLOS RIBEIRO\n1002|BENEDITO ALVES DA SILVA";
    QTest::newRow("Setor") << "rbSetor" << jun10 << jun10 << "2" << "S1|3\nS2|1";
    // The four orders of 10 June by category: one of category 2, two of category 1 and one of
    // category 4.
    QTest::newRow("Telefone") << "rbTelefone" << jun10 << jun10 << "3" << "COMERCIAL|1\nRESIDENCIAL|2\nTELEFONE PUBLICO|1";
    // The orders of category 4 come from one number, once in January and once in June.
    QTest::newRow("Orelhao") << "rbOrelhao" << jan1 << QDate(2019, 12, 31) << "1" << "33330004|2";
    QTest::newRow("Atendente") << "rbAtendente" << jun10 << jun10 << "2" << "ANA|ANA OPERADORA\nBRUNO|BRUNO OPERADOR";
    // The last day counts whole, so the rental at midnight of 1 February joins the two of January;
    // the one of 31 December 2018 stays out.
    QTest::newRow("Locacoes Turno") << "rbRelLocacoes" << jan1 << QDate(2019, 2, 1) << "1" << "NOITE|3";
    // The rider left at 23:59:59, so the end of the period must reach the last second of its day.
    QTest::newRow("Saida Moto") << "rbSaidaMoto" << jun10 << jun10 << "1" << "1005|EDSON LUIZ NASCIMENTO";
    QTest::newRow("Saida Moto, none") << "rbSaidaMoto" << jan1 << jan31 << "0" << "";
}

void TestEstatisticas::criteria() {
    QFETCH(QString, option);
    QFETCH(QDate, inicio);
    QFETCH(QDate, fim);
    QFETCH(QString, count);
    QFETCH(QString, rows);
    auto w = openScreen<TfrmRelestatisticas>();
    // No criterion chosen: nothing changes.
    QTest::mouseClick(w->btnConsulta, Qt::LeftButton);
    // The grid has no data set at all until a criterion is searched, so its rows cannot be read
    // here.
    QVERIFY(!w->grdConsulta1->dataSet());
    QCOMPARE(w->lblTotal->text(), QString());
    w->dtpInicio->setDate(inicio);
    w->dtpFim->setDate(fim);
    w->findChild<QRadioButton*>(option)->setChecked(true);
    QTest::mouseClick(w->btnConsulta, Qt::LeftButton);
    QCOMPARE(w->lblTotal->text(), count);
    QStringList firstTwo;
    // Empty parts are skipped so that a grid without rows gives an empty list. The row without a
    // neighbourhood begins with '|' and is kept.
    for (const QString& line : gridText(w->grdConsulta1).split(u'\n', Qt::SkipEmptyParts))
        firstTwo << line.section(u'|', 0, 1);
    if (option == u"rbTelefone" || option == u"rbBairro") {
        // Ties keep no fixed order between engines: compare as sets.
        QStringList want = rows.split(u'\n');
        want.sort();
        firstTwo.sort();
        QCOMPARE(firstTwo, want);
    } else {
        QCOMPARE(firstTwo.join(u'\n'), rows);
    }
}

void TestEstatisticas::statementColour() {
    // Receipts of 324,00 and 324,01 in March 2020: only the second is coloured.
    movement("2020-03-02 10:00:00", 3, 32400, 1002);
    movement("2020-03-02 10:00:00", 3, 32401, 1003);
    auto w = openScreen<TfrmRelestatisticas>();
    w->dtpInicio->setDate(QDate(2020, 3, 1));
    w->dtpFim->setDate(QDate(2020, 3, 31));
    w->rbRecebimentoMoto->setChecked(true);
    QTest::mouseClick(w->btnConsulta, Qt::LeftButton);
    QStringList shown;
    for (const QString& line : gridText(w->grdConsulta1).split(u'\n')) shown << line.section(u'|', 0, 2);
    QCOMPARE(shown, (QStringList{"1002|0|R$ 324,00", "1003|0|R$ 324,01"}));
    QVERIFY(!rowColour(w->grdConsulta1, 0).isValid());
    QCOMPARE(rowColour(w->grdConsulta1, 1), QColor(0x00, 0x80, 0xC0));
    // Another criterion afterwards is drawn in the grid's own colours.
    w->rbBairro->setChecked(true);
    // Only the start moves; the end stays at 31 March 2020, so the search finds the orders from
    // 2019 on and there are rows whose colour can be checked.
    w->dtpInicio->setDate(QDate(2019, 1, 1));
    QTest::mouseClick(w->btnConsulta, Qt::LeftButton);
    for (int r = 0; r < w->grdConsulta1->dataSetModel()->rowCount(); ++r) QVERIFY(!rowColour(w->grdConsulta1, r).isValid());
    // Both receipts share this one time, so a single delete takes them out and leaves the rows as
    // initTestCase wrote them.
    db().exec(QStringLiteral("DELETE FROM tb_movimento_caixa WHERE dt_lancamento = :d"), {{"d", at("2020-03-02 10:00:00")}});
}

void TestEstatisticas::periodPresets_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QDate>("hoje");
    QTest::addColumn<QDate>("inicio");
    QTest::newRow("Dia") << 0 << QDate(2024, 6, 12) << QDate(2024, 6, 12);
    // The week begins on Monday: from Sunday 9 June the start goes back six days to the 3rd, while
    // Monday the 10th is its own start.
    QTest::newRow("Semana on a Sunday") << 1 << QDate(2024, 6, 9) << QDate(2024, 6, 3);
    QTest::newRow("Semana on a Monday") << 1 << QDate(2024, 6, 10) << QDate(2024, 6, 10);
    QTest::newRow("Mês") << 2 << QDate(2024, 6, 12) << QDate(2024, 6, 1);
    QTest::newRow("Ano") << 3 << QDate(2024, 6, 12) << QDate(2024, 1, 1);
    QTest::newRow("Todos") << 4 << QDate(2024, 6, 12) << QDate(1900, 1, 1);
}

void TestEstatisticas::periodPresets() {
    QFETCH(int, item);
    QFETCH(QDate, hoje);
    QFETCH(QDate, inicio);
    // The day is passed in, so these results do not depend on the date of the run. The part on the
    // screen below has to use the current date.
    QCOMPARE(TfrmRelestatisticas::inicioDoPeriodo(item, hoje), inicio);
    // On the screen: the preset sets the start; "Todos" runs to today.
    auto w = openScreen<TfrmRelestatisticas>();
    w->dtpFim->setDate(QDate(2019, 6, 10));
    // The click is placed near the left edge, over the button's circle, because a radio button
    // wider than its text does not react over the whole of its area.
    QTest::mouseClick(w->findChild<QRadioButton*>(QStringLiteral("rgroup%1").arg(item)), Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(w->rgroupItemIndex(), item);
    QCOMPARE(w->dtpInicio->date(), TfrmRelestatisticas::inicioDoPeriodo(item, QDate::currentDate()));
    // The other presets leave the end date as it was set.
    QCOMPARE(w->dtpFim->date(), item == 4 ? QDate::currentDate() : QDate(2019, 6, 10));
}

void TestEstatisticas::takingsOfYear() {
    auto w = openScreen<TfrmMovimentacaoMensalcaixa>();
    w->edtAno->setText(QStringLiteral("2019"));
    QTest::mouseClick(w->btnConsulta, Qt::LeftButton);
    const QStringList rows = gridText(w->grdConsulta1).split(u'\n');
    QCOMPARE(rows.size(), 12);
    // The second cell follows the rentals, not the receipts: 2 in January, 1 in February and 0 in
    // December, although December has a receipt. The rating compares with an average: 13,00 lies
    // below it and 1.000,01 above, whether 1.013,01 is shared among twelve months or the two with
    // takings.
    QCOMPARE(rows[0], QStringLiteral("1|2|R$ 13,00|JANEIRO|ABAIXO DA MEDIA"));
    QCOMPARE(rows[1], QStringLiteral("2|1|R$ 0,00|FEVEREIRO|SEM MOVIMENTO"));
    QCOMPARE(rows[11], QStringLiteral("12|0|R$ 1.000,01|DEZEMBRO|ACIMA DA MEDIA"));
    QCOMPARE(w->dbtxtlancamentos->text(), QStringLiteral("3"));
    QCOMPARE(w->dbtxtreceita->text(), QStringLiteral("R$ 1.013,01"));
}

void TestEstatisticas::notANumberKeepsTheGrid_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("typed");
    QTest::newRow("rides per day, letters") << 0 << "20a9";
    QTest::newRow("rides per month, letters") << 1 << "dois";
    QTest::newRow("takings, letters") << 2 << "x";
    // Zero reads as a number but is refused as a year, with the same opening words.
    QTest::newRow("takings, year 0") << 2 << "0";
}

void TestEstatisticas::notANumberKeepsTheGrid() {
    QFETCH(int, screen);
    QFETCH(QString, typed);
    std::unique_ptr<TForm> w;
    // The screens are of different types, so what the test needs is taken from each before it is
    // handed over as a TForm. Moving the unique_ptr does not move the screen, so the pointers stay
    // valid while w lives.
    TDBGrid* grid = nullptr;
    std::function<void(const QString&)> type;
    QPushButton* lookUp = nullptr;
    if (screen == 0) {
        auto s = openScreen<TfrmtotalPedidodiames>();
        // Index 5 is June. A month must be chosen so that the year is the only thing left to
        // refuse.
        s->cbbmes->setCurrentIndex(5);
        grid = s->grdConsulta1; lookUp = s->btnConsulta;
        type = [p = s.get()](const QString& t) { p->edtAno->setText(t); };
        w = std::move(s);
    } else if (screen == 1) {
        auto s = openScreen<TfrmCorridasMes>();
        grid = s->grdConsulta1; lookUp = s->btnConsulta;
        type = [p = s.get()](const QString& t) { p->cbbAno->setEditText(t); };
        w = std::move(s);
    } else {
        auto s = openScreen<TfrmMovimentacaoMensalcaixa>();
        grid = s->grdConsulta1; lookUp = s->btnConsulta;
        type = [p = s.get()](const QString& t) { p->edtAno->setText(t); };
        w = std::move(s);
    }
    // A valid year fills the grid first; otherwise an unchanged grid would prove nothing.
    type(QStringLiteral("2019"));
    QTest::mouseClick(lookUp, Qt::LeftButton);
    const QString shown = gridText(grid);
    QVERIFY(!shown.isEmpty());
    f->msgs.clear();
    type(typed);
    QTest::mouseClick(lookUp, Qt::LeftButton);
    QCOMPARE(f->msgs.count(), 1);
    QVERIFY(f->msgs.last().kind == Kind::Typed);
    QCOMPARE(f->msgs.last().caption, QStringLiteral("Warning"));
    // The message quotes what was typed, so for "20a9" it begins with Ano: "20a9".
    QVERIFY2(f->msgs.last().text.startsWith(QStringLiteral("Ano: \"") + typed + u'"'), qPrintable(f->msgs.last().text));
    QCOMPARE(gridText(grid), shown);
}

void TestEstatisticas::emptyBoxesWarn_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("text");
    // The month list has an empty entry at index 12, after December; choosing it counts as no
    // month.
    QTest::newRow("rides per day, empty 13th month") << 0 << "Informe uma data valida !";
    QTest::newRow("rides per day, month not in the list") << 3 << "Mês: \"JANIERO\" não é um mês da lista.";
    QTest::newRow("rides per month") << 1 << "Informe o ano correto para consutla";
    // The texts are compared whole, so the blank at the end is part of what is expected.
    QTest::newRow("takings") << 2 << "Infome o ano correto ! ";
}

void TestEstatisticas::emptyBoxesWarn() {
    QFETCH(int, screen);
    QFETCH(QString, text);
    QWidget* focus = nullptr;
    std::unique_ptr<TForm> w;
    if (screen == 0 || screen == 3) {
        auto s = openScreen<TfrmtotalPedidodiames>();
        if (screen == 0) s->cbbmes->setCurrentIndex(12);
        else s->cbbmes->setEditText(QStringLiteral("JANIERO"));
        s->edtAno->setText(QStringLiteral("2019"));
        // The focus is put on the year first, so that finding it on the month box afterwards shows
        // that the screen moved it there.
        s->edtAno->setFocus();
        QTest::mouseClick(s->btnConsulta, Qt::LeftButton);
        focus = s->cbbmes;
        w = std::move(s);
    } else if (screen == 1) {
        auto s = openScreen<TfrmCorridasMes>();
        s->cbbAno->setEditText(QString());
        QTest::mouseClick(s->btnConsulta, Qt::LeftButton);
        focus = s->cbbAno;
        w = std::move(s);
    } else {
        // The year is left as the screen opens with it, and the warning shows that this counts as
        // empty.
        auto s = openScreen<TfrmMovimentacaoMensalcaixa>();
        QTest::mouseClick(s->btnConsulta, Qt::LeftButton);
        focus = s->edtAno;
        w = std::move(s);
    }
    QCOMPARE(f->msgs.texts(), QStringList{text});
    QCOMPARE(f->msgs.last().caption, QStringLiteral("Warning"));
    // An editable box may hold the focus itself or through its inner editor, and either will do.
    // With no focus at all both tests are false.
    QVERIFY(focus == QApplication::focusWidget() || focus->isAncestorOf(QApplication::focusWidget()));
}

void TestEstatisticas::printButtons_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("rides per month") << 0 << QStringList{"Total de corridas por mês", "6 JUNHO 6", "Total de chamadas: 10"};
    QTest::newRow("neighbourhoods") << 1 << QStringList{"Movimento dos bairros", "AAA TESTE CENTRO 1", "Total de corridas: 2",
                                                        "Bairros atendidos: 2"};
    // The January orders, 8,50 + 10,00 = 18,50.
    QTest::newRow("orders between dates") << 2 << QStringList{"Pedidos entre datas", "Pedidos: 2", "Valor dos pedidos: R$ 18,50"};
    QTest::newRow("takings") << 3 << QStringList{"Movimentação do caixa anual", "R$ 1.000,01", "Lançamentos: 3",
                                                 "Receita bruta: R$ 1.013,01"};
}

void TestEstatisticas::printButtons() {
    QFETCH(int, screen);
    QFETCH(QStringList, printed);
    // Stands for the printer: what a report prints is read back from this folder, and it must
    // exist before the print button is clicked.
    PrintedFolder out;
    std::unique_ptr<TForm> w;
    QPushButton* imprimir = nullptr;
    TRvProject* project = nullptr;
    // Each branch searches first, since the report prints what the search found, and then notes
    // the button and the project before the screen is handed over to w.
    if (screen == 0) {
        auto s = openScreen<TfrmCorridasMes>();
        s->cbbAno->setEditText(QStringLiteral("2019"));
        QTest::mouseClick(s->btnConsulta, Qt::LeftButton);
        imprimir = s->Button1; project = s->rvCorridasMes; w = std::move(s);
    } else if (screen == 1) {
        auto s = openScreen<TfrmRelBairroTurno>();
        s->dtpDataInicio->setDate(QDate(2019, 6, 10));
        s->dtpdataFim->setDate(QDate(2019, 6, 10));
        s->rbDia->setChecked(true);
        QTest::mouseClick(s->btnOk, Qt::LeftButton);
        imprimir = s->btnImprimir; project = s->rvBairroTurno; w = std::move(s);
    } else if (screen == 2) {
        auto s = openScreen<Tfrmpedidodatas>();
        s->dtpInicial->setDate(QDate(2019, 1, 1));
        s->dtpFinal->setDate(QDate(2019, 1, 31));
        QTest::mouseClick(s->btnConsulta, Qt::LeftButton);
        imprimir = s->btnImprimir; project = s->rvPedidoDatas; w = std::move(s);
    } else {
        auto s = openScreen<TfrmMovimentacaoMensalcaixa>();
        s->edtAno->setText(QStringLiteral("2019"));
        QTest::mouseClick(s->btnConsulta, Qt::LeftButton);
        imprimir = s->btnImprimir; project = s->rvCaixaAnual; w = std::move(s);
    }
    // The layout is read from the source tree, so the test does not depend on the folder it is run
    // from.
    project->ProjectFile = QStringLiteral(ZELVORA_SOURCE_DIR "/relatorios/Estatisticas.rav");
    bool previewed = false;
    // Must be set up before the click, which does not return until the preview is closed. The
    // preview is accepted even when it has no print button, so the test then fails on the number
    // of files instead of hanging.
    Gui::whenModal([&](QDialog* d) {
        previewed = d->windowTitle() == u"Report Preview";
        if (auto* b = d->findChild<QPushButton*>(QStringLiteral("btnPrint"))) QTest::mouseClick(b, Qt::LeftButton);
        d->accept();
    });
    QTest::mouseClick(imprimir, Qt::LeftButton);
    QVERIFY2(f->msgs.isEmpty(), qPrintable(f->msgs.texts().join(u'\n')));
    QVERIFY(previewed);
    QCOMPARE(out.files().size(), 1);
    const QString text = pdfText(out.files()[0]);
    // The PDF's text is searched for each piece, and a failure shows the whole text.
    for (const QString& p : printed) QVERIFY2(text.contains(p), qPrintable(p + QStringLiteral(" not in:\n") + text));
}

void TestEstatisticas::advanceReport_data() {
    QTest::addColumn<QString>("funcionario");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("absent");
    // The absent amounts are Ana's advances a second outside January and Bruno's of 5,00 inside
    // it, so both the limits and the person are checked.
    QTest::newRow("the employee's own advances of January")
        << "ANA FUNCIONARIA" << QStringList{"ANA FUNCIONARIA", "10,00", "20,50", "Vales: 2", "Total dos vales: R$ 30,50"}
        << QStringList{"99,00", "44,00", "5,00"};
    // Bruno does have an advance in January, but no employee carries that name, so the report must
    // come out empty.
    QTest::newRow("an operator's login is no employee") << "bruno" << QStringList{"Vales: 0"} << QStringList{"5,00"};
    // Carla has no login id, and a missing id must not match movements that name nobody or
    // somebody else.
    QTest::newRow("an employee without a login") << "CARLA SEM LOGIN" << QStringList{"Vales: 0"} << QStringList{"R$ 5,00"};
    QTest::newRow("a name of nobody") << "NINGUEM" << QStringList{"Vales: 0"} << QStringList{"10,00"};
}

void TestEstatisticas::advanceReport() {
    QFETCH(QString, funcionario);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, absent);
    PrintedFolder out;
    // The project belongs to the shared data module, not to the screen, so its file is set there
    // before printing.
    DmAdministrativo->rvpjAdmin->ProjectFile = QStringLiteral(ZELVORA_SOURCE_DIR "/relatorios/Admin.rav");
    auto w = openScreen<TfrmRelValeFuncionario>();
    QVERIFY(w->cbbfuncionario->findText(QStringLiteral("ANA FUNCIONARIA")) >= 0);
    QVERIFY(w->cbbfuncionario->findText(QStringLiteral("CARLA SEM LOGIN")) >= 0);
    // An empty box prints nothing.
    QTest::mouseClick(w->btnImprimir, Qt::LeftButton);
    QCOMPARE(f->msgs.texts(), QStringList{QStringLiteral("informe o funcionario !")});
    QVERIFY(f->msgs.last().kind == Kind::Plain);
    QCOMPARE(out.files().size(), 0);
    f->msgs.clear();

    // The box accepts a typed name that is not in its list, which the rows for Bruno's login and
    // for nobody rely on.
    w->cbbfuncionario->setEditText(funcionario);
    w->dtpInicial->setDate(QDate(2019, 1, 1));
    w->dtpFinal->setDate(QDate(2019, 1, 31));
    // Set up before the click for the same reason as in printButtons; here the dialog is the
    // choice of output, and Printer sends the report straight to the folder.
    Gui::whenModal([](QDialog* d) {
        if (auto* o = qobject_cast<TReportOutputOptions*>(d)) o->setChoice(TReportOutputOptions::Printer);
        d->accept();
    });
    QTest::mouseClick(w->btnImprimir, Qt::LeftButton);
    QVERIFY2(f->msgs.isEmpty(), qPrintable(f->msgs.texts().join(u'\n')));
    // A report without advances is still printed, with "Vales: 0", so one file is expected for
    // every row of the data.
    QCOMPARE(out.files().size(), 1);
    const QString text = pdfText(out.files()[0]);
    for (const QString& p : printed) QVERIFY2(text.contains(p), qPrintable(p + QStringLiteral(" not in:\n") + text));
    for (const QString& p : absent) QVERIFY2(!text.contains(p), qPrintable(p + QStringLiteral(" in:\n") + text));
}

QTEST_MAIN(TestEstatisticas)
#include "tst_estatisticas.moc"
