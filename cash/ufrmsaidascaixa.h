#pragma once
// Tfrmsaidascaixa: an expense paid out of the open cash register, of a chosen expense type, in
// whole reais. The form stays open for the next expense.
#include "core/tform.h"
#include "database/money.h"
#include "ui_ufrmsaidascaixa.h"

class TSQLQuery;
class TSQLStoredProc;

// The expense type found last on the expense form (0 at start); kept after a posting and across
// openings of the form.
extern int IdTipoLancamento;

class Tfrmsaidascaixa : public TForm, public Ui::Tfrmsaidascaixa {
    Q_OBJECT
public:
    explicit Tfrmsaidascaixa(QWidget* parent = nullptr);

    // proc_lancadespezaCaixa @ID_ABERTURA_CAIXA, @ID_TIPO_LANCAMENTO, @VL_LANCAMENTO, @ID_FUNCIONARIO
    TSQLStoredProc* Proc_lancasaida;
    TSQLQuery* qryCaixaAberto;   // the check that the register is still open

    // On leaving the type box or the value box: the chosen type's id into IdTipoLancamento.
    void cbbTipoLancamentoExit();
    void btnLancasaidaClick();
    // Posts the expense shown: the type the combo's text names and the amount typed.
    void LancaSaida();
    void btnCancelaClick();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The expense type the combo's text names; refuses a text that names no item of the list.
    int TipoEscolhido() const;
    // The amount typed: whole reais above zero, refused otherwise with a message naming the box.
    Money ValorDigitado() const;
};

extern Tfrmsaidascaixa* frmsaidascaixa;
