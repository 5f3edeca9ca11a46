/*
 * Loads a rider's register into the boxes and stores it through a stored procedure. The table
 * m_lookups ties the list boxes to a dataset and to a box for the chosen item's id; leaving a box,
 * loading and storing all go through it, and it is the id that is stored as the choice. Loading
 * clears the screen, fills it from two queries and notes the number in m_matriculaNaTela. Storing
 * checks the boxes, fills the parameters by position and asks first when the number is another
 * existing rider's.
 */
#include "riders/ufrmcadmotoqueiro.h"

#include "core/documentchecks.h"
#include "core/formutils.h"
#include "core/ubusca.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/ufrmlogin.h"
#include "core/uservicos.h"
#include "platform/conversions.h"
#include "platform/dataset.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "database/database.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace FormUtils;

TfrmCadMotoqueiro* frmCadMotoqueiro = nullptr;

namespace {

// A column's value as the boxes show it: an empty text for NULL, amounts without thousands separator.
QString columnText(TField& f) {
    if (f.IsNull()) return QString();
    const QVariant v = f.Value();
    if (v.userType() == qMetaTypeId<Money>()) return v.value<Money>().toPlainString();
    return f.AsString();
}

// A date column in the masked date box's form: " dd/MM/yyyy".
QString dateText(TField& f) {
    if (f.IsNull()) return QString();
    const QVariant v = f.Value();
    // A value that is neither a date nor a date-time is converted first; what gives no valid date
    // leaves the box empty. The leading blank in the format is trimmed again by maskedDate.
    QDate d;
    if (v.metaType().id() == QMetaType::QDate) d = v.toDate();
    else if (v.metaType().id() == QMetaType::QDateTime) d = v.toDateTime().date();
    else d = dbvalue::toDateTime(v).date();
    return d.isValid() ? d.toString(QStringLiteral(" dd/MM/yyyy")) : QString();
}

// The on-screen label of a box (its buddy), without the trailing colon and blanks.
QString labelOf(const QWidget* box) {
    for (const QLabel* l : box->window()->findChildren<QLabel*>())
        if (l->buddy() == box) {
            // "CPF :" becomes "CPF": the colon goes first, then the blank that stood before it.
            QString t = l->text().trimmed();
            if (t.endsWith(u':')) t.chop(1);
            return t.trimmed();
        }
    // Without a buddy label the message still names the box, by its object name.
    return box->objectName();
}

// A box that must hold a whole number; refuses with a message naming the box.
int wholeNumber(const QLineEdit* box) {
    bool ok = false;
    // An empty box fails here too; it does not count as zero.
    const int n = box->text().trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("O campo \"%1\" deve conter um número inteiro: \"%2\" não é válido.")
                            .arg(labelOf(box), box->text()));
    return n;
}

// The rider number of a rider to store: a whole number of 1 to 9999 (the box takes four characters,
// so a sign would otherwise pass as a number of its own).
int riderNumber(const QLineEdit* box) {
    const int n = wholeNumber(box);
    if (n < 1 || n > 9999)
        throw Exception(QStringLiteral("O campo \"%1\" deve conter um número de 1 a 9999: \"%2\" não é válido.")
                            .arg(labelOf(box), box->text()));
    return n;
}

// An amount box: reais with at most two decimals, as the box shows it ("50,00", "1.234,56", "50").
Money amountBox(const QLineEdit* box) {
    const QString text = box->text().trimmed();
    const qsizetype comma = text.indexOf(u',');
    const auto m = Money::parse(text);
    // The decimals are what follows the comma: "50,00" has 5 - 2 - 1 = 2 and passes, "50,005" has
    // 3 and is refused. Without a comma the index is -1 and the count is skipped.
    if (!m || (comma >= 0 && text.size() - comma - 1 > 2))
        throw Exception(QStringLiteral("O campo \"%1\" deve conter um valor em reais (como 50,00): \"%2\" não é válido.")
                            .arg(labelOf(box), box->text()));
    return *m;
}

// The delivery-service box: "SIM" (1) or "NAO" (0); empty is no delivery service.
int deliveryFlag(const QComboBox* box) {
    // Upper-casing first lets "sim" and "não" match the forms below.
    const QString text = box->currentText().trimmed().toUpper();
    if (text == u"SIM") return 1;
    if (text.isEmpty() || text == u"NAO" || text == QStringLiteral("NÃO")) return 0;
    throw Exception(QStringLiteral("O campo \"%1\" deve conter SIM ou NAO: \"%2\" não é válido.")
                        .arg(labelOf(box), box->currentText()));
}

