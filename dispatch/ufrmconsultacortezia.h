#pragma once
// TfrmCortezia: a courtesy voucher by its serial number: the customer it was given to, its dates
// and its status. Reads only.
#ifndef ZELVORA_EARLY_BUILD
#include "core/tform.h"
#include "ui_ufrmconsultacortezia.h"

class TfrmCortezia : public TForm, public Ui::TfrmCortezia {
    Q_OBJECT
public:
    explicit TfrmCortezia(QWidget* parent = nullptr);

    void edtserieChange();
    void btnConsultaClick();
    void MostraCortezia();
};

extern TfrmCortezia* frmCortezia;
#endif
