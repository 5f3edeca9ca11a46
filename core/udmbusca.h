#pragma once
// TDMBUSCA: the lookup, search and query datasets shared by the screens: the sources of the
// lookup lists, the customer look-up by telephone, the rider query, the order procedure, the
// login check and the datasets behind the grids of customers, routes, orders, radio partners
// and several statistics. Every dataset starts closed and is opened by its first user.
#include "platform/dataset.h"
#include <QObject>

class TDMBUSCA : public QObject {
    Q_OBJECT
public:
    explicit TDMBUSCA(QObject* parent = nullptr);
    ~TDMBUSCA() override;

    // The rows the searches and the order list fetch at a time (the grid fetches more as it scrolls).
    static constexpr int PacoteBusca = 100;

    // ---- sources of the lookup lists
    TClientDataSet* CdsListaRuabairro;        // streets with their neighbourhood
    TClientDataSet* CdsListaBairro;
    TClientDataSet* CdsListaCidade;
    TClientDataSet* CdsListaTrajeto;
    TClientDataSet* CdsListaRadioMoto;        // rented radios with their riders, loaded once
    TClientDataSet* cdsRelRadioLocado;        // the same, reloaded all the time
    TClientDataSet* CdsCategoriaTelefone;
    TClientDataSet* cdsListaCidadeUf;
    TClientDataSet* cdsListaLogradouro;
    TClientDataSet* cdsListaCategoriaDiaria;
    TClientDataSet* cdslistaCor;
    TClientDataSet* cdslistaVDocumentacao;
    TClientDataSet* cdslistaVConservacao;
    TClientDataSet* cdsListaVmodelo;
    TClientDataSet* cdsListaEstadoCivil;
    TClientDataSet* cdsListaTurno;
    TClientDataSet* cdsConsultausuario;       // operators not blocked
    TClientDataSet* cdsTipoLancamento;        // expense types offered (4 and 5 left out)
    TClientDataSet* cdsListaradio;            // radios in service
    TClientDataSet* cdsListaFuncionario;

    // ---- look-ups, searches and grids
    TClientDataSet* CdsConsultaCliente;       // the customer card by telephone
    TClientDataSet* CdslistaUltimos10pedidos; // the five newest orders of a telephone
    TClientDataSet* cdsVerificaUsuario;       // the login check
    TClientDataSet* CdsConsultaTrajeto;
    TClientDataSet* CdsCategoriaValorCorrida;
    TClientDataSet* CdsClienteNome;
    TClientDataSet* CdsclienteEndereco;
    // The number of customers each search finds, with the search's parameters (SearchCount).
    TClientDataSet* nameSearchCount;
    TClientDataSet* addressSearchCount;
    TClientDataSet* CdsListaUltimos1000cad;
    TClientDataSet* cdsCliente;
    TClientDataSet* cdsMovimentoPedido;
    TClientDataSet* cdsOndechamar;
    TClientDataSet* cdsConsultaRuasAntigas;
    TClientDataSet* cdsPradioDia;
    TClientDataSet* cdsPRadioN;
    TClientDataSet* cdsParceirosRadio;
    TClientDataSet* cdssemfoto;
    TClientDataSet* cdspedidodata;
    TClientDataSet* cdsRelBairroTurno;
    TClientDataSet* cdsPedidoMensal;
    TClientDataSet* cdsRelValeFuncionario;
    TClientDataSet* cdsAguardaVaga;
    TClientDataSet* cdsReclamacaoCliente;

    // The order procedure of the call desk (pri_pedido_ins), fourteen parameters by position.
    TSQLStoredProc* proc_Cadpedido;
    // The rider look-up; its statement is set by the finder at each call.
    TSQLQuery* QryConsultaMotoqueiro;

    // Record-number calculations: the calculated RecNo (Recno) field of the row is its position.
    void cdsClienteCalcFields(TClientDataSet& DataSet);
    void CdsListaUltimos1000cadCalcFields(TClientDataSet& DataSet);
    void CdsConsultaTrajetoCalcFields(TClientDataSet& DataSet);
    void cdsMovimentoPedidoCalcFields(TClientDataSet& DataSet);
    void cdspedidodataCalcFields(TClientDataSet& DataSet);
};

extern TDMBUSCA* DMBUSCA;
