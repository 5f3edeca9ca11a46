#include "cash/ufrmvalefuncionario.h"
#include "cash/cashexpense.h"
#include "core/caixaaberto.h"
#include "core/formutils.h"
#include "core/ubusca.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/uservicos.h"
#include "database/schema.h"
#include "platform/conversions.h"
#include "platform/dataset.h"
#include "platform/guard.h"
#include "platform/messages.h"

int IdFuncionario = 0;
Tfrmvalefuncionario* frmvalefuncionario = nullptr;

using namespace FormUtils;

Tfrmvalefuncionario::Tfrmvalefuncionario(QWidget* parent) : TForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setupUi(this);
    setKeyPreview(true);
    cbbfuncionario->setCompleter(nullptr);
    FormUtils::limitToColumn(cbbfuncionario, Schema::textLength(QStringLiteral("usuario"), QStringLiteral("usuario")));

    Proc_lancaVale = CashExpense::newProc(QStringLiteral("Proc_lancaVale"), this);
    qryCaixaAberto = new TSQLQuery(DM->SQLConnection(), this);
    qryCaixaAberto->setObjectName(QStringLiteral("qryCaixaAberto"));

    cbbfuncionario->installEventFilter(this);
    Guard::connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    Guard::connect(btnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
}

void Tfrmvalefuncionario::FormCreate()
{
    cbbfuncionario->addItems(ListaUsuarios());
    // Undoes Qt's automatic selection of the first item, so no employee is preselected when the
    // form opens.
    cbbfuncionario->setCurrentIndex(-1);
}

void Tfrmvalefuncionario::FormShow()
{
    centreOnScreen(this);
}

// Runs ahead of the focused control for keys pressed on this form. As key keeps its value, TForm
// goes on with its own steps afterwards, such as pressing a focused button on Enter.
void Tfrmvalefuncionario::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

bool Tfrmvalefuncionario::eventFilter(QObject* watched, QEvent* event)
{
    // focusMovedInside is valid only for focus events, hence its place after the type test.
    // Picking from the drop-down list moves the focus to a popup and starts no lookup; the lookup
    // waits until the focus moves on.
    if (event->type() == QEvent::FocusOut && watched == cbbfuncionario && focusMovedInside(event))
        Guard::run([this] { cbbfuncionarioExit(); });
    // The base class result is returned, so the lookup does not swallow the focus event and the
    // box still handles it.
    return TForm::eventFilter(watched, event);
}

namespace {

// The user id of the employee the item text names, by the rule of the list boxes (ignoring case,
// as a beginning); 0 when there is none.
int funcionarioDoItem(const QString& item)
{
    return CashExpense::idOfItem(DMBUSCA->cdsConsultausuario, QStringLiteral("usuario"), QStringLiteral("id_usuario"), item);
}

} // namespace

void Tfrmvalefuncionario::cbbfuncionarioExit()
{
    if (const int id = funcionarioDoItem(itemEscolhido(cbbfuncionario)))
        IdFuncionario = id;
}

int Tfrmvalefuncionario::FuncionarioEscolhido() const
{
    // The employee shown is the one who receives the advance: a name that is not in the list is
    // refused rather than posted with no employee or with the one found before.
    const int id = funcionarioDoItem(itemEscolhido(cbbfuncionario));
    if (id == 0)
        throw Exception(QStringLiteral("Funcionario: \"%1\" não é um funcionário da lista; escolha o funcionário na lista.")
                            .arg(cbbfuncionario->currentText()));
    return id;
}

Money Tfrmvalefuncionario::ValorDigitado() const
{
    return TypedAmount(QStringLiteral("Valor do vale"), edtvalor->text());
}

void Tfrmvalefuncionario::btnOkClick()
{
    TServicos::tag(this);
    // Refused before the question: an employee not in the list, an amount that is not above zero.
    IdFuncionario = FuncionarioEscolhido();
    ValorDigitado();
    if (Msg::Question(QStringLiteral("Vale "),
                      QStringLiteral("Um valor será lançado como vale para o funcionario,os dados estao corretos   ?")) == Msg::Answer::Yes) {
        LancaVale();
    } else {
        cbbfuncionario->setCurrentIndex(-1);
        cbbfuncionario->setEditText(QString());
        edtvalor->clear();
    }
}

void Tfrmvalefuncionario::LancaVale()
{
    const int funcionario = FuncionarioEscolhido();
    const Money valor = ValorDigitado();
    CashExpense::postToOpenRegister(*qryCaixaAberto, *Proc_lancaVale, IdAberturaCaixa, 5, valor, funcionario);   // 5: an employee advance
    IdFuncionario = 0;
    edtvalor->clear();
    Msg::Plain(QStringLiteral("Lançamento realizado com sucesso!"));
    close();
}

void Tfrmvalefuncionario::btnCancelaClick()
{
    close();
}
