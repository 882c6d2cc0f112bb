#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "report_summary.h"

namespace report {

// The colours of the two charts' bars; the end-to-end check looks for them on screen.
inline constexpr std::string_view SeriesBarColour = "#d9480f";
inline constexpr std::string_view TypeBarColour = "#1c7ed6";
// The series chart shows this many of the latest series; the table shows them all.
inline constexpr std::size_t SeriesChartLimit = 60;

// Text made safe inside HTML elements and quoted attributes.
std::string HtmlEscape(std::string_view text);

struct HtmlPageInfo {
    std::string Source;                 // the statistics file the page was made from
    std::optional<std::string> Damage;  // why reading stopped early, when it did
};

// One self-contained page in Polish: the series chart and table, the exercise types' chart
// and table. Inline CSS and SVG only, so it opens offline and prints as it shows.
void WriteHtmlReport(std::ostream& out, const Summary& summary, const HtmlPageInfo& info);

}  // namespace report
