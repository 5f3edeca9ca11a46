#pragma once
// TfrmfaturamentoMes: the window of the menu entry "Mês" of the takings; it holds nothing (the
// takings of each month are on the yearly screen).
#include "core/tform.h"
#include "ui_ufrmfaturamentomes.h"

class TfrmfaturamentoMes : public TForm, public Ui::TfrmfaturamentoMes {
    Q_OBJECT
public:
    explicit TfrmfaturamentoMes(QWidget* parent = nullptr);
};

extern TfrmfaturamentoMes* frmfaturamentoMes;