// A masked date box: an untouched box is no date (NULL); anything else must be a valid date.
QVariant maskedDate(const QLineEdit* box) {
    const QString text = box->text();
    // A mask's separators are part of the text even when nothing was typed, so an empty-text test
    // would not recognise an untouched box; a digit does.
    bool anyDigit = false;
    for (QChar c : text) anyDigit = anyDigit || c.isDigit();
    // A null value that still has the date type: isNull tells the save to clear the parameter.
    if (!anyDigit) return QVariant(QMetaType(QMetaType::QDate));
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // A half-filled box and a day that does not exist, such as 31/02/2024, both end here.
    if (!d.isValid())
        throw Exception(QStringLiteral("O campo \"%1\" deve conter uma data válida (dia/mês/ano): \"%2\" não é válido.")
                            .arg(labelOf(box), text.trimmed()));
    return d;
}

// What the CPF check answers for any text: a text it cannot read is no valid number.
bool cpfValido(const QString& cpf) {
    try {
        return ValidaCpf(cpf);
    } catch (const EConvertError&) {
        return false;
    }
}

#ifndef ZELVORA_EARLY_BUILD
// Built under the same condition as the body of edtCnhExit, which calls it.
bool cnhValida(const QString& cnh) {
    try {
        return ValidaCnh(cnh);
    } catch (const EConvertError&) {
        return false;
    }
}
#endif

} // namespace

// One combo box filled from a lookup list: the dataset and column its items come from, the hidden
// box that keeps the id of the item chosen and the further columns copied on leaving it.
struct TfrmCadMotoqueiro::Lookup {
    QComboBox* combo;
    TClientDataSet* ds;
    // Searched for the box's text on leaving it, and read to name the stored item on loading.
    QString column;
    QString idColumn;
    // Empty means that no item of the list is chosen; GravaMotoqueiro refuses to store then.
    QLineEdit* idBox;
    // Pairs of a column and the box it fills. The target may be a combo box or a line edit, and
    // comboExit picks the setter by its type.
    QList<QPair<QString, QWidget*>> copies;
};

