#pragma once
// TfrmModeloRel2Datas: the base of the screens that list the rows of one query over a period
// between two dates and count them. Never opened itself: a screen derives from it and answers
// DataSetConsulta() with a client dataset whose first two parameters are texts, the start and
// the end of the period ("yyyy/MM/dd 00:00:00" of the first day, "yyyy/MM/dd 23:59:59" of the
// last). The period runs from the first day of the current year to today unless the screen sets
// its own dates after the inherited FormCreate. A first day after the last goes as chosen.
// No key preview and no form services.
#include "core/tform.h"
#include "ui_ufrmmodelorel2datas.h"

#include <QPointer>

class TClientDataSet;

// The controls: the panel Panel1 across the top with "Data Inicial " over dtpDataI, "Data final"
// over dtpDataF, btnConsulta and the count lblTotal ("?" until the first query); the grid DBGrid1.
class TfrmModeloRel2Datas : public TForm, public Ui::TfrmModeloRel2Datas {
    Q_OBJECT
public:
    explicit TfrmModeloRel2Datas(QWidget* parent = nullptr);
    ~TfrmModeloRel2Datas() override;

    // The data source's dataset, as DataSetConsulta() gives it (asked once; the grid is bound to it
    // then). Not to be called from the base's own constructor.
    TClientDataSet* ds();

    virtual void btnConsultaClick();

protected:
    // The hook: the screen's query.
    virtual TClientDataSet* DataSetConsulta() = 0;
    // Gives the query its period; by default the first two parameters, by position, as texts.
    virtual void DefinePeriodo(TClientDataSet& consulta, const QString& inicio, const QString& fim);

    // A derived FormCreate calls this one first.
    void FormCreate() override;

private:
    QPointer<TClientDataSet> m_ds;
    bool m_ligado = false;
};
