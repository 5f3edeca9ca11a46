#pragma once
// TDmRelatorio: data module of the statistics and histories: rides per day, takings per month,
// orders by date or shift, the statistics by criterion, riders of a shift and absent riders, and
// the rental histories of riders and radios.
#include "platform/dataset.h"
#include <QObject>

class TDmRelatorio : public QObject {
    Q_OBJECT
public:
    explicit TDmRelatorio(QObject* parent = nullptr);
    ~TDmRelatorio() override;

    // Read by the screens (all active but cdsRelExtratoMotoqueiro).
    TClientDataSet* cdsRelPedidoMes;            // proc_Conta_pedido :mes,:ano
    TClientDataSet* cdsrelMovimentoCaixaAno;    // proc_rel_Caixa_Anual :ano
    TClientDataSet* cdsConsultapedido;          // proc_consulta_Pedido :dataI, :dataF
    TClientDataSet* cdsChamadasBairro;
    TClientDataSet* cdsRelmotoqueiro;
    TClientDataSet* cdsRelLogradouro;
    TClientDataSet* cdsRelSetor;
    TClientDataSet* cdsReltelefone;
    TClientDataSet* cdsReltP;
    TClientDataSet* cdsRelClienteFixo;
    TClientDataSet* cdsRelUsuario;
    TClientDataSet* cdsRelExtratoMotoqueiro;
    TClientDataSet* cdsRelLocacaoTurno;
    TClientDataSet* cdsSaidaMotoqueiro;
    TClientDataSet* cdsMotoqueiroAusente;       // PRC_MOTOQUEIRO_AUSENTE :turno
    TClientDataSet* cdsRelMotoTurno;            // PRS_MOTOQUEIRO_TURNO :Turno
    TClientDataSet* cdsDiasTrabalhado;
    TClientDataSet* cdsMovimentacaoMotoqueiro;
    TClientDataSet* cdsRadiolocacoes;

    // Datasets no screen reads; the active ones still load with the module.
    TClientDataSet* cdsPedidoMensal;
    TClientDataSet* cdsRadioAusentes;
    TClientDataSet* cdsRelBairroTurno;
    TClientDataSet* cdsRelValeFuncionario;
    TClientDataSet* cdsRelTrajeto;
    TClientDataSet* ClientDataSet1;
    TClientDataSet* ClientDataSet2;

    // Numbers the rows of cdsConsultapedido from 1.
    void cdsConsultapedidoCalcFields(TClientDataSet& DataSet);
};

extern TDmRelatorio* DmRelatorio;
