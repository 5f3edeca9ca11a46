/*
 * Finds the rows for a user name, verifies the password against each row's hash and leaves a
 * filter on the shared dataset that shows only the rows that passed.
 */
#include "core/logincheck.h"

#include "core/udmbusca.h"
#include "database/password.h"

#include <QSet>

bool ConfereLogin(const QString& usuario, const QString& senha)
{
    TClientDataSet* ds = DMBUSCA->cdsVerificaUsuario;
    ds->Close();
    // A filter left by an earlier login would hide rows from the loop below.
    ds->setFiltered(false);
    ds->Params(0).setAsString(Password::upperAscii(usuario));
    const QString password = Password::upperAscii(senha);
    ds->Open();
    // Only a salted hash of the password is stored: the rows whose hash verifies stay visible.
    QSet<int> matching;
    for (ds->First(); !ds->Eof(); ds->Next())
        if (Password::verify(ds->FieldByName(QStringLiteral("senha")).AsString(), password))
            matching.insert(ds->FieldByName(QStringLiteral("id_usuario")).AsInteger());
    // The set is captured by value because the filter stays on the dataset after this function
    // returns.
    ds->setFilter([matching](const TClientDataSet& d) {
        return matching.contains(int(d.FieldByName(QStringLiteral("id_usuario")).AsInteger()));
    });
    ds->setFiltered(true);
    ds->First();
    return !ds->IsEmpty();
}
