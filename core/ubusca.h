#pragma once
// The lookup routines: the lists that fill the combo and list boxes, the customer look-up by
// telephone and the rider and radio finders, with the small records they fill.
#include "database/money.h"
#include <QString>
#include <QStringList>

// ---------------------------------------------------------------- records
// Value records, copied whole; a new one has every text empty and every number 0.

// The customer card found by telephone.
struct TCliente {
    QString nome;
    QString logradouro;
    QString nome_logradouro;
    QString numero;
    QString complemento;
    QString antiga;
    QString bairro;
    QString cidade;
    QString cep;
    QString uf;
    QString categoria_telefone;
    QString PONTO;
    int CHAMADAS = 0;
    QString ponto_Referencia;
};

// A rider, as the rental screens see it.
struct TMotoqueiro {
    QString nome;
    Money LIMITE_DEBITO;
    QString Diaria;
    Money Vl_Categoria;
    QString dt_locacao;
    Money Vl_Saldo;
    Money Vl_NovoSaldo;
};

// The rider's open rental, to be returned.
struct TDevolucaoRadio {
    QString nm_motoqueiro;
    QString cd_radio;
    QString NR_SERIAL;
    QString Categoria_diaria;
    Money vl_limite_debito;
    Money valor_locacao;
    int id_locacao = 0;
};

// An available radio.
struct TRadio {
    QString NR_SERIAL;
};

struct TProximoLimite {
    Money novo_limite;
};

struct TTotalLocacoes {
    QString total;       // rentals overall
    QString total_mes;   // rentals in the current month
};

// ---------------------------------------------------------------- customer ids
// The street, neighbourhood, telephone category and city of the customer found by the last
// telephone look-up; 0 when that look-up found none (or the customer has none).
extern int IdLogradouroCliente;
extern int IdBairroCliente;
extern int IdCategoriaCliente;
extern int IdCidadeCliente;

// ---------------------------------------------------------------- lists
// Each answers a new list of one column of a lookup dataset, one line per row, in row order.
// A closed dataset is opened first; an open one lists the rows it already holds.
QStringList ListaRadios();
QStringList ListaTiposDespesa();
QStringList ListaUsuarios();            // queries again at every call
QStringList ListaLogradouros();
QStringList ListaExMotoqueiros();
QStringList ListaCidadesUf();
QStringList ListaCategoriasDiaria();
QStringList ListaCores();
QStringList ListaDocumentacoes();
QStringList ListaConservacoes();
QStringList ListaModelos();
QStringList ListaEstadosCivis();
QStringList ListaTurnos();
QStringList ListaMotoqueiros();
QStringList ListaRadiosLocados();       // lists the rows held, then queries again for the next call
QStringList ListaMotoqueirosPlantao();
QStringList ListaCategoriasTelefone();
QStringList ListaCidades();
QStringList ListaRuasBairros();
QStringList ListaBairros();
QStringList ListaTrajetos();
QStringList ListaRadioMoto();

// ---------------------------------------------------------------- prefix searches
// The bounds, in capitals, of the texts that begin like a typed search text: its beginning up to the
// first wildcard ("%" or "_") or letter outside plain ASCII (prefix), and the range [inicio, fim) of
// every text in capitals that begins with it. A search matches the full pattern as well; the range
// only lets it read an index.
struct PrefixRange {
    QString prefix;
    QString inicio;
    QString fim;
};
PrefixRange prefixRange(const QString& typed);

// Binds a customer search's range parameters (aInicio, aFim and, where present, aRua) for the
// typed text.
class TClientDataSet;
void bindPrefixRange(TClientDataSet* ds, const QString& typed);

// The number of customers a search found (every one that matches, not only the packet fetched):
// the rows it holds when it fetched them all, otherwise its count dataset run with the search's
// parameters.
int SearchCount(TClientDataSet* search, TClientDataSet* count);

// ---------------------------------------------------------------- finders
// Each replaces the caller's record when its query returns a row and leaves it as it was
// otherwise; those with a minimum length query nothing below it.

// The customer of a telephone (text as typed). Sets the customer ids above.
void BuscaCliente(const QString& telefone, TCliente& cliente);

void BuscaMotoqueiro(const QString& matricula, TMotoqueiro& motoqueiro);
void BuscaDevolucaoRadio(const QString& matricula, TDevolucaoRadio& devolucao);
void BuscaSaldoMotoqueiro(const QString& matricula, TMotoqueiro& motoqueiro);
void BuscaProximoLimite(const QString& matricula, TProximoLimite& limite);
void BuscaTotalLocacoes(const QString& matricula, TTotalLocacoes& totais);
void BuscaTotalLocacoesMes(const QString& matricula, TTotalLocacoes& totais);
void BuscaUltimaLocacao(const QString& matricula, TMotoqueiro& motoqueiro);
// Refuses with "Motoqueiro já tem Rádio locado " when the rider holds a rented radio.
void VerificaRadioLocado(const QString& matricula);
// Refuses with "O Rádio selecionado não esta disponivel " when the radio cannot be rented.
void BuscaRadioDisponivel(const QString& radio, TRadio& disponivel);
