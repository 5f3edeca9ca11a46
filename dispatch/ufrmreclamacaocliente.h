#pragma once
// TfrmReclamacaoCliente: the customers' complaints, kept entirely through the base register form
// over DMBUSCA.cdsReclamacaoCliente (include, edit, save, delete, filter).
#include "core/ufrmmodelocad.h"

#include <memory>

class TDBEdit;
class TDBMemo;

namespace Ui {
class TfrmReclamacaoCliente;
}

class TfrmReclamacaoCliente : public TfrmModeloCad {
    Q_OBJECT
public:
    explicit TfrmReclamacaoCliente(QWidget* parent = nullptr);
    ~TfrmReclamacaoCliente() override;

    TDBEdit* DBEdit1;   // telefone_cliente
    TDBEdit* DBEdit2;   // nm_cliente
    TDBMemo* DBMemo1;   // DS_MOTIVO_RECLAMACAO

    // The base's save, once the reason fits its column (a memo has no length limit of its own).
    void ac_SalvarExecute() override;

protected:
    TClientDataSet* DataSetCadastro() override;

private:
    std::unique_ptr<Ui::TfrmReclamacaoCliente> ui;
};

extern TfrmReclamacaoCliente* frmReclamacaoCliente;
