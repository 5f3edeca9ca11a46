#pragma once
// Checking an operator's login against the stored, salted password hashes.
#include <QString>

// The operator login check: true when the user name and password identify an operator who is not
// blocked. Both texts go in capitals (only a to z change). Leaves DMBUSCA->cdsVerificaUsuario open
// on the matching rows, so the caller reads the first row's columns.
bool ConfereLogin(const QString& usuario, const QString& senha);
