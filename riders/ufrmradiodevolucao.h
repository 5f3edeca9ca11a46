#pragma once
// TfrmRadioDevolucao: the return of a radio a rider holds, with the rider's payment. The operator
// types the rider number; the screen finds the rider's open rental and shows it with the rider's
// figures. "&Devolver" asks and posts the return record, the credit of the payment on the rider's
// account and its cash entry as one transaction, then offers the printed receipt.
#include "core/tform.h"
#include "core/udmlocacao.h"
#include "ui_ufrmradiodevolucao.h"

// The id of the open rental found by the last look-up that found one; 0 at start.
extern int IdLocacaoDevolucao;

class TfrmRadioDevolucao : public TForm, public Ui::TfrmRadioDevolucao {
    Q_OBJECT
public:
    explicit TfrmRadioDevolucao(QWidget* parent = nullptr);
    ~TfrmRadioDevolucao() override;

    // The handlers.
    void FormKeyUp(int key, Qt::KeyboardModifiers shift);
    void edtMatriculaChange();
    void edtMatriculaKeyPress(QChar& key);
    void edtvalorpagamentoChange();
    void btnLocarClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConfirmaDevolucao();
    // The return as the screen would post it now; refuses a rider number changed since the rental
    // was found and a payment that is not a whole number from 0 to 99.
    TDevolucaoRadioPostada DadosDevolucao() const;
    void ProcessaDevolucao();
    void ImprimeRecibo(const TDevolucaoRadioPostada& devolucao);
    void PreencheRadiosLocados();
    void LimpaTela();

    // The rider of the open rental the screen shows; 0 when none since the screen was last cleared.
    int m_matriculaDevolucao = 0;
};

extern TfrmRadioDevolucao* frmRadioDevolucao;
