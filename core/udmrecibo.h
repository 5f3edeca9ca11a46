#pragma once
// TDMRECIBO: data module of the payment receipts: the receipt of a rental or return payment and
// the voucher of a petty receipt, printed straight on the default printer.
#include "platform/dataset.h"
#include "platform/report.h"
#include <QObject>

class TDMRECIBO : public QObject {
    Q_OBJECT
public:
    explicit TDMRECIBO(QObject* parent = nullptr);
    ~TDMRECIBO() override;

    TClientDataSet* cdsReciboDiaria;   // proc_recibo_motoqueiro :alocacao,:aMoto
    TClientDataSet* cdsReciboAvulso;   // active: proc_recibo_Avulso :aMovimento ,:aMoto

    TRvProject* rvRecibo;              // recibo.rav
    TRvSystem* RvSystem;               // to the printer, no dialog
    TRvDataSetConnection* rvConReciboDiaria;
    TRvDataSetConnection* rvConreciboavulso;
};

extern TDMRECIBO* DMRECIBO;
