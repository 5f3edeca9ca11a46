#pragma once
// TfrmAtualizaValorTrajeto: moves the route current in the route grid to another fare category.
// Above, the route as the grid shows it; below, the fare categories, and the one chosen (or the id
// typed) under "Atualizar para ".
#include "core/tform.h"

namespace Ui { class TfrmAtualizaValorTrajeto; }
class QPushButton;
class TDBEdit;
class TDBGrid;
class TSQLQuery;

class TfrmAtualizaValorTrajeto : public TForm {
    Q_OBJECT
public:
    explicit TfrmAtualizaValorTrajeto(QWidget* parent = nullptr);
    ~TfrmAtualizaValorTrajeto() override;

    // On DataSource1, the route row current in the route grid.
    TDBEdit* edtTrajeto;
    TDBEdit* edtValorDia;
    TDBEdit* edtValorNoite;
    TDBEdit* edtIdCategoriaValor;
    TDBEdit* edtIdtrajeto;        // the route's id, outside the visible area
    // On dsCtValor, the fare categories.
    TDBGrid* DBGrid1;
    TDBEdit* edtidnovovalor;
    TDBEdit* dbedtVld;
    TDBEdit* dbedtVlN;
    QPushButton* btnAtualiza;
    QPushButton* btnCancela;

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

private:
    Ui::TfrmAtualizaValorTrajeto* ui;
};

extern TfrmAtualizaValorTrajeto* frmAtualizaValorTrajeto;
