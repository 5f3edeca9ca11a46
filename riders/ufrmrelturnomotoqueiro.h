#pragma once
// TfrmRelTurnoMotoqueiro: the active riders of a shift, the shift sent as the box's text.
#include "core/tform.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class TDBGrid;

namespace Ui {
class TfrmRelTurnoMotoqueiro;
}

class TfrmRelTurnoMotoqueiro : public TForm {
    Q_OBJECT
public:
    explicit TfrmRelTurnoMotoqueiro(QWidget* parent = nullptr);
    ~TfrmRelTurnoMotoqueiro() override;

    QComboBox* cbbTurno;
    QPushButton* btnConsulta;
    QPushButton* btnImprimir;
    QLabel* lblTotal;
    TDBGrid* grdConsulta;

    void btnConsultaClick();
    void btnImprimirClick();

protected:
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    std::unique_ptr<Ui::TfrmRelTurnoMotoqueiro> ui;
};

extern TfrmRelTurnoMotoqueiro* frmRelTurnoMotoqueiro;
