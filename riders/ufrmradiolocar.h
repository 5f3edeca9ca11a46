#pragma once
// TfrmRadioLocar: the rental of a radio to a rider for the day, with the rider's payment. The
// operator types the rider number, the radio code and the amount paid now; "&Locar" checks the
// rider's debit limit, asks, and posts the rental, its cash entry, the limit update and the
// movements on the rider's account as one transaction, then offers the printed receipt.
#include "core/tform.h"
#include "database/money.h"
#include "ui_ufrmradiolocar.h"

class Database;

// The id of the last rental recorded by this screen; 0 until the first one of the run.
extern int IdLocacaoNova;

// One rental as it is posted: the figures the screen shows for the rider found by the look-up.
struct TLocacaoRadio {
    int radio = 0;          // radio code
    int matricula = 0;      // rider number
    int usuario = 0;        // operator (IdUsuarioLogado)
    int categoria = 1;      // rental category
    Money pagamento;        // paid now, whole reais
    Money valor;            // rental value (the daily value of the rider's category)
    Money proximoLimite;    // the debit limit the rider gets when the rental value is 0 or less
    int caixa = 0;          // the open cash register (IdAberturaCaixa)
};

// Posts a rental on db as one transaction: the rental record (which tests again, under row locks,
// that the radio is free and the rider holds none: "O Rádio selecionado não esta disponivel ",
// "Motoqueiro já tem Rádio locado "), the cash entry of type 1 when something was paid (refused,
// ERegisterNotOpen, unless locacao.caixa is open), the new debit limit when the rental value is 0
// or less, and the movements on the rider's account. Either everything is stored or nothing is
// (the exception is passed on). Answers the new rental's id.
int PostaLocacaoRadio(Database& db, const TLocacaoRadio& locacao);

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
