/*
 * Books money a rider pays in and prints its voucher. btnOkClick drives it: the question,
 * ConfereRecebimento, one transaction around LancaReciboAvulso, VerificaCaixaAberto and
 * LancaEntradaCaixa, then LimpaCampos and ImprimeReciboAvulso. The booking steps read the rider
 * and the amount from the boxes themselves, so these must stay filled until the commit.
 * LancaReciboAvulso leaves the new movement's id in the global IdMovimentoMotoqueiro, which the
 * message and the voucher use.
 */
#include "cash/ufrmpagamentoavulso.h"
#include "core/caixaaberto.h"
#include "core/formutils.h"
#include "core/ubusca.h"
#include "core/udm.h"
#include "core/udmrecibo.h"
#include "core/ufrmlogin.h"
#include "core/uservicos.h"
#include "platform/conversions.h"
#include "platform/dataset.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/report.h"
#include <algorithm>

int IdMovimentoMotoqueiro = 0;
TfrmPagamentoavulso* frmPagamentoavulso = nullptr;

using namespace FormUtils;

namespace {
const QString Caption = QStringLiteral("Pagamento avulso");
}

TfrmPagamentoavulso::TfrmPagamentoavulso(QWidget* parent) : TForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setupUi(this);
    setKeyPreview(true);
    cbbMotoqueiro->setCompleter(nullptr);
    FormUtils::limitToColumn(cbbMotoqueiro, 4);   // a rider number: four digits, a longer item shown whole

    qryAvulso = new TSQLQuery(DM->SQLConnection(), this);
    qryAvulso->setObjectName(QStringLiteral("qryAvulso"));
    qryLancacaixa = new TSQLQuery(DM->SQLConnection(), this);
    qryLancacaixa->setObjectName(QStringLiteral("qryLancacaixa"));

    Guard::connect(cbbMotoqueiro, &QComboBox::editTextChanged, this, [this] { cbbMotoqueiroChange(); });
    Guard::connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    Guard::connect(btnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
}

