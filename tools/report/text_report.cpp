/*
 * Builds the plain-text report from a Summary. TextTable first measures every column over the
 * headings and all rows, then pads each row to those widths. WriteTextReport turns each series and
 * exercise-type row into strings and prints two such tables under Polish titles.
 */
#include "text_report.h"

#include <algorithm>

namespace report {

namespace {

// Characters, not bytes: continuation bytes of UTF-8 do not count.
std::size_t DisplayWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes have the top bits 10. For "ż", bytes C5 BC, BC & C0 gives 80,
        // so the pair counts as one character.
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

}  // namespace

std::string TextTable(const std::vector<std::string>& headings,
                      const std::vector<std::vector<std::string>>& rows,
                      const std::vector<bool>& rightAligned) {
    // The number of headings fixes the column count. Cells past it in a row are neither measured
    // nor printed, and short rows are padded with empty cells.
    std::vector<std::size_t> widths(headings.size(), 0);
    const auto measure = [&widths](const std::vector<std::string>& row) {
        for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i) {
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
        }
    };
    measure(headings);
    for (const auto& row : rows) {
        measure(row);
    }
    const auto line = [&](const std::vector<std::string>& row) {
        std::string text;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            const std::string cell = i < row.size() ? row[i] : std::string();
            // This cannot wrap below zero because measure has already seen every row. For example,
            // width 6 with cell "12" gives four blanks, so the cell reads "    12" when
            // right-aligned.
            const std::string pad(widths[i] - DisplayWidth(cell), ' ');
            const bool right = i < rightAligned.size() && rightAligned[i];
            text += (i == 0 ? "" : "  ") + (right ? pad + cell : cell + pad);
        }
        // No trailing blanks after a left-aligned last column.
        text.erase(text.find_last_not_of(' ') + 1);
        return text + "\n";
    };
    std::string table = line(headings);
    // The dash rule passes through line like any row, so it gets the same spacing.
    std::vector<std::string> rules;
    for (std::size_t w : widths) {
        rules.emplace_back(w, '-');
    }
    table += line(rules);
    for (const auto& row : rows) {
        table += line(row);
    }
    return table;
}

void WriteTextReport(std::ostream& out, const Summary& summary) {
    // With no series, only this sentence is written, and neither table appears.
    if (summary.Series.empty()) {
        out << "W pliku nie ma jeszcze żadnej serii.\n";
        return;
    }
    std::vector<std::vector<std::string>> series;
    for (const SeriesRow& s : summary.Series) {
        // The cell order must match the nine headings and alignment flags below.
        series.push_back({s.Started, s.Length, s.Level, s.Sounds, std::to_string(s.Solved),
                          std::to_string(s.Unsolved), std::to_string(s.Hints),
                          std::to_string(s.Errors), DecimalText(s.Minutes, 1)});
    }
    out << "Serie (najnowsza na końcu): " << summary.Series.size() << "\n\n";
    out << TextTable({"Data i godzina", "Długość serii", "Poziom", "Głoski", "Rozwiązane",
                      "Nierozwiązane", "Podpowiedzi", "Błędy", "Minuty gry"},
                     series, {false, true, false, false, true, true, true, true, true});

    std::vector<std::vector<std::string>> types;
    for (const TypeRow& t : summary.Types) {
        types.push_back({t.Name, std::to_string(t.Attempts),
                         DecimalText(100.0 * t.SolvedWithoutHintShare(), 0),
                         DecimalText(t.ErrorsPerAttempt(), 2)});
    }
    out << "\nTypy ćwiczeń\n\n";
    out << TextTable({"Typ ćwiczenia", "Próby", "Rozwiązane bez podpowiedzi (%)", "Błędy na próbę"},
                     types, {false, true, true, true});
}

}  // namespace report
