/*
 * Takes a rented radio back: the rider's number finds the rental, a payment may be entered, and
 * after a confirmation the return is posted and a receipt offered. edtMatriculaChange fills the
 * screen and remembers the rental and its rider, and DadosDevolucao lets a return through only
 * while the number box still agrees with them. From btnLocarClick control passes through
 * ConfirmaDevolucao to ProcessaDevolucao. LimpaTela readies the screen for the next rider, and
 * emptying the number box there runs the look-up code once more.
 */
#include "riders/ufrmradiodevolucao.h"

#include "core/caixaaberto.h"
#include "core/formutils.h"
#include "core/ubusca.h"
#include "core/udmlocacao.h"
#include "core/udmrecibo.h"
#include "core/ufrmlogin.h"
#include "core/uservicos.h"
#include "platform/conversions.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "riders/upagamento.h"

#include <QKeyEvent>

using namespace FormUtils;

TfrmRadioDevolucao* frmRadioDevolucao = nullptr;
// The rental found by the last successful look-up. LimpaTela does not reset it, so
// m_matriculaDevolucao is what tells whether a rental is on the screen; the two have to be read
// together.
int IdLocacaoDevolucao = 0;

TfrmRadioDevolucao::TfrmRadioDevolucao(QWidget* parent) : TForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setupUi(this);
    setKeyPreview(true);

    for (QLineEdit* e : {edtMatricula, edtvalorpagamento}) upperCase(e);
    // The filter receives key presses before the box does, which is what lets eventFilter drop a
    // character.
    edtMatricula->installEventFilter(this);
    grdconsulta->setDataSet(dmLocacao ? dmLocacao->cdslistaLocados : nullptr,
                            {{QStringLiteral("nr_matricula"), QStringLiteral("Moto"), 67},
                             {QStringLiteral("dt_locacao"), QStringLiteral("Retirada"), 515},
                             {QStringLiteral("id_locacao"), QStringLiteral("Locação"), 104}});

    Guard::connect(edtMatricula, &QLineEdit::textChanged, this, [this] { edtMatriculaChange(); });
    Guard::connect(edtvalorpagamento, &QLineEdit::textChanged, this, [this] { edtvalorpagamentoChange(); });
    Guard::connect(btnLocar, &QPushButton::clicked, this, [this] { btnLocarClick(); });
    new KeyUpFilter(this, [this](const QKeyEvent* k) {
        Guard::run([this, k] { FormKeyUp(k->key(), k->modifiers()); });
    });
}

TfrmRadioDevolucao::~TfrmRadioDevolucao() = default;

bool TfrmRadioDevolucao::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtMatricula && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const QString text = k->text();
        // Keys that type no character (arrows, Delete, Tab) keep their meaning.
        if (!text.isEmpty() && k->key() != Qt::Key_Delete && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) {
            QChar key = text.at(0);
            edtMatriculaKeyPress(key);
            // A nulled key is edtMatriculaKeyPress's way of refusing; returning true then ends the
            // event before the box sees it.
            if (key.isNull()) return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

void TfrmRadioDevolucao::PreencheRadiosLocados() {
    // The new list is read before the old one is cleared, so a read that throws leaves the shown
    // radios in place.
    const QStringList radios = ListaRadiosLocados();
    lstRadioLocado->clear();
    lstRadioLocado->addItems(radios);
}

void TfrmRadioDevolucao::FormCreate() {
    TServicos::EnterporTab(this);
    PreencheRadiosLocados();
}

void TfrmRadioDevolucao::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    Q_UNUSED(key);
    Q_UNUSED(shift);
    // Each key press rereads the rented radios, and FormKeyUp does so again on release, so the
    // list follows changes while the form is in use.
    PreencheRadiosLocados();
}

void TfrmRadioDevolucao::FormKeyUp(int key, Qt::KeyboardModifiers shift) {
    Q_UNUSED(key);
    Q_UNUSED(shift);
    PreencheRadiosLocados();
}

