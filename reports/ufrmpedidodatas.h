#pragma once
// Tfrmpedidodatas: the orders between two dates, counted, coloured by the caller's telephone
// category, printed as shown.
#include "core/tform.h"

#include <memory>

class QDateEdit;
class QLabel;
class QPushButton;
class TDBGrid;
class TRvProject;

namespace Ui {
class Tfrmpedidodatas;
}

class Tfrmpedidodatas : public TForm {
    Q_OBJECT
public:
    explicit Tfrmpedidodatas(QWidget* parent = nullptr);
    ~Tfrmpedidodatas() override;

    QLabel* lbltotal;
    QDateEdit* dtpInicial;
    QDateEdit* dtpFinal;
    QPushButton* btnConsulta;
    QPushButton* btnImprimir;
    TDBGrid* grdConsulta1;
    TRvProject* rvPedidoDatas;   // "rptPedidoDatas" over the grid's rows

    void btnConsultaClick();
    void btnImprimirClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    std::unique_ptr<Ui::Tfrmpedidodatas> ui;
};

extern Tfrmpedidodatas* frmpedidodatas;
