#pragma once
// TfrmPrincipal: the program's main window, its only modeless one; the program ends when it closes.
// Above, the call desk: the telephone look-up, the customer card, the last orders and the order
// panel. Along the right edge, the radios rented now with the riders holding them. The menu bar
// opens every other screen, each modally, and shows the entries the operator's level allows.
#include "core/caixaaberto.h"   // IdAberturaCaixa, kept by this window
#include "database/money.h"
#include "ui_ufrmprincipal.h"
#include <QColor>
#include <QHash>
#include <QMainWindow>
#include <QString>

class QAction;
class QKeyEvent;
class QMenuBar;
class QTimer;

// The state of the order being typed: the pick-up street, the destination neighbourhood and the
// route. 0 at start-up, after the window is cleared and whenever the box they come from is emptied;
// the registration sets them again from what the boxes show.
extern int IdLogradouroPedido;
extern int IdDestinoPedido;
extern int IdTrajetoPedido;

// The colours of the menu bar.
class TXPColorMap : public QObject {
    Q_OBJECT
public:
    explicit TXPColorMap(QObject* parent = nullptr);
    QColor Color;             // clSkyBlue
    QColor HighlightColor;
    QColor UnusedColor;
    QColor BtnSelectedColor;  // clBtnFace
    void applyTo(QMenuBar* bar) const;
};

// The controls of the form's file: the menu bar ActionMainMenuBar1; the customer card pnCliente
// (edtTelefone to edtPonto, btnLimpar, btnAtualizar); the customer's last orders grdPedido; the
// order panel pnPedido (edtSolicitante to edtOBSpd, the route list lstTrajeto, btnRegistraPD,
// btnCancelaPD); along the right edge lbltotallocados over lstMotoqueiroRadio, the radios rented
// now with the riders holding them. The menu's actions are made here, from a table.
class TfrmPrincipal : public QMainWindow, public Ui::TfrmPrincipal {
    Q_OBJECT
public:
    explicit TfrmPrincipal(QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    // The window's creation: reads the open register, runs the login, titles the window, fills the
    // lists, applies the access level and opens a register when none is open (an opening that
    // fails is shown in the error box and leaves no register open). False when the operator left
    // the login dialog without logging in; the program then ends.
    bool FormCreate();

    // Applies AcessoUsuario to the actions: level 1, and any level other than 2 or 3, loses the
    // management actions (class 3); a submenu left without a visible entry is hidden with them.
    void AplicaAcesso();
    // Opens a cash register for the logged-in operator when none is open, and says so.
    void AbrirCaixaUsuario();

    // The key handlers of the window (every key, whichever control has the focus).
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift);
    void FormKeyPress(QChar& key);
    void timerTimer();

    // The call desk.
    void edtTelefoneChange();
    void BuscaClienteTelefone();
    void edtSolicitanteExit();
    void cbbEnderecopDExit();
    void cbbDestinoExit();
    void edtTrajetoChange();
    void edtTrajetoExit();
    void cbbMotoqueiroEnter();
    void btnRegistraPDClick();
    void RegistraPedido();
    void LimpaTela();
    void btnLimparClick();
    void btnCancelaPDClick();
    void btnAtualizarClick();

    // The actions' names in the order of the manager (the menu's actions, then the four that stand
    // in no menu), and an action by name (nullptr when this build has none of that name).
    QList<QAction*> actions() const;
    QAction* action(const QString& name) const;
    // The access class of an action (its tag): 1 or 0 for every operator, 3 for management.
    static int accessClass(const QAction* action);

    // The look of the menu bar, and the owner of the actions.
    TXPColorMap* XPColorMap;
    QObject* ActionManager1;

    // Refreshes the radios rented now every second.
    QTimer* timer;

    // The actions of the manager.
    QAction* ac_Cadastro;
    QAction* ac_Motoqueiro;
    QAction* ac_Funcionario;
    QAction* ac_Usuario;
    QAction* ac_Logradouro;
    QAction* ac_Bairro;
    QAction* ac_Cidade;
    QAction* ac_Trajeto;
    QAction* ac_Motoqueiroespera;
    QAction* ac_Agenda;
    QAction* ac_ReclamacaoCliente;
    QAction* ac_cmovimento100Corridas;
    QAction* ac_CCorridasData;
    QAction* ac_datas;
    QAction* ac_cCorridasMes;
    QAction* ac_relcorridasmes;
    QAction* ac_cCorridasAno;
    QAction* ac_cCorridasUltimaNoite;
    QAction* ac_corridasUltimoDia;
    QAction* ac_cRua;
    QAction* ac_cBairro;
    QAction* ac_Turnoedata;
    QAction* ac_cSetor;
#ifndef ZELVORA_EARLY_BUILD
    QAction* ac_Cortezia;
#endif
    QAction* ac_NomeCliene;
    QAction* ac_filtracliente;
    QAction* ac_endercliente;
    QAction* ac_listacliente;
    QAction* ac_cPedido;
    QAction* ac_cTrajeto;
    QAction* ac_ondechamar;
    QAction* ac_Consultaruasantigas;
    QAction* ac_AntigoBanco;
    QAction* ac_locacoes_motoqueiro;
    QAction* ac_Motosemfoto;
    QAction* ac_Cliente;
    QAction* ac_Radio;
    QAction* ac_MTurno;
    QAction* ac_MExtrato;
    QAction* ac_MnaoTrabalhando;
    QAction* ac_MPlantao;
    QAction* ac_RPedido;
    QAction* ac_RFuncionario;
    QAction* ac_RRadio;
    QAction* ac_caixames;
    QAction* ac_caixaano;
    QAction* ac_RFinanceiro;
    QAction* ac_REstatisticas;
    QAction* ac_locacaodatas;
    QAction* ac_locacoesRadio;
    QAction* ac_RCliente;
    QAction* ac_rdLocar;
    QAction* ac_Rddevolver;
    QAction* ac_Receber;
    QAction* ac_CaixaUltimas24hs;
    QAction* ac_Fechacaixa;
    QAction* ac_resumoCaixaAberto;
    QAction* ac_caixaPlantao;
    QAction* ac_visualizaCaixaplantao;
    QAction* ac_RecebimentoAvuso;
    QAction* ac_valefuncionario;
    QAction* ac_ConsultaUltimosCaixas;
    QAction* ac_saidascaixa;
    QAction* ac_Utilitarios;
    QAction* ac_cMotoqueiro;
    QAction* ac_ParceirosRadio;
#ifndef ZELVORA_EARLY_BUILD
    QAction* ac_ConsultaValeFuncionario;
#endif
    QAction* ac_FaturamentoMes;
    QAction* ac_CorridasDiames;
    QAction* ac_CorridasMesano;
    QAction* ac_adminMotoqueiro;
    QAction* ac_Backup;
    QAction* ac_Lancamensalidade;
    QAction* ac_lancamovindividual;
    QAction* ac_Reciboconvenio;
    QAction* ac_Faturamentodiames;
    QAction* ac_bloqueiaMoto;
    QAction* ac_atualizacadMoto;
    QAction* ac_AtualizaLimiteMoto;
    QAction* ac_InserefotoMoto;

