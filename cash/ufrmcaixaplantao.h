#pragma once
// TfrmCaixaPlantao: the movements of the open cash register with their totals, the rows coloured
// by amount, and the printed list of them.
#include "core/tform.h"
#include "ui_ufrmcaixaplantao.h"
#include <QColor>

class TClientDataSet;

class TfrmCaixaPlantao : public TForm, public Ui::TfrmCaixaPlantao {
    Q_OBJECT
public:
    explicit TfrmCaixaPlantao(QWidget* parent = nullptr);

    // The background of a row of GRDCONSULTA (an invalid colour: the normal look). Below 15.00
    // light red, 16.00 or more light blue, in between and on the selected row the normal look.
    QColor GRDCONSULTADrawColumnCell(const TClientDataSet& row) const;
    void btnImprimirClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmCaixaPlantao* frmCaixaPlantao;
