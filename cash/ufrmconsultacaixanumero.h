#pragma once
// TfrmCaixaNumero: the summary of any cash register chosen by its number, open or closed, and for
// managers (level 3) the command that marks a register's closing with status 2.
#include "core/tform.h"
#include "ui_ufrmconsultacaixanumero.h"

class TfrmCaixaNumero : public TForm, public Ui::TfrmCaixaNumero {
    Q_OBJECT
public:
    explicit TfrmCaixaNumero(QWidget* parent = nullptr);

    void btnConsultaClick();
    void btnstatuscaixaClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmCaixaNumero* frmCaixaNumero;
