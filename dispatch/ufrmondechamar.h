#pragma once
// TfrmOndechamar: where to call. For the neighbourhoods whose name begins with the typed text, the
// pick-up point registered for each.
#include "core/tform.h"
#include "ui_ufrmondechamar.h"

class TfrmOndechamar : public TForm, public Ui::TfrmOndechamar {
    Q_OBJECT
public:
    explicit TfrmOndechamar(QWidget* parent = nullptr);
    void edtBairroChange();

protected:
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmOndechamar* frmOndechamar;
