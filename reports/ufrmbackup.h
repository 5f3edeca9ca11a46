#pragma once
// Tfrmbackup: one button that backs the database up (see database/backup.h), showing progress
// while the copy runs; the screen stays responsive and cannot be closed until the copy ends.
#include "core/tform.h"
#include "ui_ufrmbackup.h"

class Tfrmbackup : public TForm, public Ui::Tfrmbackup {
    Q_OBJECT
public:
    explicit Tfrmbackup(QWidget* parent = nullptr);

    void btnbackupClick();
    bool emAndamento() const { return m_emAndamento; }
    // The file the last backup wrote (empty until one succeeded).
    QString ultimoArquivo() const { return m_ultimoArquivo; }

    void done(int result) override;

protected:
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    bool m_emAndamento = false;
    QString m_ultimoArquivo;
};

extern Tfrmbackup* frmbackup;
