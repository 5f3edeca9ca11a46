#pragma once
// TfrmRelestatisticas: one of eleven statistics of the call desk and the riders over a period,
// shown with the columns of the chosen statistic and counted; the riders' statement of daily fees
// colours the riders who paid more than 324,00.
#include "core/tform.h"
#include "ui_ufrmrelestatisticas.h"

#include <QDate>
#include <QList>

class QRadioButton;
class TClientDataSet;

class TfrmRelestatisticas : public TForm, public Ui::TfrmRelestatisticas {
    Q_OBJECT
public:
    explicit TfrmRelestatisticas(QWidget* parent = nullptr);

    // The item chosen in rgroup, -1 when none.
    int rgroupItemIndex() const;
    void rgroupClick(int item);
    void btnConsultaClick();

    // The start of each period preset for the given day (Todos: the first day the pickers offer).
    static QDate inicioDoPeriodo(int item, const QDate& hoje);
    // The colour of a statement row by the money received (none: the grid's own).
    static QColor corDoRecebimento(const TClientDataSet& ds);

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    struct Criterio {
        QRadioButton* opcao;
        TClientDataSet* dataset;
    };
    QList<Criterio> m_criterios;
    QList<QRadioButton*> m_itens;
};

extern TfrmRelestatisticas* frmRelestatisticas;
