#pragma once
// TfrmRelTurnoMotoqueiro: the active riders of a shift, the shift sent as the box's text.
#include "core/tform.h"
#include "ui_ufrmrelturnomotoqueiro.h"

class TfrmRelTurnoMotoqueiro : public TForm, public Ui::TfrmRelTurnoMotoqueiro {
    Q_OBJECT
public:
    explicit TfrmRelTurnoMotoqueiro(QWidget* parent = nullptr);

    void btnConsultaClick();
    void btnImprimirClick();

protected:
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmRelTurnoMotoqueiro* frmRelTurnoMotoqueiro;
