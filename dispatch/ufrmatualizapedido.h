#pragma once
// TfrmAtualizaPedido: the edit of the order current in the last-orders grid: requester, value,
// observation and rider, written back with one statement. The value is money to the cent, typed in
// pt-BR ("8,50", "1.234,56"). What is typed and not stored is dropped when the dialog closes.
#include "core/tform.h"

namespace Ui { class TfrmAtualizaPedido; }
class QComboBox;
class QListWidget;
class QPushButton;
class TDBEdit;
class TDBMemo;
class TSQLQuery;

class TfrmAtualizaPedido : public TForm {
    Q_OBJECT
public:
    explicit TfrmAtualizaPedido(QWidget* parent = nullptr);
    ~TfrmAtualizaPedido() override;

    // On DataSource1 (DMBUSCA.cdsMovimentoPedido).
    TDBEdit* dbidpedido;
    TDBEdit* dbtelefone;
    TDBEdit* dbsolicitante;
    TDBEdit* dbvalor;
    TDBEdit* DBEdit1;     // Data
    TDBMemo* dbmobs;
    TDBEdit* DBEdit2;     // Endereco (shown only: the update does not write it)
    TDBEdit* DBEdit3;     // BAIRRO (shown only)
    QComboBox* cbbMotoqueiro;
    QListWidget* lstPlantao;
    QPushButton* btnAtualiza;

    TSQLQuery* QryAtualizapedido;

    void btnAtualizaClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void FormClose() override;

private:
    Ui::TfrmAtualizaPedido* ui;
    bool m_stored = false;
};

extern TfrmAtualizaPedido* frmAtualizaPedido;
