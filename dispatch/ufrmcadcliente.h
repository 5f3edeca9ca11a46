#pragma once
// TfrmCliente: the customer register of the call desk. For now an empty register dialog: it takes
// over the number typed in the main window's telephone box and saves nothing.
#include "core/tform.h"

class QLineEdit;
class QPushButton;

class TfrmCliente : public TForm {
    Q_OBJECT
public:
    explicit TfrmCliente(QWidget* parent = nullptr);

    QLineEdit* edtTelefone;
    QPushButton* btnCancelar;

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmCliente* frmCliente;
