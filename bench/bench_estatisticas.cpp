// The management statistics at the size of a busy firm: 1,000,000 orders (one a minute, about
// 23 months), 30,000 rentals and 90,000 cash movements in an SQLite database built for the run.
// Each statistic is timed over one month and over one year as its screen runs it (its dataset
// closed, given the period and opened) beside a bare call of the same procedure through the
// database layer.
//
//   cmake -S . -B build-bench -DZELVORA_BENCH=ON && cmake --build build-bench -j6 --target bench_estatisticas
//   build-bench/bench/bench_estatisticas
#include "core/datamodules.h"
#include "support/bulkload.h"
#include "core/periodo.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/udmrelatorio.h"
#include "database/config.h"
#include "database/schema.h"
#include "platform/dataset.h"
#include "platform/guard.h"
#include "platform/messages.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kPedidos = 1000000;
constexpr int kMotoqueiros = 300;
// 300 riders with 100 rentals each make the 30,000 rentals, and three cash rows per rental make
// the 90,000 movements.
constexpr int kLocacoesPorMotoqueiro = 100;

// Borrowed from the data module and set in main once the program's database is open; not to be
// used after DataModules::destroyAll().
Database* db = nullptr;
// Set once in main, so that all periods agree even when the run passes midnight.
QDate hoje;

