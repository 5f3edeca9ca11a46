#pragma once
// TfrmPagamentoavulso: a petty receipt, money an active rider pays in outside a radio rental or
// return: a credit on the rider's account and an entry of the open cash register, booked as one
// unit, then a voucher printed on the default printer. The form is emptied as soon as the money is
// booked; it closes once the voucher is printed, and stays open, empty, when the voucher fails.
// "&Cancela" drops what was typed and closes the form.
#include "core/tform.h"
#include "ui_ufrmpagamentoavulso.h"

class TSQLQuery;

// The rider-account movement id of the last petty receipt (0 at start); kept for the whole run.
extern int IdMovimentoMotoqueiro;

class TfrmPagamentoavulso : public TForm, public Ui::TfrmPagamentoavulso {
    Q_OBJECT
public:
    explicit TfrmPagamentoavulso(QWidget* parent = nullptr);

    TSQLQuery* qryAvulso;      // the rider check, then PRI_RECIBO_AVULSO
    TSQLQuery* qryLancacaixa;  // the register check, then pri_movimento_Caixa

    // A rider number of four characters is looked up (a warning when no active rider has it).
    void cbbMotoqueiroChange();
    void btnOkClick();
    // The refusal: a rider and an amount above 0 are needed, and the rider must be active. Shows
    // "Informe um motoqueiro e um valor Valido para o recebimento " and answers false.
    bool ConfereRecebimento();
    // The credit on the rider's account; its movement id into IdMovimentoMotoqueiro.
    void LancaReciboAvulso();
    // The cash entry of the petty receipt (type 3) against the open register.
    void LancaEntradaCaixa();
    // The voucher of IdMovimentoMotoqueiro for the rider, straight to the printer.
    void ImprimeReciboAvulso(int matricula);
    void LimpaCampos();
    void btnCancelaClick();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmPagamentoavulso* frmPagamentoavulso;
