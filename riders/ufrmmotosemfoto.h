#pragma once
// TfrmMotosemfoto: the active riders without a photo in their register, as last read.
#include "core/tform.h"
#include "ui_ufrmmotosemfoto.h"

class TfrmMotosemfoto : public TForm, public Ui::TfrmMotosemfoto {
    Q_OBJECT
public:
    explicit TfrmMotosemfoto(QWidget* parent = nullptr);

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmMotosemfoto* frmMotosemfoto;
