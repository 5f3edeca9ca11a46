#pragma once
// TfrmtotalPedidodiames: the rides of each day of a month, the days below 150 rides in red and
// above 250 in the selection colour, with the number of days and of rides below.
#include "core/tform.h"

#include <QColor>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class TDBGrid;
class TDBText;

namespace Ui {
class TfrmtotalPedidodiames;
}

class TfrmtotalPedidodiames : public TForm {
    Q_OBJECT
public:
    explicit TfrmtotalPedidodiames(QWidget* parent = nullptr);
    ~TfrmtotalPedidodiames() override;

    QComboBox* cbbmes;
    QLineEdit* edtAno;
    QPushButton* btnConsulta;
    TDBGrid* grdConsulta1;
    TDBText* DBText1;
    TDBText* dbtxttotalcorridas;

    void btnConsultaClick();
    // The colour of a day's row by its number of rides (no colour: the grid's own).
    static QColor corDoDia(qint64 total);

protected:
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    std::unique_ptr<Ui::TfrmtotalPedidodiames> ui;
};

extern TfrmtotalPedidodiames* frmtotalPedidodiames;
