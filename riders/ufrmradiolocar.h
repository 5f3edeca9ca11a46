#pragma once
// TfrmRadioLocar: the rental of a radio to a rider for the day, with the rider's payment. The
// operator types the rider number, the radio code and the amount paid now; "&Locar" checks the
// rider's debit limit, asks, and posts the rental, its cash entry, the limit update and the
// movements on the rider's account as one transaction, then offers the printed receipt.
#include "core/tform.h"
#include "core/udmlocacao.h"
#include "ui_ufrmradiolocar.h"

// The id of the last rental recorded by this screen; 0 until the first one of the run.
extern int IdLocacaoNova;

class TfrmRadioLocar : public TForm, public Ui::TfrmRadioLocar {
    Q_OBJECT
public:
    explicit TfrmRadioLocar(QWidget* parent = nullptr);
    ~TfrmRadioLocar() override;

    // The handlers.
    void FormKeyUp(int key, Qt::KeyboardModifiers shift);
    void edtMatriculaChange();
    void edtRadioChange();
    void edtRadioExit();
    void edtvalorpagamentoChange();
    void edtvalorpagamentoExit();
    void btnLocarClick();

protected:
    void FormCreate() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConcluiLocacao();
    // The rental as the screen would post it now; refuses a rider who was not found and a payment
    // that is not a whole number from 0 to 99.
    TLocacaoRadio DadosLocacao() const;
    void ImprimeRecibo(int matricula);
    void MostraParceiroRadio(const QString& matricula);
    void PreencheRadiosLocados();
    void LimpaTela();

    // The rider whose figures the screen shows (found by the last look-up that found one); 0 when
    // none since the screen was last cleared.
    int m_matriculaEncontrada = 0;
};

extern TfrmRadioLocar* frmRadioLocar;