TfrmCadMotoqueiro::TfrmCadMotoqueiro(QWidget* parent) : TForm(parent) {
    setupUi(this);
    setObjectName(QStringLiteral("frmCadMotoqueiro"));
    setFixedSize(1008, 712);
    move(0, 0);

    for (QLineEdit* e : {edtMatricula, edtMotoqueiro, edtNumero, edtComplemento, edtUF, edtCep, edtTelefone, edtCelular,
                         edtEmail, edtpai, edtmae, edtIdentidade, edtrgEmissor, edtCPF, edtufNascimento, edtVUf, edtAno,
                         edtColete, edtValorDiaria, edtLimiteDebito})
        upperCase(e);
    lowerCase(edtPlaca);
    // The loop uses each combo's line edit, which Qt provides for editable combos alone, so the
    // combos of this form have to stay editable.
    for (QComboBox* c : findChildren<QComboBox*>()) {
        c->setCompleter(nullptr);
        // District and colour are left out because FormCreate fills their items as stored and in
        // lower case; the typing follows the case of the items.
        if (c != cbbBairro && c != cbbCor) upperCase(c->lineEdit());
        c->installEventFilter(this);
    }
    lowerCase(cbbCor->lineEdit());
    cbbEndereco->setInsertPolicy(QComboBox::NoInsert);
    // The birthplace's text is stored as typed: no more than its column holds.
    cbbLocalNascimento->lineEdit()->setMaxLength(100);
    edtCPF->installEventFilter(this);
    edtCnh->installEventFilter(this);

    // The street entry copies into edtidBairro and edtidcidade, the same id boxes the district and
    // city entries own. Choosing a street therefore settles all three ids, and leaving the
    // district or city box later sets that one anew.
    m_lookups = {
        {cbbEndereco, DMBUSCA->cdsListaLogradouro, QStringLiteral("RuaBairro"), QStringLiteral("id_logradouro"), edtidlogradouro,
         {{QStringLiteral("Bairro"), cbbBairro}, {QStringLiteral("id_bairro"), edtidBairro}, {QStringLiteral("cep"), edtCep},
          {QStringLiteral("cidade"), cbbCidade}, {QStringLiteral("id_cidade"), edtidcidade}, {QStringLiteral("uf"), edtUF}}},
        {cbbBairro, DMBUSCA->CdsListaBairro, QStringLiteral("Bairro"), QStringLiteral("id_bairro"), edtidBairro, {}},
        {cbbCidade, DMBUSCA->cdsListaCidadeUf, QStringLiteral("CidadeUf"), QStringLiteral("id_cidade"), edtidcidade,
         {{QStringLiteral("Uf"), edtUF}}},
        {cbbTurno, DMBUSCA->cdsListaTurno, QStringLiteral("ds_turno"), QStringLiteral("id_turno"), edtidTurno, {}},
        {cbbEstadoCivil, DMBUSCA->cdsListaEstadoCivil, QStringLiteral("estadocivil"), QStringLiteral("id_estadocivil"),
         edtidEstadocivil, {}},
        {cbbLocalNascimento, DMBUSCA->cdsListaCidadeUf, QStringLiteral("cidadeUF"), QStringLiteral("id_cidade"),
         edtidlocalnascimento, {{QStringLiteral("Uf"), edtufNascimento}}},
        {cbbVMunicipio, DMBUSCA->cdsListaCidadeUf, QStringLiteral("cidadeUF"), QStringLiteral("id_cidade"), edtIdveiculoMunicipio,
         {{QStringLiteral("Uf"), edtVUf}}},
        {cbbConservacao, DMBUSCA->cdslistaVConservacao, QStringLiteral("Conservacao"), QStringLiteral("id_conservacao"),
         edtidConservacao, {}},
        {cbbModelo, DMBUSCA->cdsListaVmodelo, QStringLiteral("modelo"), QStringLiteral("id_modelo"), edtidmodelo, {}},
        {cbbCor, DMBUSCA->cdslistaCor, QStringLiteral("Cor"), QStringLiteral("id_cor"), edtidcor, {}},
        {cbbDocumentacao, DMBUSCA->cdslistaVDocumentacao, QStringLiteral("Documentacao"), QStringLiteral("id_documentacao"),
         edtiddocumentos, {}},
        {cbbDescricaoDiaria, DMBUSCA->cdsListaCategoriaDiaria, QStringLiteral("ds_categoria"), QStringLiteral("id_categoria"),
         edtidCategoriaDiaria, {{QStringLiteral("Vl_Categoria"), edtValorDiaria}}},
    };

    // With no DM the query and the procedure are built on a null database, so the form can be
    // constructed without a connection.
    Database* db = DM ? DM->SQLConnection() : nullptr;
    qryConsultaMotoqueiro = new TSQLQuery(db, this);
    qryConsultaMotoqueiro->setObjectName(QStringLiteral("qryConsultaMotoqueiro"));
    // Typed as Money so that columnText shows the limit in the plain form that amountBox reads
    // back.
    qryConsultaMotoqueiro->setColumnType(QStringLiteral("VL_LIMITE_DEBITO"), FieldType::Money);
    proc_CadMotoqueiro = new TSQLStoredProc(db, QStringLiteral("proc_cad_motoqueiro"), this);
    proc_CadMotoqueiro->setObjectName(QStringLiteral("proc_CadMotoqueiro"));
    // The order is a contract with GravaMotoqueiro, which fills the parameters by index:
    // @Nr_Matricula is 0, @Vl_Limite_Debito 18 and @Fl_Servico_Entrega 37. An entry put in the
    // middle shifts the index of those after it.
    const QList<QPair<const char*, FieldType>> params = {
        {"@Nr_Matricula", FieldType::Integer}, {"@Nm_Motoqueiro", FieldType::Text}, {"@Cd_Turno", FieldType::Integer},
        {"@Id_Logradouro", FieldType::Integer}, {"@numero", FieldType::Text}, {"@Complemento", FieldType::Text},
        {"@id_bairro", FieldType::Integer}, {"@Nr_CEP", FieldType::Text}, {"@ID_cidade", FieldType::Integer},
        {"@Ds_Origem", FieldType::Text}, {"@Ds_Estado", FieldType::Text}, {"@Nr_Telefone", FieldType::Text},
        {"@Dt_Nascimento", FieldType::Date}, {"@Nm_Pai", FieldType::Text}, {"@Nm_Mae", FieldType::Text},
        {"@Cd_Categoria_CNH", FieldType::Text}, {"@Cd_Usuario", FieldType::Integer}, {"@Ds_Email", FieldType::Text},
        {"@Vl_Limite_Debito", FieldType::Money}, {"@Nr_CNH", FieldType::Text}, {"@Dt_Validade_CNH", FieldType::Date},
        {"@Qt_Colete", FieldType::Text}, {"@Nr_Celular", FieldType::Text}, {"@Cd_Estado_Civil", FieldType::Integer},
        {"@Veiculoplaca", FieldType::Text}, {"@Id_Categoria", FieldType::Integer}, {"@Id_Veiculomodelo", FieldType::Integer},
        {"@Id_veiculocor", FieldType::Integer}, {"@Id_veiculoConservacao", FieldType::Integer},
        {"@Id_veiculo_Documentacao", FieldType::Integer}, {"@Id_Veiculo_Municipio", FieldType::Integer},
        {"@cd_localnascimento", FieldType::Integer}, {"@Nr_CPF", FieldType::Text}, {"@Ds_Identidade", FieldType::Text},
        {"@Ds_Orgao_Emissor_RG", FieldType::Text}, {"@Rg_dataexpedicao", FieldType::Date}, {"@VEICULO_ANO", FieldType::Text},
        {"@Fl_Servico_Entrega", FieldType::Integer}};
    for (const auto& p : params) proc_CadMotoqueiro->addParam(QLatin1String(p.first), p.second);

    Guard::connect(btnCadastra, &QPushButton::clicked, this, [this] { btnCadastraClick(); });
    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
}

