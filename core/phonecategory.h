#pragma once
// The row colour of the order grids by the caller's telephone category, shared by every grid that
// lists orders (the follow-up screens and the statistics).
#include <QString>

class TDBGrid;

// Colours each row of the grid by the integer telephone category in the named field of its
// dataset: 1 the system's window colour, 2 light red ($8080FF), 3 light yellow ($97FFFF),
// 4 light blue ($F9DB9D); any other value, or none, keeps the grid's own colours. The selected
// row keeps the selection colour.
void colourByPhoneCategory(TDBGrid* grid, const QString& categoryField);
