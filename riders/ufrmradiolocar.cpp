/*
 * Rents a radio to a rider through one dialog. Typing a rider number fills the figure boxes and
 * sets m_matriculaEncontrada, the number a rental is later checked against. The rent button then
 * runs ConcluiLocacao: DadosLocacao freezes the entry, the balance is read again and tested
 * against the debit limit, the operator is asked, and the frozen record is posted. A refusal is
 * thrown as an exception and leaves the boxes as typed, while a No or a finished rental ends in
 * LimpaTela. IdLocacaoNova carries the posted id to the receipt.
 */
#include "riders/ufrmradiolocar.h"

#include "core/caixaaberto.h"
#include "core/formutils.h"
#include "core/ubusca.h"
#include "core/udmbusca.h"
#include "core/udmlocacao.h"
#include "core/udmrecibo.h"
#include "core/ufrmlogin.h"
#include "core/uservicos.h"
#include "platform/conversions.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "riders/radiofigures.h"
#include "riders/upagamento.h"

#include <QKeyEvent>

using namespace FormUtils;

TfrmRadioLocar* frmRadioLocar = nullptr;
int IdLocacaoNova = 0;

namespace {

const QString kMotoqueiroNaoLocalizado = QStringLiteral("Motoqueiro não localizado,verifique o numero da matricula !");

} // namespace

TfrmRadioLocar::TfrmRadioLocar(QWidget* parent) : TForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setupUi(this);
    setKeyPreview(true);

    for (QLineEdit* e : {edtMatricula, edtRadio, edtvalorpagamento}) upperCase(e);
    // The constructor tolerates a missing dmLocacao and gives the grid no dataset, but the
    // look-ups and the posting need the module to exist.
    grdconsulta->setDataSet(dmLocacao ? dmLocacao->cdsConsultaMotoqueiro : nullptr,
                            {{QStringLiteral("MATRICULA"), QStringLiteral("MATRICULA"), 82},
                             {QStringLiteral("NOME"), QStringLiteral("NOME"), 351},
                             {QStringLiteral("TURNO"), QStringLiteral("TURNO"), 182}});

    // textChanged also fires for setText and clear, so filling or emptying these boxes from code
    // runs the same handlers as typing does.
    Guard::connect(edtMatricula, &QLineEdit::textChanged, this, [this] { edtMatriculaChange(); });
    Guard::connect(edtRadio, &QLineEdit::textChanged, this, [this] { edtRadioChange(); });
    Guard::connect(edtvalorpagamento, &QLineEdit::textChanged, this, [this] { edtvalorpagamentoChange(); });
    Guard::connect(btnLocar, &QPushButton::clicked, this, [this] { btnLocarClick(); });
    edtRadio->installEventFilter(this);
    edtvalorpagamento->installEventFilter(this);
    new KeyUpFilter(this, [this](const QKeyEvent* k) {
        Guard::run([this, k] { FormKeyUp(k->key(), k->modifiers()); });
    });
}

TfrmRadioLocar::~TfrmRadioLocar() = default;

// Stands in for exit events, which QLineEdit does not offer as virtual handlers of this form. The
// event still goes on to the base class, so the box finishes its own focus handling.
bool TfrmRadioLocar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && focusMovedInside(event)) {
        if (watched == edtRadio) Guard::run([this] { edtRadioExit(); });
        else if (watched == edtvalorpagamento) Guard::run([this] { edtvalorpagamentoExit(); });
    }
    return TForm::eventFilter(watched, event);
}

// The leading :: is needed: this member hides the free function of the same name inside the class.
void TfrmRadioLocar::PreencheRadiosLocados() {
    ::PreencheRadiosLocados(lstRadioLocado);
}

void TfrmRadioLocar::FormCreate() {
    PreencheRadiosLocados();
}

void TfrmRadioLocar::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmRadioLocar::FormKeyUp(int key, Qt::KeyboardModifiers shift) {
    Q_UNUSED(key);
    Q_UNUSED(shift);
    PreencheRadiosLocados();
}

// MostraParceiroRadio leaves this dataset open after its last look-up, so it is closed with the
// screen.
void TfrmRadioLocar::FormClose() {
    if (dmLocacao) dmLocacao->cdsParceiroRadio->Close();
}

// ------------------------------------------------------------------------- look-ups

