#pragma once
// TfrmCorridasMes: the rides of each month of a year, measured against the daily marks, with the
// year's total; printed as shown.
#include "core/tform.h"
#include "ui_ufrmcorridasmes.h"

class TRvProject;

class TfrmCorridasMes : public TForm, public Ui::TfrmCorridasMes {
    Q_OBJECT
public:
    explicit TfrmCorridasMes(QWidget* parent = nullptr);

    TRvProject* rvCorridasMes;  // "rptCorridasMes" over the grid's rows

    void btnConsultaClick();
    void Button1Click();

protected:
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void mousePressEvent(QMouseEvent* event) override;
};

extern TfrmCorridasMes* frmCorridasMes;
