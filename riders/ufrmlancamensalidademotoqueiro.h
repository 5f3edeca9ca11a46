#pragma once
// TfrmLancaMensalidadeMotoqueiro: the monthly fee, debited to every active rider (movement type 3),
// and the same amount made every active rider's limit step, in one transaction.
#include "core/tform.h"
#include "ui_ufrmlancamensalidademotoqueiro.h"

class TSQLStoredProc;

class TfrmLancaMensalidadeMotoqueiro : public TForm, public Ui::TfrmLancaMensalidadeMotoqueiro {
    Q_OBJECT
public:
    explicit TfrmLancaMensalidadeMotoqueiro(QWidget* parent = nullptr);

    TSQLStoredProc* Proc_LancaMensalidade;
    TSQLStoredProc* Proc_atualizaLimite;

    void btnOkClick();
    void btncancelaClick();

private:
    void LancaMensalidade();
};

extern TfrmLancaMensalidadeMotoqueiro* frmLancaMensalidadeMotoqueiro;
