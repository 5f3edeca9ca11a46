// Where a PostgreSQL look-up's time goes. On the database bench_principal builds (run it first, with
// the same sizes), each look-up of the call desk and the rental screens is timed on the program's own
// connection, one layer peeled off at a time:
//
//   <name>              the look-up as the program runs it (its dataset and its finder);
//   <name>_Bare         its command straight through Database (bench_principal's bare query);
//   <name>_Wire         the very messages the Qt driver sent for it (caught with libpq's trace), sent
//                       again by libpq alone as the driver sends them: "EXECUTE name (values)" as text,
//                       rows read in single-row mode; no Qt and none of our code;
//   <name>_WireAllRows  the same, the rows read all at once (the driver's scrollable queries);
//   <name>_WireGeneric  the same, the server told to use its generic plan (plan_cache_mode);
//   <name>_WireCustom   the same, the server told to plan again at every EXECUTE;
//   <name>_Prepared     the same prepared statements run by PQexecPrepared (the extended protocol,
//                       values as text): the least a client can send for the look-up;
//   RoundTrip           an empty statement: one round trip to the server and nothing else.
//
// Then, for every statement a look-up ran: how often the server used its generic and its custom plan
// (pg_prepared_statements) and what EXPLAIN ANALYZE of the EXECUTE says of planning and execution.
// A measurement only: the program's own code never calls libpq.
//
//   build/bench/bench_pgfloor [--clientes=N] [--pedidos=N] [--historico=N] [benchmark flags]
//
// The server is the one ZELVORA_BENCH_PG_HOST, _PORT and _USER name (bench/run.sh runs this too).
#include "core/datamodules.h"
#include "support/customer.h"
#include "core/ubusca.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/udmlocacao.h"
#include "core/udmmotoqueiro.h"
#include "database/config.h"
#include "platform/guard.h"
#include "platform/messages.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

int kClientes = 100000;
int kPedidos = 1000000;
int kLocacoesPorMotoqueiro = 100;
constexpr int kTelefoneBase = 30000000;
const QString kMotoComRadio = QStringLiteral("2010");
const QString kMotoSemRadio = QStringLiteral("2250");
const QString kRadioLivre = QStringLiteral("390");
QString telefone;

Database* db = nullptr;
PGconn* conn = nullptr;

// One message the driver sent: its text, and for an EXECUTE the statement's name and its values.
struct Sent {
    QByteArray text;
    QByteArray name;                       // empty: not an EXECUTE
    std::vector<QByteArray> values;
    std::vector<bool> nulls;
    bool valuesKnown = true;               // the values could be read back from the text
};

// The values of "EXECUTE name (v1, v2, ...)" as the driver wrote them: numbers, NULL and quoted texts.
bool readValues(const QByteArray& list, Sent& s) {
    int i = 0;
    const int n = int(list.size());
    while (i < n) {
        while (i < n && list[i] == ' ') ++i;
        if (i < n && list[i] == '\'') {
            QByteArray v;
            for (++i; i < n; ++i) {
                if (list[i] == '\'') {
                    if (i + 1 < n && list[i + 1] == '\'') { v += '\''; ++i; continue; }
                    break;
                }
                v += list[i];
            }
            if (i >= n) return false;
            ++i;
            s.values.push_back(v);
            s.nulls.push_back(false);
        } else {
            int j = i;
            while (j < n && list[j] != ',') ++j;
            const QByteArray v = list.mid(i, j - i).trimmed();
            if (v.isEmpty() || v.contains(' ') || v.contains('(')) return false;
            s.values.push_back(v);
            s.nulls.push_back(v.toUpper() == "NULL");
            i = j;
        }
        while (i < n && list[i] == ' ') ++i;
        if (i < n && list[i] != ',') return false;
        ++i;
    }
    return true;
}

