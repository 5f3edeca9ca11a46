/*
 * Runs the customer card and the customer searches, each on a page of PAGECONTROL1. A telephone of
 * eight or more characters loads the card through BuscaCliente, and the Id...Cadastro members then
 * hold the ids a save will write. Leaving the street or category box replaces them with the ids of
 * the entry found in a DMBUSCA list. Both saves first take over and check those two boxes, then
 * call a stored procedure, hand the number back to frmPrincipal and close. The search pages can
 * hand back the number of a grid row instead.
 */
#include "dispatch/ufrmcliente.h"

#include "core/formutils.h"
#include "core/ubusca.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/ufrmlogin.h"
#include "core/uservicos.h"
#include "dispatch/ufrmcadlogradouro.h"
#include "dispatch/ufrmprincipal.h"
#include "platform/conversions.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>

TfrmCliente* frmCliente = nullptr;

namespace {

// The longest text of each column offered by the filter (the box takes no more).
int columnLength(const QString& column)
{
    // The keys are in small letters because the look-up lowers the column name first: "NOME"
    // becomes "nome" and gives 80. A column not listed gets 300.
    static const QHash<QString, int> lengths{
        {QStringLiteral("nome"), 80}, {QStringLiteral("endereco"), 117}, {QStringLiteral("antiga"), 50},
        {QStringLiteral("bairro"), 50}, {QStringLiteral("cidade"), 50}, {QStringLiteral("cep"), 20},
        {QStringLiteral("categoria_telefone"), 30}, {QStringLiteral("usuario"), 20},
        {QStringLiteral("referencia"), 300}};
    return lengths.value(column.toLower(), 300);
}

// Shared by the filter, name and latest-customers grids, so a change here shows in all three; the
// address grid builds its own columns.
QList<GridColumn> customerColumns()
{
    return {{QStringLiteral("RecNo"), QString()},
            {QStringLiteral("TELEFONE"), QStringLiteral("Telefone")},
            {QStringLiteral("NOME"), QStringLiteral("Nome")},
            {QStringLiteral("endereco"), QStringLiteral("Endereço")},
            {QStringLiteral("BAIRRO"), QStringLiteral("Bairro")},
            {QStringLiteral("CATEGORIA_TELEFONE"), QStringLiteral("Categoria telefone")},
            {QStringLiteral("USUARIO"), QStringLiteral("Atendente")},
            {QStringLiteral("DATACAD"), QStringLiteral("Data")}};
}

// Whether text, turned into capitals, begins with prefix (in capitals): what
// text.toUpper().startsWith(prefix) says, without making a copy of every row's text. Letters of
// Latin-1 become one capital each and are compared one by one ("ß", which becomes "SS", and any
// letter beyond Latin-1 turn the whole text into capitals after all).
bool upperStartsWith(QStringView text, QStringView prefix)
{
    // Stops at the first difference, or once the prefix is used up: for "José" and "JOS" three
    // letters are compared and the "é" is never looked at. An empty prefix matches every text.
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (i == text.size())
            return false;
        const char16_t c = text[i].unicode();
        // Starts over on the whole text, so the letters already compared do not matter. For
        // "straße" and "STRASS" the loop gets here at the fifth letter; the capitals are
        // "STRASSE", which does begin with the prefix, while "ß" against "S" alone would have
        // failed.
        if (c >= 0x100 || c == 0xDF)
            return text.toString().toUpper().startsWith(prefix);
        // In ASCII a small letter lies 0x20 above its capital: "a" is 0x61 and gives 0x41, "A".
        // Digits and signs pass unchanged, and letters from 0x80 on, such as "é", are converted by
        // Qt.
        const char16_t upper = c < 0x80 ? (c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c)
                                        : char16_t(QChar::toUpper(char32_t(c)));
        if (upper != prefix[i].unicode())
            return false;
    }
    return true;
}

