/*
 * Builds a window with nothing beyond its designed layout.
 */
#include "reports/ufrmfaturamentomes.h"

TfrmfaturamentoMes* frmfaturamentoMes = nullptr;

TfrmfaturamentoMes::TfrmfaturamentoMes(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
}
