#pragma once
// TfrmCadbairro: the neighbourhood register. Records a neighbourhood with its pick-up point; the
// form stays open for the next one.
#include "core/tform.h"
#include "ui_ufrmcadbairro.h"

class TSQLQuery;

class TfrmCadbairro : public TForm, public Ui::TfrmCadbairro {
    Q_OBJECT
public:
    explicit TfrmCadbairro(QWidget* parent = nullptr);

    TSQLQuery* QryCadbairro;

    void btnCadastraClick();
    void btnCadastraKeyDown();
    void btnCancelaClick();

protected:
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TfrmCadbairro* frmCadbairro;
