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
#include "riders/upagamento.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace FormUtils;

TfrmRadioLocar* frmRadioLocar = nullptr;
int IdLocacaoNova = 0;

namespace {

const QString kMotoqueiroNaoLocalizado = QStringLiteral("Motoqueiro não localizado,verifique o numero da matricula !");

} // namespace

TfrmRadioLocar::TfrmRadioLocar(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmRadioLocar"));
    setWindowTitle(QStringLiteral("Locação de Rádio "));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(826, 548);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setKeyPreview(true);

    QFont bold(QStringLiteral("Tahoma"), 10, QFont::Bold);
    auto edit = [&](QLineEdit*& box, const char* name, const QString& label, int x, int y, int w) {
        box = labelledEdit(this, name, label, x, y, w, bold);
    };

    // In the order of the tab order: rider number, radio, payment, then the panel of buttons.
    edit(edtMatricula, "edtMatricula", QStringLiteral("&Matricula:"), 12, 10, 80);
    edtMatricula->setMaxLength(4);
    upperCase(edtMatricula);
    edit(edtRadio, "edtRadio", QStringLiteral("&Radio:"), 12, 60, 80);
    edtRadio->setMaxLength(3);
    upperCase(edtRadio);
    edit(edtvalorpagamento, "edtvalorpagamento", QStringLiteral("Pagamento"), 12, 110, 80);
    edtvalorpagamento->setMaxLength(2);
    upperCase(edtvalorpagamento);
    setWhiteBase(edtvalorpagamento);

    pnlBotoes = new QFrame(this);
    pnlBotoes->setObjectName(QStringLiteral("pnlBotoes"));
    pnlBotoes->setFrameShape(QFrame::StyledPanel);
    pnlBotoes->setGeometry(12, 170, 300, 44);
    btnLocar = new QPushButton(QStringLiteral("&Locar"), pnlBotoes);
    btnLocar->setObjectName(QStringLiteral("btnLocar"));
    btnLocar->setGeometry(8, 8, 90, 28);
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), pnlBotoes);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setGeometry(104, 8, 90, 28);
    Limpar = new QPushButton(QStringLiteral("Limpar"), pnlBotoes);
    Limpar->setObjectName(QStringLiteral("Limpar"));
    Limpar->setGeometry(200, 8, 90, 28);
    for (QPushButton* b : {btnLocar, btnCancelar, Limpar}) b->setAutoDefault(false);

    edit(edtMotoqueiro, "edtMotoqueiro", QStringLiteral("&Motoqueiro:"), 110, 10, 380);
    setTextColor(edtMotoqueiro, clNavy);
    edtMotoqueiro->setFocusPolicy(Qt::ClickFocus);
    edit(edtSerialradio, "edtSerialradio", QStringLiteral("&Serial"), 110, 60, 160);
    setTextColor(edtSerialradio, clNavy);
    edtSerialradio->setFocusPolicy(Qt::ClickFocus);

    edit(edtcategoriaDiaria, "edtcategoriaDiaria", QStringLiteral("Categoria Diaria"), 500, 10, 230);
    edit(edtvalorlocacao, "edtvalorlocacao", QStringLiteral("Valor da locação"), 500, 60, 110);
    edit(edtlimitedebito, "edtlimitedebito", QStringLiteral("Limite "), 620, 60, 110);
    edit(edtproxlimite, "edtproxlimite", QStringLiteral("Proximo limite"), 620, 110, 110);
    edit(edt_ultimalocao, "edt_ultimalocao", QStringLiteral("Ultima Locação"), 280, 60, 210);
    edit(edttotallocacaomes, "edttotallocacaomes", QStringLiteral("Total Mês"), 110, 110, 110);
    edit(edttotallocacao, "edttotallocacao", QStringLiteral("Total de locações"), 230, 110, 110);
    edit(edtsaldoatual, "edtsaldoatual", QStringLiteral("Saldo atual"), 350, 110, 110);
    edit(edtnovosaldo, "edtnovosaldo", QStringLiteral("Novo saldo"), 500, 110, 110);
    edit(edtobs, "edtobs", QStringLiteral("Obs:"), 330, 170, 400);
    for (QLineEdit* e : {edtcategoriaDiaria, edtvalorlocacao, edtproxlimite, edt_ultimalocao, edttotallocacaomes,
                         edttotallocacao, edtsaldoatual})
        setTextColor(e, clMaroon);
    for (QLineEdit* e : {edtlimitedebito, edtnovosaldo}) setTextColor(e, clBlue);
    for (QLineEdit* e : {edtcategoriaDiaria, edtvalorlocacao, edtlimitedebito, edtproxlimite, edtsaldoatual,
                         edtnovosaldo, edtobs})
        e->setReadOnly(true);
    for (QLineEdit* e : {edt_ultimalocao, edttotallocacaomes, edttotallocacao}) e->setFocusPolicy(Qt::ClickFocus);

    // Sent with every rental as its category; outside the visible area.
    edt_idCategoriaMotoqueiro = new QLineEdit(QStringLiteral("1"), this);
    edt_idCategoriaMotoqueiro->setObjectName(QStringLiteral("edt_idCategoriaMotoqueiro"));
    edt_idCategoriaMotoqueiro->setGeometry(-200, -200, 40, 20);
    edt_idCategoriaMotoqueiro->setFocusPolicy(Qt::NoFocus);

    grdconsulta = new TDBGrid(this);
    grdconsulta->setObjectName(QStringLiteral("grdconsulta"));
    grdconsulta->setGeometry(12, 230, 718, 306);
    grdconsulta->setFocusPolicy(Qt::NoFocus);
    grdconsulta->setDataSet(dmLocacao ? dmLocacao->cdsConsultaMotoqueiro : nullptr,
                            {{QStringLiteral("MATRICULA"), QString(), 82},
                             {QStringLiteral("NOME"), QString(), 351},
                             {QStringLiteral("TURNO"), QString(), 182}});

    lstRadioLocado = new QListWidget(this);
    lstRadioLocado->setObjectName(QStringLiteral("lstRadioLocado"));
    lstRadioLocado->setGeometry(826 - 84, 0, 84, 548);
    lstRadioLocado->setFrameShape(QFrame::NoFrame);
    lstRadioLocado->setFocusPolicy(Qt::NoFocus);

    pnlfoto = new QFrame(this);
    pnlfoto->setObjectName(QStringLiteral("pnlfoto"));
    pnlfoto->setGeometry(640, 160, 90, 60);
    pnlfoto->hide();
    Image1 = new QLabel(pnlfoto);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setGeometry(0, 0, 90, 60);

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

