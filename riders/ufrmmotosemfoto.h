#pragma once
// TfrmMotosemfoto: the active riders without a photo in their register, as last read.
#include "core/tform.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class TDBGrid;

namespace Ui {
class TfrmMotosemfoto;
}

class TfrmMotosemfoto : public TForm {
    Q_OBJECT
public:
    explicit TfrmMotosemfoto(QWidget* parent = nullptr);
    ~TfrmMotosemfoto() override;

    TDBGrid* DBGrid1;

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    std::unique_ptr<Ui::TfrmMotosemfoto> ui;
};

extern TfrmMotosemfoto* frmMotosemfoto;
