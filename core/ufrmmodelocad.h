#pragma once
// TfrmModeloCad: the base of the simple register screens. One client dataset (normally of a data
// module, so it outlives the screen) shown in a grid, a record page for typing a row, a filter
// page, and a toolbar of actions: include, edit, save, cancel, delete, filter, view, print, close.
// Never opened itself: a screen derives from it, answers DataSetCadastro() with its dataset, places
// its data-aware edits on tbCadastro, and may replace any handler (they are virtual).
//
// Saving and deleting apply the changes to the server at once; cancelling drops every change not
// yet applied. A refused save leaves the refused change pending (shown as such: save and cancel
// stay enabled), so it can be corrected and saved again or cancelled. A refused delete gives the
// row back. Closing the screen drops whatever was not applied, so nothing half-typed stays behind
// on the shared dataset.
#include "core/tform.h"
#include "platform/datasetmodel.h"
#include "ui_ufrmmodelocad.h"

#include <QList>
#include <QPointer>

class QToolButton;
class TClientDataSet;

// The controls of the form's file: the toolbar ToolBar1 with the actions ac_Incluir to ac_Sair; the
// page control PageControl1 (tabs hidden: only the actions change the page) with the record page
// tbCadastro (the derived screen's data-aware edits), tbvisualizar (DBGrid1) and tbfiltrar (the
// search panel Panel1 with cbbCampo, edtvalor, btnPesquisar and the clickable lblfiltra, which
// closes the dataset, over DBGrid2); the empty bottom panel Panel2.
class TfrmModeloCad : public TForm, public Ui::TfrmModeloCad {
    Q_OBJECT
public:
    explicit TfrmModeloCad(QWidget* parent = nullptr);
    ~TfrmModeloCad() override;

    // The data source's dataset, as DataSetCadastro() gives it (asked once; the grids are bound to
    // it then). Not to be called from the base's own constructor.
    TClientDataSet* ds();

    // The toolbar's buttons, one for each action.
    QToolButton* btnIncluir;
    QToolButton* btnAtualizar;
    QToolButton* btnSalvar;
    QToolButton* btnFiltrar;
    QToolButton* btnCancelar;
    QToolButton* btnVisualizar;
    QToolButton* btnExcluir;
    QToolButton* btnImprimir;
    QToolButton* btnSair;

    // The handlers; a derived screen replaces one by overriding it.
    virtual void ac_IncluirExecute();
    virtual void ac_AtualizarExecute();
    virtual void ac_SalvarExecute();
    virtual void ac_CancelarExecute();
    virtual void ac_ExcluirExecute();
    virtual void ac_FiltrarExecute();
    virtual void ac_VisualizarExecute();
    virtual void ac_ImprimirExecute();
    virtual void ac_SairExecute();
    // Enable the action they are given: ac_IncluirUpdate while the dataset is closed or browsing
    // with nothing pending (include, edit, filter, view, delete, close); ac_SalvarUpdate while a
    // row is being edited or inserted, or a change waits to be applied (save, cancel).
    virtual void ac_IncluirUpdate(QAction* Sender);
    virtual void ac_SalvarUpdate(QAction* Sender);
    virtual void btnPesquisarClick();
    virtual void lblfiltraClick();

    // Recomputes the enabling of the actions (done on every change of the dataset and after every
    // action).
    void AtualizaAcoes();

protected:
    // The hook: the screen's dataset (a client dataset whose changes are applied to one table).
    virtual TClientDataSet* DataSetCadastro() = 0;

    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // A row is being edited or inserted, or changes wait to be applied.
    bool emEdicao();

private:
    void liga(QAction* action, void (TfrmModeloCad::*handler)());

    QPointer<TClientDataSet> m_ds;
    bool m_ligado = false;
};
