#pragma once
// What the statistics screens share: reading a year or month typed in a box, and the report
// project of the statistics printed from them (relatorios/Estatisticas.rav).
#include <QString>
#include <optional>

class QObject;
class QWidget;
class TClientDataSet;
class TRvProject;

namespace Estatisticas {

// The whole number typed in the box, from min to max; otherwise a warning naming the box
// (boxLabel) and no value, and the focus goes back to the box.
std::optional<int> numeroDigitado(QWidget* box, const QString& text, const QString& boxLabel, int min, int max);

// A report project on Estatisticas.rav, shown in a maximised preview (with its Print button),
// reading the dataset through the named connection.
TRvProject* projeto(QObject* owner, TClientDataSet* ds, const QString& connection);

} // namespace Estatisticas
