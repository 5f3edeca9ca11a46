#pragma once
// TfrmconsultaPedido: the orders of a chosen day ("Data", 00:00:00 to 23:59:59), of its day shift
// ("Dia", 07:00:00 to 18:59:59) or of its night shift ("Noite", from 19:00:00 of the day before to
// 06:59:59), with their count; "&Imprimir" prints the orders shown.
#include "core/tform.h"

namespace Ui { class TfrmconsultaPedido; }
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class TDBGrid;
class TRvDataSetConnection;
class TRvProject;

class TfrmconsultaPedido : public TForm {
    Q_OBJECT
public:
    explicit TfrmconsultaPedido(QWidget* parent = nullptr);
    ~TfrmconsultaPedido() override;

    QDateEdit* dtpData;
    QRadioButton* rbDia;
    QRadioButton* rbNoite;
    QRadioButton* rbData;
    QPushButton* btnConsulta;
    QPushButton* btnImprimir;
    QLabel* lblTotal;
    TDBGrid* grdconsulta;

    // The printed list of the orders shown ("rptConsultaPedido" of Pedido.rav).
    TRvProject* rvConsultaPedido;
    TRvDataSetConnection* rvConConsultaPedido;

    void btnConsultaClick();
    void btnImprimirClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    Ui::TfrmconsultaPedido* ui;
};

extern TfrmconsultaPedido* frmconsultaPedido;
