#include "reports/ufrmfaturamentomes.h"
#include "ui_ufrmfaturamentomes.h"

TfrmfaturamentoMes* frmfaturamentoMes = nullptr;

TfrmfaturamentoMes::TfrmfaturamentoMes(QWidget* parent)
    : TForm(parent), ui(std::make_unique<Ui::TfrmfaturamentoMes>())
{
    ui->setupUi(this);
}

TfrmfaturamentoMes::~TfrmfaturamentoMes() = default;
