#pragma once
// TfrmParceirosRadio: the day and night partner riders of each radio: the radios of a partner
// (typed into the day or the night box) and the update of a radio's two partners.
#include "core/tform.h"

#include <memory>

class QAction;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TDBGrid;
class TSQLQuery;

namespace Ui {
class TfrmParceirosRadio;
}

class TfrmParceirosRadio : public TForm {
    Q_OBJECT
public:
    explicit TfrmParceirosRadio(QWidget* parent = nullptr);
    ~TfrmParceirosRadio() override;

    QAction* ac_Consulta;
    QAction* ac_Atualiza;
    QTabWidget* PageControl1;   // tabs hidden: the toolbar's actions change the page
    QWidget* tbConsulta;
    QWidget* tbAtualiza;
    QLineEdit* edtPdia;
    QLineEdit* edtPNoite;
    TDBGrid* grdConsultaRadio;
    QLineEdit* edtRadio;
    QLineEdit* edtDia;
    QLineEdit* edtNoite;
    QPushButton* btnAtualizaParceiro;
    TDBGrid* grdListaradio;
    TSQLQuery* QryparceiroRadio;

    void ac_ConsultaExecute();
    void ac_AtualizaExecute();
    void edtPdiaChange();
    void edtPNoiteChange();
    void btnAtualizaParceiroClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    std::unique_ptr<Ui::TfrmParceirosRadio> ui;
};

extern TfrmParceirosRadio* frmParceirosRadio;
