#pragma once
// TfrmconsultaPedido: the orders of a chosen day ("Data", 00:00:00 to 23:59:59), of its day shift
// ("Dia", 07:00:00 to 18:59:59) or of its night shift ("Noite", from 19:00:00 of the day before to
// 06:59:59), with their count; "&Imprimir" prints the orders shown.
#include "core/tform.h"
#include "ui_ufrmconsultapedido.h"

class TRvDataSetConnection;
class TRvProject;

class TfrmconsultaPedido : public TForm, public Ui::TfrmconsultaPedido {
    Q_OBJECT
public:
    explicit TfrmconsultaPedido(QWidget* parent = nullptr);

    // The printed list of the orders shown ("rptConsultaPedido" of Pedido.rav).
    TRvProject* rvConsultaPedido;
    TRvDataSetConnection* rvConConsultaPedido;

    void btnConsultaClick();
    void btnImprimirClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmconsultaPedido* frmconsultaPedido;