bool TfrmRadioLocar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && focusMovedInside(event)) {
        if (watched == edtRadio) Guard::run([this] { edtRadioExit(); });
        else if (watched == edtvalorpagamento) Guard::run([this] { edtvalorpagamentoExit(); });
    }
    return TForm::eventFilter(watched, event);
}

void TfrmRadioLocar::PreencheRadiosLocados() {
    const QStringList radios = ListaRadiosLocados();
    lstRadioLocado->clear();
    lstRadioLocado->addItems(radios);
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

void TfrmRadioLocar::FormClose() {
    if (dmLocacao) dmLocacao->cdsParceiroRadio->Close();
}

// ------------------------------------------------------------------------- look-ups

void TfrmRadioLocar::edtMatriculaChange() {
    const QString matricula = edtMatricula->text();
    if (matricula.size() >= 4) {
        TMotoqueiro motoqueiro;
        BuscaMotoqueiro(matricula, motoqueiro);
        if (!motoqueiro.nome.isEmpty()) {
            m_matriculaEncontrada = StrToIntDef(matricula, 0);
            edtMotoqueiro->setText(motoqueiro.nome);
            edtcategoriaDiaria->setText(motoqueiro.Diaria);
            edtvalorlocacao->setText(motoqueiro.Vl_Categoria.toPlainString());
            edtlimitedebito->setText(motoqueiro.LIMITE_DEBITO.toPlainString());

            TTotalLocacoes totais;
            BuscaTotalLocacoes(matricula, totais);
            edttotallocacao->setText(totais.total);
            TMotoqueiro ultima;
            BuscaUltimaLocacao(matricula, ultima);
            edt_ultimalocao->setText(ultima.dt_locacao);
            TProximoLimite limite;
            BuscaProximoLimite(matricula, limite);
            edtproxlimite->setText(limite.novo_limite.toPlainString());

            TMotoqueiro saldo;
            BuscaSaldoMotoqueiro(matricula, saldo);
            edtsaldoatual->setText(saldo.Vl_Saldo.toPlainString());
            edtnovosaldo->setText(saldo.Vl_NovoSaldo.toPlainString());
            TTotalLocacoes mes;
            BuscaTotalLocacoesMes(matricula, mes);
            edttotallocacaomes->setText(mes.total_mes);

            // A rider holding a radio stops the look-up here, in the error box.
            VerificaRadioLocado(matricula);
        }
        MostraParceiroRadio(matricula);
    }
    if (!matricula.isEmpty()) {
        TClientDataSet* ds = dmLocacao->cdsConsultaMotoqueiro;
        ds->Open();
        ds->Close();
        ds->ParamByName(QStringLiteral("matricula")).setAsString(matricula + QStringLiteral("%"));
        ds->Open();
    }
}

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
    if (edtvalorpagamento->text().isEmpty()) return;
    const Money novo = StrToMoney(edtsaldoatual->text()) + StrToMoney(edtvalorpagamento->text())
                       - StrToMoney(edtvalorlocacao->text());
    edtnovosaldo->setText(novo.toPlainString());
}

