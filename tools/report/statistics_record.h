#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace report {

// One attempt at a task as the statistics file keeps it.
struct AttemptRecord {
    std::uint8_t TypeCode = 0;  // the exercise type (exercises::TypeCode)
    std::int32_t Errors = 0;
    std::int32_t Points = 0;
    std::int32_t Hints = 0;
    std::int32_t Seconds = 0;

    friend bool operator==(const AttemptRecord&, const AttemptRecord&) = default;
};

// One series as the statistics file keeps it: the header the game writes, then its attempts.
struct SeriesRecord {
    std::int32_t StartDate = 0;  // year * 10000 + month * 100 + day
    std::int16_t StartTime = 0;  // hour * 100 + minute
    std::int32_t EndDate = 0;
    std::int16_t EndTime = 0;
    std::int16_t Quantity = 0;     // the series length setting: 1, 2 or 4; 0 when unknown
    std::int16_t Level = 0;        // level bit 1, 2, 4 or 8; 0 when unknown
    std::int16_t SoundGroups = 0;  // bits 1 "l", 2 "r", 4 "j"
    std::int16_t Solved = 0;       // attempts that ended solved
    std::int32_t Errors = 0;       // errors of each exercise's last attempt, summed
    std::int32_t Hints = 0;        // hints of every attempt, summed
    std::vector<AttemptRecord> Attempts;
    std::size_t Offset = 0;  // where the record starts in the file

    friend bool operator==(const SeriesRecord&, const SeriesRecord&) = default;
};

}  // namespace report
