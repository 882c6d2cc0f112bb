#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "statistics_record.h"

namespace report {

// One CSV field: quoted, with inner quotes doubled, when it holds a comma, a quote, a line
// break or blanks at either end; as it is otherwise.
std::string CsvField(std::string_view text);

// One row per attempt, oldest series first: the series' start, the exercise type's Polish
// name, points, hints, errors and seconds; a heading row first; UTF-8 with CRLF line ends.
void WriteCsvReport(std::ostream& out, const std::vector<SeriesRecord>& series);

}  // namespace report
