/*
 * Runs the database backup from one button and reports its outcome. m_emAndamento is the state
 * that btnbackupClick and done share: it is true while the copy runs, when a second start and
 * closing the form are both refused.
 */
#include "reports/ufrmbackup.h"

#include "core/udm.h"
#include "core/uservicos.h"
#include "database/backup.h"
#include "platform/exceptions.h"
#include "platform/guard.h"
#include "platform/messages.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

Tfrmbackup* frmbackup = nullptr;

Tfrmbackup::Tfrmbackup(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setKeyPreview(false);
    pbBackup->hide();

    Guard::connect(btnbackup, &QPushButton::clicked, this, [this] { btnbackupClick(); });
}

void Tfrmbackup::btnbackupClick()
{
    // Events are still handled during run, so this method can be entered again before it has
    // returned.
    if (m_emAndamento)
        return;
    DatabaseBackup backup(DM->SQLConnection()->settings());
    m_emAndamento = true;
    btnbackup->setEnabled(false);
    pbBackup->show();
    lblProgresso->setText(QStringLiteral("Backup em andamento, aguarde..."));
    // The copy runs aside while this loop keeps the windows answering.
    const bool ok = backup.run();
    // Restored before the result is tested, so that a failed backup also leaves the form closable
    // and the button ready.
    m_emAndamento = false;
    pbBackup->hide();
    btnbackup->setEnabled(true);
    if (!ok) {
        lblProgresso->setText(QStringLiteral("O backup não foi feito."));
        throw Exception(backup.errorText());
    }
    // Reached only on success; after a failure the path of the last good copy stays.
    m_ultimoArquivo = backup.file();
    lblProgresso->setText(QStringLiteral("Cópia gravada em %1").arg(backup.file()));
    Msg::Plain(QStringLiteral("Backup realizado com sucesso"));
}

// Closing waits for the copy to end.
void Tfrmbackup::done(int result)
{
    if (m_emAndamento)
        return;
    TForm::done(result);
}

void Tfrmbackup::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}
