#pragma once
// TfrmTrajeto: the route table. Routes are found by the beginning of their name (from the fifth
// character typed), with their day and night fares and fare category; the routes found can be
// printed, the fare categories looked at, and a route moved to another category through
// TfrmAtualizaValorTrajeto (double-click or a character typed in the route grid).
#include "core/tform.h"
#include "ui_ufrmtrajeto.h"

class QWidget;

class TfrmTrajeto : public TForm, public Ui::TfrmTrajeto {
    Q_OBJECT
public:
    explicit TfrmTrajeto(QWidget* parent = nullptr);

    void ac_TrajetoExecute();
    void ac_CategoriaExecute();
    // Reads the routes and the fare categories again and shows the routes.
    void ac_AtualizaExecute();
    void edtTrajetoChange();
    void btnConsultaClick();
    void BtnCancelaClick();
    void btnImprimirClick();
    void DBGrid1DblClick();

    // The route search: with more than four characters in the box, the routes whose name begins
    // with them. Answers whether it queried.
    bool ConsultaTrajeto();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TfrmTrajeto* frmTrajeto;
