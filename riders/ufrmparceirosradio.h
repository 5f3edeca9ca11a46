#pragma once
// TfrmParceirosRadio: the day and night partner riders of each radio: the radios of a partner
// (typed into the day or the night box) and the update of a radio's two partners.
#include "core/tform.h"
#include "ui_ufrmparceirosradio.h"

class QWidget;
class TSQLQuery;

class TfrmParceirosRadio : public TForm, public Ui::TfrmParceirosRadio {
    Q_OBJECT
public:
    explicit TfrmParceirosRadio(QWidget* parent = nullptr);

    TSQLQuery* QryparceiroRadio;

    void ac_ConsultaExecute();
    void ac_AtualizaExecute();
    void edtPdiaChange();
    void edtPNoiteChange();
    void btnAtualizaParceiroClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmParceirosRadio* frmParceirosRadio;
