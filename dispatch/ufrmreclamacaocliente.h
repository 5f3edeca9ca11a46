#pragma once
// TfrmReclamacaoCliente: the customers' complaints, kept entirely through the base register form
// over DMBUSCA.cdsReclamacaoCliente (include, edit, save, delete, filter).
#include "core/ufrmmodelocad.h"
#include "ui_ufrmreclamacaocliente.h"

class TfrmReclamacaoCliente : public TfrmModeloCad, public Ui::TfrmReclamacaoCliente {
    Q_OBJECT
public:
    explicit TfrmReclamacaoCliente(QWidget* parent = nullptr);

    // The base's save, once the reason fits its column (a memo has no length limit of its own).
    void ac_SalvarExecute() override;

protected:
    TClientDataSet* DataSetCadastro() override;
};

extern TfrmReclamacaoCliente* frmReclamacaoCliente;
