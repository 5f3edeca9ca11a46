// The call desk at the size of a busy firm: by default 100,000 customers, 1,000,000 orders,
// 300 riders with 100 rentals each and 200 radios, on SQLite or on PostgreSQL. Measures the
// look-ups of the main window and the rental screens, the main window's call road and its timer,
// each beside a bare query of the same rows through the database layer, so the figures read as a
// cost over the data itself.
//
// The database is built once and kept for the next runs: an SQLite file, or a PostgreSQL database,
// named after the sizes.
//
//   build/bench/bench_principal [--engine=sqlite|postgres] [--clientes=N] [--pedidos=N]
//                               [--historico=N] [--cache=FOLDER] [benchmark flags]
//
// --historico is the number of rentals of each rider (their age). On PostgreSQL the server is the
// one ZELVORA_BENCH_PG_HOST, _PORT and _USER name (bench/run.sh starts a private one).
#include "core/datamodules.h"
#include "support/customer.h"
#include "core/ubusca.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/udmlocacao.h"
#include "core/udmmotoqueiro.h"
#include "core/ufrmlogin.h"
#include "database/config.h"
#include "database/schema.h"
#include "dispatch/ufrmprincipal.h"
#include "platform/guard.h"
#include "platform/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

int kClientes = 100000;
int kPedidos = 1000000;
constexpr int kMotoqueiros = 300;
constexpr int kRadios = 200;
int kLocacoesPorMotoqueiro = 100;
// Customer i has the phone 30000000 + i * 7. The last, i = 99999, gets 30699993, so each generated
// number has exactly eight digits.
constexpr int kTelefoneBase = 30000000;

Database* db = nullptr;
TfrmPrincipal* window = nullptr;
ScriptedMessages* messages = nullptr;
// A customer with orders, a rider holding a radio, a rider without one, a radio free to rent.
QString telefone;
// These must fit what generate() writes: rider 2010 is among the first 150, who get an open
// rental; 2250 is past them and below 2280, where riders with a leaving date begin; radio 390 is
// above 349, the last one in an open rental.
const QString kMotoComRadio = QStringLiteral("2010");
const QString kMotoSemRadio = QStringLiteral("2250");
const QString kRadioLivre = QStringLiteral("390");

// One statement run once per row through the database layer (prepared once, kept), all rows in
// the caller's transaction.
class Insert {
public:
    Insert(Database& d, const QString& table, const QStringList& columns) : m_db(d) {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral(":p%1").arg(i);
        m_sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), marks.join(u','));
    }
    void operator()(std::initializer_list<QVariant> values) {
        if (++m_rows % 20000 == 0) { m_db.commit(); m_db.begin(); }
        m_db.queryPositional(m_sql, QVariantList(values));
    }
private:
    Database& m_db;
    QString m_sql;
    int m_rows = 0;
};

// Whether the database was built to the end by an earlier run.
bool built(Database& d) {
    try {
        return !d.query(QStringLiteral("SELECT id_usuario FROM usuario WHERE usuario = 'BENCH'")).rows.isEmpty() &&
               !d.query(QStringLiteral("SELECT 1 FROM tb_radio WHERE cd_radio = 399")).rows.isEmpty();
    } catch (const EDatabaseError&) {
        return false;
    }
}

