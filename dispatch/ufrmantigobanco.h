#pragma once
// TfrmAntigoBanco: a customer of the former customer table, by telephone. Reads only.
#include "core/tform.h"
#include "ui_ufrmantigobanco.h"

class TSQLQuery;

class TfrmAntigoBanco : public TForm, public Ui::TfrmAntigoBanco {
    Q_OBJECT
public:
    explicit TfrmAntigoBanco(QWidget* parent = nullptr);

    TSQLQuery* qryConsultaclienteantigo;

    void edtTelefoneChange();
    void MostraClienteAntigo();

protected:
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmAntigoBanco* frmAntigoBanco;