// Lookup is only declared in the class and completed above, so the destructor, which destroys
// m_lookups, has to be defined below that point.
TfrmCadMotoqueiro::~TfrmCadMotoqueiro() = default;

// The pointer leads into m_lookups itself and holds as long as that list is not changed; null
// means the combo has no entry.
const TfrmCadMotoqueiro::Lookup* TfrmCadMotoqueiro::lookupOf(const QComboBox* combo) const {
    for (const Lookup& l : m_lookups)
        if (l.combo == combo) return &l;
    return nullptr;
}

void TfrmCadMotoqueiro::FormCreate() {
    auto fill = [](QListWidget* list, const QStringList& items) { list->addItems(items); };
    // A positive textCase upper-cases the items, a negative one lower-cases them, 0 keeps them as
    // they came.
    auto fillCombo = [](QComboBox* combo, QStringList items, int textCase) {
        for (QString& s : items) s = textCase > 0 ? s.toUpper() : textCase < 0 ? s.toLower() : s;
        if (combo == nullptr) return;
        combo->addItems(items);
        // Qt selects the first item when an empty combo is filled; undone here, so that a new form
        // names no item the operator did not choose.
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    };
    fill(lstExMotoqueiro, ListaExMotoqueiros());
    fill(lstMotoqueiro, ListaMotoqueiros());
    fillCombo(cbbVMunicipio, ListaCidadesUf(), 1);
    QStringList ruas = ListaLogradouros();
    for (QString& s : ruas) s = s.toUpper();
    ruas.sort(Qt::CaseInsensitive); // the street box keeps its items sorted
    fillCombo(cbbEndereco, ruas, 1);
    fillCombo(cbbBairro, ListaBairros(), 0);
    fillCombo(cbbCidade, ListaCidadesUf(), 1);
    fillCombo(cbbTurno, ListaTurnos(), 1);
    fillCombo(cbbLocalNascimento, ListaCidadesUf(), 1);
    fillCombo(cbbEstadoCivil, ListaEstadosCivis(), 1);
    fillCombo(cbbModelo, ListaModelos(), 1);
    fillCombo(cbbConservacao, ListaConservacoes(), 1);
    fillCombo(cbbDocumentacao, ListaDocumentacoes(), 1);
    fillCombo(cbbCor, ListaCores(), -1);
    fillCombo(cbbDescricaoDiaria, ListaCategoriasDiaria(), 1);
    cbbServicoentrega->setEditText(QString());
}