void TfrmRadioDevolucao::edtMatriculaKeyPress(QChar& key) {
    // Digits pass, and so does backspace, which arrives as character 8: '7' is left as it is, 'A'
    // becomes null.
    if ((key < u'0' || key > u'9') && key != QChar(8)) key = QChar();
}

// ------------------------------------------------------------------------- look-up

void TfrmRadioDevolucao::edtMatriculaChange() {
    // Called at each change of the number. The rental is used only from four characters on: "012"
    // fills nothing and brings no message, while "0123" either fills the screen or reports that
    // there is no rental.
    const QString matricula = edtMatricula->text();
    TDevolucaoRadio devolucao;
    BuscaDevolucaoRadio(matricula, devolucao);
    if (matricula.size() >= 4) {
        if (!devolucao.nm_motoqueiro.isEmpty()) {
            edtMotoqueiro->setText(devolucao.nm_motoqueiro);
            edtRadio->setText(devolucao.cd_radio);
            edtSerialradio->setText(devolucao.NR_SERIAL);
            edtcategoriaDiaria->setText(devolucao.Categoria_diaria);
            edtvalorlocacao->setText(devolucao.valor_locacao.toPlainString());
            edtlimitedebito->setText(devolucao.vl_limite_debito.toPlainString());
            edtproxlimite->setText(devolucao.vl_limite_debito.toPlainString());
            IdLocacaoDevolucao = devolucao.id_locacao;
            // Ties the rental to the number it was found for, as an integer: "0123" is remembered
            // as 123. DadosDevolucao compares the box with it before a return.
            m_matriculaDevolucao = StrToIntDef(matricula, 0);
        } else {
            Msg::Plain(QStringLiteral("Não existem locaçoes para o motoqueiro "));
            LimpaTela();
        }
    }

    // Read again because LimpaTela above may have emptied the box; the balance and totals must
    // belong to what it holds now.
    const QString agora = edtMatricula->text();
    TMotoqueiro saldo;
    BuscaSaldoMotoqueiro(agora, saldo);
    edtsaldoatual->setText(saldo.Vl_Saldo.toPlainString());
    edtnovosaldo->setText(saldo.Vl_NovoSaldo.toPlainString());
    TTotalLocacoes totais;
    BuscaTotalLocacoes(agora, totais);
    edttotallocacao->setText(totais.total);
    TTotalLocacoes mes;
    BuscaTotalLocacoesMes(agora, mes);
    edttotallocacaomes->setText(mes.total_mes);
    TMotoqueiro ultima;
    BuscaUltimaLocacao(agora, ultima);
    edtultimalocao->setText(ultima.dt_locacao);

    if (!agora.isEmpty()) {
        TClientDataSet* ds = dmLocacao->cdslistaLocados;
        ds->Open();
        // Moves to the rider's row without narrowing the list; the other rentals stay in the grid.
        ds->Locate(QStringLiteral("Nr_matricula"), agora);
    }
}

void TfrmRadioDevolucao::edtvalorpagamentoChange() {
    // Compared as text: "00", "05" and "5" recompute, "" and "0" do not.
    // The rental value was debited when the radio was rented: the return credits only the payment,
    // so the new balance is the balance plus the payment, as the return will store it.
    if (edtvalorpagamento->text() > QStringLiteral("0")) {
        // With a balance of -30 and a payment of 10 the box shows -20. The sum starts from the
        // current balance, not from the box it writes to, so retyping the payment does not add it
        // twice.
        const Money novo = StrToMoney(edtsaldoatual->text()) + StrToMoney(edtvalorpagamento->text());
        edtnovosaldo->setText(novo.toPlainString());
    }
}

// ------------------------------------------------------------------------- the return

void TfrmRadioDevolucao::btnLocarClick() {
    const QString faltam = TServicos::missingRequiredFields(this);
    if (!faltam.isEmpty())
        throw Exception(QStringLiteral("Não existem locaçoes para o motoqueiro:") + QChar(13) + faltam);
    ConfirmaDevolucao();
}

