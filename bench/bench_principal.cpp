// The call desk at the size of a busy firm: 100,000 customers, 1,000,000 orders, 300 riders and
// 200 radios in an SQLite database built for the run. Measures the look-ups of the main window
// and the rental screens, the main window's call road and its timer, each beside a bare query of
// the same rows through the database layer, so the figures read as a cost over the data itself.
//
//   cmake -S . -B build -DZELVORA_BENCH=ON && cmake --build build -j8 && build/bench/bench_principal
#include "core/datamodules.h"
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

constexpr int kClientes = 100000;
constexpr int kPedidos = 1000000;
constexpr int kMotoqueiros = 300;
constexpr int kRadios = 200;
constexpr int kLocacoesPorMotoqueiro = 100;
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

QString stamp(const QDateTime& d) { return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// One prepared statement, executed once per row, all rows in the caller's transaction.
class Insert {
public:
    Insert(QSqlDatabase& c, const QString& sql) : m_q(c) {
        m_q.setForwardOnly(true);
        if (!m_q.prepare(sql)) qFatal("prepare: %s", qPrintable(m_q.lastError().text()));
    }
    // Values bind by position, so a call must list them in the column order of its SQL. A row that
    // fails ends the program through qFatal, so no figure is taken from a half-filled database.
    void operator()(std::initializer_list<QVariant> values) {
        int i = 0;
        for (const QVariant& v : values) m_q.bindValue(i++, v);
        if (!m_q.exec()) qFatal("insert: %s", qPrintable(m_q.lastError().text()));
    }
private:
    QSqlQuery m_q;
};

// Works in two steps. The application's own layer creates the schema and the sample rows and lets
// go of the file; then a plain Qt connection adds the bulk in one transaction, as more than a
// million separate commits would take far longer.
void generate(const QString& path) {
    QElapsedTimer clock;
    clock.start();
    {
        DbSettings s;
        s.engine = Engine::SQLite;
        s.path = path;
        auto schemaDb = Database::open(s);
        Schema::migrate(*schemaDb);
        Schema::loadSample(*schemaDb);
    }
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_generator"));
        c.setDatabaseName(path);
        if (!c.open()) qFatal("open: %s", qPrintable(c.lastError().text()));
        // Both settings give up crash safety for speed, which a throw-away file can afford. They
        // come before transaction() because SQLite does not change them inside one.
        QSqlQuery(c).exec(QStringLiteral("PRAGMA synchronous=OFF"));
        QSqlQuery(c).exec(QStringLiteral("PRAGMA journal_mode=MEMORY"));
        c.transaction();
        // The fixed seed draws the same values in each run, so figures can be compared; only the
        // dates follow the clock. bounded(1, 15) leaves out its upper end and gives 1 to 14.
        // Adding or moving a draw changes the data drawn after it.
        QRandomGenerator rnd(20261221);
        const QDateTime now = QDateTime::currentDateTime();

        QSqlQuery op(c);
        op.exec(QStringLiteral("INSERT INTO usuario (usuario, senha, Nm_usuario, acesso, bloqueado) "
                               "VALUES ('BENCH', 'x', 'Operador de Medida', '3', 0)"));
        const int idUsuario = op.lastInsertId().toInt();

        Insert cliente(c, QStringLiteral(
            "INSERT INTO cliente (telefone, nome, id_logradouro, numero, complemento, id_bairro, id_cidade, uf, cep, "
            "id_categoria, referencia, id_usuario, datacad) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        for (int i = 0; i < kClientes; ++i)
            cliente({kTelefoneBase + i * 7, QStringLiteral("CLIENTE %1").arg(i), int(rnd.bounded(1, 15)),
                     QString::number(rnd.bounded(1, 2000)), i % 3 ? QVariant() : QVariant(QStringLiteral("CASA")),
                     int(rnd.bounded(1, 11)), 1, QStringLiteral("MG"), QStringLiteral("37990-000"),
                     int(rnd.bounded(1, 5)), QVariant(), idUsuario, stamp(now.addDays(-int(rnd.bounded(1, 3000))))});

        Insert pedido(c, QStringLiteral(
            "INSERT INTO pedido (telefone, solicitante, id_logradouro, numero, complemento, antiga, id_bairro, id_destino, "
            "id_trajeto, valor, id_motoqueiro, id_categoria, id_usuario, obs, datacad) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        // Orders lie one minute apart: the first is 1,000,000 minutes old, about 694 days, and the
        // last one minute. Customers are drawn at random, about ten orders each, and values run
        // from 500 to 1800 cents in steps of 100.
        for (int i = 0; i < kPedidos; ++i) {
            const int cli = int(rnd.bounded(kClientes));
            pedido({kTelefoneBase + cli * 7, QStringLiteral("CLIENTE %1").arg(cli), int(rnd.bounded(1, 15)),
                    QString::number(rnd.bounded(1, 2000)), QVariant(), QVariant(), int(rnd.bounded(1, 11)),
                    int(rnd.bounded(1, 11)), int(rnd.bounded(1, 17)), qint64(rnd.bounded(5, 19)) * 100,
                    QString::number(2000 + rnd.bounded(kMotoqueiros)), int(rnd.bounded(1, 5)), idUsuario,
                    QVariant(), stamp(now.addSecs(-qint64(kPedidos - i) * 60))});
        }

        Insert motoqueiro(c, QStringLiteral(
            "INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_bairro, id_cidade, id_categoria, "
            "vl_limite_debito, vl_atualiza_limite_debito, dt_cadastro, dt_saida) VALUES (?,?,?,?,?,?,?,?,?,?)"));
        for (int i = 0; i < kMotoqueiros; ++i)
            motoqueiro({2000 + i, QStringLiteral("MOTOQUEIRO %1").arg(i), int(rnd.bounded(1, 6)), int(rnd.bounded(1, 11)), 1,
                        int(rnd.bounded(1, 5)), 5000, 1000, stamp(now.addDays(-400)),
                        i >= 280 ? QVariant(stamp(now.addDays(-10))) : QVariant()});

        Insert radio(c, QStringLiteral("INSERT INTO tb_radio (cd_radio, NR_SERIAL, ds_modelo, id_status_radio) VALUES (?,?,?,?)"));
        // Radios 200 to 349 get status 2 and are the ones the open rentals below give to riders
        // 2000 to 2149, so the two tables agree. Radios 350 to 399 get status 1.
        for (int i = 0; i < kRadios; ++i)
            radio({200 + i, QStringLiteral("SN-%1").arg(200 + i), QStringLiteral("HT"), i < 150 ? 2 : 1});

        // Rentals: a hundred returned ones per rider, and an open one for the first 150 riders.
        Insert locacao(c, QStringLiteral(
            "INSERT INTO tb_locacao_radio (cd_radio, nr_matricula, dt_locacao, id_categoria_locacao, valor_locacao, "
            "pg_retirada, id_usuario_retirada, id_status_radio, dt_devolucao, pg_devolucao, id_usuario_devolucao) "
            "VALUES (?,?,?,?,?,?,?,?,?,?,?)"));
        Insert movimento(c, QStringLiteral(
            "INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, "
            "id_usuario, dt_movimento) VALUES (?,?,?,?,?,?,?)"));
        QSqlQuery last(c);
        for (int m = 0; m < kMotoqueiros; ++m) {
            for (int k = 0; k < kLocacoesPorMotoqueiro; ++k) {
                // A rider's returned rentals run from 101 days ago (k = 0) to 2 days ago (k = 99),
                // shifted by 30 seconds per rider and lasting 11 hours each. They are thus over
                // before the open rental, which starts at most an hour ago.
                const QDateTime out = now.addDays(-(kLocacoesPorMotoqueiro - k) - 1).addSecs(m * 30);
                locacao({200 + int(rnd.bounded(kRadios)), 2000 + m, stamp(out), 1, 1500, 1000, idUsuario, 5,
                         stamp(out.addSecs(11 * 3600)), 500, idUsuario});
                // Must be read straight after the rental, because the movements inserted next
                // replace the last row id. Those two carry the same 1500, one with fl_credito 0
                // and one with 1.
                last.exec(QStringLiteral("SELECT last_insert_rowid()"));
                last.next();
                const int id = last.value(0).toInt();
                movimento({2000 + m, id, 0, 1500, 1, idUsuario, stamp(out)});
                movimento({2000 + m, id, 1, 1500, 1, idUsuario, stamp(out.addSecs(11 * 3600))});
            }
            if (m < 150)
                locacao({200 + m, 2000 + m, stamp(now.addSecs(-3600 + m)), 1, 1500, 1000, idUsuario, 2, QVariant(),
                         QVariant(), QVariant()});
        }
        c.commit();
        // Run once the tables are full, so that SQLite's planner chooses indexes from statistics
        // on the real row counts.
        QSqlQuery(c).exec(QStringLiteral("ANALYZE"));
        c.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery of a connection alive when it is removed, which is why
    // the block above has ended first.
    QSqlDatabase::removeDatabase(QStringLiteral("bench_generator"));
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
    // Sets no phone itself: it reuses the pTelefone left by BM_UltimosPedidos_Dataset, which is
    // registered before it.
    for (auto _ : st) benchmark::DoNotOptimize(bare(DMBUSCA->CdslistaUltimos10pedidos));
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
    // A platform that is already set wins, so the run can be watched on a real screen; otherwise
    // no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    // Set before the settings are written, to keep them in the temporary folder and out of the
    // user's own. dir is declared before app and the other objects, so it is destroyed, and its
    // files deleted, after them.
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    const QString path = dir.filePath(QStringLiteral("bench.db"));
    generate(path);
    Config::write(QStringLiteral("database"), {{QStringLiteral("driver"), QStringLiteral("sqlite")},
                                               {QStringLiteral("path"), path}});
    ScriptedMessages scripted;
    messages = &scripted;
    Messages::install(&scripted);
    // Comes after the database, the settings and the scripted messages: the modules work on what
    // the settings name, and a message box nobody answers would hold up the run.
    DataModules::createAll();
    db = DM->SQLConnection();

    // A customer of about the average number of orders.
    telefone = QString::number(kTelefoneBase + 4242 * 7);
    // Fills in the session by hand, as no login window is shown. rows[0] exists because generate()
    // stored the BENCH operator.
    IdUsuarioLogado = db->query(QStringLiteral("SELECT id_usuario FROM usuario WHERE usuario = 'BENCH'")).rows[0][0].toInt();
    AcessoUsuario = 3;
    NomeUsuarioLogado = QStringLiteral("Operador de Medida");
    {
        // The window has a block of its own so that it is gone before destroyAll() takes away the
        // datasets behind its controls. It is shown before the run because the check in
        // BM_Janela_OitavoDigito needs a visible window.
        TfrmPrincipal w;
        frmPrincipal = &w;
        window = &w;
        w.show();
        QCoreApplication::processEvents();
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        window = nullptr;
        frmPrincipal = nullptr;
    }
    Messages::install(nullptr);
    DataModules::destroyAll();
    if (!scripted.ok()) std::fprintf(stderr, "%s\n", qPrintable(scripted.failures().join(u'\n')));
    return 0;
}