// Replaces the list without losing what the box shows, which need not be one of the lines. The
// text is saved first because clear() empties it and filling an empty box selects its first line.
void fillKeepingText(QComboBox* box, const QStringList& lines, bool sorted)
{
    const QString shown = box->currentText();
    box->clear();
    box->addItems(lines);
    if (sorted)
        box->model()->sort(0);
    // The index goes first: setting it to -1 empties the edit text, which is then put back.
    box->setCurrentIndex(-1);
    box->setEditText(shown);
}

} // namespace

TfrmCliente::TfrmCliente(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setKeyPreview(true);
    setWindowState(windowState() | Qt::WindowMaximized);
    if (auto* tabs = PAGECONTROL1->findChild<QTabBar*>())
        tabs->hide();   // pages change only through the toolbar and the opening Tag

    for (QLineEdit* box : {edtTelefone, edtCliente, edtLogradouro, edtNumero, edtAntiga, edtComplemento, edtBairro,
                           edtCidade, edtUf, edtCep, edtReferencia})
        FormUtils::upperCase(box);
    // The street box completes what is typed with the first street of its list that begins so
    // (ignoring case), as the call desk's pick-up box does.
    cbbCategoriaTelefone->setCompleter(nullptr);
    // The focus can leave from the box or from its inner line edit, so the filter is set on both.
    for (QComboBox* box : {cbbEndereco, cbbCategoriaTelefone}) {
        FormUtils::upperCase(box->lineEdit());
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
    // A street entry is "NAME - NEIGHBOURHOOD"; a category holds at most 30 characters.
    cbbEndereco->lineEdit()->setMaxLength(153);
    cbbCategoriaTelefone->lineEdit()->setMaxLength(30);
    cbbCriterio->setCompleter(nullptr);
    edtconsultaEndereco->setMaxLength(117);   // the address: street name, ", " and number
    Edtconsultanome->setMaxLength(80);
    edtvalor->setMaxLength(300);
    edtTelefone->installEventFilter(this);
    lblDesativaFiltro->installEventFilter(this);

    DBGrid2->setDataSet(DMBUSCA->cdsCliente, customerColumns());
    grdNome->setDataSet(DMBUSCA->CdsClienteNome, customerColumns());
    grdListaCliente->setDataSet(DMBUSCA->CdsListaUltimos1000cad, customerColumns());
    QList<GridColumn> enderecoColumns;
    for (const char* c : {"TELEFONE", "NOME", "endereco", "ANTIGA", "BAIRRO", "CIDADE", "CEP", "CATEGORIA_TELEFONE",
                          "USUARIO", "DATACAD", "REFERENCIA"})
        enderecoColumns.append({QLatin1String(c), QLatin1String(c)});
    DBGrid1->setDataSet(DMBUSCA->CdsclienteEndereco, enderecoColumns);

    Guard::connect(ac_Novo, &QAction::triggered, this, [this] { ac_NovoExecute(); });
    Guard::connect(ac_Filtra, &QAction::triggered, this, [this] { ac_FiltraExecute(); });
    Guard::connect(ac_Lista, &QAction::triggered, this, [this] { ac_ListaExecute(); });
    Guard::connect(ac_Cnome, &QAction::triggered, this, [this] { ac_CnomeExecute(); });
    Guard::connect(ac_cEndereco, &QAction::triggered, this, [this] { ac_cEnderecoExecute(); });
    // textChanged is also sent when code sets the text. That is how the number copied in at the
    // end of FormCreate loads the card without a key being pressed.
    Guard::connect(edtTelefone, &QLineEdit::textChanged, this, [this] { edtTelefoneChange(); });
    Guard::connect(btnCadlogradouro, &QPushButton::clicked, this, [this] { btnCadlogradouroClick(); });
    Guard::connect(btnCadastrar, &QPushButton::clicked, this, [this] { btnCadastrarClick(); });
    Guard::connect(btnATualizar, &QPushButton::clicked, this, [this] { btnATualizarClick(); });
    Guard::connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
    Guard::connect(edtconsultaEndereco, &QLineEdit::textChanged, this, [this] { edtconsultaEnderecoChange(); });
    Guard::connect(BtnconsultaEnderco, &QPushButton::clicked, this, [this] { BtnconsultaEndercoClick(); });
    Guard::connect(Edtconsultanome, &QLineEdit::textChanged, this, [this] { EdtconsultanomeChange(); });
    Guard::connect(btnConsultaCliente, &QPushButton::clicked, this, [this] { btnConsultaClienteClick(); });
#ifndef ZELVORA_EARLY_BUILD
    // With ZELVORA_EARLY_BUILD defined these three are not connected, and a double click on a row
    // hands nothing back.
    Guard::connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    Guard::connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { DBGrid2DblClick(); });
    Guard::connect(grdNome, &QAbstractItemView::doubleClicked, this, [this] { grdNomeDblClick(); });
#endif
    // A lower limit also cuts text already typed: 100 characters entered under "referencia" shrink
    // to 80 when "nome" is chosen.
    connect(cbbCriterio, &QComboBox::currentTextChanged, this,
            [this](const QString& column) { edtvalor->setMaxLength(columnLength(column)); });

    // A pick in a list counts until the box is typed into again.
    connect(cbbEndereco, &QComboBox::activated, this, [this](int i) { m_ruaClicada = i; });
    // As with the street above, only a pick by the user arrives here; CarregaCliente and the exit
    // methods can set the box from code without recording one.
    connect(cbbCategoriaTelefone, &QComboBox::activated, this, [this](int i) { m_categoriaClicada = i; });
    connect(cbbEndereco->lineEdit(), &QLineEdit::textEdited, this, [this] { m_ruaClicada = -1; });
    connect(cbbCategoriaTelefone->lineEdit(), &QLineEdit::textEdited, this, [this] { m_categoriaClicada = -1; });
}

