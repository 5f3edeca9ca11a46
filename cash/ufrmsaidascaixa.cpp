/*
 * Takes an expense from the form and posts it against the open register. Leaving either box
 * records the type found in IdTipoLancamento, but the posting does not rely on that: the button
 * handler and LancaSaida each look the type up again from the combo's text. A click checks the
 * boxes, asks for confirmation and hands over to LancaSaida, which checks again, posts through
 * CashExpense and empties the boxes. Refusals leave TipoEscolhido and ValorDigitado as exceptions.
 */
#include "cash/ufrmsaidascaixa.h"
#include "cash/cashexpense.h"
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

int IdTipoLancamento = 0;
Tfrmsaidascaixa* frmsaidascaixa = nullptr;

using namespace FormUtils;

Tfrmsaidascaixa::Tfrmsaidascaixa(QWidget* parent) : TForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setupUi(this);
    // Without a completer Qt does not finish the typed text by itself, so the lookup judges just
    // what was typed.
    cbbTipoLancamento->setCompleter(nullptr);
    FormUtils::limitToColumn(cbbTipoLancamento, Schema::textLength(QStringLiteral("tb_tipo_lancamento"), QStringLiteral("DS_TIPO_LANCAMENTO")));

    Proc_lancasaida = CashExpense::newProc(QStringLiteral("Proc_lancasaida"), this);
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
    // Qt selects the first item when items are added to an empty combo box; -1 undoes that, so no
    // type is taken by default.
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
    // The event is not consumed here: it goes on to the base class whether or not the type was
    // looked up.
    if (event->type() == QEvent::FocusOut && (watched == cbbTipoLancamento || watched == edtvalorlancamento) && focusMovedInside(event))
        Guard::run([this] { cbbTipoLancamentoExit(); });
    return TForm::eventFilter(watched, event);
}

namespace {

// The expense type the item text names, by the rule of the list boxes (ignoring case, as a
// beginning); 0 when there is none.
int tipoDoItem(const QString& item)
{
    return CashExpense::idOfItem(DMBUSCA->cdsTipoLancamento, QStringLiteral("ds_tipo_lancamento"),
                                 QStringLiteral("id_tipo_lancamento"), item);
}

} // namespace

void Tfrmsaidascaixa::cbbTipoLancamentoExit()
{
    // A result of 0 leaves the earlier id in place.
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
    // Called only for its refusal; LancaSaida reads the amount again.
    ValorDigitado();
    if (Msg::Question(QStringLiteral("Vale"),
                      QStringLiteral("Um valor será lançado como despeza no caixa,os dados estao corretos   ?")) != Msg::Answer::Yes) {
        // Any answer but Yes posts nothing and closes the form without emptying the boxes.
        close();
        return;
    }
    LancaSaida();
}

void Tfrmsaidascaixa::LancaSaida()
{
    // Both values are read before the global is set or anything is posted, so a refusal here
    // changes nothing.
    const int tipo = TipoEscolhido();
    const Money valor = ValorDigitado();
    IdTipoLancamento = tipo;
    CashExpense::postToOpenRegister(*qryCaixaAberto, *Proc_lancasaida, IdAberturaCaixa, IdTipoLancamento, valor, IdUsuarioLogado);
    // Reached only when the posting did not throw; after a failure the boxes keep the entry for
    // another try.
    cbbTipoLancamento->setCurrentIndex(-1);
    cbbTipoLancamento->setEditText(QString());
    edtvalorlancamento->clear();
    Msg::Plain(QStringLiteral("Lancamento realizado com sucesso!"));
}

void Tfrmsaidascaixa::btnCancelaClick()
{
    close();
}
