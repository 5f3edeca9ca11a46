// Every screen made in Designer, opened over the sample data: no label, button, group box title or
// grid heading on any of its pages (its datasets open) is narrower than its text.
#include "core/ufrmlogin.h"
#include "cash/ufrmcaixagrid.h"
#include "cash/ufrmcaixaplantao.h"
#include "cash/ufrmconsultacaixanumero.h"
#include "cash/ufrmdetalhescaixa.h"
#include "cash/ufrmfechacaixa.h"
#include "cash/ufrmpagamentoavulso.h"
#include "cash/ufrmsaidascaixa.h"
#include "cash/ufrmvalefuncionario.h"
#include "cash/ufrmrecibo.h"
#include "core/ufrmlogin.h"
#include "dispatch/ufrmaguardavaga.h"
#include "dispatch/ufrmantigobanco.h"
#include "dispatch/ufrmatualizapedido.h"
#include "dispatch/ufrmatualizavalortrajeto.h"
#include "dispatch/ufrmcadbairro.h"
#include "dispatch/ufrmcadlogradouro.h"
#include "dispatch/ufrmcliente.h"
#include "dispatch/ufrmconsultacortezia.h"
#include "dispatch/ufrmconsultapedido.h"
#include "dispatch/ufrmconsultaruasantigas.h"
#include "dispatch/ufrmmovimentocorridas.h"
#include "dispatch/ufrmondechamar.h"
#include "dispatch/ufrmreclamacaocliente.h"
#include "dispatch/ufrmtrajeto.h"
#include "reports/ufrmbackup.h"
#include "reports/ufrmcorridasmes.h"
#include "reports/ufrmfaturamentomes.h"
#include "reports/ufrmmovimentacaomensalcaixa.h"
#include "reports/ufrmpedidodata.h"
#include "reports/ufrmpedidodatas.h"
#include "reports/ufrmrelbairroturno.h"
#include "reports/ufrmrelestatisticas.h"
#include "reports/ufrmrelvalefuncionario.h"
#include "reports/ufrmtotalpedidodiames.h"
#include "riders/ufrmcadmotoqueiro.h"
#include "riders/ufrmextratomotoqueiro.h"
#include "riders/ufrmlancamensalidademotoqueiro.h"
#include "riders/ufrmlancamentomotoqueiro.h"
#include "riders/ufrmlocacaoanterior.h"
#include "riders/ufrmlocacoesradio.h"
#include "riders/ufrmmanutencaomotoqueiro.h"
#include "riders/ufrmmotoqueiroausente.h"
#include "riders/ufrmmotosemfoto.h"
#include "riders/ufrmmovimentacaomotoqueiro.h"
#include "riders/ufrmparceirosradio.h"
#include "riders/ufrmradiodevolucao.h"
#include "riders/ufrmradiolocar.h"
#include "riders/ufrmrelturnomotoqueiro.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "support/gui.h"

#include <QtTest>

#include <functional>
#include <map>

