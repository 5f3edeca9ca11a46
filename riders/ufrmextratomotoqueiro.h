#pragma once
// TfrmextratoMotoqueiro: the statement of one rider over a period, either the account entries
// (with their count and total) or the rides, and the two printed forms of the entries.
#include "core/tform.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QPushButton;
class QRadioButton;
class TClientDataSet;
class TDBGrid;
class TDBText;

namespace Ui {
class TfrmextratoMotoqueiro;
}

class TfrmextratoMotoqueiro : public TForm {
    Q_OBJECT
public:
    explicit TfrmextratoMotoqueiro(QWidget* parent = nullptr);
    ~TfrmextratoMotoqueiro() override;

    QDateEdit* dtpInicio;
    QDateEdit* dtpFim;
    QPushButton* btnConsulta;
    QComboBox* cbbMotoqueiro;
    QPushButton* btnImprimir;
    QRadioButton* rbDiaria;
    QRadioButton* rbCorridas;
    QPushButton* btnimprimiextrato;
    TDBGrid* Grddiaria;
    TDBGrid* grdcorridas;
    TDBText* dbtxtpagamento;    // the number of entries
    TDBText* dbtxtLancamento;   // the sum of the entries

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
    std::unique_ptr<Ui::TfrmextratoMotoqueiro> ui;
};

extern TfrmextratoMotoqueiro* frmextratoMotoqueiro;
