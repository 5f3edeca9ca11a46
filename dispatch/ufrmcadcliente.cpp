/*
 * Builds the customer dialog in code: a telephone box and a button that closes it. On creation it
 * copies the number from the main window, if there is one, and each key press is handed to
 * TServicos::EnterporTab.
 */
#include "dispatch/ufrmcadcliente.h"

#include "core/uservicos.h"
#include "dispatch/ufrmprincipal.h"
#include "platform/guard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCliente* frmCliente = nullptr;

TfrmCliente::TfrmCliente(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmCliente"));
    setWindowTitle(QStringLiteral("cliente"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setKeyPreview(true);

    auto* lblTelefone = new QLabel(QStringLiteral("Telefone"), this);
    edtTelefone = new QLineEdit(this);
    edtTelefone->setObjectName(QStringLiteral("edtTelefone"));
    // The same limit of 8 as the main window's telephone box, so a number copied from there fits
    // whole.
    edtTelefone->setMaxLength(8);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar "), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    Guard::connect(btnCancelar, &QPushButton::clicked, this, [this] { close(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTelefone);
    layout->addWidget(edtTelefone);
    layout->addStretch();
    layout->addWidget(btnCancelar);
}

void TfrmCliente::FormCreate()
{
    // The number typed in the main window arrives in the register's own telephone box.
    if (frmPrincipal)
        edtTelefone->setText(frmPrincipal->edtTelefone->text());
}

void TfrmCliente::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    // Neither the key nor the modifiers are looked at here: the helper gets the form alone.
    TServicos::EnterporTab(this);
}