void generate(const DbSettings& settings) {
    QElapsedTimer clock;
    clock.start();
    auto gen = Database::open(settings);
    // A database kept from an earlier run is brought to this program's schema (an upgrade, as
    // zelvora-db init does it), its rows as they were.
    if (built(*gen)) {
        if (const int ran = Schema::migrate(*gen)) std::fprintf(stderr, "%d migration(s) applied in %.1f s\n", ran, clock.elapsed() / 1000.0);
        return;
    }
    Schema::migrate(*gen);
    Schema::loadSample(*gen);
    if (gen->engine() == Engine::SQLite) {
        gen->exec(QStringLiteral("PRAGMA synchronous=OFF"));
    }
    Database& c = *gen;
    c.begin();
    QRandomGenerator rnd(20261221);
    const QDateTime now = QDateTime::currentDateTime();

    c.exec(QStringLiteral("INSERT INTO usuario (usuario, senha, Nm_usuario, acesso, bloqueado) "
                          "VALUES ('BENCH', 'x', 'Operador de Medida', '3', 0)"));
    const int idUsuario = c.query(QStringLiteral("SELECT id_usuario FROM usuario WHERE usuario = 'BENCH'")).rows[0][0].toInt();

    Insert cliente(c, QStringLiteral("cliente"), QStringList{"telefone", "nome", "id_logradouro", "numero", "complemento",
        "id_bairro", "id_cidade", "uf", "cep", "id_categoria", "referencia", "id_usuario", "datacad"});
    for (int i = 0; i < kClientes; ++i)
        cliente({kTelefoneBase + i * 7, QStringLiteral("CLIENTE %1").arg(i), int(rnd.bounded(1, 15)),
                 QString::number(rnd.bounded(1, 2000)), i % 3 ? QVariant() : QVariant(QStringLiteral("CASA")),
                 int(rnd.bounded(1, 11)), 1, QStringLiteral("MG"), QStringLiteral("37990-000"),
                 int(rnd.bounded(1, 5)), QVariant(), idUsuario, now.addDays(-int(rnd.bounded(1, 3000)))});

    Insert pedido(c, QStringLiteral("pedido"), QStringList{"telefone", "solicitante", "id_logradouro", "numero", "complemento",
        "antiga", "id_bairro", "id_destino", "id_trajeto", "valor", "id_motoqueiro", "id_categoria", "id_usuario", "obs", "datacad"});
    for (int i = 0; i < kPedidos; ++i) {
        const int cli = int(rnd.bounded(kClientes));
        pedido({kTelefoneBase + cli * 7, QStringLiteral("CLIENTE %1").arg(cli), int(rnd.bounded(1, 15)),
                QString::number(rnd.bounded(1, 2000)), QVariant(), QVariant(), int(rnd.bounded(1, 11)),
                int(rnd.bounded(1, 11)), int(rnd.bounded(1, 17)), qint64(rnd.bounded(5, 19)) * 100,
                QString::number(2000 + rnd.bounded(kMotoqueiros)), int(rnd.bounded(1, 5)), idUsuario,
                QVariant(), now.addSecs(-qint64(kPedidos - i) * 60)});
    }

    Insert motoqueiro(c, QStringLiteral("tb_motoqueiro"), QStringList{"nr_matricula", "nm_motoqueiro", "cd_turno", "id_bairro",
        "id_cidade", "id_categoria", "vl_limite_debito", "vl_atualiza_limite_debito", "dt_cadastro", "dt_saida"});
    for (int i = 0; i < kMotoqueiros; ++i)
        motoqueiro({2000 + i, QStringLiteral("MOTOQUEIRO %1").arg(i), int(rnd.bounded(1, 6)), int(rnd.bounded(1, 11)), 1,
                    int(rnd.bounded(1, 5)), 5000, 1000, now.addDays(-400),
                    i >= 280 ? QVariant(now.addDays(-10)) : QVariant()});

    Insert radio(c, QStringLiteral("tb_radio"), QStringList{"cd_radio", "NR_SERIAL", "ds_modelo", "id_status_radio"});
    for (int i = 0; i < kRadios; ++i)
        radio({200 + i, QStringLiteral("SN-%1").arg(200 + i), QStringLiteral("HT"), i < 150 ? 2 : 1});

    // Rentals: returned ones, one a day back from yesterday, and an open one for the first 150 riders.
    Insert locacao(c, QStringLiteral("tb_locacao_radio"), QStringList{"id_locacao", "cd_radio", "nr_matricula", "dt_locacao",
        "id_categoria_locacao", "valor_locacao", "pg_retirada", "id_usuario_retirada", "id_status_radio", "dt_devolucao",
        "pg_devolucao", "id_usuario_devolucao"});
    Insert movimento(c, QStringLiteral("tb_movimento_motoqueiro"), QStringList{"nr_matricula", "id_locacao", "fl_credito",
        "vl_movimento", "id_tipo_movimento", "id_usuario", "dt_movimento"});
    int id = c.query(QStringLiteral("SELECT COALESCE(MAX(id_locacao), 0) FROM tb_locacao_radio")).rows[0][0].toInt();
    for (int m = 0; m < kMotoqueiros; ++m) {
        for (int k = 0; k < kLocacoesPorMotoqueiro; ++k) {
            const QDateTime out = now.addDays(-(kLocacoesPorMotoqueiro - k) - 1).addSecs(m * 30);
            ++id;
            locacao({id, 200 + int(rnd.bounded(kRadios)), 2000 + m, out, 1, 1500, 1000, idUsuario, 5,
                     out.addSecs(11 * 3600), 500, idUsuario});
            movimento({2000 + m, id, 0, 1500, 1, idUsuario, out});
            movimento({2000 + m, id, 1, 1500, 1, idUsuario, out.addSecs(11 * 3600)});
        }
        if (m < 150)
            locacao({++id, 200 + m, 2000 + m, now.addSecs(-3600 + m), 1, 1500, 1000, idUsuario, 2, QVariant(),
                     QVariant(), QVariant()});
    }
    c.commit();
    c.execScript(QStringLiteral("-- zelvora: reset-identity tb_locacao_radio id_locacao\n"));
    if (c.engine() == Engine::SQLite) {
        c.exec(QStringLiteral("ANALYZE"));
    } else {
        c.exec(QStringLiteral("VACUUM ANALYZE"));
    }
    std::fprintf(stderr, "database built in %.1f s\n", clock.elapsed() / 1000.0);
}

