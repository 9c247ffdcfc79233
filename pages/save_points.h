#pragma once

// "Save as GPX…" of the pages that answer with points: ask where, write, remember the folder.

#include "exchange/exchange_point.h"

#include <string>
#include <vector>

class QWidget;

namespace norvane {

// Asks for a file (starting in the folder saved last, entry "LastFolder" of settings section
// "Export"; the home folder at first) and writes `points` there as one GPX document, the unnamed
// ones named P1, P2, ...; ".gpx" is added to a name without an extension. A failed write is
// shown in a message box naming the file. Does nothing when the user cancels or there is no point.
// The document is built and written on a thread of its own after the dialog, so the window goes
// on at once; saves are written in the order asked.
void SavePointsAsGpx(QWidget* owner, std::vector<ExchangePoint> points, const std::string& suggestedName);

// Waits until every save asked for is written (or has failed) and tells any failure: before the
// program ends, so that no save is lost, and in tests.
void FinishPointSaves();

}  // namespace norvane