// Year first and padded with zeros, so that comparing these texts also orders them in time.
QString stamp(const QDateTime& d) { return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

void generate(const QString& path) {
    QElapsedTimer clock;
    clock.start();
    QSqlDatabase c = BulkLoad::begin(path);
    // The fixed seed repeats the same random choices in each run; the dates still move with the
    // current time.
    QRandomGenerator rnd(20260105);
    const QDateTime now = QDateTime::currentDateTime();
    auto prepare = [&](const char* sql) {
        auto q = std::make_unique<QSqlQuery>(c);
        if (!q->prepare(QLatin1String(sql))) qFatal("prepare: %s", qPrintable(q->lastError().text()));
        return q;
    };
    // Values are bound by position, so each list must follow the column order of its INSERT. A
    // failed insert ends the program, since timings on partial data would mean nothing.
    auto run = [](QSqlQuery& q, std::initializer_list<QVariant> values) {
        int i = 0;
        for (const QVariant& v : values) q.bindValue(i++, v);
        if (!q.exec()) qFatal("insert: %s", qPrintable(q.lastError().text()));
    };
    auto pedido = prepare("INSERT INTO pedido (telefone, id_logradouro, id_bairro, id_destino, valor, id_motoqueiro, "
                          "id_categoria, id_usuario, datacad) VALUES (?,?,?,?,?,?,?,?,?)");
    // One order in 50 has no id_bairro. The upper bound of bounded() is excluded, so values run
    // from 500 to 1800 in steps of 100. The first order lies 1,000,000 minutes back, about 694
    // days, and the last one minute back.
    for (int i = 0; i < kPedidos; ++i)
        run(*pedido, {30000000 + int(rnd.bounded(100000)) * 7, int(rnd.bounded(1, 15)),
                      i % 50 ? QVariant(int(rnd.bounded(1, 11))) : QVariant(), int(rnd.bounded(1, 11)),
                      qint64(rnd.bounded(5, 19)) * 100, QString::number(2000 + rnd.bounded(kMotoqueiros)),
                      int(rnd.bounded(1, 5)), 1, stamp(now.addSecs(-qint64(kPedidos - i) * 60))});
    auto moto = prepare("INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_bairro, id_cidade, id_categoria, "
                        "vl_limite_debito, vl_atualiza_limite_debito, dt_cadastro, dt_saida) VALUES (?,?,?,?,?,?,?,?,?,?)");
    // Riders 280 to 299 get a leaving date as many days back as their number: inside the one-year
    // period but before the one-month period.
    for (int i = 0; i < kMotoqueiros; ++i)
        run(*moto, {2000 + i, QStringLiteral("MOTOQUEIRO %1").arg(i), 1, 1, 1, 1, 5000, 1000, stamp(now.addDays(-800)),
                    i >= 280 ? QVariant(stamp(now.addDays(-i))) : QVariant()});
    QSqlQuery r(QStringLiteral("SELECT MIN(cd_radio) FROM tb_radio"), c);
    r.next();
    const int cdRadio = r.value(0).toInt();
    auto locacao = prepare("INSERT INTO tb_locacao_radio (cd_radio, nr_matricula, dt_locacao, valor_locacao, pg_retirada, "
                           "id_status_radio, dt_devolucao, pg_devolucao) VALUES (?,?,?,?,?,?,?,?)");
    auto caixa = prepare("INSERT INTO tb_movimento_caixa (id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, "
                         "id_usuario, id_funcionario, dt_lancamento) VALUES (?,?,?,?,?,?,?)");
    for (int m = 0; m < kMotoqueiros; ++m)
        for (int k = 0; k < kLocacoesPorMotoqueiro; ++k) {
            // One rental a week, going back from yesterday: k = 99 lies 694 days back, about as
            // far as the orders. The 97 seconds per rider spread one day's rentals over some eight
            // hours.
            const QDateTime out = now.addDays(-k * 7 - 1).addSecs(m * 97);
            run(*locacao, {cdRadio, 2000 + m, stamp(out), 1500, 1000, 5, stamp(out.addSecs(11 * 3600)), 500});
            // The first two movements repeat the 1000 and 500 paid in the rental row, at its start
            // and its return. The third has no rider and alternates between types 6 and 5.
            run(*caixa, {1, 1, 1000, 2000 + m, 1, QVariant(), stamp(out)});
            run(*caixa, {1, 2, 500, 2000 + m, 1, QVariant(), stamp(out.addSecs(11 * 3600))});
            run(*caixa, {1, k % 2 ? 5 : 6, 2000, QVariant(), QVariant(), 1, stamp(out.addSecs(3600))});
        }
    BulkLoad::finish(c);
    std::fprintf(stderr, "database built in %.1f s\n", clock.elapsed() / 1000.0);
}

// A statistic over a period: the screen's way (its dataset) or the bare call of the procedure.
struct Stat {
    const char* name;
    // A function, so the dataset is fetched when the benchmark runs. The lambdas in the table
    // capture nothing, which lets them convert to this plain pointer.
    TClientDataSet* (*dataset)();
};

// Ends yesterday, the last complete day. With hoje at 15 March 2025 the month runs from 15
// February to 14 March and the year from 15 March 2024; without the added day, the 14th would be
// in twice.
QPair<QString, QString> periodo(bool ano) {
    const QDate fim = hoje.addDays(-1);
    return {InicioDoDia(ano ? fim.addYears(-1).addDays(1) : fim.addMonths(-1).addDays(1)), FimDoDia(fim)};
}

void viaDataset(benchmark::State& st, TClientDataSet* (*dataset)(), bool ano) {
    const auto [i, f] = periodo(ano);
    TClientDataSet* ds = dataset();
    for (auto _ : st) {
        // Closed first, so that each turn opens the dataset anew. The parameters go by position:
        // start, then end.
        ds->Close();
        ds->Params(0).setAsString(i);
        ds->Params(1).setAsString(f);
        ds->Open();
        benchmark::DoNotOptimize(ds->TotalRecordCount());   // the count the screen shows
    }
    // Read after the loop, outside the timing, from the dataset that the last turn left open.
    st.counters["rows"] = ds->TotalRecordCount();
}

// Takes the procedure name from the dataset without opening it, so both timings of a pair run the
// same procedure over the same period.
void bare(benchmark::State& st, TClientDataSet* (*dataset)(), bool ano) {
    const auto [i, f] = periodo(ano);
    const QString proc = dataset()->ProcedureName();
    for (auto _ : st) benchmark::DoNotOptimize(db->callPositional(proc, {i, f}).rows.size());
}

// The statistics chosen by a month or a year number.
void byNumber(benchmark::State& st, TClientDataSet* (*dataset)(), QVariantList params, bool bareCall) {
    // One function for both ways: params holds the numbers in the order the procedure takes them,
    // and bareCall skips the dataset.
    TClientDataSet* ds = dataset();
    for (auto _ : st) {
        if (bareCall) {
            benchmark::DoNotOptimize(db->callPositional(ds->ProcedureName(), params).rows.size());
            continue;
        }
        ds->Close();
        for (int p = 0; p < params.size(); ++p) ds->Params(p).setAsInteger(params[p].toLongLong());
        ds->Open();
        benchmark::DoNotOptimize(ds->RecordCount());
    }
}

// Registered at run time, because the numbered statistics need hoje; main must set it before this
// call.
void registerAll() {
    static const Stat period[] = {
        {"PROC_CHAMAS_BAIRRO", [] { return DmRelatorio->cdsChamadasBairro; }},
        {"PRS_REL_MOTOQUEIRO", [] { return DmRelatorio->cdsRelmotoqueiro; }},
        {"PRS_REL_LOGRADOURO", [] { return DmRelatorio->cdsRelLogradouro; }},
        {"PRC_CORRIDA_SETOR", [] { return DmRelatorio->cdsRelSetor; }},
        {"PRS_REL_CATEGORIA_TELEFONE", [] { return DmRelatorio->cdsReltelefone; }},
        {"PROC_RELTELEFONE_PUBLICO", [] { return DmRelatorio->cdsReltP; }},
        {"PRS_REL_CLIENTE_PEDIDO", [] { return DmRelatorio->cdsRelClienteFixo; }},
        {"PROC_CHAMADAS_USUARIO", [] { return DmRelatorio->cdsRelUsuario; }},
        {"Prc_Extrato_Motoqueiro", [] { return DmRelatorio->cdsRelExtratoMotoqueiro; }},
        {"PRS_LOCACAO_TURNO", [] { return DmRelatorio->cdsRelLocacaoTurno; }},
        {"proc_saida_motoqueiro", [] { return DmRelatorio->cdsSaidaMotoqueiro; }},
        {"proc_chamadasbairro_periodo", [] { return DMBUSCA->cdsRelBairroTurno; }},
        {"proc_PEDIDO_PERIODO", [] { return DMBUSCA->cdspedidodata; }},
    };
    for (const Stat& s : period)
        for (bool ano : {false, true}) {
            // Gives names such as "PRC_CORRIDA_SETOR/mes/bare", so the library's filter flag can
            // pick one statistic, period or way.
            const std::string label = std::string(s.name) + (ano ? "/ano" : "/mes");
            benchmark::RegisterBenchmark((label + "/programa").c_str(), viaDataset, s.dataset, ano)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((label + "/bare").c_str(), bare, s.dataset, ano)->Unit(benchmark::kMillisecond);
        }
    // The previous month is complete, and month and year come from the same date: in January 2025
    // this gives 12 and 2024.
    const QDate mes = hoje.addMonths(-1);
    struct Numbered { const char* name; TClientDataSet* (*dataset)(); QVariantList params; };
    static const QList<Numbered> numbered = {
        {"proc_Conta_pedido/mes", [] { return DmRelatorio->cdsRelPedidoMes; }, {mes.month(), mes.year()}},
        {"proc_Conta_pedido_mes/ano", [] { return DMBUSCA->cdsPedidoMensal; }, {mes.year()}},
        {"proc_rel_Caixa_Anual/ano", [] { return DmRelatorio->cdsrelMovimentoCaixaAno; }, {mes.year()}},
    };
    for (const Numbered& n : numbered) {
        benchmark::RegisterBenchmark((std::string(n.name) + "/programa").c_str(), byNumber, n.dataset, n.params, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string(n.name) + "/bare").c_str(), byNumber, n.dataset, n.params, true)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Lets the run work without a display, unless the caller has chosen a platform. It has to come
    // before the application object, which reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    // Keeps the user's own settings out of the run. The folder also holds the database and is
    // deleted when dir goes out of scope.
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    hoje = QDate::currentDate();

    const QString path = dir.filePath(QStringLiteral("bench.db"));
    generate(path);
    ScriptedMessages scripted;
    Messages::install(&scripted);
    BulkLoad::openProgramOn(path);
    db = DM->SQLConnection();
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // scripted is local to main, so it is taken out before it is destroyed.
    Messages::install(nullptr);
    DataModules::destroyAll();
    return 0;
}
