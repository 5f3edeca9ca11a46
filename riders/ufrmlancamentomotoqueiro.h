#pragma once
// TfrmLancamentoMotoqueiro: one manual credit or debit (movement type 7) to one active rider.
#include "core/tform.h"
#include "ui_ufrmlancamentomotoqueiro.h"

class TSQLStoredProc;

class TfrmLancamentoMotoqueiro : public TForm, public Ui::TfrmLancamentoMotoqueiro {
    Q_OBJECT
public:
    explicit TfrmLancamentoMotoqueiro(QWidget* parent = nullptr);

    TSQLStoredProc* Proc_LancaMovMotoqueiro;

    // 1 credit, 0 debit, -1 while no type has been chosen in this opening.
    int FlCredito = -1;

    void rgboxClick();
    void cbbMotoqueiroChange();
    void btnOkClick();
    void btncancelaClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    void LancaMovimento();
};

extern TfrmLancamentoMotoqueiro* frmLancamentoMotoqueiro;
