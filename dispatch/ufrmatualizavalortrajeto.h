#pragma once
// TfrmAtualizaValorTrajeto: moves the route current in the route grid to another fare category.
// Above, the route as the grid shows it; below, the fare categories, and the one chosen (or the id
// typed) under "Atualizar para ".
#include "core/tform.h"
#include "ui_ufrmatualizavalortrajeto.h"

class TSQLQuery;

class TfrmAtualizaValorTrajeto : public TForm, public Ui::TfrmAtualizaValorTrajeto {
    Q_OBJECT
public:
    explicit TfrmAtualizaValorTrajeto(QWidget* parent = nullptr);

    TSQLQuery* QryAtualizaTrajeto;

    // Moves the route to the category of edtidnovovalor and closes the dialog. A category that is
    // not a number or does not exist, or no route, is refused and nothing is written.
    void btnAtualizaClick();
    // Drops what was typed and closes.
    void btnCancelaClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void FormClose() override;
};

extern TfrmAtualizaValorTrajeto* frmAtualizaValorTrajeto;
