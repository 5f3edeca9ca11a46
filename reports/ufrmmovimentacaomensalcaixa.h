#pragma once
// TfrmMovimentacaoMensalcaixa: the cash takings of each month of a year (rentals and money taken
// in), with the year's totals; printed as shown.
#include "core/tform.h"
#include "ui_ufrmmovimentacaomensalcaixa.h"

class TRvProject;

class TfrmMovimentacaoMensalcaixa : public TForm, public Ui::TfrmMovimentacaoMensalcaixa {
    Q_OBJECT
public:
    explicit TfrmMovimentacaoMensalcaixa(QWidget* parent = nullptr);

    TRvProject* rvCaixaAnual;    // "rptCaixaAnual" over the grid's rows

    void btnConsultaClick();
    void btnImprimirClick();

protected:
    void FormCreate() override;
    void FormClose() override;
};

extern TfrmMovimentacaoMensalcaixa* frmMovimentacaoMensalcaixa;
