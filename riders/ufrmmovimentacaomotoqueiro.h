#pragma once
// TfrmMovimentoLocacaoMotoqueiro: the rentals a rider took in a period, with their returns and the
// payments taken at rental and at return, counted and added up.
#include "core/tform.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QPushButton;
class TDBGrid;
class TDBText;

namespace Ui {
class TfrmMovimentoLocacaoMotoqueiro;
}

class TfrmMovimentoLocacaoMotoqueiro : public TForm {
    Q_OBJECT
public:
    explicit TfrmMovimentoLocacaoMotoqueiro(QWidget* parent = nullptr);
    ~TfrmMovimentoLocacaoMotoqueiro() override;

    QDateEdit* dtpI;
    QDateEdit* dtpF;
    QComboBox* cbbMotoqueiro;
    QPushButton* btnConsultar;
    TDBGrid* DBGrid1;
    TDBText* dbtxtLocacoes;     // TOTALLANCAMENTOS
    TDBText* dbtxtPagamentos;   // TOTALPAGAMENTOS

    void btnConsultarClick();

protected:
    void FormCreate() override;

private:
    std::unique_ptr<Ui::TfrmMovimentoLocacaoMotoqueiro> ui;
};

extern TfrmMovimentoLocacaoMotoqueiro* frmMovimentoLocacaoMotoqueiro;
