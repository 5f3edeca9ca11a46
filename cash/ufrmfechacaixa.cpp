#include "cash/ufrmfechacaixa.h"
#include "core/caixaaberto.h"
#include "core/mainform.h"
#include "core/udm.h"
#include "core/udmfinanceiro.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/report.h"
#include <QScopeGuard>

Tfrmfechacaixa* frmfechacaixa = nullptr;

namespace {
// The open register's movements, by register: the closing reads those of the register it closes.
const QString kMovementsOfRegister = QStringLiteral("DBO.PRS_CONSULTA_CAIXA_ABERTO :acaixa");
} // namespace

Tfrmfechacaixa::Tfrmfechacaixa(QWidget* parent) : TForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setupUi(this);

    Proc_FECHACAIXA = new TSQLStoredProc(DM->SQLConnection(), QStringLiteral("PRI_FECHAMENTO_CAIXA"), this);
    Proc_FECHACAIXA->setObjectName(QStringLiteral("Proc_FECHACAIXA"));
    Proc_FECHACAIXA->addParam(QStringLiteral("@PIntAberturaCaixa"), FieldType::Integer);
    Proc_FECHACAIXA->addParam(QStringLiteral("@STATUSFECHAMENTO"), FieldType::Integer);

    qryCaixaAberto = new TSQLQuery(DM->SQLConnection(), this);
    qryCaixaAberto->setObjectName(QStringLiteral("qryCaixaAberto"));

    grdconsulta->setDataSet(DmFinanceiro->cdsfechacaixa,
                            {{QStringLiteral("usuario"), QStringLiteral("Funcionario")},
                             {QStringLiteral("id_abertura_caixa"), QStringLiteral("Caixa")},
                             {QStringLiteral("dt_abertura"), QStringLiteral("Data da abertura")}});

    Guard::connect(btnfechacaixa, &QPushButton::clicked, this, [this] { btnfechacaixaClick(); });
}

Tfrmfechacaixa::~Tfrmfechacaixa()
{
    restoreMovements();
}

void Tfrmfechacaixa::loadMovementsOf(int caixa)
{
    TClientDataSet* movimentos = DmFinanceiro->cdsCaixaPlantao;
    movimentos->Close();
    if (m_movementsCommand.isNull())
        m_movementsCommand = movimentos->CommandText();
    movimentos->setCommandText(kMovementsOfRegister);
    movimentos->ParamByName(QStringLiteral("acaixa")).setDataType(FieldType::Integer);
    movimentos->ParamByName(QStringLiteral("acaixa")).setAsInteger(caixa);
    movimentos->Open();
}

void Tfrmfechacaixa::restoreMovements()
{
    if (m_movementsCommand.isNull() || !DmFinanceiro)
        return;
    TClientDataSet* movimentos = DmFinanceiro->cdsCaixaPlantao;
    movimentos->Close();
    movimentos->setCommandText(m_movementsCommand);
    m_movementsCommand = QString();
}

void Tfrmfechacaixa::FormCreate()
{
    TClientDataSet* caixas = DmFinanceiro->cdsfechacaixa;
    if (!caixas->Active())
        caixas->Open();
}

void Tfrmfechacaixa::FormClose()
{
    // The main window opens it again when it next needs it.
    DmFinanceiro->cdsfechacaixa->Close();
}

void Tfrmfechacaixa::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void Tfrmfechacaixa::btnfechacaixaClick()
{
    TClientDataSet* caixas = DmFinanceiro->cdsfechacaixa;
    // With no register listed there is nothing to close: the program goes on with the register it has.
    if (!caixas->Active() || caixas->IsEmpty())
        throw Exception(QStringLiteral("Não há caixa aberto para fechar."));

    if (Msg::Question(QStringLiteral("Caixa"), QStringLiteral("Você confirma fechamento do caixa ?")) != Msg::Answer::Yes) {
        close();
        return;
    }
    // The closing report shows the movements of the register closed, as FechaCaixa read them in
    // the closing's own transaction; afterwards the movements dataset is the open register's again.
    const auto restore = qScopeGuard([this] { restoreMovements(); });
    FechaCaixa();
    TClientDataSet* movimentos = DmFinanceiro->cdsCaixaPlantao;
    if (!movimentos->Active())
        movimentos->Open();
    DmFinanceiro->RvFECHACAIXA->ExecuteReport(QStringLiteral("rptFechamentoCaixa"));

    Msg::Plain(QStringLiteral("O sistema será reiniciado para abertura de um novo caixa"));
    close();
    if (QWidget* principal = MainForm())
        principal->close();
}

void Tfrmfechacaixa::FechaCaixa()
{
    TClientDataSet* caixas = DmFinanceiro->cdsfechacaixa;
    const int caixa = caixas->IsEmpty() ? 0 : int(caixas->FieldByName(QStringLiteral("id_abertura_caixa")).AsInteger());
    bool aberto = true;
    {
        // One unit: the register is still open, its movements are read for the report, it is
        // closed; a posting at another desk comes wholly before (and is in both) or is refused.
        Transaction t(*DM->SQLConnection());
        try {
            VerificaCaixaAberto(*qryCaixaAberto, caixa);
        } catch (const Exception&) {
            aberto = false;
        }
        if (aberto) {
            loadMovementsOf(caixa);
            Proc_FECHACAIXA->Params(0).setAsInteger(caixa);
            Proc_FECHACAIXA->Params(1).setAsInteger(1);
            Proc_FECHACAIXA->ExecProc();
            t.commit();
        }
    }
    if (!aberto) {
        // Closed at another desk since the list was read: show the registers still open.
        caixas->Close();
        caixas->Open();
        throw Exception(QStringLiteral("O caixa %1 já foi fechado em outro terminal; escolha um caixa aberto.").arg(caixa));
    }
    IdAberturaCaixa = 0;
    caixas->Close();
    caixas->Open();
    Msg::Plain(QStringLiteral("Operação fechamento do caixa realizada com sucesso!"));
}
