#pragma once
// TfrmLocacoesRadio: the rentals of one radio, newest first, with their count.
#include "core/tform.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class TDBGrid;

namespace Ui {
class TfrmLocacoesRadio;
}

class TfrmLocacoesRadio : public TForm {
    Q_OBJECT
public:
    explicit TfrmLocacoesRadio(QWidget* parent = nullptr);
    ~TfrmLocacoesRadio() override;

    QComboBox* cbbRadio;
    QPushButton* btnPesquisar;
    QLabel* lbltotal;
    TDBGrid* DBGrid1;

    void btnPesquisarClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    std::unique_ptr<Ui::TfrmLocacoesRadio> ui;
};

extern TfrmLocacoesRadio* frmLocacoesRadio;
