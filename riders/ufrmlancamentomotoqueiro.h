#pragma once
// TfrmLancamentoMotoqueiro: one manual credit or debit (movement type 7) to one active rider.
#include "core/tform.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TSQLStoredProc;

namespace Ui {
class TfrmLancamentoMotoqueiro;
}

class TfrmLancamentoMotoqueiro : public TForm {
    Q_OBJECT
public:
    explicit TfrmLancamentoMotoqueiro(QWidget* parent = nullptr);
    ~TfrmLancamentoMotoqueiro() override;

    QGroupBox* rgbox;
    QRadioButton* rgboxCredito;
    QRadioButton* rgboxDebito;
    QComboBox* cbbMotoqueiro;
    QLineEdit* edtValor;
    QPushButton* btnOk;
    QPushButton* btnCancela;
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
    std::unique_ptr<Ui::TfrmLancamentoMotoqueiro> ui;
};

extern TfrmLancamentoMotoqueiro* frmLancamentoMotoqueiro;