// ---------------------------------------------------------------------------------------------
// Opening

void TfrmCliente::FormCreate()
{
    // The text columns of the customer list, in its column order.
    TClientDataSet* clientes = DMBUSCA->cdsCliente;
    // The filter compares the beginnings of texts, so columns of other types are not offered, nor
    // are calculated ones.
    for (int i = 0; i < clientes->FieldCount(); ++i) {
        const TField& f = clientes->Fields(i);
        if (f.IsTextType() && !f.Calculated())
            cbbCriterio->addItem(f.FieldName());
    }
    cbbCriterio->setCurrentIndex(-1);
    cbbCriterio->setEditText(QString());

    // The lists are filled before the number is set below, because that can load a customer and
    // write into both boxes. The streets are sorted here; the categories keep the order they
    // arrive in.
    fillKeepingText(cbbEndereco, ListaRuasBairros(), true);
    fillKeepingText(cbbCategoriaTelefone, ListaCategoriasTelefone(), false);

    // The number typed in the main window arrives in the register's own box (and loads the customer).
    if (frmPrincipal)
        edtTelefone->setText(frmPrincipal->edtTelefone->text());
}

void TfrmCliente::FormShow()
{
    // Tag picks the page to open on. A value outside the pages, such as -1, or 7 where there are
    // five, falls back to page 0, and only there does the customer's name take the focus.
    const int page = Tag();
    PAGECONTROL1->setCurrentIndex(page >= 0 && page < PAGECONTROL1->count() ? page : 0);
    if (PAGECONTROL1->currentIndex() == 0)
        edtCliente->setFocus();
}

void TfrmCliente::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

bool TfrmCliente::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && FormUtils::focusMovedInside(event)) {
        if (watched == edtTelefone)
            Guard::run([this] { edtTelefoneExit(); });
        else if (watched == cbbEndereco || watched == cbbEndereco->lineEdit())
            Guard::run([this] { cbbEnderecoExit(); });
        else if (watched == cbbCategoriaTelefone || watched == cbbCategoriaTelefone->lineEdit())
            Guard::run([this] { cbbCategoriaTelefoneExit(); });
    } else if (watched == lblDesativaFiltro && event->type() == QEvent::MouseButtonRelease) {
        // The mouse release serves as the label's click. Returning true ends the event here, so it
        // goes no further.
        Guard::run([this] { lblDesativaFiltroClick(); });
        return true;
    }
    return TForm::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Toolbar

