#pragma once
// TfrmcaixaGrid: the cash movements of one chosen day (today by default), of every register, with
// their totals. Borderless and maximised: Esc closes it.
#include "core/tform.h"
#include "ui_ufrmcaixagrid.h"

class QDate;
class TClientDataSet;

class TfrmcaixaGrid : public TForm, public Ui::TfrmcaixaGrid {
    Q_OBJECT
public:
    explicit TfrmcaixaGrid(QWidget* parent = nullptr);

    TClientDataSet* ds;          // the form's data source: DmFinanceiro->cdsCaixa

    void DateTimePickerChange();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    // Reads the movements of the day, from 00:00:00 to 23:59:59.
    void consultaDia(const QDate& dia);
};

extern TfrmcaixaGrid* frmcaixaGrid;
