#pragma once
// TfrmMovimentoLocacaoMotoqueiro: the rentals a rider took in a period, with their returns and the
// payments taken at rental and at return, counted and added up.
#include "core/tform.h"
#include "ui_ufrmmovimentacaomotoqueiro.h"

class TfrmMovimentoLocacaoMotoqueiro : public TForm, public Ui::TfrmMovimentoLocacaoMotoqueiro {
    Q_OBJECT
public:
    explicit TfrmMovimentoLocacaoMotoqueiro(QWidget* parent = nullptr);

    void btnConsultarClick();

protected:
    void FormCreate() override;
};

extern TfrmMovimentoLocacaoMotoqueiro* frmMovimentoLocacaoMotoqueiro;
