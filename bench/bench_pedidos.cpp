// The order follow-up at the size of a busy firm: 1,000,000 orders (one a minute, ending now) in an
// SQLite database built for the run. Measures the last-100-orders screen opening and the day and
// shift queries of the shift-and-date screen, each beside the bare run of the same command through
// the database layer.
//
//   cmake -S . -B build -DZELVORA_BENCH=ON && cmake --build build -j8 && build/bench/bench_pedidos
#include "core/datamodules.h"
#include "support/bulkload.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/udmrelatorio.h"
#include "database/config.h"
#include "database/schema.h"
#include "dispatch/ufrmconsultapedido.h"
#include "dispatch/ufrmmovimentocorridas.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"
#include "platform/messages.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kPedidos = 1000000;
constexpr int kTelefoneBase = 30000000;
Database* db = nullptr;
// A day in the middle of the orders.
QDate dia;

void generate(const QString& path) {
    QElapsedTimer clock;
    clock.start();
    QSqlDatabase c = BulkLoad::begin(path);
    QRandomGenerator rnd(20261229);
    const QDateTime now = QDateTime::currentDateTime();
    QSqlQuery q(c);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "INSERT INTO pedido (telefone, solicitante, id_logradouro, numero, id_bairro, id_destino, id_trajeto, valor, "
        "id_motoqueiro, id_categoria, id_usuario, datacad) VALUES (?,?,?,?,?,?,?,?,?,?,NULL,?)"));
    for (int i = 0; i < kPedidos; ++i) {
        const int cli = int(rnd.bounded(100000));
        const QVariantList values{kTelefoneBase + cli * 7, QStringLiteral("CLIENTE %1").arg(cli), int(rnd.bounded(1, 15)),
                                  QString::number(rnd.bounded(1, 2000)), int(rnd.bounded(1, 11)), int(rnd.bounded(1, 11)),
                                  int(rnd.bounded(1, 17)), qint64(rnd.bounded(5, 19)) * 100 + 50,
                                  QString::number(2000 + rnd.bounded(300)), int(rnd.bounded(1, 5)),
                                  now.addSecs(-qint64(kPedidos - i) * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
        for (int k = 0; k < values.size(); ++k) q.bindValue(k, values[k]);
        if (!q.exec()) qFatal("insert: %s", qPrintable(q.lastError().text()));
    }
    BulkLoad::finish(c);
    std::fprintf(stderr, "database built in %.1f s\n", clock.elapsed() / 1000.0);
    dia = now.date().addDays(-300);
}

// The same command a dataset ran, straight through the database layer.
ResultSet bare(const TClientDataSet* ds) {
    if (ds->IsProcedureCall()) return db->callPositional(ds->ProcedureName(), ds->Params().values());
    return db->queryPositional(ds->CommandText(), ds->Params().values());
}

// The last-100-orders screen: created, its creation handler (the orders and the rented radios
// read), shown with its grid painted, and closed.
void BM_Movimento_Abre(benchmark::State& st) {
    for (auto _ : st) {
        auto* s = new TfrmMovimentoCorridas;
        s->createForm();
        s->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(s->grdMovimento->model()->rowCount());
        delete s;
    }
}
void BM_Movimento_Bare(benchmark::State& st) {
    for (auto _ : st) {
        benchmark::DoNotOptimize(bare(DMBUSCA->cdsMovimentoPedido));
        benchmark::DoNotOptimize(bare(DMBUSCA->cdsRelRadioLocado));
    }
}

// One query of the shift-and-date screen, shown in its grid with the count.
void consulta(benchmark::State& st, QRadioButton* TfrmconsultaPedido::*option) {
    TfrmconsultaPedido s;
    s.createForm();
    s.show();
    s.dtpData->setDate(dia);
    (s.*option)->setChecked(true);
    for (auto _ : st) {
        s.btnConsultaClick();
        QCoreApplication::processEvents();
    }
    st.counters["pedidos"] = DmRelatorio->cdsConsultapedido->RecordCount();
}
void consultaBare(benchmark::State& st, QRadioButton* TfrmconsultaPedido::*option) {
    {
        TfrmconsultaPedido s;
        s.createForm();
        s.dtpData->setDate(dia);
        (s.*option)->setChecked(true);
        s.btnConsultaClick();   // leaves the period in the dataset's parameters
    }
    for (auto _ : st) benchmark::DoNotOptimize(bare(DmRelatorio->cdsConsultapedido));
}
void BM_Consulta_Data(benchmark::State& st) { consulta(st, &TfrmconsultaPedido::rbData); }
void BM_Consulta_Data_Bare(benchmark::State& st) { consultaBare(st, &TfrmconsultaPedido::rbData); }
void BM_Consulta_Dia(benchmark::State& st) { consulta(st, &TfrmconsultaPedido::rbDia); }
void BM_Consulta_Dia_Bare(benchmark::State& st) { consultaBare(st, &TfrmconsultaPedido::rbDia); }
void BM_Consulta_Noite(benchmark::State& st) { consulta(st, &TfrmconsultaPedido::rbNoite); }
void BM_Consulta_Noite_Bare(benchmark::State& st) { consultaBare(st, &TfrmconsultaPedido::rbNoite); }

} // namespace

BENCHMARK(BM_Movimento_Abre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Movimento_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Consulta_Data)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Consulta_Data_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Consulta_Dia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Consulta_Dia_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Consulta_Noite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Consulta_Noite_Bare)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString path = dir.filePath(QStringLiteral("bench.db"));
    generate(path);
    ScriptedMessages scripted;
    Messages::install(&scripted);
    BulkLoad::openProgramOn(path);
    db = DM->SQLConnection();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DataModules::destroyAll();
    Messages::install(nullptr);
    return 0;
}
