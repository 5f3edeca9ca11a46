#pragma once
// TfrmModeloRel2Datas: the base of the screens that list the rows of one query over a period
// between two dates and count them. Never opened itself: a screen derives from it and answers
// DataSetConsulta() with a client dataset whose first two parameters are texts, the start and
// the end of the period ("yyyy/MM/dd 00:00:00" of the first day, "yyyy/MM/dd 23:59:59" of the
// last). The period runs from the first day of the current year to today unless the screen sets
// its own dates after the inherited FormCreate. A first day after the last is refused.
// No key preview and no form services.
#include "core/tform.h"

#include <QPointer>

class QDateEdit;
class QLabel;
class QPushButton;
class TClientDataSet;
class TDBGrid;

class TfrmModeloRel2Datas : public TForm {
    Q_OBJECT
public:
    explicit TfrmModeloRel2Datas(QWidget* parent = nullptr);
    ~TfrmModeloRel2Datas() override;

    // The data source's dataset, as DataSetConsulta() gives it (asked once; the grid is bound to it
    // then). Not to be called from the base's own constructor.
    TClientDataSet* ds();

    QWidget* Panel1;
    QLabel* Label1;          // "Data Inicial "
    QDateEdit* dtpDataI;
    QLabel* Label2;          // "Data final"
    QDateEdit* dtpDataF;
    QPushButton* btnConsulta;
    QLabel* lblTotal;        // the number of rows; "?" until the first query
    TDBGrid* DBGrid1;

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
