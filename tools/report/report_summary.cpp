/*
 * Turns parsed series records into the printable Summary. Summarize walks the series in start
 * order, builds one SeriesRow of formatted texts per series, and adds each attempt to a per-type
 * TypeRow keyed by type code; SolvedAttempts supplies its estimate of which attempts were solved.
 * The small *Text helpers format dates, setting codes and decimal numbers and are shared with the
 * CSV and HTML writers.
 */
#include "report_summary.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>

#include "exercise_types.h"

namespace report {

double TypeRow::SolvedWithoutHintShare() const {
    return Attempts == 0 ? 0.0 : static_cast<double>(SolvedWithoutHint) / Attempts;
}

double TypeRow::ErrorsPerAttempt() const {
    return Attempts == 0 ? 0.0 : static_cast<double>(Errors) / Attempts;
}

// Example: points [3, 0, 2, 0] with Solved 2 give 2 unsolved. Sorting by points, later first on
// ties, gives indices 3, 1, 2, 0, so attempts 3 and 1 are marked unsolved and the result is [true,
// false, true, false].
std::vector<bool> SolvedAttempts(const SeriesRecord& series) {
    const std::size_t count = series.Attempts.size();
    // Solved is clamped to 0 … count, so a header claiming more solved tasks than attempts cannot
    // make unsolved underflow.
    const std::int64_t solved = std::clamp<std::int64_t>(series.Solved, 0, count);
    const auto unsolved = static_cast<std::size_t>(static_cast<std::int64_t>(count) - solved);
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&series](std::size_t a, std::size_t b) {
        const std::int32_t pa = series.Attempts[a].Points;
        const std::int32_t pb = series.Attempts[b].Points;
        // Equal points put the higher index first, so among ties the later attempts are marked
        // unsolved first.
        return pa != pb ? pa < pb : a > b;
    });
    std::vector<bool> result(count, true);
    for (std::size_t i = 0; i < unsolved; ++i) {
        result[order[i]] = false;
    }
    return result;
}

std::string StampText(std::int32_t date, std::int16_t time) {
    char text[32];
    // 20240507 and 930 give "2024-05-07 09:30": the date packs year, month and day as decimal
    // digits, the time hours and minutes.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", date / 10000, date / 100 % 100,
                  date % 100, time / 100, time % 100);
    return text;
}

std::string SeriesLengthText(std::int16_t quantity) {
    // Only the codes 1, 2 and 4 are named; 0, which the reader accepts for an unknown setting,
    // prints as a dash.
    switch (quantity) {
        case 1:
            return "5";
        case 2:
            return "10";
        case 4:
            return "15";
        default:
            return "—";
    }
}

std::string LevelText(std::int16_t level) {
    // Levels are the single bit values 1, 2, 4 and 8; 0 prints as a dash.
    switch (level) {
        case 1:
            return "I";
        case 2:
            return "II";
        case 4:
            return "III";
        case 8:
            return "IV";
        default:
            return "—";
    }
}

// A bit set: 3 gives "l, r", 5 gives "l, j" and 0 gives "—".
std::string SoundsText(std::int16_t soundGroups) {
    std::string text;
    constexpr std::pair<int, const char*> sounds[] = {{1, "l"}, {2, "r"}, {4, "j"}};
    for (const auto& [bit, name] : sounds) {
        if ((soundGroups & bit) != 0) {
            text += (text.empty() ? "" : ", ") + std::string(name);
        }
    }
    return text.empty() ? "—" : text;
}

std::string DecimalText(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    std::string result = text;
    // The point snprintf writes becomes a comma: 12.5 with 1 digit gives "12,5".
    std::replace(result.begin(), result.end(), '.', ',');
    return result;
}

std::vector<const SeriesRecord*> Chronological(const std::vector<SeriesRecord>& series) {
    std::vector<const SeriesRecord*> ordered;
    for (const SeriesRecord& s : series) {
        ordered.push_back(&s);
    }
    // The file is appended as series end; a clock set back may still put one out of order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        // Comparing the date and then the time as numbers orders them correctly, because both put
        // the most significant part first (20240507, 930).
        return std::pair(a->StartDate, a->StartTime) < std::pair(b->StartDate, b->StartTime);
    });
    return ordered;
}

Summary Summarize(const std::vector<SeriesRecord>& series) {
    Summary summary;
    // A map keeps Types sorted by code, whatever order the attempts come in.
    std::map<std::uint8_t, TypeRow> types;
    for (const SeriesRecord* s : Chronological(series)) {
        SeriesRow row;
        row.Started = StampText(s->StartDate, s->StartTime);
        row.Length = SeriesLengthText(s->Quantity);
        row.Level = LevelText(s->Level);
        row.Sounds = SoundsText(s->SoundGroups);
        row.Attempts = static_cast<std::int64_t>(s->Attempts.size());
        row.Solved = std::clamp<std::int64_t>(s->Solved, 0, row.Attempts);
        row.Unsolved = row.Attempts - row.Solved;
        row.Hints = s->Hints;
        row.Errors = s->Errors;
        std::int64_t seconds = 0;
        const std::vector<bool> solved = SolvedAttempts(*s);
        for (std::size_t i = 0; i < s->Attempts.size(); ++i) {
            const AttemptRecord& a = s->Attempts[i];
            seconds += a.Seconds;
            TypeRow& type = types[a.TypeCode];
            type.Code = a.TypeCode;
            ++type.Attempts;
            type.Errors += a.Errors;
            // An attempt counts as solved without a hint only when SolvedAttempts marks it solved
            // and it used no hint.
            type.SolvedWithoutHint += (solved[i] && a.Hints == 0) ? 1 : 0;
        }
        row.Minutes = static_cast<double>(seconds) / 60.0;
        row.SolvedShare = row.Attempts == 0 ? 0.0 : static_cast<double>(row.Solved) / row.Attempts;
        summary.Series.push_back(std::move(row));
    }
    // Each name is looked up once per type, after every attempt has been counted.
    for (auto& [code, type] : types) {
        type.Name = ExerciseTypeName(code);
        summary.Types.push_back(std::move(type));
    }
    return summary;
}

}  // namespace report
