#include "cash/ufrmvalefuncionario.h"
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
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int IdFuncionario = 0;
Tfrmvalefuncionario* frmvalefuncionario = nullptr;

using namespace FormUtils;

Tfrmvalefuncionario::Tfrmvalefuncionario(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmvalefuncionario"));
    setWindowTitle(QStringLiteral("Vale de funcionario"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(360, 150);
    setKeyPreview(true);

    cbbfuncionario = lookupCombo(this, "cbbfuncionario");
    FormUtils::limitToColumn(cbbfuncionario, Schema::textLength(QStringLiteral("usuario"), QStringLiteral("usuario")));
    required(cbbfuncionario, QStringLiteral("Nome do funcionario"));
    edtvalor = new QLineEdit(this);
    edtvalor->setObjectName(QStringLiteral("edtvalor"));
    edtvalor->setMaxLength(3);
    required(edtvalor, QStringLiteral("Valor do vale "));
    btnOk = new QPushButton(QStringLiteral("Lança vale"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancela = new QPushButton(QStringLiteral("Cancela"), this);
    btnCancela->setObjectName(QStringLiteral("btnCancela"));
    for (QPushButton* b : {btnOk, btnCancela}) b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Funcionario"), this), 0, 0, 1, 2);
    grid->addWidget(cbbfuncionario, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Valor"), this), 2, 0);
    grid->addWidget(edtvalor, 3, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancela);
    grid->addLayout(buttons, 4, 0, 1, 2);
    setTabOrder(cbbfuncionario, edtvalor);
    setTabOrder(edtvalor, btnOk);
    setTabOrder(btnOk, btnCancela);

    Proc_lancaVale = new TSQLStoredProc(DM->SQLConnection(), QStringLiteral("proc_lancadespezaCaixa"), this);
    Proc_lancaVale->setObjectName(QStringLiteral("Proc_lancaVale"));
    Proc_lancaVale->addParam(QStringLiteral("@ID_ABERTURA_CAIXA"), FieldType::Integer);
    Proc_lancaVale->addParam(QStringLiteral("@ID_TIPO_LANCAMENTO"), FieldType::Integer);
    Proc_lancaVale->addParam(QStringLiteral("@VL_LANCAMENTO"), FieldType::Money);
    Proc_lancaVale->addParam(QStringLiteral("@ID_FUNCIONARIO"), FieldType::Integer);
    qryCaixaAberto = new TSQLQuery(DM->SQLConnection(), this);
    qryCaixaAberto->setObjectName(QStringLiteral("qryCaixaAberto"));

    cbbfuncionario->installEventFilter(this);
    Guard::connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    Guard::connect(btnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
}

void Tfrmvalefuncionario::FormCreate()
{
    cbbfuncionario->addItems(ListaUsuarios());
    cbbfuncionario->setCurrentIndex(-1);
}

void Tfrmvalefuncionario::FormShow()
{
    centreOnScreen(this);
}

void Tfrmvalefuncionario::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

bool Tfrmvalefuncionario::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched == cbbfuncionario && focusMovedInside(event))
        Guard::run([this] { cbbfuncionarioExit(); });
    return TForm::eventFilter(watched, event);
}

namespace {

// The user id of the employee the item text names, by the rule of the list boxes (ignoring case,
// as a beginning); 0 when there is none.
int funcionarioDoItem(const QString& item)
{
    if (item.isEmpty())
        return 0;
    TClientDataSet* usuarios = DMBUSCA->cdsConsultausuario;
    if (!usuarios->Locate(QStringLiteral("usuario"), item, LocateOption::CaseInsensitive | LocateOption::PartialKey))
        return 0;
    return int(usuarios->FieldByName(QStringLiteral("id_usuario")).AsInteger());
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
    {
        Transaction t(*DM->SQLConnection());
        VerificaCaixaAberto(*qryCaixaAberto, IdAberturaCaixa);
        Proc_lancaVale->Params(0).setAsInteger(IdAberturaCaixa);
        Proc_lancaVale->Params(1).setAsInteger(5);   // the expense type of an employee advance
        Proc_lancaVale->Params(2).setAsMoney(valor);
        Proc_lancaVale->Params(3).setAsInteger(funcionario);
        Proc_lancaVale->ExecProc();
        t.commit();
    }
    IdFuncionario = 0;
    edtvalor->clear();
    Msg::Plain(QStringLiteral("Lançamento realizado com sucesso!"));
    close();
}

void Tfrmvalefuncionario::btnCancelaClick()
{
    close();
}