bool TfrmCadMotoqueiro::eventFilter(QObject* watched, QEvent* event) {
    // Handles the focus loss before the box itself sees it. Combos are recognised by type, so one
    // added to the form gets here without a line of its own.
    if (event->type() == QEvent::FocusOut && focusMovedInside(event)) {
        if (watched == edtCPF) Guard::run([this] { edtCPFExit(); });
        else if (watched == edtCnh) Guard::run([this] { edtCnhExit(); });
        else if (auto* combo = qobject_cast<QComboBox*>(watched)) Guard::run([this, combo] { comboExit(combo); });
    }
    return TForm::eventFilter(watched, event);
}

// ------------------------------------------------------------------------- leaving a box

void TfrmCadMotoqueiro::comboExit(QComboBox* combo) {
    const Lookup* l = lookupOf(combo);
    // A combo without an entry, such as cbbServicoentrega, has no id to keep.
    if (!l) return;
    // Only an item of the list counts: with none chosen the box has no id, and the save says so.
    const QString item = itemEscolhido(combo);
    TClientDataSet* ds = l->ds;
    ds->Open();
    // A text that names no row drops the id, since the old one would be stored for a text it does
    // not belong to. The boxes filled by the earlier choice are left as they are.
    if (item.isEmpty() || !ds->Locate(l->column, item, LocateOption::CaseInsensitive)) {
        l->idBox->clear();
        return;
    }
    l->idBox->setText(columnText(ds->FieldByName(l->idColumn)));
    // Filling a combo from here moves no focus, so comboExit does not run for it. Its id must come
    // as a copy of its own: the street brings Bairro for the text of cbbBairro and id_bairro for
    // edtidBairro.
    for (const auto& [column, target] : l->copies) {
        const QString text = columnText(ds->FieldByName(column));
        if (auto* c = qobject_cast<QComboBox*>(target)) {
            c->setEditText(text);
            // The street names its district and city: their ids come with it.
        } else if (auto* e = qobject_cast<QLineEdit*>(target)) {
            e->setText(text);
        }
    }
}

void TfrmCadMotoqueiro::edtCPFExit() {
    if (edtCPF->text().isEmpty()) return;
    // A message and no more: the operator can go on to other boxes, and btnCadastraClick repeats
    // the check and refuses there.
    if (!cpfValido(edtCPF->text())) Msg::Plain(QStringLiteral("Cpf invalido "));
}

void TfrmCadMotoqueiro::edtCnhExit() {
#ifndef ZELVORA_EARLY_BUILD
    if (edtCnh->text().isEmpty()) return;
    // For information: the save does not depend on the answer.
    Msg::Plain(cnhValida(edtCnh->text()) ? QStringLiteral("cnh Valida!") : QStringLiteral("cnh invalida!"));
#endif
}

// ------------------------------------------------------------------------- loading a rider

void TfrmCadMotoqueiro::LimpaTela() {
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        // The number stays, as it is what the operator asked for. Line edits that belong to a
        // combo are left to the next loop, which resets the chosen index as well. The id boxes are
        // line edits too and are emptied here, so no id of the rider before can be stored with the
        // next one.
        if (e == edtMatricula || qobject_cast<QComboBox*>(e->parent())) continue;
        e->clear();
    }
    for (QComboBox* c : findChildren<QComboBox*>()) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
}

void TfrmCadMotoqueiro::btnConsultaClick() {
    // Taken as any whole number, without the 1 to 9999 range of storing: a number outside it
    // simply finds no rider.
    const int matricula = wholeNumber(edtMatricula);
    TSQLQuery* q = qryConsultaMotoqueiro;
    q->Close();
    q->setSQL(QStringLiteral("select * from vw_motoqueiro where NR_matricula =:pMatricula "));
    q->ParamByName(QStringLiteral("pmatricula")).setAsInteger(matricula);
    q->Open();
    // An unknown number changes nothing: the boxes and m_matriculaNaTela still belong to the rider
    // shown before.
    if (q->IsEmpty()) return;
    MostraMotoqueiro(matricula);
    // Set after the boxes are filled: a load that throws must not turn this number into one that
    // GravaMotoqueiro stores without asking.
    m_matriculaNaTela = matricula;
}

