#pragma once
// TdmLocacao: data module of the radio rental and return: the rider figures looked up by rider
// number, the rider grid of the rental screen, the rented radios of the return screen, the
// statements the rental screens put into its queries, the rider-movement procedure of the rental
// and the opening of the cash register; and the postings of a rental and of a return.
//
// The program's module (dmLocacao) works on the program's connection. A module built on another
// connection is another desk's: its datasets read, and its postings write, through that one.
#include "database/money.h"
#include "platform/dataset.h"
#include <QObject>
#include <optional>

class Database;

// One rental as it is posted: the figures the rental screen shows for the rider it found.
struct TLocacaoRadio {
    int radio = 0;          // radio code
    int matricula = 0;      // rider number
    int usuario = 0;        // operator (IdUsuarioLogado)
    int categoria = 1;      // rental category
    Money pagamento;        // paid now, whole reais
    Money valor;            // rental value (the daily value of the rider's category)
    Money proximoLimite;    // the debit limit the rider gets when the rental value is 0 or less
    // The debit limit the screen showed with that next limit, when there is a screen: a rental
    // that would set the next limit is refused when the stored limit is no longer this one.
    std::optional<Money> limiteMostrado;
    int caixa = 0;          // the open cash register (IdAberturaCaixa)
};

// One return as it is posted.
struct TDevolucaoRadioPostada {
    int idLocacao = 0;      // the open rental found
    int matricula = 0;      // the rider of that rental
    int usuario = 0;        // operator (IdUsuarioLogado)
    Money pagamento;        // paid now, whole reais
    int caixa = 0;          // the open cash register (IdAberturaCaixa)
};

class TdmLocacao : public QObject {
    Q_OBJECT
public:
    // On the program's connection (DM->SQLConnection()).
    explicit TdmLocacao(QObject* parent = nullptr);
    // On db, which must outlive the module.
    explicit TdmLocacao(Database& db, QObject* parent = nullptr);
    ~TdmLocacao() override;

    Database& connection() const { return *m_db; }

    // Posts a rental as one transaction: the rental record (which tests again, under row locks,
    // that the radio is free and the rider holds none: "O Rádio selecionado não esta disponivel ",
    // "Motoqueiro já tem Rádio locado "), the debit limit tested again on the rider's stored limit
    // and balance ("Limite do motoqueiro insuficiente para uma nova locação !"), the cash entry of the payment when something was paid
    // (refused, ERegisterNotOpen, unless locacao.caixa is open), the new debit limit when the
    // rental value is 0 or less, and the movements on the rider's account. Either everything is
    // stored or nothing is (the exception is passed on). Answers the new rental's id.
    int PostaLocacaoRadio(const TLocacaoRadio& locacao);

    // Posts a return as one transaction: the return record (which refuses, under a row lock, a
    // rental that is no longer open), the credit of the payment on the rider's account (also of 0)
    // and the cash entry of the payment when something was paid (refused, ERegisterNotOpen, unless
    // devolucao.caixa is open). Either everything is stored or nothing is (the exception is
    // passed on).
    void PostaDevolucaoRadio(const TDevolucaoRadioPostada& devolucao);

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

private:
    // The steps of the rental.
    int GravaLocacao(const TLocacaoRadio& l);
    void ConfereLimite(const TLocacaoRadio& l);
    void LancaCaixa(const TLocacaoRadio& l);
    void AtualizaLimite(const TLocacaoRadio& l);
    void LancaMovimentoMotoqueiro(const TLocacaoRadio& l, int idLocacao);
    void movimento(const TLocacaoRadio& l, int idLocacao, bool credito, Money valor);
    // The steps of the return.
    void GravaDevolucao(const TDevolucaoRadioPostada& d);
    void LancaMovimentoMotoqueiro(const TDevolucaoRadioPostada& d);
    void LancaCaixa(const TDevolucaoRadioPostada& d);

    TSQLQuery* qryConfereLimite;                  // the rider's stored limit and balance
    Database* m_db;
};

extern TdmLocacao* dmLocacao;