void TfrmCliente::ac_NovoExecute() { PAGECONTROL1->setCurrentWidget(tbCliente); }

void TfrmCliente::ac_FiltraExecute()
{
    // Opened before the page is changed: if Open throws, the user stays on the present page. The
    // next two actions keep the same order.
    DMBUSCA->cdsCliente->Open();
    PAGECONTROL1->setCurrentWidget(tbFiltra);
}

void TfrmCliente::ac_ListaExecute()
{
    DMBUSCA->CdsListaUltimos1000cad->Open();
    PAGECONTROL1->setCurrentWidget(tbLista);
}

void TfrmCliente::ac_CnomeExecute()
{
    DMBUSCA->CdsClienteNome->Open();
    PAGECONTROL1->setCurrentWidget(tbConsultaNome);
}

// No dataset is opened here: BuscaEndereco opens the address search once there is a text to look
// for.
void TfrmCliente::ac_cEnderecoExecute() { PAGECONTROL1->setCurrentWidget(tbConsultaEndereco); }

// ---------------------------------------------------------------------------------------------
// The card

void TfrmCliente::edtTelefoneChange()
{
    // Every change at eight characters or more looks the number up again, so a number of nine
    // digits typed by hand is searched at the eighth and at the ninth. Below eight the card keeps
    // what it shows.
    if (edtTelefone->text().size() >= 8)
        CarregaCliente();
}

void TfrmCliente::edtTelefoneExit()
{
    // The counterpart of the limit in edtTelefoneChange: a text too short to load a customer is
    // refused on leaving the box, an empty one included.
    if (edtTelefone->text().size() <= 7)
        throw Exception(QStringLiteral("Telefone com menos de 8 digitos "));
}

void TfrmCliente::CarregaCliente()
{
    // The look-up answers in two places: the texts come in this record, the ids in the
    // Id...Cliente variables read further down. Both must be taken over together, or the card
    // would show one customer and save the ids of another.
    TCliente cliente;
    BuscaCliente(edtTelefone->text(), cliente);

    m_preenchendo = true;
    edtCliente->setText(cliente.nome);
    edtLogradouro->setText(cliente.logradouro);
    // The index is reset before the text is set, because -1 empties the edit part of the box.
    cbbEndereco->setCurrentIndex(-1);
    cbbEndereco->setEditText(cliente.nome_logradouro);
    edtNumero->setText(cliente.numero);
    edtComplemento->setText(cliente.complemento);
    edtAntiga->setText(cliente.antiga);
    edtBairro->setText(cliente.bairro);
    edtCidade->setText(cliente.cidade);
    edtUf->setText(cliente.uf);
    edtCep->setText(cliente.cep);
    cbbCategoriaTelefone->setCurrentIndex(-1);
    cbbCategoriaTelefone->setEditText(cliente.categoria_telefone);
    edtReferencia->setText(cliente.ponto_Referencia);
    m_preenchendo = false;

    // The look-up gives 0 for a number without a customer, never an earlier customer's ids.
    IdLogradouroCadastro = IdLogradouroCliente;
    IdCidadeCadastro = IdCidadeCliente;
    IdBairroCadastro = IdBairroCliente;
    IdCategoriaCadastro = IdCategoriaCliente;
    // The loaded texts count as chosen. While the boxes still show them, the exit methods return
    // early and ConfereEscolhas passes, so a customer can be saved again without picking street or
    // category anew.
    m_ruaEscolhida = cliente.nome_logradouro;
    m_categoriaEscolhida = cliente.categoria_telefone;
    // A pick made for the customer shown before must not outlast the load: at the next exit it
    // would win over the text just loaded.
    m_ruaClicada = m_categoriaClicada = -1;

    btnATualizar->show();
}

