#pragma once
// The report engine behind TRvProject: reads a project file of ours (plain text; the format is
// described in relatorios/README.md and at the top of every project file), lays a report out on
// A4 pages over the rows of its datasets, and paints the pages on any device (PDF, printer,
// preview image). Layout is done in millimetres once; painting scales to the device.
//
// In one include: the project's parser (reportparser.h), the evaluator of its templates
// (reportevaluator.h) and the layout of pages (reportlayout.h).
#include "platform/reportdef.h"
#include "platform/reportevaluator.h"
#include "platform/reportlayout.h"
#include "platform/reportparser.h"
