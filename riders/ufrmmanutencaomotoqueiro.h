#pragma once
// TfrmManutencaomotoqueiro: blocks an active rider with a written reason, sets one rider's debit
// limit and lists the active riders who have no photo.
#include "core/tform.h"
#include "ui_ufrmmanutencaomotoqueiro.h"

class QWidget;
class TSQLStoredProc;

class TfrmManutencaomotoqueiro : public TForm, public Ui::TfrmManutencaomotoqueiro {
    Q_OBJECT
public:
    explicit TfrmManutencaomotoqueiro(QWidget* parent = nullptr);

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
};

extern TfrmManutencaomotoqueiro* frmManutencaomotoqueiro;
