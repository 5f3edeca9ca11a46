/*
 * Turns a telephone category into a row colour and gives the grid a callback that reads the
 * category from the dataset it is handed.
 */
#include "core/orderrowcolour.h"

#include "platform/datasetmodel.h"

#include <QApplication>
#include <QPalette>

QColor orderRowColour(qint64 category)
{
    switch (category) {
    // Read from the palette at each call, so a changed system palette is followed.
    case 1: return QApplication::palette().color(QPalette::Base);
    case 2: return QColor(0xFF, 0x80, 0x80);
    case 3: return QColor(0xFF, 0xFF, 0x97);
    case 4: return QColor(0x9D, 0xDB, 0xF9);
    default: return QColor();
    }
}

void colourOrderRowsByPhoneCategory(TDBGrid* grid, const QString& categoryField)
{
    grid->setRowColor([categoryField](const TClientDataSet& ds) {
        const TField* field = ds.FindField(categoryField);
        // A missing column is treated like a NULL category: the invalid colour means none.
        if (!field || field->IsNull())
            return QColor();
        return orderRowColour(field->AsInteger());
    });
}
