/*
 * Looks up a customer in TB_CLIENTE_ACCESS while the telephone is being typed and copies the row
 * found into the boxes. A change of edtTelefone leads to edtTelefoneChange, which calls
 * MostraClienteAntigo once the text is long enough.
 */
#include "dispatch/ufrmantigobanco.h"

#include "core/formutils.h"
#include "core/udm.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/guard.h"
#include "platform/messages.h"

TfrmAntigoBanco* frmAntigoBanco = nullptr;

TfrmAntigoBanco::TfrmAntigoBanco(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setKeyPreview(true);
    qryConsultaclienteantigo = new TSQLQuery(DM->SQLConnection(), this);
    qryConsultaclienteantigo->setObjectName(QStringLiteral("qryConsultaclienteantigo"));
    Guard::connect(edtTelefone, &QLineEdit::textChanged, this, [this] { edtTelefoneChange(); });
    FormUtils::centreOnScreen(this);
}

void TfrmAntigoBanco::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmAntigoBanco::edtTelefoneChange()
{
    // Shorter text starts no search. From eight characters on, each change searches again: a
    // nine-digit number typed digit by digit is searched at the eighth and at the ninth.
    if (edtTelefone->text().size() >= 8)
        MostraClienteAntigo();
}

void TfrmAntigoBanco::MostraClienteAntigo()
{
    TSQLQuery* q = qryConsultaclienteantigo;
    q->Close();
    q->clearSQL();
    q->setSQL(QStringLiteral("select * from TB_CLIENTE_ACCESS where telefone =:atelefone "));
    q->ParamByName(QStringLiteral("aTelefone")).setAsString(edtTelefone->text());
    q->Open();
    if (q->IsEmpty()) {
        Msg::Plain(QStringLiteral("Cadastro não localizado "));
        return;
    }
    // The telephone may match several rows; the first one returned is shown, and the query sets no
    // order.
    q->First();
    auto show = [q](const char* column, QLineEdit* box) {
        const TField& f = q->FieldByName(QLatin1String(column));
        if (!f.IsNull())
            box->setText(f.AsString());
    };
    show("nome", edtcliente);
    show("endereco", edtendereco);
    show("Bairro", edtBairro);
    show("MALADIRETA", edtCategoriaTelefone);
}
