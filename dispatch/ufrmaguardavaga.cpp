/*
 * Fills the base register form with the candidate's boxes and grid, and saves through a stored
 * procedure. The boxes are bound to cdsAguardaVaga, the dataset DataSetCadastro also hands to the
 * base form, but saving reads the text of the boxes and not the dataset's row. The constructor
 * prepares the procedure's parameters once, and ac_SalvarExecute fills them again at each save.
 */
#include "dispatch/ufrmaguardavaga.h"

#include "core/formutils.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "platform/dataset.h"
#include "platform/dbcontrols.h"
#include "platform/messages.h"

#include <QVBoxLayout>

TfrmAguardaVaga* frmAguardaVaga = nullptr;

TfrmAguardaVaga::TfrmAguardaVaga(QWidget* parent)
    : TfrmModeloCad(parent)
{
    setObjectName(QStringLiteral("frmAguardaVaga"));
    setWindowTitle(QStringLiteral("frmAguardaVaga"));

    // The record page's edits, laid out in the form's own file, go onto the base's record page.
    auto* pagina = new QWidget(tbCadastro);
    Ui::TfrmAguardaVaga::setupUi(pagina);
    auto* layout = new QVBoxLayout(tbCadastro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pagina);
    layout->addStretch(1);

    // Without DMBUSCA the boxes are bound to a null dataset and the form is still built.
    TClientDataSet* cds = DMBUSCA ? DMBUSCA->cdsAguardaVaga : nullptr;
    const std::pair<TDBEdit*, const char*> campos[] = {
        {DBNOME, "NOME_CANDIDATO"}, {DBTELEFONE, "TELEFONE"}, {DBCELULAR, "CELULAR"},
        {DBENDERECO, "ENDERECO"}, {DBOBS, "OBS"}};
    for (const auto& [edit, campo] : campos) {
        edit->setDataSet(cds);
        edit->setDataField(QLatin1String(campo));
        FormUtils::upperCase(edit);
    }

    DBGrid1->setColumns({{QStringLiteral("NOME_CANDIDATO"), QStringLiteral("NOME_CANDIDATO"), 250},
                         {QStringLiteral("TELEFONE"), QStringLiteral("TELEFONE"), 110},
                         {QStringLiteral("CELULAR"), QStringLiteral("CELULAR"), 110},
                         {QStringLiteral("ENDERECO"), QStringLiteral("ENDERECO"), 250},
                         {QStringLiteral("OBS"), QStringLiteral("OBS"), 250}});

    Proc_CAD = new TSQLStoredProc(DM ? DM->SQLConnection() : nullptr, QStringLiteral("PRC_AGUARDA_VAGA "), this);
    Proc_CAD->setObjectName(QStringLiteral("Proc_CAD"));
    // ac_SalvarExecute fills these by position, so the order here must match its indexes 0 to 4.
    // It differs from the order of the boxes above: the address is 1 here, before the two
    // telephones.
    for (const char* p : {"@NOME", "@ENDERECO", "@TELEFONE", "@CELULAR", "@OBS"})
        Proc_CAD->addParam(QLatin1String(p), FieldType::Text);
}

TClientDataSet* TfrmAguardaVaga::DataSetCadastro()
{
    return DMBUSCA ? DMBUSCA->cdsAguardaVaga : nullptr;
}

void TfrmAguardaVaga::ac_SalvarExecute()
{
    // Each box takes at most its column's length, so every text goes to the procedure whole.
    Proc_CAD->Params(0).setAsString(DBNOME->text());
    Proc_CAD->Params(1).setAsString(DBENDERECO->text());
    Proc_CAD->Params(2).setAsString(DBTELEFONE->text());
    Proc_CAD->Params(3).setAsString(DBCELULAR->text());
    Proc_CAD->Params(4).setAsString(DBOBS->text());
    // If this throws, nothing below runs, so the typed text stays in the boxes.
    Proc_CAD->ExecProc();
    Msg::Plain(QStringLiteral("Cadastro realizado com sucesso!"));
    // The boxes are emptied into the row being typed (it is never posted), ready for the next one.
    TClientDataSet* cds = ds();
    // A field is written only while its row is being inserted or edited; in another state the box
    // alone is cleared.
    const bool editando = cds->State() == DataSetState::Insert || cds->State() == DataSetState::Edit;
    for (TDBEdit* e : {DBNOME, DBENDERECO, DBTELEFONE, DBCELULAR, DBOBS}) {
        if (editando && e->field())
            e->field()->setAsString(QString());
        e->clear();
    }
    DBNOME->setFocus();
}
