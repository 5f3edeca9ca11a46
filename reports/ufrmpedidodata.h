#pragma once
// Tfrmpedidodata: the orders of one day, counted, coloured by the caller's telephone category.
#include "core/tform.h"

#include <memory>

class QDateEdit;
class QLabel;
class QPushButton;
class TDBGrid;

namespace Ui {
class Tfrmpedidodata;
}

class Tfrmpedidodata : public TForm {
    Q_OBJECT
public:
    explicit Tfrmpedidodata(QWidget* parent = nullptr);
    ~Tfrmpedidodata() override;

    QLabel* lblTotal;
    QDateEdit* dtpDataI;
    QPushButton* btnConsulta;
    TDBGrid* grdConsulta;

    void btnConsultaClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    std::unique_ptr<Ui::Tfrmpedidodata> ui;
};

extern Tfrmpedidodata* frmpedidodata;