    // The execute handlers of the actions that have one.
    void ac_CadastroExecute();
    void ac_MotoqueiroExecute();
    void ac_LogradouroExecute();
    void ac_BairroExecute();
    void ac_MotoqueiroesperaExecute();
    void ac_AgendaExecute();
    void ac_ReclamacaoClienteExecute();
    void ac_cmovimento100CorridasExecute();
    void ac_CCorridasDataExecute();
    void ac_datasExecute();
    void ac_cCorridasMesExecute();
    void ac_relcorridasmesExecute();
    void ac_cBairroExecute();
    void ac_TurnoedataExecute();
#ifndef ZELVORA_EARLY_BUILD
    void ac_CorteziaExecute();
#endif
    void ac_NomeClieneExecute();
    void ac_filtraclienteExecute();
    void ac_enderclienteExecute();
    void ac_listaclienteExecute();
    void ac_cTrajetoExecute();
    void ac_ondechamarExecute();
    void ac_ConsultaruasantigasExecute();
    void ac_AntigoBancoExecute();
    void ac_locacoes_motoqueiroExecute();
    void ac_MotosemfotoExecute();
    void ac_MTurnoExecute();
    void ac_MExtratoExecute();
    void ac_MnaoTrabalhandoExecute();
    void ac_caixamesExecute();
    void ac_caixaanoExecute();
    void ac_REstatisticasExecute();
    void ac_locacaodatasExecute();
    void ac_locacoesRadioExecute();
    void ac_rdLocarExecute();
    void ac_RddevolverExecute();
    void ac_CaixaUltimas24hsExecute();
    void ac_FechacaixaExecute();
    void ac_resumoCaixaAbertoExecute();
    void ac_caixaPlantaoExecute();
    void ac_ConsultaCaixaExecute();   // bound to ac_visualizaCaixaplantao
    void ac_RecebimentoAvusoExecute();
    void ac_valefuncionarioExecute();
    void ac_ConsultaUltimosCaixasExecute();
    void ac_saidascaixaExecute();
    void ac_ParceirosRadioExecute();
#ifndef ZELVORA_EARLY_BUILD
    void ac_ConsultaValeFuncionarioExecute();
#endif
    void ac_adminMotoqueiroExecute();
    void ac_BackupExecute();
    void ac_LancamensalidadeExecute();
    void ac_lancamovindividualExecute();
    void ac_ReciboconvenioExecute();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectCard();
    void connectPanel();
    void createActions();
    void fillLists();
    // Reads IdAberturaCaixa from the open registers as last loaded (queried only when closed).
    void leCaixaAberto();
    // The key preview: the key-down guard, then Enter as a move to the next control.
    bool previewKey(QWidget* receiver, QKeyEvent* event);
    void connectExit(QWidget* box, void (TfrmPrincipal::*handler)());
    void connectEnter(QWidget* box, void (TfrmPrincipal::*handler)());

    QHash<QObject*, void (TfrmPrincipal::*)()> m_onExit, m_onEnter;
    QList<QAction*> m_actions;
    QList<QLineEdit*> m_edits;          // every plain edit box of the window (cleared by LimpaTela)
    // The telephone whose customer the last look-up found; empty when it found none.
    QString m_telefoneCliente;
    // The texts of the pick-up street, destination and route boxes that their ids were chosen for.
    QString m_ruaPedido, m_destinoPedido, m_trajetoPedido;
    // Sets the three ids of the order from what the boxes show at the registration; refuses, naming
    // the box, a text that names nothing of its list.
    void resolveOrderIds();
    // The day fare as the box shows it; refused, naming the box, when it is no amount or below zero.
    Money typedFare() const;
    // Refuses, naming the box, a rider box that holds anything but digits.
    void checkRider() const;
};

extern TfrmPrincipal* frmPrincipal;
