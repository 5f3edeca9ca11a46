#pragma once
// Reads report projects: the file format is described in relatorios/README.md and at the top of
// every project file.
#include "platform/reportdef.h"

namespace Report {

// Parses a project; raises Exception "<file>, linha <n>: <what>" on a malformed line.
Project parseProject(const QString& text, const QString& fileName);
// Reads and parses a project file (a path or a ":/" resource); raises Exception naming the file
// when it cannot be found or read.
Project loadProject(const QString& fileName);

} // namespace Report
