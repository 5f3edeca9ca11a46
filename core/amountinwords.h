#pragma once
// The amount in Portuguese words of the agreement receipt, and the text replacement it is written
// with. Pure routines without state.
#include "database/money.h"
#include <QString>

// texto with every occurrence of procurado replaced by substituto, searching again from the start
// after each replacement, so that an occurrence formed by a replacement and its neighbours is
// replaced in turn (a run of blanks with "  " -> " " ends as one blank). An empty procurado
// changes nothing; a substituto that contains procurado replaces each original occurrence once.
QString SubstituiTexto(const QString& procurado, const QString& substituto, const QString& texto);

// The words, in capitals, of a whole number from 1 to 999 ("VINTE E UM", "CENTO E DEZ", "CENTO");
// the empty text for 0 or less.
QString CentenaExtenso(int numero);

// The amount in Portuguese words, in capitals, ending in one blank ("UM MIL E CEM REAIS ",
// "UM REAL E UM CENTAVO "); the empty text below one centavo (so also for amounts below zero).
// Raises Exception for amounts of one quadrillion reais or more.
QString ValorExtenso(Money valor);
