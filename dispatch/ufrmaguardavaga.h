#pragma once
// TfrmAguardaVaga: the waiting list of people who want to ride for the firm, kept through the base
// register form. A candidate is saved through the procedure PRC_AGUARDA_VAGA, not by applying the
// dataset's changes: the row typed is neither posted nor applied, the boxes are emptied and the page
// stays ready for the next candidate.
#include "core/ufrmmodelocad.h"
#include "ui_ufrmaguardavaga.h"

class TSQLStoredProc;

class TfrmAguardaVaga : public TfrmModeloCad, public Ui::TfrmAguardaVaga {
    Q_OBJECT
public:
    explicit TfrmAguardaVaga(QWidget* parent = nullptr);

    TSQLStoredProc* Proc_CAD;

    void ac_SalvarExecute() override;

protected:
    TClientDataSet* DataSetCadastro() override;
};

extern TfrmAguardaVaga* frmAguardaVaga;