void TfrmRadioLocar::edtMatriculaChange() {
    const QString matricula = edtMatricula->text();
    // From four characters on, each change is a full look-up: typing 10015 searches for 1001 and
    // then for 10015. Shorter text only narrows the grid below.
    if (matricula.size() >= 4) {
        TMotoqueiro motoqueiro;
        BuscaMotoqueiro(matricula, motoqueiro);
        if (!motoqueiro.nome.isEmpty()) {
            // Set only when a rider is found. If 1001 is found and 10015 is not, this stays 1001
            // while the box holds 10015, and DadosLocacao refuses the mismatch.
            m_matriculaEncontrada = StrToIntDef(matricula, 0);
            edtMotoqueiro->setText(motoqueiro.nome);
            edtcategoriaDiaria->setText(motoqueiro.Diaria);
            edtvalorlocacao->setText(motoqueiro.Vl_Categoria.toPlainString());
            edtlimitedebito->setText(motoqueiro.LIMITE_DEBITO.toPlainString());

            TProximoLimite limite;
            BuscaProximoLimite(matricula, limite);
            edtproxlimite->setText(limite.novo_limite.toPlainString());
            ShowRiderFigures(matricula, {edtsaldoatual, edtnovosaldo, edttotallocacao, edttotallocacaomes, edt_ultimalocao});

            // A rider holding a radio stops the look-up here, in the error box.
            VerificaRadioLocado(matricula);
        }
        MostraParceiroRadio(matricula);
    }
    // The trailing % turns the typed digits into a prefix pattern, so 10 is sent as 10%. Empty
    // text is skipped, which keeps LimpaTela from sending a bare %.
    if (!matricula.isEmpty()) {
        TClientDataSet* ds = dmLocacao->cdsConsultaMotoqueiro;
        ds->Open();
        ds->Close();
        ds->ParamByName(QStringLiteral("matricula")).setAsString(matricula + QStringLiteral("%"));
        ds->Open();
    }
}

// Three outcomes: no row says nothing, a first row with a null radio reports that none is
// registered, and otherwise that row's radio is named.
void TfrmRadioLocar::MostraParceiroRadio(const QString& matricula) {
    TClientDataSet* ds = dmLocacao->cdsParceiroRadio;
    ds->Close();
    ds->ParamByName(QStringLiteral("amoto")).setAsString(matricula);
    ds->Open();
    if (ds->IsEmpty()) return;
    ds->First();
    TField& radio = ds->FieldByName(QStringLiteral("radio"));
    if (radio.IsNull()) {
        Msg::Box(QStringLiteral("Rádio"), QStringLiteral("Não existe um rádio cadastrado para esse motoqueiro"),
                 Msg::Buttons::Ok, Msg::Icon::Information);
        return;
    }
    Msg::Plain(QStringLiteral("Motoqueiro ") + matricula + QStringLiteral(" Usa o rádio  ") + radio.AsString());
}

void TfrmRadioLocar::edtRadioChange() {
    TRadio radio;
    BuscaRadioDisponivel(edtRadio->text(), radio);
    if (!radio.NR_SERIAL.isEmpty()) edtSerialradio->setText(radio.NR_SERIAL);
}

void TfrmRadioLocar::edtRadioExit() {
    edtvalorpagamento->setFocus();
}

void TfrmRadioLocar::edtvalorpagamentoChange() {
    // Without this return, LimpaTela emptying the payment box would write a fresh figure into the
    // new balance.
    if (edtvalorpagamento->text().isEmpty()) return;
    // A preview only: a balance of 10.00, a payment of 20 and a rental of 25.00 show 5.00.
    // ConcluiLocacao works the figure out again before it decides.
    const Money novo = StrToMoney(edtsaldoatual->text()) + StrToMoney(edtvalorpagamento->text())
                       - StrToMoney(edtvalorlocacao->text());
    edtnovosaldo->setText(novo.toPlainString());
}

void TfrmRadioLocar::edtvalorpagamentoExit() {
    // Setting the text fires edtvalorpagamentoChange, so a blank payment also gets its new balance
    // shown, counted as zero.
    if (edtvalorpagamento->text().isEmpty()) edtvalorpagamento->setText(QStringLiteral("0"));
}

// ------------------------------------------------------------------------- the rental

void TfrmRadioLocar::btnLocarClick() {
    if (edtMatricula->text().isEmpty() || edtRadio->text().isEmpty()) {
        Msg::Plain(QStringLiteral("dados incorretos"));
        return;
    }
    ConcluiLocacao();
}

TLocacaoRadio TfrmRadioLocar::DadosLocacao() const {
    // Only the rider whose figures are on the screen, and only while the box still holds that number.
    const QString matricula = edtMatricula->text();
    // The length test matters for leading zeros: if 0012 was found, the stored number is 12, and a
    // box cut down to 12 would match it as a number but is still refused. Text that is no number
    // becomes -1 and matches no rider found.
    if (m_matriculaEncontrada == 0 || StrToIntDef(matricula, -1) != m_matriculaEncontrada || matricula.size() < 4)
        throw Exception(kMotoqueiroNaoLocalizado);
    const Money pagamento = PagamentoDiaria(edtvalorpagamento->text());

    TLocacaoRadio l;
    // StrToInt raises on text that is not a number, so a bad radio code stops the rental before
    // anything is asked or posted.
    l.radio = StrToInt(edtRadio->text());
    l.matricula = m_matriculaEncontrada;
    l.usuario = IdUsuarioLogado;
    l.categoria = StrToInt(edt_idCategoriaMotoqueiro->text());
    l.pagamento = pagamento;
    l.valor = StrToMoney(edtvalorlocacao->text());
    l.proximoLimite = StrToMoney(edtproxlimite->text());
    l.limiteMostrado = StrToMoney(edtlimitedebito->text());
    l.caixa = IdAberturaCaixa;
    return l;
}

