#pragma once
// TfrmDetalhesCaixa: the summary of the open cash register: who opened it and when, the number
// and value of its entries and expenses, and its balance (entries less expenses).
#include "core/tform.h"
#include "ui_ufrmdetalhescaixa.h"

class TfrmDetalhesCaixa : public TForm, public Ui::TfrmDetalhesCaixa {
    Q_OBJECT
public:
    explicit TfrmDetalhesCaixa(QWidget* parent = nullptr);

    void btnFecharcaixaClick();
    void btnSairClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmDetalhesCaixa* frmDetalhesCaixa;