void TfrmCadMotoqueiro::MostraMotoqueiro(int matricula) {
    // Every box shows this rider only: what a box showed of the rider before does not stay.
    LimpaTela();
    TSQLQuery* q = qryConsultaMotoqueiro;
    // Columns of the view and the boxes that show them. The combos get their text here; their ids
    // follow from the second query.
    const QList<QPair<const char*, QWidget*>> texts = {
        {"NM_MOTOQUEIRO", edtMotoqueiro}, {"NOME_LOGRADOURO", cbbEndereco}, {"NUMERO", edtNumero}, {"BAIRRO", cbbBairro},
        {"Cidade", cbbCidade}, {"Uf", edtUF}, {"nr_cep", edtCep}, {"TURNO", cbbTurno}, {"nr_Telefone", edtTelefone},
        {"NR_Celular", edtCelular}, {"estadocivil", cbbEstadoCivil}, {"Ds_Email", edtEmail}, {"NM_PAI", edtpai},
        {"NM_MAE", edtmae}, {"Ds_Identidade", edtIdentidade}, {"Ds_Orgao_Emissor_RG", edtrgEmissor},
        {"Rg_dataexpedicao", mskRgDataExpedicao}, {"NR_CPF", edtCPF}, {"Dt_Nascimento", mskdataaniversario},
        {"placa", edtPlaca}, {"Cor", cbbCor}, {"VEICULO_ANO", edtAno}, {"MODELO", cbbModelo},
        {"CONSERVACAO", cbbConservacao}, {"DOCUMENTACAO", cbbDocumentacao}, {"NR_CNH", edtCnh},
        {"CD_CATEGORIA_CNH", edtCategoriaCnh}, {"DT_VALIDADE_CNH", mskValidadeCnh},
        {"FL_SERVICO_ENTREGA", cbbServicoentrega}, {"QT_COLETE", edtColete}, {"VL_LIMITE_DEBITO", edtLimiteDebito},
        {"DS_CATEGORIA", cbbDescricaoDiaria}};
    for (const auto& [column, control] : texts) {
        TField& f = q->FieldByName(QLatin1String(column));
        // LimpaTela has already emptied the box, so NULL needs no work.
        if (f.IsNull()) continue;
        auto* edit = qobject_cast<QLineEdit*>(control);
        QString text;
        // An input mask is what marks a date box here, so a masked box added to this table is
        // given a date text.
        if (edit && !edit->inputMask().isEmpty()) text = dateText(f);
        else text = columnText(f);
        if (auto* c = qobject_cast<QComboBox*>(control)) {
            // The match ignores case: a stored "Azul" selects the item "azul" and shows the item's
            // spelling. A text missing from the list is still shown, but no item is chosen for it.
            const int i = c->findText(text, Qt::MatchFixedString);
            if (i >= 0) c->setCurrentIndex(i);
            c->setEditText(i >= 0 ? c->itemText(i) : text);
        } else if (edit) {
            edit->setText(text);
        }
    }
    // The same query object takes another statement next, so the view's row is given up first.
    q->Close();

    // The stored ids, the complement, the birthplace and the vehicle's town, which the card
    // does not show: a rider loaded and stored again keeps them.
    q->setSQL(QStringLiteral(
        "select complemento, ds_origem, cd_turno, id_logradouro, id_bairro, id_cidade, cd_estado_civil, cd_localnascimento, "
        "id_veiculocor, id_veiculoconservacao, id_veiculomodelo, id_veiculo_documentacao, id_categoria, id_veiculo_municipio "
        "from tb_motoqueiro where nr_matricula = :pMatricula"));
    q->ParamByName(QStringLiteral("pMatricula")).setAsInteger(matricula);
    q->Open();
    // No row in the table: the boxes keep the view's texts, with their ids empty.
    if (q->IsEmpty()) { q->Close(); return; }
    edtComplemento->setText(columnText(q->FieldByName(QStringLiteral("complemento"))));
    const QList<QPair<const char*, QComboBox*>> ids = {
        {"cd_turno", cbbTurno}, {"id_logradouro", cbbEndereco}, {"id_bairro", cbbBairro}, {"id_cidade", cbbCidade},
        {"cd_estado_civil", cbbEstadoCivil}, {"cd_localnascimento", cbbLocalNascimento}, {"id_veiculocor", cbbCor},
        {"id_veiculoconservacao", cbbConservacao}, {"id_veiculomodelo", cbbModelo},
        {"id_veiculo_documentacao", cbbDocumentacao}, {"id_categoria", cbbDescricaoDiaria},
        {"id_veiculo_municipio", cbbVMunicipio}};
    for (const auto& [column, combo] : ids) {
        TField& f = q->FieldByName(QLatin1String(column));
        if (f.IsNull()) continue;
        // Used without a null test, so each combo named in ids must have an entry in m_lookups, as
        // the twelve here do.
        const Lookup* l = lookupOf(combo);
        l->ds->Open();
        // An id that its list does not hold leaves the id box empty and the view's text in place;
        // the save will then ask for an item.
        if (!l->ds->Locate(l->idColumn, f.Value())) continue;
        l->idBox->setText(columnText(l->ds->FieldByName(l->idColumn)));
        // The box names the item of its list that the stored id is.
        const QString text = columnText(l->ds->FieldByName(l->column));
        // Replaces the text from the view with the list's own. For the street, NOME_LOGRADOURO
        // gives way to RuaBairro, the column that comboExit searches, so leaving the box finds the
        // same row.
        const int i = combo->findText(text, Qt::MatchFixedString);
        if (i >= 0) combo->setCurrentIndex(i);
        combo->setEditText(i >= 0 ? combo->itemText(i) : text);
        // Birthplace, vehicle town and daily category: the card has no column for what they fill.
        if (combo == cbbLocalNascimento || combo == cbbVMunicipio || combo == cbbDescricaoDiaria)
            for (const auto& [col, target] : l->copies)
                if (auto* e = qobject_cast<QLineEdit*>(target)) e->setText(columnText(l->ds->FieldByName(col)));
    }
    // No town was found by the stored id, so the box falls back on the birthplace's stored text.
    // As its id is still empty, storing asks for an item of the list.
    if (edtidlocalnascimento->text().isEmpty())
        cbbLocalNascimento->setEditText(columnText(q->FieldByName(QStringLiteral("ds_origem"))));
    q->Close();
}

