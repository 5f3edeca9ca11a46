#pragma once
// Tfrmpedidodatas: the orders between two dates, counted, coloured by the caller's telephone
// category, printed as shown.
#include "core/tform.h"
#include "ui_ufrmpedidodatas.h"

class TRvProject;

class Tfrmpedidodatas : public TForm, public Ui::Tfrmpedidodatas {
    Q_OBJECT
public:
    explicit Tfrmpedidodatas(QWidget* parent = nullptr);

    TRvProject* rvPedidoDatas;   // "rptPedidoDatas" over the grid's rows

    void btnConsultaClick();
    void btnImprimirClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern Tfrmpedidodatas* frmpedidodatas;
