// The customer searches of the register at the size of a busy firm: by default 100,000 customers
// on 2,000 streets and 1,000,000 orders, on SQLite or on PostgreSQL. Each search is measured from the key
// press that starts it to the count and grid shown, beside the bare query of the same rows through
// the database layer.
//
// The database is built once per size and kept for the next runs (an SQLite file in the program's
// cache folder, or a PostgreSQL database, named after the sizes), and brought up to the program's
// schema when it is reused.
//
//   cmake -S . -B build -DZELVORA_BENCH=ON && cmake --build build -j8
//   build/bench/bench_cliente [--engine=sqlite|postgres] [--clientes=N] [--pedidos=N]
//                             [--cache=FOLDER] [benchmark flags]
//
// --clientes and --pedidos are the numbers of customers and orders; the streets stay 2,000.
//
// On PostgreSQL the server is the one ZELVORA_BENCH_PG_HOST, _PORT and _USER name (bench/run.sh
// starts a private one: bash bench/run.sh bench_cliente).
#include "core/datamodules.h"
#include "support/bulkload.h"
#include "core/ubusca.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "database/config.h"
#include "database/schema.h"
#include "dispatch/ufrmcliente.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"
#include "platform/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

int kClientes = 100000;
int kPedidos = 1000000;
constexpr int kRuas = 2000;
constexpr int kTelefoneBase = 30000000;

Database* db = nullptr;
TfrmCliente* form = nullptr;

const char* const kNomes[] = {"MARIA", "JOSE", "ANA", "JOAO", "ANTONIO", "FRANCISCA", "CARLOS", "PAULO", "PEDRO",
    "LUCAS", "LUIZ", "MARCOS", "LUIS", "GABRIEL", "RAFAEL", "DANIEL", "MARCELO", "BRUNO", "EDUARDO", "FELIPE",
    "RAIMUNDO", "RODRIGO", "ADRIANA", "JULIANA", "MARCIA", "FERNANDA", "PATRICIA", "ALINE", "SANDRA", "CAMILA",
    "AMANDA", "BRUNA", "JESSICA", "LETICIA", "JULIA", "LUCIANA", "VANESSA", "MARIANA", "GABRIELA", "VERA",
    "VITORIA", "LARISSA", "CLAUDIA", "BEATRIZ", "RITA", "LUANA", "SONIA", "RENATA", "ELIANE", "TEREZINHA"};
const char* const kSobrenomes[] = {"SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "RODRIGUES", "FERREIRA", "ALVES",
    "PEREIRA", "LIMA", "GOMES", "COSTA", "RIBEIRO", "MARTINS", "CARVALHO", "ALMEIDA", "LOPES", "SOARES",
    "FERNANDES", "VIEIRA", "BARBOSA", "ROCHA", "DIAS", "NASCIMENTO", "ANDRADE", "MOREIRA", "NUNES", "MARQUES",
    "MACHADO", "MENDES", "FREITAS", "CARDOSO", "RAMOS", "GONCALVES", "SANTANA", "TEIXEIRA", "ARAUJO", "PINTO",
    "CORREIA", "MIRANDA", "CAMPOS"};
const char* const kRuasNomes[] = {"DAS FLORES", "DOS IPES", "DAS ACACIAS", "DO COMERCIO", "DOS TROPEIROS",
    "DAS PALMEIRAS", "SAO CRISTOVAO", "DA BOA VISTA", "DAS OFICINAS", "DO LAGO", "SANTA RITA", "DA RODOVIARIA",
    "DAS HORTENSIAS", "DOS MINEIROS", "DA LIBERDADE", "DO ROSARIO", "DAS MANGUEIRAS", "DOS PIONEIROS",
    "DA ESPERANCA", "DO CRUZEIRO", "DAS GAIVOTAS", "DOS BANDEIRANTES", "DA MATRIZ", "DO CAMPO", "DAS PEDRAS"};