// ------------------------------------------------------------------------- storing a rider

void TfrmCadMotoqueiro::btnCadastraClick() {
    TServicos::tag(this);
    // Comes before the checks of GravaMotoqueiro, so a wrong CPF is the first thing reported.
    if (!cpfValido(edtCPF->text()))
        throw Exception(QStringLiteral("Numero do cpf do Motoqueiro invalido verifique "));
    GravaMotoqueiro();
}

void TfrmCadMotoqueiro::GravaMotoqueiro() {
    // Each list box must name an item of its list: its id is what is stored.
    auto id = [this](QComboBox* combo) -> int {
        // Both are required: an id left over beside a text that is no item is refused, and so is
        // an item whose id was not found.
        const Lookup* l = lookupOf(combo);
        if (l->idBox->text().isEmpty() || itemEscolhido(combo).isEmpty())
            throw Exception(QStringLiteral("Escolha um item da lista no campo \"%1\".").arg(labelOf(combo)));
        return l->idBox->text().toInt();
    };
    // The boxes that can be refused are read into locals before a parameter is touched, so a
    // refusal stores nothing. The order of these lines decides which box is reported first when
    // several are wrong.
    const int matricula = riderNumber(edtMatricula);
    const int turno = id(cbbTurno);
    const int logradouro = id(cbbEndereco);
    const int bairro = id(cbbBairro);
    const int cidade = id(cbbCidade);
    const QVariant nascimento = maskedDate(mskdataaniversario);
    const Money limite = amountBox(edtLimiteDebito);
    // amountBox lets a sign through, so the negative limit is caught here; zero passes.
    if (limite < Money())
        throw Exception(QStringLiteral("O campo \"%1\" não aceita valor negativo.").arg(labelOf(edtLimiteDebito)));
    const QVariant validade = maskedDate(mskValidadeCnh);
    const int estadoCivil = id(cbbEstadoCivil);
    const int categoria = id(cbbDescricaoDiaria);
    const int modelo = id(cbbModelo);
    const int cor = id(cbbCor);
    const int conservacao = id(cbbConservacao);
    const int documentacao = id(cbbDocumentacao);
    const int municipio = id(cbbVMunicipio);
    const int localNascimento = id(cbbLocalNascimento);
    const QVariant expedicao = maskedDate(mskRgDataExpedicao);
    const int entrega = deliveryFlag(cbbServicoentrega);

    TSQLStoredProc* p = proc_CadMotoqueiro;
    // An empty box stores no text.
    for (int i = 0; i < p->Params().Count(); ++i) p->Params(i).Clear();
    // Setting and then clearing leaves an empty box as a parameter without a value, not as an
    // empty string.
    auto text = [](TParam& param, const QString& v) {
        param.setAsString(v);
        if (v.isEmpty()) param.Clear();
    };
    // A box without a date gives a null value, and the parameter is cleared after the invalid date
    // was set.
    auto date = [](TParam& param, const QVariant& v) {
        param.setAsDate(v.toDate());
        if (v.isNull()) param.Clear();
    };
    // From here on the indices are those of the parameter list in the constructor; value and index
    // have to be checked against it when either changes.
    p->Params(0).setAsInteger(matricula);
    text(p->Params(1), edtMotoqueiro->text());
    p->Params(2).setAsInteger(turno);
    p->Params(3).setAsInteger(logradouro);
    text(p->Params(4), edtNumero->text());
    text(p->Params(5), edtComplemento->text());
    p->Params(6).setAsInteger(bairro);
    text(p->Params(7), edtCep->text());
    p->Params(8).setAsInteger(cidade);
    // The birthplace is stored twice: its text here, which is why the box is limited in length,
    // and the id of its town as parameter 31.
    text(p->Params(9), cbbLocalNascimento->currentText());
    text(p->Params(10), edtUF->text());
    text(p->Params(11), edtTelefone->text());
    date(p->Params(12), nascimento);
    text(p->Params(13), edtpai->text());
    text(p->Params(14), edtmae->text());
    text(p->Params(15), edtCategoriaCnh->text());
    p->Params(16).setAsInteger(IdUsuarioLogado);
    text(p->Params(17), edtEmail->text());
    p->Params(18).setAsMoney(limite);
    text(p->Params(19), edtCnh->text());
    date(p->Params(20), validade);
    text(p->Params(21), edtColete->text());
    text(p->Params(22), edtCelular->text());
    p->Params(23).setAsInteger(estadoCivil);
    text(p->Params(24), edtPlaca->text());
    p->Params(25).setAsInteger(categoria);
    p->Params(26).setAsInteger(modelo);
    p->Params(27).setAsInteger(cor);
    p->Params(28).setAsInteger(conservacao);
    p->Params(29).setAsInteger(documentacao);
    p->Params(30).setAsInteger(municipio);
    p->Params(31).setAsInteger(localNascimento);
    text(p->Params(32), edtCPF->text());
    text(p->Params(33), edtIdentidade->text());
    text(p->Params(34), edtrgEmissor->text());
    date(p->Params(35), expedicao);
    text(p->Params(36), edtAno->text());
    p->Params(37).setAsInteger(entrega);
    // Asked once the data has passed the checks and before anything is written. With rider 120
    // loaded, storing as 120 asks nothing; with 121 typed over it the question comes if 121
    // exists, and a refusal returns with the register unchanged.
    if (matricula != m_matriculaNaTela && !ConfirmaOutroMotoqueiro(matricula)) return;
    p->ExecProc();
    // The screen now stands for this rider, so storing again under the same number needs no
    // question.
    m_matriculaNaTela = matricula;
    Msg::Plain(QStringLiteral("Motoqueiro cadastrado com sucesso !"));
}

// A number that is another rider's than the one the form shows: storing replaces that rider's
// register with the boxes' data, so the operator says so first. False: nothing is stored.
bool TfrmCadMotoqueiro::ConfirmaOutroMotoqueiro(int matricula) {
    // Shares the query object with loading, so it is closed on entry and again before the
    // question, and no result stays open while the message waits.
    TSQLQuery* q = qryConsultaMotoqueiro;
    q->Close();
    q->setSQL(QStringLiteral("select nm_motoqueiro from tb_motoqueiro where nr_matricula = :pMatricula"));
    q->ParamByName(QStringLiteral("pMatricula")).setAsInteger(matricula);
    q->Open();
    const bool existe = !q->IsEmpty();
    // Read before Close, as the row is gone afterwards.
    const QString nome = existe ? q->FieldByName(QStringLiteral("nm_motoqueiro")).AsString() : QString();
    q->Close();
    // A free number is a new rider: nothing is replaced and nothing is asked.
    if (!existe) return true;
    return Msg::Question(QStringLiteral("Cadastro de Motoqueiro"),
                         QStringLiteral("A matricula %1 já está cadastrada para %2. Gravar os dados da tela no cadastro dele?")
                             .arg(matricula).arg(nome))
        == Msg::Answer::Yes;
}
