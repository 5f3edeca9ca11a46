#pragma once
// TfrmConsultaRuasAntigas: the streets with their former names, found by the beginning of the
// former designation or of the name as it is typed.
#include "core/tform.h"
#include "ui_ufrmconsultaruasantigas.h"

class TfrmConsultaRuasAntigas : public TForm, public Ui::TfrmConsultaRuasAntigas {
    Q_OBJECT
public:
    explicit TfrmConsultaRuasAntigas(QWidget* parent = nullptr);
    void edtAntigaChange();

protected:
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmConsultaRuasAntigas* frmConsultaRuasAntigas;