void generate(const DbSettings& settings) {
    QElapsedTimer clock;
    clock.start();
    QSqlDatabase c = BulkLoad::begin(settings);
    QRandomGenerator rnd(20261221);
    const QDateTime now = QDateTime::currentDateTime();
    const int nNomes = int(std::size(kNomes)), nSobrenomes = int(std::size(kSobrenomes)), nRuas = int(std::size(kRuasNomes));
    {
        BulkLoad::Insert rua(c, QStringLiteral("logradouro"),
                             {"logradouro", "nome_logradouro", "id_bairro", "id_cidade", "cep"});
        for (int i = 0; i < kRuas; ++i)
            rua({QStringLiteral("Rua"), QStringLiteral("%1 %2").arg(QLatin1String(kRuasNomes[i % nRuas])).arg(i / nRuas + 1),
                 int(rnd.bounded(1, 11)), 1, QStringLiteral("37990-000")});
    }
    const int primeiraRua = 15;   // after the sample's streets
    {
        BulkLoad::Insert cliente(c, QStringLiteral("cliente"), {"telefone", "nome", "id_logradouro", "numero", "id_bairro",
                                                                 "id_cidade", "uf", "cep", "id_categoria", "datacad"});
        for (int i = 0; i < kClientes; ++i)
            cliente({kTelefoneBase + i * 7,
                     QStringLiteral("%1 %2 %3").arg(QLatin1String(kNomes[rnd.bounded(nNomes)]),
                                                    QLatin1String(kSobrenomes[rnd.bounded(nSobrenomes)]),
                                                    QLatin1String(kSobrenomes[rnd.bounded(nSobrenomes)])),
                     primeiraRua + int(rnd.bounded(kRuas)), QString::number(rnd.bounded(1, 2000)),
                     int(rnd.bounded(1, 11)), 1, QStringLiteral("MG"), QStringLiteral("37990-000"),
                     int(rnd.bounded(1, 5)), now.addDays(-int(rnd.bounded(1, 3000)))});
    }
    {
        BulkLoad::Insert pedido(c, QStringLiteral("pedido"), {"telefone", "solicitante", "id_logradouro", "numero", "id_bairro",
                                                               "id_destino", "id_trajeto", "valor", "id_motoqueiro",
                                                               "id_categoria", "datacad"});
        for (int i = 0; i < kPedidos; ++i)
            pedido({kTelefoneBase + int(rnd.bounded(kClientes)) * 7, QStringLiteral("CLIENTE"),
                    primeiraRua + int(rnd.bounded(kRuas)), QStringLiteral("1"), int(rnd.bounded(1, 11)),
                    int(rnd.bounded(1, 11)), int(rnd.bounded(1, 17)), 700, QStringLiteral("1001"),
                    int(rnd.bounded(1, 5)), now.addSecs(-qint64(kPedidos - i) * 60)});
    }
    BulkLoad::finishKept(c);
    std::fprintf(stderr, "database built in %.1f s\n", clock.elapsed() / 1000.0);
}

