#pragma once
// TfrmcaixaGrid: the cash movements of one chosen day (today by default), of every register, with
// their totals. Borderless and maximised: Esc closes it.
#include "core/tform.h"

class QDate;
class QDateEdit;
class TClientDataSet;
class TDBGrid;
class TDBText;

class TfrmcaixaGrid : public TForm {
    Q_OBJECT
public:
    explicit TfrmcaixaGrid(QWidget* parent = nullptr);

    TClientDataSet* ds;          // the form's data source: DmFinanceiro->cdsCaixa
    TDBText* dbtxtTotalCaixa;    // totalreceita
    TDBText* dbtxtSaidasCaixa;   // VL_DESPESA of the current row
    TDBText* DbsaldoCaixa;       // TotalSaldo: entries less expenses
    TDBText* dbtlancamentos;     // TotalLancamento
    TDBGrid* DBGrid1;
    QDateEdit* DateTimePicker;

    void DateTimePickerChange();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    // Reads the movements of the day, from 00:00:00 to 23:59:59.
    void consultaDia(const QDate& dia);
};

extern TfrmcaixaGrid* frmcaixaGrid;
