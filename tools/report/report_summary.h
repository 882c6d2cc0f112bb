#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "statistics_record.h"

namespace report {

// One line of the series table, ready to print.
struct SeriesRow {
    std::string Started;  // "2024-05-07 09:30"
    std::string Length;   // "5", "10", "15" or "—"
    std::string Level;    // "I" ... "IV" or "—"
    std::string Sounds;   // "l, r" or "—"
    std::int64_t Attempts = 0;
    std::int64_t Solved = 0;
    std::int64_t Unsolved = 0;
    std::int64_t Hints = 0;
    std::int64_t Errors = 0;
    double Minutes = 0;      // time on the exercises' screens
    double SolvedShare = 0;  // solved / attempts, 0 without attempts
};

// The attempts at one exercise type over every series.
struct TypeRow {
    std::uint8_t Code = 0;
    std::string Name;
    std::int64_t Attempts = 0;
    std::int64_t SolvedWithoutHint = 0;
    std::int64_t Errors = 0;

    double SolvedWithoutHintShare() const;
    double ErrorsPerAttempt() const;
};

struct Summary {
    std::vector<SeriesRow> Series;  // oldest first
    std::vector<TypeRow> Types;     // by type code
};

// The series by their start, oldest first; series that started together keep the file's order.
std::vector<const SeriesRecord*> Chronological(const std::vector<SeriesRecord>& series);

Summary Summarize(const std::vector<SeriesRecord>& series);

// Which attempts of a series ended solved. The file says only how many did, so the
// attempts left unsolved are taken to be those with the fewest correct choices, the later
// first (an attempt without a single correct choice is never solved, and the task open when
// the series ended is the last); this is exact when every attempt or none was solved and when
// the unsolved ones scored nothing.
std::vector<bool> SolvedAttempts(const SeriesRecord& series);

// "2024-05-07 09:30" from the file's date and time numbers.
std::string StampText(std::int32_t date, std::int16_t time);
std::string SeriesLengthText(std::int16_t quantity);
std::string LevelText(std::int16_t level);
std::string SoundsText(std::int16_t soundGroups);
// value with the given digits after a decimal comma, as Polish writes it ("12,5").
std::string DecimalText(double value, int digits);

}  // namespace report
