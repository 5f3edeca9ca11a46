#pragma once
// TfrmMovimentacaoMensalcaixa: the cash takings of each month of a year (rentals and money taken
// in), with the year's totals; printed as shown.
#include "core/tform.h"

#include <memory>

class QLineEdit;
class QPushButton;
class TDBGrid;
class TDBText;
class TRvProject;

namespace Ui {
class TfrmMovimentacaoMensalcaixa;
}

class TfrmMovimentacaoMensalcaixa : public TForm {
    Q_OBJECT
public:
    explicit TfrmMovimentacaoMensalcaixa(QWidget* parent = nullptr);
    ~TfrmMovimentacaoMensalcaixa() override;

    QLineEdit* edtAno;
    QPushButton* btnConsulta;
    QPushButton* btnImprimir;    // "Relatório "
    TDBGrid* grdConsulta1;
    TDBText* dbtxtlancamentos;
    TDBText* dbtxtreceita;
    TRvProject* rvCaixaAnual;    // "rptCaixaAnual" over the grid's rows

    void btnConsultaClick();
    void btnImprimirClick();

protected:
    void FormCreate() override;
    void FormClose() override;

private:
    std::unique_ptr<Ui::TfrmMovimentacaoMensalcaixa> ui;
};

extern TfrmMovimentacaoMensalcaixa* frmMovimentacaoMensalcaixa;
