#pragma once
// TfrmtotalPedidodiames: the rides of each day of a month, the days below 150 rides in red and
// above 250 in the selection colour, with the number of days and of rides below.
#include "core/tform.h"
#include "ui_ufrmtotalpedidodiames.h"

#include <QColor>

class TfrmtotalPedidodiames : public TForm, public Ui::TfrmtotalPedidodiames {
    Q_OBJECT
public:
    explicit TfrmtotalPedidodiames(QWidget* parent = nullptr);

    void btnConsultaClick();
    // The colour of a day's row by its number of rides (no colour: the grid's own).
    static QColor corDoDia(qint64 total);

protected:
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmtotalPedidodiames* frmtotalPedidodiames;