void TfrmRadioLocar::edtvalorpagamentoExit() {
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
    if (m_matriculaEncontrada == 0 || StrToIntDef(matricula, -1) != m_matriculaEncontrada || matricula.size() < 4)
        throw Exception(kMotoqueiroNaoLocalizado);
    const Money pagamento = PagamentoDiaria(edtvalorpagamento->text());

    TLocacaoRadio l;
    l.radio = StrToInt(edtRadio->text());
    l.matricula = m_matriculaEncontrada;
    l.usuario = IdUsuarioLogado;
    l.categoria = StrToInt(edt_idCategoriaMotoqueiro->text());
    l.pagamento = pagamento;
    l.valor = StrToMoney(edtvalorlocacao->text());
    l.proximoLimite = StrToMoney(edtproxlimite->text());
    l.caixa = IdAberturaCaixa;
    return l;
}

void TfrmRadioLocar::ConcluiLocacao() {
    if (edtvalorpagamento->text().isEmpty()) edtvalorpagamento->setText(QStringLiteral("0"));
    const TLocacaoRadio locacao = DadosLocacao();

    // The new balance may reach minus the limit, not pass it. It is worked out here from the
    // rider's balance as stored now and the payment as typed now, never taken from the box, which
    // a new look-up of the rider resets to the bare balance; the boxes then show the figures used.
    TMotoqueiro saldo;
    BuscaSaldoMotoqueiro(edtMatricula->text(), saldo);
    const Money novoSaldo = saldo.Vl_Saldo + locacao.pagamento - locacao.valor;
    edtsaldoatual->setText(saldo.Vl_Saldo.toPlainString());
    edtnovosaldo->setText(novoSaldo.toPlainString());
    const Money limite = StrToMoney(edtlimitedebito->text());
    if (-novoSaldo > limite)
        throw Exception(QStringLiteral("Limite do motoqueiro insuficiente para uma nova locação !"));

    if (Msg::Question(QStringLiteral("Locação "), QStringLiteral("Deseja concluir a locação para esse motoqueiro ?"))
        != Msg::Answer::Yes) {
        LimpaTela();
        return;
    }

    TRadio radio;
    BuscaRadioDisponivel(edtRadio->text(), radio);
    VerificaRadioLocado(edtMatricula->text());

    // The rental record tests radio and rider again inside the transaction, the cash entry that
    // the register is still open.
    PostToOpenRegister([&] { IdLocacaoNova = dmLocacao->PostaLocacaoRadio(locacao); });
    DMBUSCA->cdsRelRadioLocado->Close();
    DMBUSCA->cdsRelRadioLocado->Open();
    Msg::Plain(QStringLiteral("locacão realizada com sucesso !"));

    // The rental is stored: a receipt that cannot be printed is reported and the screen still
    // clears for the next rider.
    if (locacao.pagamento > Money()) {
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
    m_matriculaEncontrada = 0;
    edtMatricula->setFocus();
}
