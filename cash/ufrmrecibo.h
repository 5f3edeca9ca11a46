#pragma once
// TfrmRecibo: the agreement receipt made out to a customer. The customer is found by telephone, the
// amount is written out in words as it is typed, and "&Recibo:" stores the receipt and fills a copy
// of the template "modelo.doc" (beside the program), which opens in the word processor. Telephone,
// customer and amount are checked first; the receipt is stored and the document made as one step,
// so neither stays without the other. The payment forms (rbCash, rbCheque, rbCard) are offered
// and read by nothing.
#include "core/tform.h"
#include "ui_ufrmrecibo.h"
#include "database/money.h"

#include <QDate>

class TSQLStoredProc;

class TfrmRecibo : public TForm, public Ui::TfrmRecibo {
    Q_OBJECT
public:
    explicit TfrmRecibo(QWidget* parent = nullptr);

    TSQLStoredProc* Proc_Recibo; // proc_cadRecibo

    // The customer of the typed telephone into the eight customer boxes (emptied when none).
    void edtTelefoneChange();
    // The amount's words into edtExtenso; an amount that is not a number raises EConvertError and
    // leaves the words as they were.
    void edtValorChange();
    // Checks the boxes, then stores the receipt and makes its document in one step.
    void btnReciboClick();
    // Empties the boxes for the next receipt (the dates stay).
    void btnLimpaClick();
    void btnSairClick();

    // The values the document shows, in the order they are filled.
    struct Recibo {
        int telefone = 0;
        QString cliente;
        Money valor;
        QDate vencimento;
    };
    // The refusals, before anything is stored or filled: raises Exception naming the box.
    Recibo ConfereRecibo() const;
    // The filled copy of the template, opened in the word processor; answers its path. The copy is
    // removed again when the word processor cannot show it.
    QString GeraReciboWord();
    // proc_cadRecibo with the checked values.
    void GravaRecibo(const Recibo& recibo);
};

extern TfrmRecibo* frmRecibo;
