#pragma once
// TfrmLocacoesRadio: the rentals of one radio, newest first, with their count.
#include "core/tform.h"
#include "ui_ufrmlocacoesradio.h"

class TfrmLocacoesRadio : public TForm, public Ui::TfrmLocacoesRadio {
    Q_OBJECT
public:
    explicit TfrmLocacoesRadio(QWidget* parent = nullptr);

    void btnPesquisarClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmLocacoesRadio* frmLocacoesRadio;
