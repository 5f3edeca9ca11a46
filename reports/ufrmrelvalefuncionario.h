#pragma once
// TfrmRelValeFuncionario: the printed report of the advances paid to one employee in a period.
#include "core/tform.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QPushButton;

namespace Ui {
class TfrmRelValeFuncionario;
}

class TfrmRelValeFuncionario : public TForm {
    Q_OBJECT
public:
    explicit TfrmRelValeFuncionario(QWidget* parent = nullptr);
    ~TfrmRelValeFuncionario() override;

    QComboBox* cbbfuncionario;
    QDateEdit* dtpInicial;
    QDateEdit* dtpFinal;
    QPushButton* btnImprimir;

    void btnImprimirClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    std::unique_ptr<Ui::TfrmRelValeFuncionario> ui;
};

extern TfrmRelValeFuncionario* frmRelValeFuncionario;
