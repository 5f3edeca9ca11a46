#pragma once
// Tfrmfechacaixa: the closing of the cash register. Lists the open registers, closes the chosen
// one on the server, shows the closing report and closes the main window, which ends the program;
// the next start opens a new register right after the login.
//
// Also the check the cash postings make before booking against the open register.
#include "core/tform.h"

class QPushButton;
class TDBGrid;
class TSQLQuery;
class TSQLStoredProc;

// Refuses (Exception) unless register caixa is open in the database now. Meant to run inside the
// posting's transaction, first: on PostgreSQL it locks the register's row until the commit, so a
// closing at another desk waits for the posting (and sees it in its totals) or is seen by it.
// On a refusal the open registers (DmFinanceiro->cdsfechacaixa) are closed, so the main window
// reads them again at its next key press. qry is a query of the calling screen; its statement is
// replaced.
void VerificaCaixaAberto(TSQLQuery& qry, int caixa);

class Tfrmfechacaixa : public TForm {
    Q_OBJECT
public:
    explicit Tfrmfechacaixa(QWidget* parent = nullptr);
    ~Tfrmfechacaixa() override;

    TDBGrid* grdconsulta;
    QPushButton* btnfechacaixa;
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
    int m_caixaFechado = 0;   // the register FechaCaixa closed
};

extern Tfrmfechacaixa* frmfechacaixa;
