/*
 * Records a street through a stored procedure that takes its two neighbourhoods and its city as
 * ids. For each of those three boxes an Escolha ties the text on show to the id it stands for.
 * Leaving a box calls escolhe, which finds the entry in a DMBUSCA list and stores both. The save
 * accepts a filled box only while it still shows the stored text. The form stays open after a
 * save, so boxes and ids carry over to the next street.
 */
#include "dispatch/ufrmcadlogradouro.h"

#include "core/formutils.h"
#include "core/ubusca.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/ufrmlogin.h"
#include "core/uservicos.h"
#include "platform/guard.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

TfrmCadLogradouro* frmCadLogradouro = nullptr;

TfrmCadLogradouro::TfrmCadLogradouro(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setKeyPreview(true);
    cbbLogradouro->lineEdit()->setMaxLength(20);
    cbbBairroI->lineEdit()->setMaxLength(50);
    cbbBairroF->lineEdit()->setMaxLength(50);
    cbbCidade->lineEdit()->setMaxLength(50);
    // Without a completer Qt leaves the typed text as it is; for the neighbourhoods and the city,
    // the matching is left to escolhe.
    for (QComboBox* box : {cbbLogradouro, cbbBairroI, cbbBairroF, cbbCidade})
        box->setCompleter(nullptr);
    // An editable box and its inner line edit are separate objects, and either can be the one that
    // loses the focus, so both are watched.
    for (QComboBox* box : {cbbBairroI, cbbBairroF, cbbCidade}) {
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
    // activated is sent for a pick by the user, not for setCurrentIndex in code, so filling the
    // boxes or rewriting them in escolhe records no pick.
    connect(cbbBairroI, &QComboBox::activated, this, [this](int i) { m_bairroI.clicado = i; });
    connect(cbbBairroF, &QComboBox::activated, this, [this](int i) { m_bairroF.clicado = i; });
    connect(cbbCidade, &QComboBox::activated, this, [this](int i) { m_cidade.clicado = i; });
    // Typing after a pick cancels the pick, and the text decides again. textEdited is not sent
    // when code sets the text.
    connect(cbbBairroI->lineEdit(), &QLineEdit::textEdited, this, [this] { m_bairroI.clicado = -1; });
    connect(cbbBairroF->lineEdit(), &QLineEdit::textEdited, this, [this] { m_bairroF.clicado = -1; });
    connect(cbbCidade->lineEdit(), &QLineEdit::textEdited, this, [this] { m_cidade.clicado = -1; });
    Guard::connect(btnCadastra, &QPushButton::clicked, this, [this] { btnCadastraClick(); });
    Guard::connect(btnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
    FormUtils::centreOnScreen(this);
}

void TfrmCadLogradouro::FormCreate()
{
    // Qt selects the first entry when an empty box is filled; going back to -1 keeps that entry
    // from looking chosen.
    for (QComboBox* box : {cbbBairroI, cbbBairroF}) {
        box->addItems(ListaBairros());
        box->setCurrentIndex(-1);
    }
    cbbCidade->addItems(ListaCidades());
    cbbCidade->setCurrentIndex(-1);
    cbbLogradouro->setCurrentIndex(-1);
}

void TfrmCadLogradouro::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

bool TfrmCadLogradouro::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && FormUtils::focusMovedInside(event)) {
        if (watched == cbbBairroI || watched == cbbBairroI->lineEdit())
            Guard::run([this] { cbbBairroIExit(); });
        else if (watched == cbbBairroF || watched == cbbBairroF->lineEdit())
            Guard::run([this] { cbbBairroFExit(); });
        else if (watched == cbbCidade || watched == cbbCidade->lineEdit())
            Guard::run([this] { cbbCidadeExit(); });
    }
    return TForm::eventFilter(watched, event);
}

// A picked row comes first, then a text equal to mostrado, which keeps its id, and last the typed
// text as matched by itemEscolhido. When no entry is found, id and mostrado stay as they were, so
// the text on show differs from mostrado and confere refuses it.
void TfrmCadLogradouro::escolhe(QComboBox* box, Escolha& escolha, TClientDataSet* lista, const QString& coluna,
                                const QString& colunaId)
{
    QString entrada;
    if (escolha.clicado >= 0 && escolha.clicado < box->count())
        entrada = box->itemText(escolha.clicado);
    else if (box->currentText() == escolha.mostrado)
        return;   // still the entry chosen: its id stays
    else
        entrada = FormUtils::itemEscolhido(box);
    // A pick is used once; from then on, leaving the box compares texts instead of looking the
    // entry up again.
    escolha.clicado = -1;
    if (entrada.isEmpty())
        return;   // no entry chosen: the save refuses
    if (!lista->Locate(coluna, entrada, LocateOption::CaseInsensitive))
        return;
    *escolha.id = int(lista->FieldByName(colunaId).AsInteger());
    // Setting the index to -1 empties the edit text, so the text has to be set after it.
    box->setCurrentIndex(-1);
    box->setEditText(lista->FieldByName(coluna).AsString());
    // Read back from the box, not from the field, because the box cuts long text: a name of 52
    // characters shows as 50, and only the cut text will match later.
    escolha.mostrado = box->currentText();
}

