#pragma once
// TfrmCliente: the customer register of the call desk. Registers a customer under a telephone,
// updates the customer found by telephone, and finds customers by the beginning of the address, of
// the name or of a chosen column, or among the newest registrations. A save, or a double-click in a
// search grid, hands the telephone back to the main window, whose look-up then shows the customer.
// The page shown at the opening is the form's Tag (0 "Novo", 1 "Filtra", 2 "Endereço", 3 "Nome",
// 4 "Lista").
#include "core/tform.h"
#include "ui_ufrmcliente.h"

class TfrmCliente : public TForm, public Ui::TfrmCliente {
    Q_OBJECT
public:
    explicit TfrmCliente(QWidget* parent = nullptr);

    // The street, city, neighbourhood and telephone category of the customer being entered. Each
    // opening starts them at 0; a load takes them from the customer found (0 for a number without
    // one), a choice from the entry chosen.
    int IdLogradouroCadastro = 0;
    int IdCidadeCadastro = 0;
    int IdBairroCadastro = 0;
    int IdCategoriaCadastro = 0;

    void ac_NovoExecute();
    void ac_FiltraExecute();
    void ac_ListaExecute();
    void ac_CnomeExecute();
    void ac_cEnderecoExecute();
    void edtTelefoneChange();
    void edtTelefoneExit();
    void cbbEnderecoExit();
    void cbbCategoriaTelefoneExit();
    void btnCadlogradouroClick();
    void btnCadastrarClick();
    void btnATualizarClick();
    void btnCancelarClick();
    void btnConsultaClick();
    void lblDesativaFiltroClick();
    void edtconsultaEnderecoChange();
    void BtnconsultaEndercoClick();
    void EdtconsultanomeChange();
    void btnConsultaClienteClick();
    void DBGrid1DblClick();
    void DBGrid2DblClick();
    void grdNomeDblClick();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CarregaCliente();
    void GravaNovoCliente();
    void GravaAlteracaoCliente();
    // Takes over the street and category entries the boxes show, as leaving them does.
    void TomaEscolhas();
    // Refuses, naming the box, a street or category box that does not show the entry chosen.
    void ConfereEscolhas() const;
    void DevolveTelefone();
    void BuscaEndereco(int minimo);
    void BuscaNome(int minimo);
    void DevolveDaGrade(TClientDataSet* ds);

    // What the street and category boxes show after a load or a choice; a box showing anything
    // else has no entry chosen.
    QString m_ruaEscolhida;
    QString m_categoriaEscolhida;
    int m_ruaClicada = -1;        // the list entry picked since the box was last typed into
    int m_categoriaClicada = -1;
    bool m_preenchendo = false;   // the form itself is setting the boxes
};

extern TfrmCliente* frmCliente;
