#pragma once
// What the rider-account screens share: whole numbers typed into their boxes and the check that a
// posting goes to an active rider.
#include <QString>

class Database;

// The message every rider-account screen gives for a number that is no active rider.
extern const QString MsgMotoqueiroNaoLocalizado;

// The whole number a box holds; refuses anything else with a message naming the box by its label.
int TypedWholeNumber(const QString& text, const QString& label);

// The same for an amount: a whole number above zero.
int TypedWholeAmount(const QString& text, const QString& label);

// Refuses (MsgMotoqueiroNaoLocalizado) a rider number that is no active rider. Inside the posting's
// transaction, so that the rider cannot leave between the check and the posting.
void RequireActiveRider(Database& db, int matricula);