// The texts libpq's trace shows the program sending as simple queries.
std::vector<Sent> readTrace(const QByteArray& trace) {
    std::vector<Sent> out;
    for (const QByteArray& line : trace.split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() < 4 || f[0] != "F" || f[2] != "Query") continue;
        QByteArray rest = line.mid(line.indexOf("Query\t") + 6);
        const int a = int(rest.indexOf('"')), b = int(rest.lastIndexOf('"'));
        if (a < 0 || b <= a) continue;
        QByteArray raw = rest.mid(a + 1, b - a - 1), text;
        for (int i = 0; i < raw.size(); ++i) {   // the trace writes unprintable bytes as \xNN
            if (raw[i] == '\\' && i + 3 < raw.size() && raw[i + 1] == 'x') {
                text += char(raw.mid(i + 2, 2).toInt(nullptr, 16));
                i += 3;
            } else {
                text += raw[i];
            }
        }
        Sent s;
        s.text = text;
        if (text.startsWith("EXECUTE ")) {
            const int open = int(text.indexOf(" ("));
            s.name = open < 0 ? text.mid(8).trimmed() : text.mid(8, open - 8);
            if (open >= 0) s.valuesKnown = text.endsWith(')') && readValues(text.mid(open + 2, text.size() - open - 3), s);
        }
        out.push_back(s);
    }
    return out;
}

void drain(PGresult* r, benchmark::State& st) {
    const ExecStatusType status = PQresultStatus(r);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK && status != PGRES_SINGLE_TUPLE && status != PGRES_EMPTY_QUERY)
        st.SkipWithError(PQresultErrorMessage(r));
    PQclear(r);
}

// What the driver does with each text: what is left of the statement before is read away, the
// text is sent as a simple query and its rows are read one at a time (the driver's forward-only
// queries), or all at once.
void sendAsDriver(const std::vector<Sent>& sent, benchmark::State& st, bool singleRow = true) {
    for (const Sent& s : sent) {
        while (PGresult* r = PQgetResult(conn)) PQclear(r);
        if (!PQsendQuery(conn, s.text.constData())) { st.SkipWithError(PQerrorMessage(conn)); return; }
        if (singleRow) PQsetSingleRowMode(conn);
        while (PGresult* r = PQgetResult(conn)) drain(r, st);
    }
}

void sendPrepared(const std::vector<Sent>& sent, benchmark::State& st) {
    for (const Sent& s : sent) {
        if (s.name.isEmpty()) { drain(PQexec(conn, s.text.constData()), st); continue; }
        std::vector<const char*> values;
        for (size_t i = 0; i < s.values.size(); ++i) values.push_back(s.nulls[i] ? nullptr : s.values[i].constData());
        drain(PQexecPrepared(conn, s.name.constData(), int(values.size()), values.data(), nullptr, nullptr, 0), st);
    }
}

void setPlanMode(const char* mode) {
    PQclear(PQexec(conn, QByteArray("SET plan_cache_mode = ").append(mode).constData()));
}

// The same command a dataset ran, straight through the database layer.
ResultSet bare(const TClientDataSet* ds) {
    if (ds->IsProcedureCall()) return db->callPositional(ds->ProcedureName(), ds->Params().values());
    return db->queryPositional(ds->CommandText(), ds->Params().values());
}

TClientDataSet* of(QObject* module, const char* name) {
    return module->findChild<TClientDataSet*>(QLatin1String(name));
}

struct Lookup {
    const char* name;
    std::function<void()> run;
    std::function<TClientDataSet*()> dataset;
    std::vector<Sent> sent;
};

