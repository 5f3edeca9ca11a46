#pragma once
// TfrmLocacaoAnterior: the rentals taken between two dates (today by default), counted.
#include "core/ufrmmodelorel2datas.h"
#include "ui_ufrmlocacaoanterior.h"

class TfrmLocacaoAnterior : public TfrmModeloRel2Datas, public Ui::TfrmLocacaoAnterior {
    Q_OBJECT
public:
    explicit TfrmLocacaoAnterior(QWidget* parent = nullptr);

protected:
    TClientDataSet* DataSetConsulta() override;
    void FormCreate() override;
};

extern TfrmLocacaoAnterior* frmLocacaoAnterior;
