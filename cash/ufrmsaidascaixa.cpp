#include "cash/ufrmsaidascaixa.h"
#include "core/caixaaberto.h"
#include "core/formutils.h"
#include "core/ubusca.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/ufrmlogin.h"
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

int IdTipoLancamento = 0;
Tfrmsaidascaixa* frmsaidascaixa = nullptr;

using namespace FormUtils;

Tfrmsaidascaixa::Tfrmsaidascaixa(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmsaidascaixa"));
    setWindowTitle(QStringLiteral("Despezas do caixa"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(360, 150);

    cbbTipoLancamento = lookupCombo(this, "cbbTipoLancamento");
    FormUtils::limitToColumn(cbbTipoLancamento, Schema::textLength(QStringLiteral("tb_tipo_lancamento"), QStringLiteral("DS_TIPO_LANCAMENTO")));
    required(cbbTipoLancamento, QString());
    edtvalorlancamento = new QLineEdit(this);
    edtvalorlancamento->setObjectName(QStringLiteral("edtvalorlancamento"));
    edtvalorlancamento->setMaxLength(3);
    required(edtvalorlancamento, QString());
    btnLancasaida = new QPushButton(QStringLiteral("&Lanca saida"), this);
    btnLancasaida->setObjectName(QStringLiteral("btnLancasaida"));
    btnCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    btnCancela->setObjectName(QStringLiteral("btnCancela"));
    for (QPushButton* b : {btnLancasaida, btnCancela}) b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Descrição do tipo de lançamento"), this), 0, 0, 1, 2);
    grid->addWidget(cbbTipoLancamento, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Valor "), this), 2, 0);
    grid->addWidget(edtvalorlancamento, 3, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnLancasaida);
    buttons->addWidget(btnCancela);
    grid->addLayout(buttons, 4, 0, 1, 2);
    setTabOrder(cbbTipoLancamento, edtvalorlancamento);
    setTabOrder(edtvalorlancamento, btnLancasaida);
    setTabOrder(btnLancasaida, btnCancela);

    Proc_lancasaida = new TSQLStoredProc(DM->SQLConnection(), QStringLiteral("proc_lancadespezaCaixa"), this);
    Proc_lancasaida->setObjectName(QStringLiteral("Proc_lancasaida"));
    Proc_lancasaida->addParam(QStringLiteral("@ID_ABERTURA_CAIXA"), FieldType::Integer);
    Proc_lancasaida->addParam(QStringLiteral("@ID_TIPO_LANCAMENTO"), FieldType::Integer);
    Proc_lancasaida->addParam(QStringLiteral("@VL_LANCAMENTO"), FieldType::Money);
    Proc_lancasaida->addParam(QStringLiteral("@ID_FUNCIONARIO"), FieldType::Integer);
    qryCaixaAberto = new TSQLQuery(DM->SQLConnection(), this);
    qryCaixaAberto->setObjectName(QStringLiteral("qryCaixaAberto"));

    cbbTipoLancamento->installEventFilter(this);
    edtvalorlancamento->installEventFilter(this);
    Guard::connect(btnLancasaida, &QPushButton::clicked, this, [this] { btnLancasaidaClick(); });
    Guard::connect(btnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
}

void Tfrmsaidascaixa::FormCreate()
{
    cbbTipoLancamento->addItems(ListaTiposDespesa());
    cbbTipoLancamento->setCurrentIndex(-1);
}

void Tfrmsaidascaixa::FormShow()
{
    centreOnScreen(this);
}

void Tfrmsaidascaixa::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

bool Tfrmsaidascaixa::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == cbbTipoLancamento || watched == edtvalorlancamento) && focusMovedInside(event))
        Guard::run([this] { cbbTipoLancamentoExit(); });
    return TForm::eventFilter(watched, event);
}

namespace {

// The expense type the item text names, by the rule of the list boxes (ignoring case, as a
// beginning); 0 when there is none.
int tipoDoItem(const QString& item)
{
    if (item.isEmpty())
        return 0;
    TClientDataSet* tipos = DMBUSCA->cdsTipoLancamento;
    if (!tipos->Locate(QStringLiteral("ds_tipo_lancamento"), item, LocateOption::CaseInsensitive | LocateOption::PartialKey))
        return 0;
    return int(tipos->FieldByName(QStringLiteral("id_tipo_lancamento")).AsInteger());
}

} // namespace

void Tfrmsaidascaixa::cbbTipoLancamentoExit()
{
    if (const int tipo = tipoDoItem(itemEscolhido(cbbTipoLancamento)))
        IdTipoLancamento = tipo;
}

int Tfrmsaidascaixa::TipoEscolhido() const
{
    // The type shown is the type posted: a description that is not in the list is refused rather
    // than posted under the type found before.
    const int tipo = tipoDoItem(itemEscolhido(cbbTipoLancamento));
    if (tipo == 0)
        throw Exception(QStringLiteral("Descrição do tipo de lançamento: \"%1\" não está na lista; escolha um tipo de lançamento da lista.")
                            .arg(cbbTipoLancamento->currentText()));
    return tipo;
}

Money Tfrmsaidascaixa::ValorDigitado() const
{
    return TypedAmount(QStringLiteral("Valor"), edtvalorlancamento->text());
}

void Tfrmsaidascaixa::btnLancasaidaClick()
{
    TServicos::tag(this);
    // Refused before the question: a type not in the list, an amount that is not above zero.
    IdTipoLancamento = TipoEscolhido();
    ValorDigitado();
    if (Msg::Question(QStringLiteral("Vale"),
                      QStringLiteral("Um valor será lançado como despeza no caixa,os dados estao corretos   ?")) != Msg::Answer::Yes) {
        close();
        return;
    }
    LancaSaida();
}

void Tfrmsaidascaixa::LancaSaida()
{
    const int tipo = TipoEscolhido();
    const Money valor = ValorDigitado();
    IdTipoLancamento = tipo;
    {
        Transaction t(*DM->SQLConnection());
        VerificaCaixaAberto(*qryCaixaAberto, IdAberturaCaixa);
        Proc_lancasaida->Params(0).setAsInteger(IdAberturaCaixa);
        Proc_lancasaida->Params(1).setAsInteger(IdTipoLancamento);
        Proc_lancasaida->Params(2).setAsMoney(valor);
        Proc_lancasaida->Params(3).setAsInteger(IdUsuarioLogado);
        Proc_lancasaida->ExecProc();
        t.commit();
    }
    cbbTipoLancamento->setCurrentIndex(-1);
    cbbTipoLancamento->setEditText(QString());
    edtvalorlancamento->clear();
    Msg::Plain(QStringLiteral("Lancamento realizado com sucesso!"));
}

void Tfrmsaidascaixa::btnCancelaClick()
{
    close();
}