void TfrmRadioLocar::ConcluiLocacao() {
    // The button can be reached without ever entering the payment box, so its exit handler may not
    // have filled in the zero. This must come before DadosLocacao, which refuses an empty payment.
    if (edtvalorpagamento->text().isEmpty()) edtvalorpagamento->setText(QStringLiteral("0"));
    const TLocacaoRadio locacao = DadosLocacao();

    // The new balance may reach minus the limit, not pass it. It is worked out here from the
    // rider's balance as stored now and the payment as typed now, never taken from the box, which
    // a new look-up of the rider resets to the bare balance; the boxes then show the figures used.
    TMotoqueiro saldo;
    BuscaSaldoMotoqueiro(edtMatricula->text(), saldo);
    const Money newBalance = saldo.Vl_Saldo + locacao.pagamento - locacao.valor;
    edtsaldoatual->setText(saldo.Vl_Saldo.toPlainString());
    edtnovosaldo->setText(newBalance.toPlainString());
    // Unlike the balance, the limit is the one on the screen; the same figure travels in the
    // record as limiteMostrado.
    const Money limite = StrToMoney(edtlimitedebito->text());
    // With a limit of 50.00, a new balance of -50.00 passes and -50.01 is refused. A balance above
    // zero gives a negative left side and passes even with a limit of zero.
    if (-newBalance > limite)
        throw Exception(QStringLiteral("Limite do motoqueiro insuficiente para uma nova locação !"));

    if (Msg::Question(QStringLiteral("Locação "), QStringLiteral("Deseja concluir a locação para esse motoqueiro ?"))
        != Msg::Answer::Yes) {
        LimpaTela();
        return;
    }

    TRadio radio;
    BuscaRadioDisponivel(edtRadio->text(), radio);
    // The question may have stood open for a while, so a rider who has taken a radio meanwhile is
    // stopped here, before the transaction starts.
    VerificaRadioLocado(edtMatricula->text());

    // The rental record tests radio and rider again inside the transaction, the cash entry that
    // the register is still open.
    PostToOpenRegister([&] { IdLocacaoNova = dmLocacao->PostaLocacaoRadio(locacao); });
    // Closed and opened again so that the rows are read after the posting.
    DMBUSCA->cdsRelRadioLocado->Close();
    DMBUSCA->cdsRelRadioLocado->Open();
    Msg::Plain(QStringLiteral("locacão realizada com sucesso !"));

    // The rental is stored: a receipt that cannot be printed is reported and the screen still
    // clears for the next rider.
    if (locacao.pagamento > Money()) {
        // A payment of zero offers no receipt.
        try {
            ImprimeRecibo(locacao.matricula);
        } catch (...) {
            Guard::showCurrentException();
        }
    }
    LimpaTela();
}

void TfrmRadioLocar::ImprimeRecibo(int matricula) {
    if (Msg::Question(QStringLiteral("Recibo "),
                      QStringLiteral("Gostaria de imprimir um comprovante de pagamento para o Motoqueiro agora ?"))
        != Msg::Answer::Yes) {
        LimpaTela();
        return;
    }
    TClientDataSet* ds = DMRECIBO->cdsReciboDiaria;
    ds->Close();
    // The parameters go by position, rental id first and rider second. IdLocacaoNova must already
    // hold the id of the rental just posted.
    ds->Params(0).setAsInteger(IdLocacaoNova);
    ds->Params(1).setAsInteger(matricula);
    ds->Open();
    if (!ds->Active()) ds->Open();
    DMRECIBO->rvRecibo->ExecuteReport(QStringLiteral("rptreciboDiaria"));
}

void TfrmRadioLocar::LimpaTela() {
    for (QLineEdit* e : {edtMatricula, edtMotoqueiro, edtRadio, edtSerialradio, edtcategoriaDiaria, edtvalorlocacao,
                         edt_ultimalocao, edttotallocacaomes, edtlimitedebito, edtproxlimite, edtvalorpagamento,
                         edtsaldoatual, edtnovosaldo})
        e->clear();
    // Forgetting the rider forces a new successful look-up before the next rental can be posted.
    m_matriculaEncontrada = 0;
    edtMatricula->setFocus();
}
