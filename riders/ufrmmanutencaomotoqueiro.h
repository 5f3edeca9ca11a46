#pragma once
// TfrmManutencaomotoqueiro: blocks an active rider with a written reason, sets one rider's debit
// limit and lists the active riders who have no photo.
#include "core/tform.h"

#include <memory>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;
class TDBGrid;
class TSQLStoredProc;

namespace Ui {
class TfrmManutencaomotoqueiro;
}

class TfrmManutencaomotoqueiro : public TForm {
    Q_OBJECT
public:
    explicit TfrmManutencaomotoqueiro(QWidget* parent = nullptr);
    ~TfrmManutencaomotoqueiro() override;

    QAction* ac_Bloqueiacadastro;
    QAction* ac_alteracategoriadiaria;
    QAction* ac_AtualizaLimite;
    QAction* ac_Alteraturno;
    QAction* ac_Lancacredito;
    QAction* ac_Motosemfoto;
    QComboBox* cbbMotoqueiro;
    QStackedWidget* pgcManutencao;
    QWidget* tbAtualizalimite;
    QWidget* tbBloqueia;
    QWidget* tblancacredito;
    QWidget* tbsemfoto;
    QLineEdit* edtValor;
    QPushButton* btnok;
    QPushButton* btncancel;
    QLineEdit* edtDescricacaoSaida;
    QPushButton* btnbloqueia;
    TDBGrid* DBGrid1;
    TSQLStoredProc* Proc_bloqueiaMotoqueiro;
    TSQLStoredProc* Proc_atualizaLimite;

    // The page shown, or nullptr while none is.
    QWidget* paginaAtual() const;

    void ac_bloqueiacadastroExecute();
    void ac_atualizalimiteExecute();
    void ac_LancacreditoExecute();
    void ac_MotosemfotoExecute();
    void btnbloqueiaClick();
    void btnokClick();
    void btncancelClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    void mostraPagina(QWidget* page);
    void BloqueiaMotoqueiro();
    void AtualizaLimite();
    void limpaMotoqueiro();
    std::unique_ptr<Ui::TfrmManutencaomotoqueiro> ui;
};

extern TfrmManutencaomotoqueiro* frmManutencaomotoqueiro;