// The same command a dataset ran, straight through the database layer: its rows, no dataset.
ResultSet bare(const TClientDataSet* ds) {
    // Sends the values the dataset holds at this moment, so the dataset must already have been
    // given its parameters by an earlier call.
    if (ds->IsProcedureCall()) return db->callPositional(ds->ProcedureName(), ds->Params().values());
    return db->queryPositional(ds->CommandText(), ds->Params().values());
}

// Gives nullptr when the module has no direct child of that name, so a renamed dataset shows up at
// run time and not in the compiler.
TClientDataSet* of(QObject* module, const char* name) {
    return module->findChild<TClientDataSet*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// ------------------------------------------------------------------ look-ups

void BM_Telefone_BuscaCliente(benchmark::State& st) {
    for (auto _ : st) { TCliente c; BuscaCliente(telefone, c); benchmark::DoNotOptimize(c); }
}
void BM_Telefone_Bare(benchmark::State& st) {
    // This untimed call leaves the phone in the dataset for bare() to reuse.
    TCliente c; BuscaCliente(telefone, c);
    for (auto _ : st) benchmark::DoNotOptimize(bare(DMBUSCA->CdsConsultaCliente));
}

void BM_UltimosPedidos_Dataset(benchmark::State& st) {
    TClientDataSet* ds = DMBUSCA->CdslistaUltimos10pedidos;
    for (auto _ : st) {
        ds->Close();
        ds->ParamByName(QStringLiteral("pTelefone")).setAsInteger(telefone.toInt());
        ds->Open();
        benchmark::DoNotOptimize(ds->RecordCount());
    }
}
void BM_UltimosPedidos_Bare(benchmark::State& st) {
    TClientDataSet* ds = DMBUSCA->CdslistaUltimos10pedidos;
    ds->ParamByName(QStringLiteral("pTelefone")).setAsInteger(telefone.toInt());
    for (auto _ : st) benchmark::DoNotOptimize(bare(ds));
}

void BM_RadiosLocados_Lista(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(ListaRadiosLocados());
}
void BM_RadiosLocados_Bare(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(bare(DMBUSCA->cdsRelRadioLocado));
}

// The rider finders of the rental and return screens, each with the bare run of its command.
template <class F>
void finder(benchmark::State& st, F f) { for (auto _ : st) f(); }
template <class F>
void finderBare(benchmark::State& st, F f, TClientDataSet* ds) {
    f();   // leaves the command and its parameters in the dataset
    for (auto _ : st) benchmark::DoNotOptimize(bare(ds));
}

// Each use defines two benchmarks, Name and Name_Bare, and registers them on the spot, ahead of
// the list at the end of the file. The arguments are pasted into function bodies, so the data
// modules are not touched until a benchmark runs, after createAll(). Braces do not shield commas
// from the preprocessor: a comma in call must stand inside parentheses.
#define FINDER(Name, call, dataset)                                                              \
    void BM_##Name(benchmark::State& st) { finder(st, [] { call; }); }                          \
    void BM_##Name##_Bare(benchmark::State& st) { finderBare(st, [] { call; }, dataset); }      \
    BENCHMARK(BM_##Name)->Unit(benchmark::kMicrosecond);                                         \
    BENCHMARK(BM_##Name##_Bare)->Unit(benchmark::kMicrosecond);

// Rider 2010 serves most of these, having both a hundred returned rentals and an open one.
// VerificaRadioLocado takes the rider without a radio, and BuscaRadioDisponivel the radio that is
// not rented.
FINDER(BuscaMotoqueiro, { TMotoqueiro m; BuscaMotoqueiro(kMotoComRadio, m); }, DMBUSCA->QryConsultaMotoqueiro)
FINDER(BuscaDevolucaoRadio, { TDevolucaoRadio d; BuscaDevolucaoRadio(kMotoComRadio, d); }, of(dmLocacao, "cdsConsultaDevolucao"))
FINDER(BuscaSaldoMotoqueiro, { TMotoqueiro m; BuscaSaldoMotoqueiro(kMotoComRadio, m); }, of(dmLocacao, "cdsSaldoMotoqueiro"))
FINDER(BuscaProximoLimite, { TProximoLimite l; BuscaProximoLimite(kMotoComRadio, l); }, of(dmLocacao, "CdsProximoLimiteMotoqueiro"))
FINDER(BuscaTotalLocacoes, { TTotalLocacoes t; BuscaTotalLocacoes(kMotoComRadio, t); }, of(dmLocacao, "cdsTotalLocacoesGerais"))
FINDER(BuscaTotalLocacoesMes, { TTotalLocacoes t; BuscaTotalLocacoesMes(kMotoComRadio, t); }, of(dmLocacao, "cdsTotalLocacaoMes"))
FINDER(BuscaUltimaLocacao, { TMotoqueiro m; BuscaUltimaLocacao(kMotoComRadio, m); },
       DMMotoqueiro->findChild<TClientDataSet*>(QStringLiteral("qryUltimalocacao")))
FINDER(VerificaRadioLocado, { VerificaRadioLocado(kMotoSemRadio); }, of(dmLocacao, "cdsMotoqueirocomRadio"))
FINDER(BuscaRadioDisponivel, { TRadio r; BuscaRadioDisponivel(kRadioLivre, r); }, of(dmLocacao, "cdsRadioDisponivel"))

// ------------------------------------------------------------------ the main window

// From the eighth digit to the card, the last orders and the order panel on screen.
void BM_Janela_OitavoDigito(benchmark::State& st) {
    for (auto _ : st) {
        // Clearing the window and entering the first seven digits, 3002969, stay off the clock.
        // Setting the full 30029694 is timed, together with processEvents(), so that queued layout
        // and painting count too.
        st.PauseTiming();
        window->LimpaTela();
        window->edtTelefone->setText(telefone.left(7));
        st.ResumeTiming();
        window->edtTelefone->setText(telefone);
        QCoreApplication::processEvents();
    }
    if (!window->pnPedido->isVisible()) st.SkipWithError("the order panel did not show");
}
// The bare queries of the same rows: the customer, then the last orders.
void BM_Janela_OitavoDigito_Bare(benchmark::State& st) {
    for (auto _ : st) {
        benchmark::DoNotOptimize(bare(DMBUSCA->CdsConsultaCliente));
        benchmark::DoNotOptimize(bare(DMBUSCA->CdslistaUltimos10pedidos));
    }
}

// "&Registra", answered No: the order is stored and the panel stays for the next one.
void BM_Janela_RegistraPedido(benchmark::State& st) {
    window->LimpaTela();
    window->edtTelefone->setText(telefone);
    window->edtValorDia->setText(QStringLiteral("7"));
    window->cbbMotoqueiro->setEditText(kMotoComRadio);
    for (auto _ : st) {
        // The answer is queued before the click because the question comes up during the call, and
        // each pass needs its own. Each pass also stores one more order, so the table grows while
        // this runs.
        messages->script(Msg::Answer::No);
        window->btnRegistraPDClick();
    }
}
// The bare insert of the same row.
void BM_Janela_RegistraPedido_Bare(benchmark::State& st) {
    for (auto _ : st)
        db->exec(QStringLiteral(
            "INSERT INTO pedido (telefone, solicitante, id_logradouro, numero, complemento, antiga, id_bairro, id_destino, "
            "id_trajeto, valor, id_motoqueiro, id_categoria, id_usuario, obs, datacad) VALUES (:t, :s, :l, :n, :c, :a, :b, "
            ":d, :tr, :v, :m, :cat, :u, :o, {{NOW()}})"),
            {{"t", telefone.toInt()}, {"s", QStringLiteral("CLIENTE")}, {"l", 1}, {"n", QStringLiteral("1")},
             {"c", QString()}, {"a", QString()}, {"b", 1}, {"d", 0}, {"tr", 0}, {"v", QVariant::fromValue(Money::fromCents(700))},
             {"m", kMotoComRadio}, {"cat", 1}, {"u", IdUsuarioLogado}, {"o", QString()}});
}

// The timer's tick: the list of radios with their riders refilled.
void BM_Janela_Timer(benchmark::State& st) {
    for (auto _ : st) window->timerTimer();
}
void BM_Janela_Timer_Bare(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(bare(DMBUSCA->cdsRelRadioLocado));
}

} // namespace

// Benchmarks run in the order of registration, after the FINDER pairs above. Keep each Bare behind
// its partner: some reuse the parameters that the partner left in the dataset.
BENCHMARK(BM_Telefone_BuscaCliente)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Telefone_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UltimosPedidos_Dataset)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UltimosPedidos_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RadiosLocados_Lista)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RadiosLocados_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Janela_OitavoDigito)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Janela_OitavoDigito_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Janela_RegistraPedido)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Janela_RegistraPedido_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Janela_Timer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Janela_Timer_Bare)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Our own options first; what is left goes to the benchmark library.
    QString engine = QStringLiteral("sqlite");
    QString cache;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        auto option = [&](const char* name) { return arg.startsWith(QLatin1String(name) + u'='); };
        auto valueOf = [&] { return arg.section(u'=', 1); };
        if (option("--engine")) engine = valueOf();
        else if (option("--clientes")) kClientes = valueOf().toInt();
        else if (option("--pedidos")) kPedidos = valueOf().toInt();
        else if (option("--historico")) kLocacoesPorMotoqueiro = valueOf().toInt();
        else if (option("--cache")) cache = valueOf();
        else rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    TApplication app(restCount, rest.data());
    benchmark::Initialize(&restCount, rest.data());
    if (kClientes < 5000 || kPedidos < 1000 || kLocacoesPorMotoqueiro < 2) {
        std::fprintf(stderr, "at least 5000 customers, 1000 orders and 2 rentals per rider\n");
        return 2;
    }

    const QString key = QStringLiteral("principal_c%1_p%2_h%3").arg(kClientes).arg(kPedidos).arg(kLocacoesPorMotoqueiro);
    DbSettings settings;
    if (engine == u"postgres") {
        settings.engine = Engine::Postgres;
        settings.host = qEnvironmentVariable("ZELVORA_BENCH_PG_HOST");
        settings.port = qEnvironmentVariable("ZELVORA_BENCH_PG_PORT", QStringLiteral("5432")).toInt();
        settings.user = qEnvironmentVariable("ZELVORA_BENCH_PG_USER", QStringLiteral("zelvora"));
        settings.name = QStringLiteral("zelvora_bench_") + key;
        DbSettings admin = settings;
        admin.name = QStringLiteral("postgres");
        auto server = Database::open(admin);
        if (server->query(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :n"), {{"n", settings.name}}).rows.isEmpty())
            server->execScript(QStringLiteral("CREATE DATABASE %1;").arg(settings.name));
        Config::write(QStringLiteral("database"), {{QStringLiteral("driver"), QStringLiteral("postgres")},
                                                   {QStringLiteral("host"), settings.host},
                                                   {QStringLiteral("port"), settings.port},
                                                   {QStringLiteral("name"), settings.name},
                                                   {QStringLiteral("user"), settings.user}});
    } else if (engine == u"sqlite") {
        if (cache.isEmpty()) cache = QCoreApplication::applicationDirPath() + QStringLiteral("/cache");
        QDir().mkpath(cache);
        settings.path = QDir(cache).filePath(key + QStringLiteral(".db"));
        Config::write(QStringLiteral("database"), {{QStringLiteral("driver"), QStringLiteral("sqlite")},
                                                   {QStringLiteral("path"), settings.path}});
    } else {
        std::fprintf(stderr, "--engine: sqlite or postgres\n");
        return 2;
    }
    generate(settings);
    ScriptedMessages scripted;
    messages = &scripted;
    Messages::install(&scripted);
    DataModules::createAll();
    db = DM->SQLConnection();

    // A customer of the average number of orders, the same at every size.
    telefone = BenchCustomer::telefone(*db, kClientes, kPedidos, kTelefoneBase);
    IdUsuarioLogado = db->query(QStringLiteral("SELECT id_usuario FROM usuario WHERE usuario = 'BENCH'")).rows[0][0].toInt();
    AcessoUsuario = 3;
    NomeUsuarioLogado = QStringLiteral("Operador de Medida");
    {
        TfrmPrincipal w;
        frmPrincipal = &w;
        window = &w;
        w.show();
        QCoreApplication::processEvents();
        // The orders stored by the runs are taken away again: the kept database stays as built.
        // On PostgreSQL what is deleted stays in the table and its indexes until a vacuum, and the
        // stored orders are all of the customer the look-ups read: without it, each run would
        // leave thousands of dead entries under that customer's number for the next one to skip.
        // A plain vacuum leaves the indexes as they are when under 2 % of the table's pages hold
        // dead rows (a run's few thousand orders in a table of a million), so the index cleanup
        // is asked for.
        const auto tidy = [] {
            if (db->engine() == Engine::Postgres) db->exec(QStringLiteral("VACUUM (INDEX_CLEANUP ON) pedido"));
        };
        tidy();
        const qlonglong lastOrder = db->query(QStringLiteral("SELECT MAX(id_pedido) FROM pedido")).rows[0][0].toLongLong();
        benchmark::RunSpecifiedBenchmarks();
        db->exec(QStringLiteral("DELETE FROM pedido WHERE id_pedido > :n"), {{"n", lastOrder}});
        tidy();
        benchmark::Shutdown();
        window = nullptr;
        frmPrincipal = nullptr;
    }
    Messages::install(nullptr);
    DataModules::destroyAll();
    if (!scripted.ok()) std::fprintf(stderr, "%s\n", qPrintable(scripted.failures().join(u'\n')));
    return 0;
}
