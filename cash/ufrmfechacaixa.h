#pragma once
// Tfrmfechacaixa: the closing of the cash register. Lists the open registers, closes the chosen
// one on the server, shows the closing report and closes the main window, which ends the program;
// the next start opens a new register right after the login.
//
// Also the checks of the postings that book money against the open register.
#include "core/tform.h"
#include "ui_ufrmfechacaixa.h"
#include <functional>

class TSQLQuery;
class TSQLStoredProc;

// Refuses (ERegisterNotOpen) unless register caixa is open in the database now. Meant to run
// inside the caller's transaction: on PostgreSQL it locks the register's row until the commit, so
// a closing at another desk waits for the caller or is seen by it. On a refusal the open registers
// (DmFinanceiro->cdsfechacaixa) are closed, so the main window reads them again at its next key
// press. qry is a query of the calling screen; its statement is replaced.
// (The posting procedures make the same check themselves: no cash entry reaches a register that
// is not open, whichever screen sends it.)
void VerificaCaixaAberto(TSQLQuery& qry, int caixa);

// Runs a posting that books money against the open register. When the posting procedures refuse
// the register (ERegisterNotOpen: closed at another desk, or none), the open registers are closed
// so that the main window reads them again at its next key press, and the refusal goes on.
void PostToOpenRegister(const std::function<void()>& posting);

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
