/*
 * Turns parsed series into CSV text. CsvField quotes a single value only when it has to, and
 * WriteCsvReport writes a fixed heading, then one row per attempt, taking series in start order
 * through Chronological and repeating the series' start stamp on each of its attempt rows.
 */
#include "csv_report.h"

#include "exercise_types.h"
#include "report_summary.h"

namespace report {

std::string CsvField(std::string_view text) {
    // Blanks at either end also force quotes, so they stay part of the value: " a" is written as "
    // a" inside quotes.
    const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                        (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quoted) {
        return std::string(text);
    }
    std::string field = "\"";
    for (char c : text) {
        field += c;
        // Each quote is doubled inside the quoted field: a"b becomes "a""b".
        if (c == '"') {
            field += '"';
        }
    }
    return field + "\"";
}

void WriteCsvReport(std::ostream& out, const std::vector<SeriesRecord>& series) {
    const auto row = [&out](std::initializer_list<std::string> fields) {
        bool first = true;
        for (const std::string& f : fields) {
            out << (first ? "" : ",") << CsvField(f);
            first = false;
        }
        // Every row ends in CRLF, the heading included, whatever the platform's own line end is.
        out << "\r\n";
    };
    row({"Data serii", "Typ ćwiczenia", "Punkty", "Podpowiedzi", "Błędy", "Sekundy"});
    for (const SeriesRecord* s : Chronological(series)) {
        const std::string started = StampText(s->StartDate, s->StartTime);
        for (const AttemptRecord& a : s->Attempts) {
            row({started, ExerciseTypeName(a.TypeCode), std::to_string(a.Points),
                 std::to_string(a.Hints), std::to_string(a.Errors), std::to_string(a.Seconds)});
        }
    }
}

}  // namespace report
