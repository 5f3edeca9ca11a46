#pragma once
// TfrmMotoqueiroAusente: the active riders of a shift who hold no radio now, by the shift's position
// in the list (1 DIA to 5 the empty item; 0 when nothing is chosen).
#include "core/tform.h"
#include "ui_ufrmmotoqueiroausente.h"

class TfrmMotoqueiroAusente : public TForm, public Ui::TfrmMotoqueiroAusente {
    Q_OBJECT
public:
    explicit TfrmMotoqueiroAusente(QWidget* parent = nullptr);

    // The shift sent: the position of the item the box names, 0 when it names none.
    int TurnoEscolhido() const;
    void btnConsultaClick();

protected:
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmMotoqueiroAusente* frmMotoqueiroAusente;