void TfrmPagamentoavulso::FormCreate()
{
    QStringList motos = ListaMotoqueiros();
    // The numbers are compared as text, not by value: "10" would come before "9".
    std::sort(motos.begin(), motos.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    // Filling the box selects its first item and changes its text, which would start a rider
    // lookup before the operator has typed anything.
    const QSignalBlocker quiet(cbbMotoqueiro);
    cbbMotoqueiro->addItems(motos);
    cbbMotoqueiro->setCurrentIndex(-1);
}

void TfrmPagamentoavulso::FormShow()
{
    centreOnScreen(this);
}

void TfrmPagamentoavulso::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmPagamentoavulso::cbbMotoqueiroChange()
{
    // LimpaCampos empties the box and so triggers this handler too; an empty number is not looked
    // up.
    if (cbbMotoqueiro->currentText().isEmpty())
        return;
    TMotoqueiro motoqueiro;
    // The rider found is not used here; the call is made for the check and its warning.
    BuscaMotoqueiro(cbbMotoqueiro->currentText(), motoqueiro);
}

void TfrmPagamentoavulso::btnOkClick()
{
    const Msg::Answer answer = Msg::Box(Caption, QStringLiteral("Você confirma o recebimento ?"),
                                        Msg::Buttons::YesNoCancel, Msg::Icon::None);
    // No and Cancel are treated alike: the boxes are emptied and the form stays open.
    if (answer != Msg::Answer::Yes) {
        LimpaCampos();
        return;
    }
    if (!ConfereRecebimento())
        return;
    // Taken now because LimpaCampos empties the box before the voucher, which still needs the
    // number, is printed.
    const int matricula = StrToInt(cbbMotoqueiro->currentText());
    {
        // The credit, the cash entry and the register check are one unit: a failing step leaves
        // nothing behind. Messages and printing wait for the commit. The register is checked (and
        // its row locked) after the rider's credit, in the order every posting takes its locks.
        Transaction t(*DM->SQLConnection());
        LancaReciboAvulso();
        VerificaCaixaAberto(*qryLancacaixa, IdAberturaCaixa);
        LancaEntradaCaixa();
        t.commit();
    }
    // The money is booked: the form is emptied at once, so that a second press cannot book the
    // same receipt again, whatever becomes of the voucher.
    LimpaCampos();
    Msg::Plain(QString::number(IdMovimentoMotoqueiro));
    try {
        ImprimeReciboAvulso(matricula);
    } catch (...) {
        bool silent = false;
        const QString motivo = Guard::currentExceptionMessage(&silent);
        // The booking is already committed here, so the failure is reported with the movement id
        // and not passed on as a failed receipt.
        Msg::Error(QStringLiteral("O recebimento %1 foi lançado, mas o comprovante não foi impresso: %2")
                       .arg(IdMovimentoMotoqueiro).arg(motivo));
        // Skips the close below, so the form stays open.
        return;
    }
    close();
}

bool TfrmPagamentoavulso::ConfereRecebimento()
{
    const QString moto = cbbMotoqueiro->currentText();
    const QString valor = edtValor->text();
    // The amount as every amount box reads it; whole reais above zero.
    const auto quantia = Money::parse(valor);
    // The tests run from left to right, so quantia is read only when parsing gave a value.
    // "150,00" is 15000 cents, remainder 0, and passes; "150,50" is 15050, remainder 50, and is
    // refused, because LancaReciboAvulso sends whole reais.
    bool valido = !moto.isEmpty() && quantia && *quantia > Money() && quantia->cents() % 100 == 0;
    if (valido) {
        qryAvulso->Close();
        // A rider with a dt_saida has left; the query then returns no row and the receipt is
        // refused like one with a bad amount.
        qryAvulso->setSQL(QStringLiteral("select nr_matricula from tb_motoqueiro where nr_matricula = :aMoto and dt_saida is null"));
        qryAvulso->ParamByName(QStringLiteral("aMoto")).setAsInteger(StrToInt(moto));
        qryAvulso->Open();
        valido = !qryAvulso->IsEmpty();
        qryAvulso->Close();
    }
    if (!valido)
        Msg::Box(Caption, QStringLiteral("Informe um motoqueiro e um valor Valido para o recebimento "),
                 Msg::Buttons::Ok, Msg::Icon::Information);
    return valido;
}

void TfrmPagamentoavulso::LancaReciboAvulso()
{
    // qryAvulso also serves the rider check, so it is closed and given its new statement before
    // the parameters are set.
    qryAvulso->Close();
    qryAvulso->setSQL(QStringLiteral("DBO.PRI_RECIBO_AVULSO  :aMoto,:aTpCredito,:aValor,:aMovimento,:aUsuario"));
    qryAvulso->ParamByName(QStringLiteral("aMoto")).setAsInteger(StrToInt(cbbMotoqueiro->currentText()));
    qryAvulso->ParamByName(QStringLiteral("atpCredito")).setAsInteger(1);
    // The procedure takes whole reais as an integer: 15000 cents become 150. The division loses
    // nothing only because ConfereRecebimento has refused amounts with centavos.
    qryAvulso->ParamByName(QStringLiteral("avalor")).setAsInteger(StrToMoney(edtValor->text()).cents() / 100);
    qryAvulso->ParamByName(QStringLiteral("aMovimento")).setAsInteger(1);
    qryAvulso->ParamByName(QStringLiteral("aUsuario")).setAsInteger(IdUsuarioLogado);
    // Opened rather than executed, because the procedure answers with a row that holds the new
    // movement's id.
    qryAvulso->Open();
    // Read by value: no row, or a NULL id, raises the conversion error.
    IdMovimentoMotoqueiro = int(qryAvulso->FieldValues(QStringLiteral("ID_MOVIMENTO_MOTOQUEIRO")).toLongLong());
}

void TfrmPagamentoavulso::LancaEntradaCaixa()
{
    // The cash entry takes the amount as Money, the rider's credit as an integer; the two agree
    // because the amount is in whole reais.
    PostCashEntry(*qryLancacaixa, IdAberturaCaixa, CashEntryType::PettyReceipt, StrToMoney(edtValor->text()),
                  StrToInt(cbbMotoqueiro->currentText()), IdUsuarioLogado);
}

void TfrmPagamentoavulso::ImprimeReciboAvulso(int matricula)
{
    TClientDataSet* recibo = DMRECIBO->cdsReciboAvulso;
    recibo->Close();
    // Set by position: 0 is the movement, 1 the rider. The movement id must come from the booking
    // just made, so this runs after LancaReciboAvulso.
    recibo->Params(0).setAsInteger(IdMovimentoMotoqueiro);
    recibo->Params(1).setAsInteger(matricula);
    recibo->Open();
    DMRECIBO->rvRecibo->ExecuteReport(QStringLiteral("rptreciboavulso"));
}

void TfrmPagamentoavulso::LimpaCampos()
{
    cbbMotoqueiro->setCurrentIndex(-1);
    cbbMotoqueiro->setEditText(QString());
    edtValor->clear();
}

void TfrmPagamentoavulso::btnCancelaClick()
{
    LimpaCampos();
    close();
}
