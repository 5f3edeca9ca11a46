#pragma once
// TfrmfaturamentoMes: the window of the menu entry "Mês" of the takings; it holds nothing (the
// takings of each month are on the yearly screen).
#include "core/tform.h"

#include <memory>

namespace Ui {
class TfrmfaturamentoMes;
}

class TfrmfaturamentoMes : public TForm {
    Q_OBJECT
public:
    explicit TfrmfaturamentoMes(QWidget* parent = nullptr);
    ~TfrmfaturamentoMes() override;

private:
    std::unique_ptr<Ui::TfrmfaturamentoMes> ui;
};

extern TfrmfaturamentoMes* frmfaturamentoMes;
