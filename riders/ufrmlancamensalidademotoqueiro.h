#pragma once
// TfrmLancaMensalidadeMotoqueiro: the monthly fee, debited to every active rider (movement type 3),
// and the same amount made every active rider's limit step, in one transaction.
#include "core/tform.h"

#include <memory>

class QLineEdit;
class QPushButton;
class TSQLStoredProc;

namespace Ui {
class TfrmLancaMensalidadeMotoqueiro;
}

class TfrmLancaMensalidadeMotoqueiro : public TForm {
    Q_OBJECT
public:
    explicit TfrmLancaMensalidadeMotoqueiro(QWidget* parent = nullptr);
    ~TfrmLancaMensalidadeMotoqueiro() override;

    QLineEdit* edtvalorMes;
    QPushButton* btnOk;
    QPushButton* btncancela;
    TSQLStoredProc* Proc_LancaMensalidade;
    TSQLStoredProc* Proc_atualizaLimite;

    void btnOkClick();
    void btncancelaClick();

private:
    void LancaMensalidade();
    std::unique_ptr<Ui::TfrmLancaMensalidadeMotoqueiro> ui;
};

extern TfrmLancaMensalidadeMotoqueiro* frmLancaMensalidadeMotoqueiro;
