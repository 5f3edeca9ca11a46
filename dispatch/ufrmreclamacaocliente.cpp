/*
 * Fits the complaints screen into the base register form. The constructor builds the entry page
 * inside the base's tab and binds its boxes to the dataset that DataSetCadastro returns. That
 * dataset is read once, so boxes built before DMBUSCA exists get a null one. Saving goes through a
 * length check here before the base does the work.
 */
#include "dispatch/ufrmreclamacaocliente.h"

#include "core/udmbusca.h"
#include "platform/dataset.h"
#include "platform/dbcontrols.h"
#include "platform/exceptions.h"

#include <QAction>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TfrmReclamacaoCliente* frmReclamacaoCliente = nullptr;

namespace {
constexpr int kTamanhoMotivo = 300;   // DS_MOTIVO_RECLAMACAO
}

TfrmReclamacaoCliente::TfrmReclamacaoCliente(QWidget* parent)
    : TfrmModeloCad(parent)
{
    setObjectName(QStringLiteral("frmReclamacaoCliente"));
    setWindowTitle(QStringLiteral("Reclamação do Cliente "));
    ac_Incluir->setToolTip(QStringLiteral("Inclui novo contato"));
    ac_Atualizar->setToolTip(QStringLiteral("Atualza "));
    ac_Imprimir->setToolTip(QStringLiteral("Imprimir Lista"));

    // The controls go on a page of their own, which the layout then places in the base's tab; the
    // stretch below keeps them at the top when the window grows.
    auto* pagina = new QWidget(tbCadastro);
    Ui::TfrmReclamacaoCliente::setupUi(pagina);
    auto* layout = new QVBoxLayout(tbCadastro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pagina);
    layout->addStretch(1);

    // A whole number: digits only, as many as a telephone holds.
    DBEdit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), DBEdit1));
    DBMemo1->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));

    // A virtual call made in a constructor runs this class's version, not that of a class derived
    // from it.
    TClientDataSet* cds = DataSetCadastro();
    DBEdit1->setDataSet(cds);
    DBEdit1->setDataField(QStringLiteral("telefone_cliente"));
    DBEdit2->setDataSet(cds);
    DBEdit2->setDataField(QStringLiteral("nm_cliente"));
    DBMemo1->setDataSet(cds);
    DBMemo1->setDataField(QStringLiteral("DS_MOTIVO_RECLAMACAO"));

    DBGrid1->setColumns({{QStringLiteral("TELEFONE_CLIENTE"), QStringLiteral("Telefone Cliente")},
                         {QStringLiteral("NM_CLIENTE"), QStringLiteral("Cliente"), 250},
                         {QStringLiteral("DS_MOTIVO_RECLAMACAO"), QStringLiteral("Ds_Motivo_Reclamação"), 400},
                         {QStringLiteral("status"), QStringLiteral("Status"), 80},
                         {QStringLiteral("dt_cadastro"), QStringLiteral("Dt_Cadastro"), 140}});
    // Titled by the fields' display labels.
    DBGrid2->setDataSet(nullptr, {{QStringLiteral("TELEFONE_CLIENTE"), QString()},
                                  {QStringLiteral("NM_CLIENTE"), QString()},
                                  {QStringLiteral("DS_MOTIVO_RECLAMACAO"), QString()}});
}

TClientDataSet* TfrmReclamacaoCliente::DataSetCadastro()
{
    return DMBUSCA ? DMBUSCA->cdsReclamacaoCliente : nullptr;
}

void TfrmReclamacaoCliente::ac_SalvarExecute()
{
    // Checked before the base's save, so a refused text never reaches it: 300 characters pass, 301
    // throw. Line breaks count, and the size is in UTF-16 units, so a character outside the basic
    // plane counts as two.
    const qsizetype tamanho = DBMemo1->toPlainText().size();
    if (tamanho > kTamanhoMotivo)
        throw Exception(QStringLiteral("O campo \"Descrição do Motivo da Reclamação\" aceita no máximo %1 caracteres "
                                       "(tem %2).").arg(kTamanhoMotivo).arg(tamanho));
    TfrmModeloCad::ac_SalvarExecute();
}
