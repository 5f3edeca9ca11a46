#pragma once
// TfrmDetalhesCaixa: the summary of the open cash register: who opened it and when, the number
// and value of its entries and expenses, and its balance (entries less expenses).
#include "core/tform.h"

class QPushButton;
class TDBEdit;
class TDBText;

class TfrmDetalhesCaixa : public TForm {
    Q_OBJECT
public:
    explicit TfrmDetalhesCaixa(QWidget* parent = nullptr);

    TDBText* dbtxtsaldo;      // SALDOCAIXA
    TDBEdit* DBFUNCIONARIO;   // NM_USUARIO
    TDBEdit* DBEdit1;         // DT_ABERTURA
    TDBEdit* DBEdit2;         // LANCAMENTORECEITAS
    TDBEdit* DBEdit3;         // LANCAMENTODESPESAS
    TDBEdit* DBEdit4;         // TOTALDESPESAS
    TDBEdit* DBEdit5;         // TOTALRECEITAS
    TDBEdit* dbCaixa;         // CAIXA
    QPushButton* btnFecharcaixa;
    QPushButton* btnSair;

    void btnFecharcaixaClick();
    void btnSairClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmDetalhesCaixa* frmDetalhesCaixa;
