#pragma once
// TfrmCorridasMes: the rides of each month of a year, measured against the daily marks, with the
// year's total; printed as shown.
#include "core/tform.h"

#include <memory>

class QComboBox;
class QPushButton;
class TDBGrid;
class TDBText;
class TRvProject;

namespace Ui {
class TfrmCorridasMes;
}

class TfrmCorridasMes : public TForm {
    Q_OBJECT
public:
    explicit TfrmCorridasMes(QWidget* parent = nullptr);
    ~TfrmCorridasMes() override;

    QComboBox* cbbAno;
    QPushButton* btnConsulta;
    QPushButton* Button1;       // "&Imprimir"
    TDBGrid* grdConsulta1;
    TDBText* dbtotal;
    TRvProject* rvCorridasMes;  // "rptCorridasMes" over the grid's rows

    void btnConsultaClick();
    void Button1Click();

protected:
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui::TfrmCorridasMes> ui;
};

extern TfrmCorridasMes* frmCorridasMes;
