#pragma once
// TfrmCaixaNumero: the summary of any cash register chosen by its number, open or closed, and for
// managers (level 3) the command that marks a register's closing with status 2.
#include "core/tform.h"

class QComboBox;
class QPushButton;
class TDBEdit;
class TDBText;

class TfrmCaixaNumero : public TForm {
    Q_OBJECT
public:
    explicit TfrmCaixaNumero(QWidget* parent = nullptr);

    QComboBox* cbbCaixa;
    QPushButton* btnConsulta;
    QPushButton* btnstatuscaixa;
    TDBEdit* DBEdit1;         // CAIXA
    TDBEdit* DBEdit2;         // DT_ABERTURA
    TDBEdit* DBEdit3;         // NM_USUARIO
    TDBEdit* DBEdit4;         // DT_FECHAMENTO
    TDBEdit* DBEdit5;         // LANCAMENTORECEITAS
    TDBEdit* DBEdit6;         // LANCAMENTODESPESAS
    TDBEdit* DBEdit7;         // TOTALDESPESAS
    TDBEdit* DBEdit8;         // TOTALRECEITAS
    TDBText* dbtxtsaldo;      // SALDOCAIXA: entries less expenses
    TDBEdit* dbstatuscaixa;   // DESCRICAO_STATUS_CAIXA

    void btnConsultaClick();
    void btnstatuscaixaClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmCaixaNumero* frmCaixaNumero;
