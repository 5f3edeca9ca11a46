#pragma once
// TfrmMotoqueiroAusente: the active riders of a shift who hold no radio now, by the shift's position
// in the list (1 DIA to 5 the empty item; 0 when nothing is chosen).
#include "core/tform.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class TDBGrid;

namespace Ui {
class TfrmMotoqueiroAusente;
}

class TfrmMotoqueiroAusente : public TForm {
    Q_OBJECT
public:
    explicit TfrmMotoqueiroAusente(QWidget* parent = nullptr);
    ~TfrmMotoqueiroAusente() override;

    QComboBox* cbbTurno;
    QPushButton* btnConsulta;
    QPushButton* btnImprimir;   // no action
    QLabel* lbltotal;
    TDBGrid* grdConsulta;

    // The shift sent: the position of the item the box names, 0 when it names none.
    int TurnoEscolhido() const;
    void btnConsultaClick();

protected:
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    std::unique_ptr<Ui::TfrmMotoqueiroAusente> ui;
};

extern TfrmMotoqueiroAusente* frmMotoqueiroAusente;
