#pragma once
// Tfrmvalefuncionario: an advance paid to an employee (an operator) out of the open cash register,
// booked as an expense of type 5 carrying the employee's id. Closes after a posting.
#include "core/tform.h"
#include "database/money.h"
#include "ui_ufrmvalefuncionario.h"

class TSQLQuery;
class TSQLStoredProc;

// The user id of the employee found last on the advance form (0 at start); back to 0 after each
// advance.
extern int IdFuncionario;

class Tfrmvalefuncionario : public TForm, public Ui::Tfrmvalefuncionario {
    Q_OBJECT
public:
    explicit Tfrmvalefuncionario(QWidget* parent = nullptr);

    // proc_lancadespezaCaixa @ID_ABERTURA_CAIXA, @ID_TIPO_LANCAMENTO, @VL_LANCAMENTO, @ID_FUNCIONARIO
    TSQLStoredProc* Proc_lancaVale;
    TSQLQuery* qryCaixaAberto;   // the check that the register is still open

    // On leaving the employee box: the chosen employee's id into IdFuncionario.
    void cbbfuncionarioExit();
    void btnOkClick();
    // Posts the advance shown: to the employee the combo's text names, of the amount typed.
    void LancaVale();
    void btnCancelaClick();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The user id of the employee the combo's text names; refuses a name that is not in the list.
    int FuncionarioEscolhido() const;
    // The amount typed: whole reais above zero, refused otherwise with a message naming the box.
    Money ValorDigitado() const;
};

extern Tfrmvalefuncionario* frmvalefuncionario;
