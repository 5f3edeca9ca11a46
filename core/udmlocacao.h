#pragma once
// TdmLocacao: data module of the radio rental and return: the rider figures looked up by rider
// number, the rider grid of the rental screen, the rented radios of the return screen, the
// statements the rental screens put into its queries, the rider-movement procedure of the rental
// and the opening of the cash register.
#include "platform/dataset.h"
#include <QObject>

class TdmLocacao : public QObject {
    Q_OBJECT
public:
    explicit TdmLocacao(QObject* parent = nullptr);
    ~TdmLocacao() override;

    // Client datasets.
    TClientDataSet* cdsRadioDisponivel;
    TClientDataSet* CdsProximoLimiteMotoqueiro;
    TClientDataSet* cdsSaldoMotoqueiro;           // active
    TClientDataSet* cdsConsultaDevolucao;         // active
    TClientDataSet* cdsTotalLocacaoMes;           // active
    TClientDataSet* cdsTotalLocacoesGerais;
    TClientDataSet* cdsMotoqueirocomRadio;
    TClientDataSet* cdsConsultaMotoqueiro;        // active
    TClientDataSet* cdslistaLocados;              // active
    TClientDataSet* cdsParceiroRadio;             // active

    // Queries whose statement the caller puts in.
    TSQLQuery* qryAtualizaLimiteMotoqueiro;
    TSQLQuery* qryIdLocacao;
    TSQLQuery* qrylancaCaixa;
    TSQLQuery* QryLancaDevoluca;
    TSQLQuery* qryMovMotoqueiro;

    // Stored procedures.
    TSQLStoredProc* proc_LancaMovimentoMensal;    // pri_motoqueiro_movimento
    TSQLStoredProc* Proc_AberturaCaixa;           // PRI_ABERTURA_CAIXA
};

extern TdmLocacao* dmLocacao;