namespace {

using Factory = std::function<std::unique_ptr<TForm>()>;

// Maps each screen's name to a function that creates it. The name serves twice, as the test row's
// label and as the key by which the test finds its factory again, so a screen is put under test by
// adding one entry here. The factories return the common base TForm, which is all the test needs
// to create, show and search a screen.
const std::map<QString, Factory>& screens()
{
    // Built on the first call and kept for the whole run. Only the lambdas are stored, so no form
    // exists until one of them is called. The map sorts by name, so rows run alphabetically
    // ("ufrmaguardavaga" comes first) whatever the order below, and of two entries with the same
    // name only the first would be kept, without any message.
    static const std::map<QString, Factory> all{
        {"ufrmcaixagrid", [] { return std::unique_ptr<TForm>(new TfrmcaixaGrid); }},
        {"ufrmcaixaplantao", [] { return std::unique_ptr<TForm>(new TfrmCaixaPlantao); }},
        {"ufrmconsultacaixanumero", [] { return std::unique_ptr<TForm>(new TfrmCaixaNumero); }},
        {"ufrmdetalhescaixa", [] { return std::unique_ptr<TForm>(new TfrmDetalhesCaixa); }},
        {"ufrmfechacaixa", [] { return std::unique_ptr<TForm>(new Tfrmfechacaixa); }},
        {"ufrmpagamentoavulso", [] { return std::unique_ptr<TForm>(new TfrmPagamentoavulso); }},
        {"ufrmsaidascaixa", [] { return std::unique_ptr<TForm>(new Tfrmsaidascaixa); }},
        {"ufrmvalefuncionario", [] { return std::unique_ptr<TForm>(new Tfrmvalefuncionario); }},
        {"ufrmradiodevolucao", [] { return std::unique_ptr<TForm>(new TfrmRadioDevolucao); }},
        {"ufrmradiolocar", [] { return std::unique_ptr<TForm>(new TfrmRadioLocar); }},
        {"ufrmrecibo", [] { return std::unique_ptr<TForm>(new TfrmRecibo); }},
        {"ufrmlogin", [] { return std::unique_ptr<TForm>(new TfrmLogin); }},
        {"ufrmaguardavaga", [] { return std::unique_ptr<TForm>(new TfrmAguardaVaga); }},
        {"ufrmantigobanco", [] { return std::unique_ptr<TForm>(new TfrmAntigoBanco); }},
        {"ufrmatualizapedido", [] { return std::unique_ptr<TForm>(new TfrmAtualizaPedido); }},
        {"ufrmatualizavalortrajeto", [] { return std::unique_ptr<TForm>(new TfrmAtualizaValorTrajeto); }},
        {"ufrmcadbairro", [] { return std::unique_ptr<TForm>(new TfrmCadbairro); }},
        {"ufrmcadlogradouro", [] { return std::unique_ptr<TForm>(new TfrmCadLogradouro); }},
        {"ufrmcliente", [] { return std::unique_ptr<TForm>(new TfrmCliente); }},
        {"ufrmconsultacortezia", [] { return std::unique_ptr<TForm>(new TfrmCortezia); }},
        {"ufrmconsultapedido", [] { return std::unique_ptr<TForm>(new TfrmconsultaPedido); }},
        {"ufrmconsultaruasantigas", [] { return std::unique_ptr<TForm>(new TfrmConsultaRuasAntigas); }},
        {"ufrmmovimentocorridas", [] { return std::unique_ptr<TForm>(new TfrmMovimentoCorridas); }},
        {"ufrmondechamar", [] { return std::unique_ptr<TForm>(new TfrmOndechamar); }},
        {"ufrmreclamacaocliente", [] { return std::unique_ptr<TForm>(new TfrmReclamacaoCliente); }},
        {"ufrmtrajeto", [] { return std::unique_ptr<TForm>(new TfrmTrajeto); }},
        {"ufrmbackup", [] { return std::unique_ptr<TForm>(new Tfrmbackup); }},
        {"ufrmcorridasmes", [] { return std::unique_ptr<TForm>(new TfrmCorridasMes); }},
        {"ufrmfaturamentomes", [] { return std::unique_ptr<TForm>(new TfrmfaturamentoMes); }},
        {"ufrmmovimentacaomensalcaixa", [] { return std::unique_ptr<TForm>(new TfrmMovimentacaoMensalcaixa); }},
        {"ufrmpedidodata", [] { return std::unique_ptr<TForm>(new Tfrmpedidodata); }},
        {"ufrmpedidodatas", [] { return std::unique_ptr<TForm>(new Tfrmpedidodatas); }},
        {"ufrmrelbairroturno", [] { return std::unique_ptr<TForm>(new TfrmRelBairroTurno); }},
        {"ufrmrelestatisticas", [] { return std::unique_ptr<TForm>(new TfrmRelestatisticas); }},
        {"ufrmrelvalefuncionario", [] { return std::unique_ptr<TForm>(new TfrmRelValeFuncionario); }},
        {"ufrmtotalpedidodiames", [] { return std::unique_ptr<TForm>(new TfrmtotalPedidodiames); }},
        {"ufrmcadmotoqueiro", [] { return std::unique_ptr<TForm>(new TfrmCadMotoqueiro); }},
        {"ufrmextratomotoqueiro", [] { return std::unique_ptr<TForm>(new TfrmextratoMotoqueiro); }},
        {"ufrmlancamensalidademotoqueiro", [] { return std::unique_ptr<TForm>(new TfrmLancaMensalidadeMotoqueiro); }},
        {"ufrmlancamentomotoqueiro", [] { return std::unique_ptr<TForm>(new TfrmLancamentoMotoqueiro); }},
        {"ufrmlocacaoanterior", [] { return std::unique_ptr<TForm>(new TfrmLocacaoAnterior); }},
        {"ufrmlocacoesradio", [] { return std::unique_ptr<TForm>(new TfrmLocacoesRadio); }},
        {"ufrmmanutencaomotoqueiro", [] { return std::unique_ptr<TForm>(new TfrmManutencaomotoqueiro); }},
        {"ufrmmotoqueiroausente", [] { return std::unique_ptr<TForm>(new TfrmMotoqueiroAusente); }},
        {"ufrmmotosemfoto", [] { return std::unique_ptr<TForm>(new TfrmMotosemfoto); }},
        {"ufrmmovimentacaomotoqueiro", [] { return std::unique_ptr<TForm>(new TfrmMovimentoLocacaoMotoqueiro); }},
        {"ufrmparceirosradio", [] { return std::unique_ptr<TForm>(new TfrmParceirosRadio); }},
        {"ufrmrelturnomotoqueiro", [] { return std::unique_ptr<TForm>(new TfrmRelTurnoMotoqueiro); }},
    };
    return all;
}

} // namespace