TDevolucaoRadioPostada TfrmRadioDevolucao::DadosDevolucao() const {
    // Only for the rider whose rental the screen shows, and only while the box still holds that number.
    if (m_matriculaDevolucao == 0 || IdLocacaoDevolucao == 0 || StrToIntDef(edtMatricula->text(), -1) != m_matriculaDevolucao)
        throw Exception(QStringLiteral("A matrícula foi alterada depois da consulta da locação: informe a matrícula do motoqueiro novamente."));
    const Money pagamento = PagamentoDiaria(edtvalorpagamento->text());
    TDevolucaoRadioPostada d;
    d.idLocacao = IdLocacaoDevolucao;
    d.matricula = m_matriculaDevolucao;
    d.usuario = IdUsuarioLogado;
    d.pagamento = pagamento;
    d.caixa = IdAberturaCaixa;
    return d;
}

void TfrmRadioDevolucao::ConfirmaDevolucao() {
    // A blank payment counts as zero, so a radio can be returned without paying; ProcessaDevolucao
    // then offers no receipt.
    if (edtvalorpagamento->text().isEmpty()) edtvalorpagamento->setText(QStringLiteral("0"));
    DadosDevolucao();   // refuses before the question what could not be posted
    const Msg::Answer resposta = Msg::Box(QStringLiteral("Devolução de Rádio"), QStringLiteral("Confirma a devolução do Rádio ?"),
                                          Msg::Buttons::YesNoCancel, Msg::Icon::None);
    // If the posting throws, LimpaTela is not reached and the entries stay on the screen. No
    // clears them for another rider, and the remaining answer closes the form.
    if (resposta == Msg::Answer::Yes) {
        ProcessaDevolucao();
        LimpaTela();
    } else if (resposta == Msg::Answer::No) {
        LimpaTela();
    } else {
        close();
    }
}

void TfrmRadioDevolucao::ProcessaDevolucao() {
    // Built again after the question, so the checks hold at the moment of posting. The local copy
    // also serves the receipt, which therefore does not depend on the screen.
    const TDevolucaoRadioPostada devolucao = DadosDevolucao();
    PostToOpenRegister([&] { dmLocacao->PostaDevolucaoRadio(devolucao); });

    // The return is stored: a receipt that cannot be printed is reported and the screen still
    // clears for the next rider.
    if (devolucao.pagamento > Money()) {
        try {
            ImprimeRecibo(devolucao);
        } catch (...) {
            Guard::showCurrentException();
        }
    }
    LimpaTela();
}

void TfrmRadioDevolucao::ImprimeRecibo(const TDevolucaoRadioPostada& devolucao) {
    if (Msg::Question(QStringLiteral("Recibo"),
                      QStringLiteral("Gostaria de imprimir um comprovante de pagamento para o Motoqueiro agora ?"))
        == Msg::Answer::Yes) {
        TClientDataSet* ds = DMRECIBO->cdsReciboDiaria;
        ds->Close();
        // Rental first, then rider, both taken from the posted return.
        ds->Params(0).setAsInteger(devolucao.idLocacao);
        ds->Params(1).setAsInteger(devolucao.matricula);
        ds->Open();
        if (!ds->Active()) ds->Open();
        DMRECIBO->rvRecibo->ExecuteReport(QStringLiteral("rptreciboDiaria"));
    }
    LimpaTela();
}

void TfrmRadioDevolucao::LimpaTela() {
    // Reset before the boxes, so that from here on DadosDevolucao refuses until a new look-up
    // succeeds.
    m_matriculaDevolucao = 0;
    // edtMatricula must stay first: clearing it runs edtMatriculaChange at once, which writes the
    // balances, the month total and the last rental again. Those boxes come later in the list and
    // so end up empty.
    for (QLineEdit* e : {edtMatricula, edtMotoqueiro, edtRadio, edtSerialradio, edtcategoriaDiaria, edtvalorlocacao,
                         edtultimalocao, edttotallocacaomes, edtlimitedebito, edtproxlimite, edtvalorpagamento,
                         edtsaldoatual, edtnovosaldo})
        e->clear();
    edtMatricula->setFocus();
}
