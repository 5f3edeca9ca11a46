#pragma once
// The row colour of the order grids by the caller's telephone category.
#include <QColor>
#include <QString>

class TDBGrid;

// The colour of a telephone category: 1 the system's window colour, 2 light red ($8080FF),
// 3 light yellow ($97FFFF), 4 light blue ($F9DB9D); any other value: none (the grid's own).
QColor orderRowColour(qint64 category);

// Colours each row of the grid by the integer telephone category in the named field of its
// dataset; a row without a category keeps the grid's own colours, the selected row the selection's.
void colourOrderRowsByPhoneCategory(TDBGrid* grid, const QString& categoryField);
