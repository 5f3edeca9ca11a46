/*
 * Looks a voucher up by its serial number and fills the form's boxes from the row found. Typing
 * and the button both end in MostraCortezia, which runs the query cdsCortezia again with the
 * number as its parameter.
 */
#include "dispatch/ufrmconsultacortezia.h"
#ifndef ZELVORA_EARLY_BUILD

#include "core/formutils.h"
#include "core/udmadministrativo.h"
#include "platform/conversions.h"
#include "platform/dataset.h"
#include "platform/guard.h"
#include "platform/messages.h"

TfrmCortezia* frmCortezia = nullptr;

TfrmCortezia::TfrmCortezia(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    Guard::connect(edtserie, &QLineEdit::textChanged, this, [this] { edtserieChange(); });
    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
    FormUtils::centreOnScreen(this);
}

void TfrmCortezia::edtserieChange()
{
    // Typing searches from the third character on: 12 waits for the button, while 123 is queried
    // at once and again at each further change.
    if (edtserie->text().size() >= 3)
        MostraCortezia();
}

void TfrmCortezia::btnConsultaClick() { MostraCortezia(); }

void TfrmCortezia::MostraCortezia()
{
    TClientDataSet* ds = DmAdministrativo->cdsCortezia;
    // Closed first, so that Open runs the query with the new serial number.
    ds->Close();
    ds->Params(0).setAsInteger(StrToInt(edtserie->text()));
    ds->Open();
    if (ds->IsEmpty()) {
        Msg::Box(QStringLiteral("Cortezia "), QStringLiteral("Número da serie invalido !"), Msg::Buttons::Ok,
                 Msg::Icon::Error);
        return;
    }
    ds->First();
    // The flag when picks the date format; the other columns are shown as plain text.
    auto show = [ds](const char* column, QLineEdit* box, bool when) {
        const TField& f = ds->FieldByName(QLatin1String(column));
        if (f.IsNull())
            return;
        box->setText(when ? f.AsDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : f.AsString());
    };
    show("nr_telefone", edtTelefone, false);
    show("nm_cliente", edtNmCliente, false);
    show("dt_cadastro", edtdtCadastro, true);
    show("dt_validade", edtdtValidade, true);
    show("status", edtStatus, false);
}
#endif
