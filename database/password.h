#pragma once
// Operators' passwords are kept only as salted Argon2id hashes.
#include <QString>

namespace Password {
enum class Cost { Interactive, Minimal };   // Minimal only for test fixtures
QString hash(const QString& password, Cost cost = Cost::Interactive);
bool verify(const QString& storedHash, const QString& password);
// The login sends both texts in capitals; only the letters a to z change.
QString upperAscii(const QString& s);
}