std::vector<Lookup> lookups() {
    return {
        {"Telefone_BuscaCliente", [] { TCliente c; BuscaCliente(telefone, c); }, [] { return DMBUSCA->CdsConsultaCliente; }, {}},
        {"BuscaMotoqueiro", [] { TMotoqueiro m; BuscaMotoqueiro(kMotoComRadio, m); },
         [] { return static_cast<TClientDataSet*>(DMBUSCA->QryConsultaMotoqueiro); }, {}},
        {"BuscaDevolucaoRadio", [] { TDevolucaoRadio d; BuscaDevolucaoRadio(kMotoComRadio, d); },
         [] { return of(dmLocacao, "cdsConsultaDevolucao"); }, {}},
        {"BuscaSaldoMotoqueiro", [] { TMotoqueiro m; BuscaSaldoMotoqueiro(kMotoComRadio, m); },
         [] { return of(dmLocacao, "cdsSaldoMotoqueiro"); }, {}},
        {"BuscaProximoLimite", [] { TProximoLimite l; BuscaProximoLimite(kMotoComRadio, l); },
         [] { return of(dmLocacao, "CdsProximoLimiteMotoqueiro"); }, {}},
        {"BuscaTotalLocacoes", [] { TTotalLocacoes t; BuscaTotalLocacoes(kMotoComRadio, t); },
         [] { return of(dmLocacao, "cdsTotalLocacoesGerais"); }, {}},
        {"BuscaTotalLocacoesMes", [] { TTotalLocacoes t; BuscaTotalLocacoesMes(kMotoComRadio, t); },
         [] { return of(dmLocacao, "cdsTotalLocacaoMes"); }, {}},
        {"BuscaUltimaLocacao", [] { TMotoqueiro m; BuscaUltimaLocacao(kMotoComRadio, m); },
         [] { return of(DMMotoqueiro, "qryUltimalocacao"); }, {}},
        {"VerificaRadioLocado", [] { VerificaRadioLocado(kMotoSemRadio); }, [] { return of(dmLocacao, "cdsMotoqueirocomRadio"); }, {}},
        {"BuscaRadioDisponivel", [] { TRadio r; BuscaRadioDisponivel(kRadioLivre, r); },
         [] { return of(dmLocacao, "cdsRadioDisponivel"); }, {}},
    };
}

// The program's one connection to the bench database, as the Qt driver holds it.
PGconn* programConnection(const QString& databaseName) {
    PGconn* found = nullptr;
    for (const QString& name : QSqlDatabase::connectionNames()) {
        QSqlDatabase c = QSqlDatabase::database(name, false);
        if (c.driverName() != u"QPSQL" || c.databaseName() != databaseName || !c.isOpen()) continue;
        const QVariant h = c.driver()->handle();
        // The driver names the type after libpq's struct: "pg_conn*".
        if (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0) continue;
        if (found) return nullptr;   // more than one: which the look-ups use is not known
        found = *static_cast<PGconn* const*>(h.constData());
    }
    return found;
}

QByteArray traced(const std::function<void()>& f) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    PQtrace(conn, out);
    PQsetTraceFlags(conn, PQTRACE_SUPPRESS_TIMESTAMPS);
    f();
    PQuntrace(conn);
    std::fclose(out);
    QByteArray text(buffer, qsizetype(size));
    std::free(buffer);
    return text;
}

QByteArray one(const QByteArray& sql) {
    PGresult* r = PQexec(conn, sql.constData());
    QByteArray v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QByteArray(PQgetvalue(r, 0, 0)) : QByteArray();
    PQclear(r);
    return v;
}

