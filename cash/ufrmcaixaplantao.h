#pragma once
// TfrmCaixaPlantao: the movements of the open cash register with their totals, the rows coloured
// by amount, and the printed list of them.
#include "core/tform.h"
#include <QColor>

class QLabel;
class QLineEdit;
class QPushButton;
class TClientDataSet;
class TDBEdit;
class TDBGrid;
class TDBText;

class TfrmCaixaPlantao : public TForm {
    Q_OBJECT
public:
    explicit TfrmCaixaPlantao(QWidget* parent = nullptr);

    TDBText* dbtxtTotalCaixa;    // TOTALRECEITA
    TDBText* dbtxtSaidasCaixa;   // TOTALSAIDAS
    TDBText* DbsaldoCaixa;       // SALDOCAIXA: entries less expenses
    TDBText* dbtlancamentos;     // TOTALLANCAMENTOS
    TDBEdit* DBEdit1;            // ID_ABERTURA_CAIXA
    TDBEdit* DBEdit2;            // dt_abertura
    TDBEdit* DBEdit3;            // nm_Usuario
    QPushButton* btnImprimir;
    TDBGrid* GRDCONSULTA;

    // The background of a row of GRDCONSULTA (an invalid colour: the normal look). Below 15.00
    // light red, 16.00 or more light blue, in between and on the selected row the normal look.
    QColor GRDCONSULTADrawColumnCell(const TClientDataSet& row) const;
    void btnImprimirClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmCaixaPlantao* frmCaixaPlantao;