// The box holds all but the last character; each iteration types that character (the key press
// that runs the search). The box is set back without its change handler, so that only the key
// press searches (the text before it may be long enough to search too).
void typeLast(benchmark::State& state, QLineEdit* box, const QString& text, QLabel* total) {
    box->setFocus();
    const QString start = text.left(text.size() - 1);
    const QChar last = text.back();
    for (auto _ : state) {
        {
            const QSignalBlocker quiet(box);
            box->setText(start);
        }
        QTest::keyClick(box, last.toLatin1());
        benchmark::DoNotOptimize(total->text());
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = total->text().toDouble();
}

void bare(benchmark::State& state, const QString& sql, const SqlParams& params) {
    int rows = 0;
    for (auto _ : state) {
        const ResultSet rs = db->query(sql, params);
        rows = int(rs.rows.size());
        benchmark::DoNotOptimize(rs);
    }
    state.counters["rows"] = rows;
}

const QString kNome = QStringLiteral("MARIA");
const QString kEndereco = QStringLiteral("DAS FLORES 1");

void BM_Nome(benchmark::State& s) {
    form->PAGECONTROL1->setCurrentWidget(form->tbConsultaNome);
    typeLast(s, form->Edtconsultanome, kNome, form->lbltotalnome);
}
void BM_Nome_Bare(benchmark::State& s) {
    bare(s, QStringLiteral("SELECT * FROM vw_cliente_2008 WHERE nome {{ILIKE}} :p ORDER BY ID_CLIENTE DESC"),
         {{"p", kNome + QLatin1Char('%')}});
}
void BM_Endereco(benchmark::State& s) {
    form->PAGECONTROL1->setCurrentWidget(form->tbConsultaEndereco);
    typeLast(s, form->edtconsultaEndereco, kEndereco, form->lblTotalendereco);
}
void BM_Endereco_Bare(benchmark::State& s) {
    bare(s, QStringLiteral("SELECT * FROM vw_cliente_2008 WHERE endereco {{ILIKE}} :p ORDER BY ID_CLIENTE DESC"),
         {{"p", kEndereco + QLatin1Char('%')}});
}
// Two further searches: the address of a whole family of streets ("DAS FLORES " reaches the 80
// streets of that name, about 4,000 customers), and a name typed after a wildcard, which no range
// narrows (every name in the index is matched against the pattern).
const QString kEnderecoLargo = QStringLiteral("DAS FLORES ");
const QString kNomeCuringa = QStringLiteral("%SILVA");
void BM_EnderecoLargo(benchmark::State& s) {
    form->PAGECONTROL1->setCurrentWidget(form->tbConsultaEndereco);
    typeLast(s, form->edtconsultaEndereco, kEnderecoLargo, form->lblTotalendereco);
}
void BM_EnderecoLargo_Bare(benchmark::State& s) {
    bare(s, QStringLiteral("SELECT * FROM vw_cliente_2008 WHERE endereco {{ILIKE}} :p ORDER BY ID_CLIENTE DESC"),
         {{"p", kEnderecoLargo + QLatin1Char('%')}});
}
void BM_NomeCuringa(benchmark::State& s) {
    form->PAGECONTROL1->setCurrentWidget(form->tbConsultaNome);
    typeLast(s, form->Edtconsultanome, kNomeCuringa, form->lbltotalnome);
}
void BM_NomeCuringa_Bare(benchmark::State& s) {
    bare(s, QStringLiteral("SELECT * FROM vw_cliente_2008 WHERE nome {{ILIKE}} :p ORDER BY ID_CLIENTE DESC"),
         {{"p", kNomeCuringa + QLatin1Char('%')}});
}

// The filter of the loaded customers (the list is loaded once, before the first filter).
void BM_Filtro(benchmark::State& s) {
    form->PAGECONTROL1->setCurrentWidget(form->tbFiltra);
    form->ac_Filtra->trigger();
    form->cbbCriterio->setEditText(QStringLiteral("NOME"));
    form->edtvalor->setText(kNome);
    for (auto _ : s) {
        QTest::mouseClick(form->btnConsulta, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    s.counters["rows"] = form->lblTotal->text().toDouble();
}
void BM_Filtro_Bare(benchmark::State& s) {
    // The same rows picked from the loaded customers without the dataset: a pass over the texts.
    const ResultSet rs = db->query(QStringLiteral("SELECT NOME FROM vw_cliente_2008 ORDER BY ID_CLIENTE DESC"));
    int rows = 0;
    for (auto _ : s) {
        rows = 0;
        for (const QVariantList& r : rs.rows)
            if (r[0].toString().toUpper().startsWith(kNome)) ++rows;
        benchmark::DoNotOptimize(rows);
    }
    s.counters["rows"] = rows;
}

} // namespace

BENCHMARK(BM_Nome)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nome_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Endereco)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Endereco_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnderecoLargo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnderecoLargo_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NomeCuringa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NomeCuringa_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filtro)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filtro_Bare)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Our own options first; what is left goes to the benchmark library.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--clientes="))) kClientes = arg.section(u'=', 1).toInt();
        else if (arg.startsWith(QLatin1String("--pedidos="))) kPedidos = arg.section(u'=', 1).toInt();
        else argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    if (kClientes < 1000 || kPedidos < 1) {
        std::fprintf(stderr, "at least 1000 customers and 1 order\n");
        return 2;
    }
    const BulkLoad::Options options = BulkLoad::takeOptions(argc, argv);
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const DbSettings settings =
        BulkLoad::settingsFor(options, QStringLiteral("cliente_c%1_p%2").arg(kClientes).arg(kPedidos));
    if (!BulkLoad::ready(settings)) generate(settings);
    ScriptedMessages scripted;
    Messages::install(&scripted);
    BulkLoad::openProgramOn(settings);
    db = DM->SQLConnection();
    {
        TfrmCliente f;
        f.createForm();
        form = &f;
        f.show();
        QCoreApplication::processEvents();
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        form = nullptr;
    }
    Messages::install(nullptr);
    DataModules::destroyAll();
    if (!scripted.ok()) std::fprintf(stderr, "%s\n", qPrintable(scripted.failures().join(u'\n')));
    return 0;
}
