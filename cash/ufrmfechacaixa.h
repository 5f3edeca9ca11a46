#pragma once
// Tfrmfechacaixa: the closing of the cash register. Lists the open registers, closes the chosen
// one on the server, shows the closing report and closes the main window, which ends the program;
// the next start opens a new register right after the login.
#include "core/tform.h"
#include "ui_ufrmfechacaixa.h"

class TSQLQuery;
class TSQLStoredProc;

class Tfrmfechacaixa : public TForm, public Ui::Tfrmfechacaixa {
    Q_OBJECT
public:
    explicit Tfrmfechacaixa(QWidget* parent = nullptr);
    ~Tfrmfechacaixa() override;

    TSQLStoredProc* Proc_FECHACAIXA;   // PRI_FECHAMENTO_CAIXA @PIntAberturaCaixa, @STATUSFECHAMENTO
    TSQLQuery* qryCaixaAberto;         // the check that the chosen register is still open

    // The closing sequence: question, closing, report, end of the program.
    void btnfechacaixaClick();
    // The server call and the reset: closes the register of the grid's current row.
    void FechaCaixa();

protected:
    void FormCreate() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    // The movements dataset holds those of the register being closed, read in the closing's own
    // transaction, until restoreMovements gives it back its own statement (and leaves it closed).
    void loadMovementsOf(int caixa);
    void restoreMovements();
    QString m_movementsCommand;   // the dataset's own statement while it is replaced
};

extern Tfrmfechacaixa* frmfechacaixa;
