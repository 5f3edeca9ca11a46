#pragma once
// TfrmAtualizaPedido: the edit of the order current in the last-orders grid: requester, value,
// observation and rider, written back with one statement. The value is money to the cent, typed in
// pt-BR ("8,50", "1.234,56"). What is typed and not stored is dropped when the dialog closes.
#include "core/tform.h"
#include "ui_ufrmatualizapedido.h"

class TSQLQuery;

class TfrmAtualizaPedido : public TForm, public Ui::TfrmAtualizaPedido {
    Q_OBJECT
public:
    explicit TfrmAtualizaPedido(QWidget* parent = nullptr);

    TSQLQuery* QryAtualizapedido;

    void btnAtualizaClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void FormClose() override;

private:
    bool m_stored = false;
};

extern TfrmAtualizaPedido* frmAtualizaPedido;