// Turns the street box into ids. A list entry names street and neighbourhood, while the box
// afterwards shows the street alone: picking "RUA A - CENTRO" leaves "RUA A" on show. The next
// exit finds that text equal to m_ruaEscolhida and returns, so the ids of the chosen neighbourhood
// are not replaced by those of another "RUA A".
void TfrmCliente::cbbEnderecoExit()
{
    QString entrada;
    if (m_ruaClicada >= 0 && m_ruaClicada < cbbEndereco->count())
        entrada = cbbEndereco->itemText(m_ruaClicada);
    else if (cbbEndereco->currentText() == m_ruaEscolhida)
        return;   // still the street loaded or chosen: its ids stay
    else
        entrada = FormUtils::itemEscolhido(cbbEndereco);
    // The pick is spent here, even when the look-up below fails; the next exit goes by the text.
    m_ruaClicada = -1;
    if (entrada.isEmpty())
        return;   // no entry chosen: the save refuses
    TClientDataSet* ruas = DMBUSCA->CdsListaRuabairro;
    // Locate moves the list to the row found, and the reads below depend on that. If it fails, the
    // ids and m_ruaEscolhida stay as they were, and ConfereEscolhas refuses the differing text.
    if (!ruas->Locate(QStringLiteral("RuaBairro"), entrada, LocateOption::CaseInsensitive))
        return;
    // Every column is read through its field: an empty column gives an empty box or 0.
    auto text = [ruas](const char* c) { return ruas->FieldByName(QLatin1String(c)).AsString(); };
    auto id = [ruas](const char* c) { return int(ruas->FieldByName(QLatin1String(c)).AsInteger()); };
    m_preenchendo = true;
    cbbEndereco->setCurrentIndex(-1);
    cbbEndereco->setEditText(text("Nome_logradouro"));
    m_preenchendo = false;
    // All three ids come from one row, so street, neighbourhood and city belong together. A save
    // sends these, not the texts shown for them.
    IdLogradouroCadastro = id("id_logradouro");
    IdCidadeCadastro = id("id_cidade");
    IdBairroCadastro = id("id_bairro");
    edtLogradouro->setText(text("LOGRADOURO"));
    edtBairro->setText(text("bairro"));
    edtCidade->setText(text("Cidade"));
    edtCep->setText(text("cep"));
    edtUf->setText(text("uf"));
    // The reference point of the street replaces what the box held. Number, complement and old
    // designation are not touched by a change of street.
    edtReferencia->setText(text("referencia"));
    // Read back from the box because it may not show exactly what it was given, for instance when
    // the length limit cuts it. Later comparisons are made against the text on show.
    m_ruaEscolhida = cbbEndereco->currentText();
}

// Follows the same steps as cbbEnderecoExit with a single id: a pick first, then an unchanged
// text, then the typed text matched against the list. Without a match the old id stays, and
// ConfereEscolhas stops the save.
void TfrmCliente::cbbCategoriaTelefoneExit()
{
    QString entrada;
    if (m_categoriaClicada >= 0 && m_categoriaClicada < cbbCategoriaTelefone->count())
        entrada = cbbCategoriaTelefone->itemText(m_categoriaClicada);
    else if (cbbCategoriaTelefone->currentText() == m_categoriaEscolhida)
        return;
    else
        entrada = FormUtils::itemEscolhido(cbbCategoriaTelefone);
    m_categoriaClicada = -1;
    if (entrada.isEmpty())
        return;
    TClientDataSet* categorias = DMBUSCA->CdsCategoriaTelefone;
    if (!categorias->Locate(QStringLiteral("CATEGORIA_TELEFONE"), entrada, LocateOption::CaseInsensitive))
        return;
    IdCategoriaCadastro = int(categorias->FieldByName(QStringLiteral("id_categoria")).AsInteger());
    m_preenchendo = true;
    cbbCategoriaTelefone->setCurrentIndex(-1);
    cbbCategoriaTelefone->setEditText(categorias->FieldByName(QStringLiteral("categoria_telefone")).AsString());
    m_preenchendo = false;
    m_categoriaEscolhida = cbbCategoriaTelefone->currentText();
}

