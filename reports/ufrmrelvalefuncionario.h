#pragma once
// TfrmRelValeFuncionario: the printed report of the advances paid to one employee in a period.
#include "core/tform.h"
#include "ui_ufrmrelvalefuncionario.h"

class TfrmRelValeFuncionario : public TForm, public Ui::TfrmRelValeFuncionario {
    Q_OBJECT
public:
    explicit TfrmRelValeFuncionario(QWidget* parent = nullptr);

    void btnImprimirClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmRelValeFuncionario* frmRelValeFuncionario;
