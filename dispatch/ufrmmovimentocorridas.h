#pragma once
// TfrmMovimentoCorridas: the last 100 orders, newest first, coloured by the caller's telephone
// category. Enter on an order opens its edit (TfrmAtualizaPedido); F2 reads the orders again;
// "Consulta" opens the orders by shift and date; "Sair" (Del) and Esc close the screen.
#include "core/tform.h"
#include "ui_ufrmmovimentocorridas.h"

class QMenu;

class TfrmMovimentoCorridas : public TForm, public Ui::TfrmMovimentoCorridas {
    Q_OBJECT
public:
    explicit TfrmMovimentoCorridas(QWidget* parent = nullptr);

    QMenu* PopupMenu1;

    void ac_AtualizaExecute();
    void ac_ConsultaExecute();
    void ac_SairExecute();
    void grdMovimentoKeyPress(QChar& key);
    void Ondechamar1Click();
    void Cadastrodocliente1Click();
    void Antigas1Click();
    void rajetos1Click();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TfrmMovimentoCorridas* frmMovimentoCorridas;