// Keeps an old id from being saved under a new text. With "RUA A" loaded as id 12 and "RUA Z"
// typed over it without a match, IdLogradouroCadastro is still 12; the texts differ, so this
// throws.
void TfrmCliente::ConfereEscolhas() const
{
    // An empty box is left to the required-field check.
    if (!cbbEndereco->currentText().isEmpty() && cbbEndereco->currentText() != m_ruaEscolhida)
        throw Exception(QStringLiteral("Endereço: escolha uma rua da lista."));
    if (!cbbCategoriaTelefone->currentText().isEmpty() && cbbCategoriaTelefone->currentText() != m_categoriaEscolhida)
        throw Exception(QStringLiteral("Categoria Telefone: escolha uma categoria da lista."));
}

void TfrmCliente::btnCadlogradouroClick() { AbreForm(frmCadLogradouro, -1); }

void TfrmCliente::TomaEscolhas()
{
    // A save by the button's shortcut leaves the focus in the box typed into last: the entry it
    // shows is taken over first, as leaving the box would (a box already taken over is left alone).
    cbbEnderecoExit();
    cbbCategoriaTelefoneExit();
}

void TfrmCliente::btnCadastrarClick()
{
    // The order matters: TomaEscolhas may still change boxes and ids, and ConfereEscolhas judges
    // the result. Since that check lets empty boxes pass, the required fields are looked at
    // afterwards.
    TomaEscolhas();
    ConfereEscolhas();
    const QString faltam = TServicos::missingRequiredFields(this);
    if (!faltam.isEmpty())
        throw Exception(QStringLiteral("Para cadastrar o cliente informe:") + QChar(13) + faltam);
    GravaNovoCliente();
}

void TfrmCliente::GravaNovoCliente()
{
    TSQLStoredProc proc(DM->SQLConnection(), QStringLiteral("PROC_CAD_CLIENTE"));
    // The telephone is sent as a whole number, so leading zeros are not kept.
    proc.addParam(QStringLiteral("@TELEFONE"), FieldType::Integer).setAsInteger(StrToInt(edtTelefone->text()));
    proc.addParam(QStringLiteral("@NOME"), FieldType::Text).setAsString(edtCliente->text());
    // Street, neighbourhood, city and category go as ids, while the state and the postcode go as
    // the text in their boxes.
    proc.addParam(QStringLiteral("@ID_LOGRADOURO"), FieldType::Integer).setAsInteger(IdLogradouroCadastro);
    proc.addParam(QStringLiteral("@NUMERO"), FieldType::Text).setAsString(edtNumero->text());
    proc.addParam(QStringLiteral("@COMPLEMENTO"), FieldType::Text).setAsString(edtComplemento->text());
    proc.addParam(QStringLiteral("@ANTIGA"), FieldType::Text).setAsString(edtAntiga->text());
    proc.addParam(QStringLiteral("@ID_BAIRRO"), FieldType::Integer).setAsInteger(IdBairroCadastro);
    proc.addParam(QStringLiteral("@ID_CIDADE"), FieldType::Integer).setAsInteger(IdCidadeCadastro);
    proc.addParam(QStringLiteral("@UF"), FieldType::Text).setAsString(edtUf->text());
    proc.addParam(QStringLiteral("@CEP"), FieldType::Text).setAsString(edtCep->text());
    proc.addParam(QStringLiteral("@ID_CATEGORIA"), FieldType::Integer).setAsInteger(IdCategoriaCadastro);
    proc.addParam(QStringLiteral("@ID_USUARIO"), FieldType::Integer).setAsInteger(IdUsuarioLogado);
    proc.addParam(QStringLiteral("@Referencia"), FieldType::Text).setAsString(edtReferencia->text());
    proc.ExecProc();
    Msg::Plain(QStringLiteral("Pedido do cliente cadastrado com sucesso"));
    // Reached only when the procedure has not thrown. After a failure the form stays open with the
    // card as typed, and the main window is not changed.
    DevolveTelefone();
    accept();
}

void TfrmCliente::btnATualizarClick()
{
    TomaEscolhas();
    ConfereEscolhas();
    TServicos::tag(this);
    GravaAlteracaoCliente();
}

