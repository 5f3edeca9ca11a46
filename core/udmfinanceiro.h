#pragma once
// TDmFinanceiro: data module of the cash register: the open registers, the open register's
// movements and summary, the movements of a period, the summary of a register by number, the
// list of register numbers, and the report projects of the register's reports.
#include "platform/dataset.h"
#include "platform/report.h"
#include <QObject>

class TDmFinanceiro : public QObject {
    Q_OBJECT
public:
    explicit TDmFinanceiro(QObject* parent = nullptr);
    ~TDmFinanceiro() override;

    // Client datasets (active: open once the module has loaded).
    TClientDataSet* cdsfechacaixa;            // active: the open registers, newest first
    TClientDataSet* cdsCaixaPlantao;          // active: movements of the open register
    TClientDataSet* cdsCaixa;                 // active: movements between two date-times
    TClientDataSet* CdsDetalhescaixaAberto;   // active: summary of one register (ACAIXA)
    TClientDataSet* cdsCaixaNumero;           // summary of a register chosen by number
    TClientDataSet* cdsNumerocaixa;           // active: every register id, newest first

    // The query the register-by-number screen gives its statement.
    TSQLQuery* qryStatusCaixa;

    // Reports of Financeiro.rav: rvFinanceiro to a maximised preview, RvFECHACAIXA to a preview.
    TRvProject* rvFinanceiro;
    TRvProject* RvFECHACAIXA;
    TRvSystem* Rvsfinanceiro;
    TRvSystem* rvsysfechacaixa;
    TRvDataSetConnection* rvConCaixaaberto;
    TRvDataSetConnection* rvConCaixaPlantao;
    TRvDataSetConnection* rvCnnConsultaCaixaDia;
    TRvDataSetConnection* rvCondetalhescaixa;

    // Numbers the rows of cdsCaixa from 1 for its grid.
    void cdsCaixaCalcFields(TClientDataSet& DataSet);
};

extern TDmFinanceiro* DmFinanceiro;
