#pragma once
// What the radio rental and the radio return screens both show of a rider: the list of rented
// radios, and the rider's running figures (balance, the balance after the payment, the number of
// rentals in all and this month, the date of the last one).
#include <QString>

class QLineEdit;
class QListWidget;

// The rented radios ("radio - rider") into the list, in place of what it held.
void PreencheRadiosLocados(QListWidget* lista);

// The boxes of the rider's running figures on a radio screen.
struct RiderFigureBoxes {
    QLineEdit* balance;
    QLineEdit* newBalance;
    QLineEdit* rentals;
    QLineEdit* rentalsThisMonth;
    QLineEdit* lastRental;
};

// The running figures of the rider numbered matricula, read from the database into the boxes.
void ShowRiderFigures(const QString& matricula, const RiderFigureBoxes& boxes);
