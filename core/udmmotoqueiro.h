#pragma once
// TDMMotoqueiro: data module of the riders: the rider lists (active, left, on duty), the query of a
// rider's last rental, the rider statement and the rider's rides of a period, and the report
// project of the statements.
#include "platform/dataset.h"
#include "platform/report.h"
#include <QObject>

class TDMMotoqueiro : public QObject {
    Q_OBJECT
public:
    explicit TDMMotoqueiro(QObject* parent = nullptr);
    ~TDMMotoqueiro() override;

    TClientDataSet* CdsListaMotoqueiro;
    TClientDataSet* CdsListaMotoPlantao;           // active
    TClientDataSet* cdsExMotoqueiro;               // active
    TClientDataSet* cdsmotoqueiroAtendimento;      // active
    TClientDataSet* cdsExtratoDiariaMotoqueiro;    // active, aggregates TotalLancamentos and valorLancamentos
    TClientDataSet* cdsExtratoSaldo;               // the statement's heading: rider, balance before and after

    // The data source of the statement's totals: the statement dataset itself (controls take a
    // dataset directly).
    TClientDataSet* dsExtratoDiaria;

    TSQLQuery* qryUltimalocacao;                   // statement put in by the last-rental finder

    TRvProject* rvMotoqueiro;                      // Motoqueiro.rav
    TRvSystem* RvSystem;                           // its engine: output options first, preview maximised
    TRvDataSetConnection* rvCnnExtratoDiaria;      // cdsExtratoDiariaMotoqueiro for its reports
    TRvDataSetConnection* rvCnnExtratoSaldo;       // cdsExtratoSaldo for their headings
};

extern TDMMotoqueiro* DMMotoqueiro;