void TfrmCliente::GravaAlteracaoCliente()
{
    // A number without a customer loads with ids of 0, so an update stops here until a street and
    // a category have been taken from the lists; the street brings its neighbourhood along.
    if (IdLogradouroCadastro <= 0 || IdBairroCadastro <= 0 || IdCategoriaCadastro <= 0)
        throw Exception(QStringLiteral("Preencha todos os dados para atualizar o cliente"));
    TSQLStoredProc proc(DM->SQLConnection(), QStringLiteral("proc_atualiza_cliente"));
    // The telephone identifies the customer to the procedure, since no customer id is sent. Unlike
    // the insert, this call passes neither the state nor the user.
    proc.addParam(QStringLiteral("@telefone"), FieldType::Integer).setAsInteger(StrToInt(edtTelefone->text()));
    proc.addParam(QStringLiteral("@nome"), FieldType::Text).setAsString(edtCliente->text());
    proc.addParam(QStringLiteral("@idlograouro"), FieldType::Integer).setAsInteger(IdLogradouroCadastro);
    proc.addParam(QStringLiteral("@numero"), FieldType::Text).setAsString(edtNumero->text());
    proc.addParam(QStringLiteral("@complemento"), FieldType::Text).setAsString(edtComplemento->text());
    proc.addParam(QStringLiteral("@antiga"), FieldType::Text).setAsString(edtAntiga->text());
    proc.addParam(QStringLiteral("@idbairro"), FieldType::Integer).setAsInteger(IdBairroCadastro);
    proc.addParam(QStringLiteral("@idcidade"), FieldType::Integer).setAsInteger(IdCidadeCadastro);
    proc.addParam(QStringLiteral("@cep"), FieldType::Text).setAsString(edtCep->text());
    proc.addParam(QStringLiteral("@idcategoria"), FieldType::Integer).setAsInteger(IdCategoriaCadastro);
    proc.addParam(QStringLiteral("@referencia"), FieldType::Text).setAsString(edtReferencia->text());
    proc.ExecProc();
    // Cleared only after a successful write. A further update has to load a customer or choose the
    // entries again before it gets past the test above.
    IdLogradouroCadastro = IdBairroCadastro = IdCategoriaCadastro = 0;
    Msg::Box(QStringLiteral("Cadastro"), QStringLiteral("Cliente atualizado com sucesso !"), Msg::Buttons::Ok,
             Msg::Icon::Question);
    DevolveTelefone();
    accept();
}

void TfrmCliente::btnCancelarClick()
{
    // What was typed is dropped: nothing is stored and the main window keeps what it shows.
    reject();
}

