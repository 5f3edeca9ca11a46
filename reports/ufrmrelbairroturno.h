#pragma once
// TfrmRelBairroTurno: the calls per neighbourhood in the day window (07:00:00 to 18:59:59) or the
// night window (19:00:00 of the day before to 06:59:59) of a period, one stretch of time from the
// shift's start on the first day to its end on the last; printed as shown.
#include "core/tform.h"
#include "ui_ufrmrelbairroturno.h"

#include <QDate>
#include <QPair>
#include <QString>

class TRvProject;

class TfrmRelBairroTurno : public TForm, public Ui::TfrmRelBairroTurno {
    Q_OBJECT
public:
    explicit TfrmRelBairroTurno(QWidget* parent = nullptr);

    TRvProject* rvBairroTurno;   // "rptBairroTurno" over the grid's rows

    void btnOkClick();
    void btnImprimirClick();

    // The window's two period texts for the first and last day, by day or by night.
    static QPair<QString, QString> janela(const QDate& inicio, const QDate& fim, bool noite);

protected:
    void FormCreate() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
};

extern TfrmRelBairroTurno* frmRelBairroTurno;
