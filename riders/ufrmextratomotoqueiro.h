#pragma once
// TfrmextratoMotoqueiro: the statement of one rider over a period, either the account entries
// (with their count and total) or the rides, and the two printed forms of the entries.
#include "core/tform.h"
#include "ui_ufrmextratomotoqueiro.h"

class TClientDataSet;

class TfrmextratoMotoqueiro : public TForm, public Ui::TfrmextratoMotoqueiro {
    Q_OBJECT
public:
    explicit TfrmextratoMotoqueiro(QWidget* parent = nullptr);

    void btnConsultaClick();
    void btnImprimirClick();
    void btnimprimiextratoClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    void ConsultaExtrato();
    // Closes the dataset and gives it the rider and the period chosen.
    void DefineParametros(TClientDataSet& ds);
    void DefineCabecalho();
};

extern TfrmextratoMotoqueiro* frmextratoMotoqueiro;