// What the server says of each statement a look-up ran.
void describeServerSide(const std::vector<Lookup>& all) {
    std::printf("\n%-24s %-18s %8s %8s %10s %10s  %s\n", "look-up", "statement", "generic", "custom", "plan ms", "exec ms", "plan");
    for (const Lookup& l : all) {
        for (const Sent& s : l.sent) {
            if (s.name.isEmpty()) {
                std::printf("%-24s %-18s %s\n", l.name, "(plain)", s.text.left(60).constData());
                continue;
            }
            const QByteArray counts = one("SELECT generic_plans || ' ' || custom_plans FROM pg_prepared_statements WHERE name = '" +
                                          s.name + "'");
            PGresult* r = PQexec(conn, ("EXPLAIN (ANALYZE, SUMMARY) " + s.text).constData());
            QByteArray planning = "-", execution = "-", top;
            for (int i = 0; i < PQntuples(r); ++i) {
                const QByteArray line = PQgetvalue(r, i, 0);
                if (i == 0) top = line.trimmed().left(70);
                if (line.startsWith("Planning Time: ")) planning = line.mid(15).replace(" ms", "");
                if (line.startsWith("Execution Time: ")) execution = line.mid(16).replace(" ms", "");
            }
            PQclear(r);
            const QList<QByteArray> c = counts.split(' ');
            std::printf("%-24s %-18s %8s %8s %10s %10s  %s\n", l.name, s.name.constData(), c.value(0).constData(),
                        c.value(1).constData(), planning.constData(), execution.constData(), top.constData());
        }
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        auto option = [&](const char* name) { return arg.startsWith(QLatin1String(name) + u'='); };
        const int value = arg.section(u'=', 1).toInt();
        if (option("--clientes")) kClientes = value;
        else if (option("--pedidos")) kPedidos = value;
        else if (option("--historico")) kLocacoesPorMotoqueiro = value;
        else if (!option("--engine")) rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    TApplication app(restCount, rest.data());
    benchmark::Initialize(&restCount, rest.data());

    const QString name = QStringLiteral("zelvora_bench_principal_c%1_p%2_h%3").arg(kClientes).arg(kPedidos).arg(kLocacoesPorMotoqueiro);
    Config::write(QStringLiteral("database"),
                  {{QStringLiteral("driver"), QStringLiteral("postgres")},
                   {QStringLiteral("host"), qEnvironmentVariable("ZELVORA_BENCH_PG_HOST")},
                   {QStringLiteral("port"), qEnvironmentVariable("ZELVORA_BENCH_PG_PORT", QStringLiteral("5432")).toInt()},
                   {QStringLiteral("name"), name},
                   {QStringLiteral("user"), qEnvironmentVariable("ZELVORA_BENCH_PG_USER", QStringLiteral("zelvora"))}});
    ScriptedMessages scripted;
    Messages::install(&scripted);
    try {
        DataModules::createAll();
    } catch (const EDatabaseError& e) {
        std::fprintf(stderr, "%s\n(run bench_principal --engine=postgres with the same sizes first)\n", qPrintable(e.message()));
        return 2;
    }
    db = DM->SQLConnection();
    conn = programConnection(name);
    if (!conn) {
        std::fprintf(stderr, "the program's connection to %s was not found\n", qPrintable(name));
        return 2;
    }
    // A customer of the average number of orders, the same at every size.
    telefone = BenchCustomer::telefone(*db, kClientes, kPedidos, kTelefoneBase);

    std::vector<Lookup> all = lookups();
    for (Lookup& l : all) {
        l.run();   // its statements prepared and kept; what it sends from now on is caught next
        l.sent = readTrace(traced(l.run));
        for (const Sent& s : l.sent)
            if (s.text.startsWith("PREPARE") || s.text.startsWith("DEALLOCATE"))
                std::fprintf(stderr, "%s prepares a statement at every call: %s\n", l.name, s.text.left(80).constData());
        bool prepared = true;
        for (const Sent& s : l.sent) prepared = prepared && s.valuesKnown;
        const Lookup* p = &l;
        const std::string n = l.name;
        benchmark::RegisterBenchmark(("BM_" + n).c_str(), [p](benchmark::State& st) {
            for (auto _ : st) p->run();
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_" + n + "_Bare").c_str(), [p](benchmark::State& st) {
            p->run();
            TClientDataSet* ds = p->dataset();
            for (auto _ : st) benchmark::DoNotOptimize(bare(ds));
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_" + n + "_Wire").c_str(), [p](benchmark::State& st) {
            for (auto _ : st) sendAsDriver(p->sent, st);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_" + n + "_WireAllRows").c_str(), [p](benchmark::State& st) {
            for (auto _ : st) sendAsDriver(p->sent, st, false);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_" + n + "_WireGeneric").c_str(), [p](benchmark::State& st) {
            setPlanMode("force_generic_plan");
            for (auto _ : st) sendAsDriver(p->sent, st);
            setPlanMode("DEFAULT");
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_" + n + "_WireCustom").c_str(), [p](benchmark::State& st) {
            setPlanMode("force_custom_plan");
            for (auto _ : st) sendAsDriver(p->sent, st);
            setPlanMode("DEFAULT");
        })->Unit(benchmark::kMicrosecond);
        if (prepared)
            benchmark::RegisterBenchmark(("BM_" + n + "_Prepared").c_str(), [p](benchmark::State& st) {
                for (auto _ : st) sendPrepared(p->sent, st);
            })->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_RoundTrip", [](benchmark::State& st) {
        while (PGresult* r = PQgetResult(conn)) PQclear(r);
        for (auto _ : st) drain(PQexec(conn, ""), st);
    })->Unit(benchmark::kMicrosecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nwhat each look-up sends:\n");
    for (const Lookup& l : all)
        for (const Sent& s : l.sent) std::printf("  %-24s %s\n", l.name, s.text.left(110).constData());
    describeServerSide(all);

    Messages::install(nullptr);
    DataModules::destroyAll();
    return 0;
}
