#pragma once
// Tfrmpedidodata: the orders of one day, counted, coloured by the caller's telephone category.
#include "core/tform.h"
#include "ui_ufrmpedidodata.h"

class Tfrmpedidodata : public TForm, public Ui::Tfrmpedidodata {
    Q_OBJECT
public:
    explicit Tfrmpedidodata(QWidget* parent = nullptr);

    void btnConsultaClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern Tfrmpedidodata* frmpedidodata;