void TfrmCadLogradouro::cbbBairroIExit()
{
    escolhe(cbbBairroI, m_bairroI, DMBUSCA->CdsListaBairro, QStringLiteral("bairro"), QStringLiteral("ID_BAIRRO"));
}

void TfrmCadLogradouro::cbbBairroFExit()
{
    if (!cbbBairroF->currentText().isEmpty())
        escolhe(cbbBairroF, m_bairroF, DMBUSCA->CdsListaBairro, QStringLiteral("bairro"), QStringLiteral("id_bairro"));
}

void TfrmCadLogradouro::cbbCidadeExit()
{
    if (!cbbCidade->currentText().isEmpty())
        escolhe(cbbCidade, m_cidade, DMBUSCA->CdsListaCidade, QStringLiteral("CIDADE"), QStringLiteral("id_cidade"));
    // The street keeps no state of its own: "UF" shows the state of the city chosen, none otherwise.
    TClientDataSet* cidades = DMBUSCA->CdsListaCidade;
    // The city row is located again by id, since the shared list may have moved to another row in
    // the meantime. If "SANT" is typed over a chosen city and matches nothing, the texts differ
    // and the state is blanked.
    const bool escolhida = !cbbCidade->currentText().isEmpty() && cbbCidade->currentText() == m_cidade.mostrado;
    edtUf->setText(escolhida && cidades->Locate(QStringLiteral("id_cidade"), IdCidadeLogradouro)
                       ? cidades->FieldByName(QStringLiteral("Uf")).AsString()
                       : QString());
}

// Catches what escolhe could not match. With "CENTRO" chosen as id 5 and "CENTRX" typed over it,
// the id is still 5 but mostrado is "CENTRO", so this throws before 5 is saved under the wrong
// text.
void TfrmCadLogradouro::confere(QComboBox* box, const Escolha& escolha, const QString& rotulo) const
{
    if (!box->currentText().isEmpty() && box->currentText() != escolha.mostrado)
        throw Exception(rotulo + QStringLiteral(": escolha uma entrada da lista."));
}

void TfrmCadLogradouro::btnCadastraClick()
{
    // Each of these checks stops the save by throwing, so GravaLogradouro runs only when all of
    // them have passed.
    TServicos::tag(this);
    confere(cbbBairroI, m_bairroI, QStringLiteral("Bairro Inicio"));
    confere(cbbBairroF, m_bairroF, QStringLiteral("Bairro FIm"));
    confere(cbbCidade, m_cidade, QStringLiteral("Cidade"));
    GravaLogradouro();
}

void TfrmCadLogradouro::GravaLogradouro()
{
    // An emptied box chooses nothing.
    const int bairroI = cbbBairroI->currentText().isEmpty() ? 0 : IdBairroInicio;
    // Emptying a box does not reset its id: after choosing id 7 and clearing the box the member
    // still holds 7, so the 0 has to be put in here.
    const int bairroF = cbbBairroF->currentText().isEmpty() ? 0 : IdBairroFim;
    const int cidade = cbbCidade->currentText().isEmpty() ? 0 : IdCidadeLogradouro;
    TSQLStoredProc proc(DM->SQLConnection(), QStringLiteral("proc_cad_logradouro "));
    proc.addParam(QStringLiteral("@LOGRADOURO"), FieldType::Text).setAsString(cbbLogradouro->currentText());
    proc.addParam(QStringLiteral("@NOME_LOGRADOURO"), FieldType::Text).setAsString(edtNomeLogradouro->text());
    proc.addParam(QStringLiteral("@IDBAIRRO"), FieldType::Integer).setAsInteger(bairroI);
    proc.addParam(QStringLiteral("@REFERENCIA"), FieldType::Text).setAsString(edtReferencia->text());
    proc.addParam(QStringLiteral("@CEP"), FieldType::Text).setAsString(edtCep->text());
    proc.addParam(QStringLiteral("@ANTIGA"), FieldType::Text).setAsString(edtAntiga->text());
    proc.addParam(QStringLiteral("@idcidade"), FieldType::Integer).setAsInteger(cidade);
    proc.addParam(QStringLiteral("@idusuario"), FieldType::Integer).setAsInteger(IdUsuarioLogado);
    proc.addParam(QStringLiteral("@idbairrof"), FieldType::Integer).setAsInteger(bairroF);
    proc.ExecProc();
    Msg::Plain(QStringLiteral("Logradouro cadastrado com sucesso!"));
    // Street lists built from now on include the new street.
    DMBUSCA->CdsListaRuabairro->Close();
    DMBUSCA->CdsListaRuabairro->Open();
}

void TfrmCadLogradouro::btnCancelaClick()
{
    // Drops what was typed and closes; nothing is stored.
    reject();
}
