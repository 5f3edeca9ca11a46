#pragma once
// TfrmLocacaoAnterior: the rentals taken between two dates (today by default), counted.
#include "core/ufrmmodelorel2datas.h"

#include <memory>

namespace Ui {
class TfrmLocacaoAnterior;
}

class TfrmLocacaoAnterior : public TfrmModeloRel2Datas {
    Q_OBJECT
public:
    explicit TfrmLocacaoAnterior(QWidget* parent = nullptr);
    ~TfrmLocacaoAnterior() override;

protected:
    TClientDataSet* DataSetConsulta() override;
    void FormCreate() override;

private:
    std::unique_ptr<Ui::TfrmLocacaoAnterior> ui;
};

extern TfrmLocacaoAnterior* frmLocacaoAnterior;