void TfrmCliente::DevolveTelefone()
{
    if (!frmPrincipal)
        return;
    // Setting a text equal to the present one sends no textChanged. Clearing first makes the
    // number count as a change even when it is the same, so whatever listens to the main window's
    // box is told.
    frmPrincipal->edtTelefone->clear();
    frmPrincipal->edtTelefone->setText(edtTelefone->text());
    frmPrincipal->edtSolicitante->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Searches

void TfrmCliente::btnConsultaClick()
{
    if (cbbCriterio->currentText().isEmpty() || edtvalor->text().isEmpty())
        return;
    // Only the columns offered in the list can be filtered.
    const int coluna = cbbCriterio->findText(cbbCriterio->currentText(), Qt::MatchFixedString);
    if (coluna < 0)
        throw Exception(QStringLiteral("Opção de filtro : escolha uma coluna da lista."));
    TClientDataSet* clientes = DMBUSCA->cdsCliente;
    clientes->Open();
    // The filter stays in the dataset after this method has returned. That is why valor is
    // captured by copy, while campo is a pointer and needs the field to exist for as long as the
    // filter is set.
    const TField* campo = &clientes->FieldByName(cbbCriterio->itemText(coluna));
    const QString valor = edtvalor->text().toUpper();
    // The filter runs over every customer loaded: each text is read where the row holds it.
    clientes->setFilter([campo, valor](const TClientDataSet&) {
        // StoredText gives the text in place, without a copy; where it returns null, the value is
        // fetched with AsString instead. valor is already in capitals, as upperStartsWith requires
        // of its prefix.
        if (const QString* text = campo->StoredText())
            return upperStartsWith(*text, valor);
        return upperStartsWith(campo->AsString(), valor);
    });
    clientes->setFiltered(true);
    lblTotal->setText(QString::number(clientes->RecordCount()));
}

void TfrmCliente::lblDesativaFiltroClick()
{
    TClientDataSet* clientes = DMBUSCA->cdsCliente;
    // Only switched off: the condition stays in the dataset until the next btnConsultaClick
    // replaces it. With the dataset closed there is no count to show, hence the "?".
    clientes->setFiltered(false);
    lblTotal->setText(clientes->Active() ? QString::number(clientes->RecordCount()) : QStringLiteral("?"));
}

// minimo lets typing and the button differ. "RUA A" has 5 characters: typing searches from 6 on
// and does nothing yet, while the button asks for 4 and searches for "RUA A%".
void TfrmCliente::BuscaEndereco(int minimo)
{
    const QString texto = edtconsultaEndereco->text();
    // Returns before the dataset is closed, so shortening the text leaves the last result and its
    // count on show.
    if (texto.size() < minimo)
        return;
    TClientDataSet* ds = DMBUSCA->CdsclienteEndereco;
    // Closed first so that the Open below runs the query with the new values.
    ds->Close();
    ds->ParamByName(QStringLiteral("aEndereco")).setAsString(texto + QLatin1Char('%'));
    // Takes the text as typed, without the "%" added for the parameter above.
    bindPrefixRange(ds, texto);
    ds->Open();
    lblTotalendereco->setText(QString::number(SearchCount(ds, DMBUSCA->addressSearchCount)));
}

// The name search works like BuscaEndereco, with its own dataset, parameter and count label.
void TfrmCliente::BuscaNome(int minimo)
{
    const QString texto = Edtconsultanome->text();
    if (texto.size() < minimo)
        return;
    TClientDataSet* ds = DMBUSCA->CdsClienteNome;
    ds->Close();
    ds->ParamByName(QStringLiteral("aNome")).setAsString(texto + QLatin1Char('%'));
    bindPrefixRange(ds, texto);
    ds->Open();
    lbltotalnome->setText(QString::number(SearchCount(ds, DMBUSCA->nameSearchCount)));
}

void TfrmCliente::edtconsultaEnderecoChange() { BuscaEndereco(6); }
void TfrmCliente::BtnconsultaEndercoClick() { BuscaEndereco(4); }
// Typing and the button share the limit of 5 here, so the button repeats a search but cannot start
// a shorter one: four letters find nothing either way.
void TfrmCliente::EdtconsultanomeChange() { BuscaNome(5); }
void TfrmCliente::btnConsultaClienteClick() { BuscaNome(5); }

// Hands the telephone of the dataset's current row to the main window and closes the form. Unlike
// DevolveTelefone it neither clears the box first nor moves the focus.
void TfrmCliente::DevolveDaGrade(TClientDataSet* ds)
{
    // Tested before the field is read, since a double click can also land on a grid without rows.
    if (!ds->Active() || ds->IsEmpty())
        return;   // no row: nothing to hand back
    const QString telefone = ds->FieldByName(QStringLiteral("telefone")).AsString();
    if (telefone.isEmpty())
        return;
    if (frmPrincipal)
        frmPrincipal->edtTelefone->setText(telefone);
    // The form closes as accepted even when there is no main window to receive the number.
    accept();
}

// Each handler must name the dataset its grid was given in the constructor; with another one, the
// number handed back would come from a row the user did not click.
void TfrmCliente::DBGrid1DblClick() { DevolveDaGrade(DMBUSCA->CdsclienteEndereco); }
void TfrmCliente::DBGrid2DblClick() { DevolveDaGrade(DMBUSCA->cdsCliente); }
void TfrmCliente::grdNomeDblClick() { DevolveDaGrade(DMBUSCA->CdsClienteNome); }