// Runs one test row per screen, each between its own init and cleanup, so a screen never meets a
// fixture that an earlier one has used. The fixture outlives the form: the form is a local of the
// test function and is already destroyed when cleanup runs.
class TestScreenTexts : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;

private slots:
    void init() {
        // These are globals and outlive a row, so they are set again before each screen in case
        // the one before changed them.
        IdUsuarioLogado = 1; AcessoUsuario = 1; NomeUsuarioLogado = QStringLiteral("OPERADOR");
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
    }
    void cleanup() {
        // Dropping the fixture here, not at the next assignment in init, keeps two from existing
        // at once: make_unique would finish the new one before the old one was released.
        f.reset();
    }

    void captionsAreWhole_data() {
        QTest::addColumn<QString>("screen");
        // Qt Test calls this function before init, when there is no fixture yet, so only the names
        // are used and no factory is called. newRow copies its label, so the temporary buffer
        // behind qPrintable need not last beyond the statement.
        for (const auto& [name, factory] : screens()) QTest::newRow(qPrintable(name)) << name;
    }
    // Takes one screen through creation, display and the opening of its datasets, and only then
    // measures its texts. The order matters: widths are settled by the layout when the window is
    // shown, and grid headings depend on the fields of an open dataset.
    void captionsAreWhole() {
        QFETCH(QString, screen);
        // The lookup by at() cannot miss, since the row's name was read from this same map. The
        // unique_ptr destroys the form on every way out, including the early return of a failed
        // QVERIFY.
        std::unique_ptr<TForm> w = screens().at(screen)();
        w->createForm();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // A grid titles its columns from its dataset's fields once the dataset is open, as after a search.
        for (TDBGrid* grid : w->findChildren<TDBGrid*>()) {
            TClientDataSet* ds = grid->dataSet();
            // A grid may have no dataset, and a dataset may be open already, whether from the
            // form's own creation or because an earlier grid in this loop shares it; in both cases
            // there is nothing to open.
            if (!ds || ds->Active()) continue;
            // The try sits inside the loop, so one dataset that fails to open does not keep the
            // remaining grids from getting theirs.
            try {
                ds->Open();
            } catch (...) {
                // A dataset that needs what the operator types stays closed; its grid shows titles only.
            }
        }
        // The result holds one entry per text found too narrow; an empty list is a pass. All of
        // them are gathered before the check, so a failing row reports every cut text of its
        // screen at once, one to a line, instead of stopping at the first.
        const QStringList cut = Gui::cutTexts(w.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
};

QTEST_MAIN(TestScreenTexts)
#include "tst_screentexts.moc"
