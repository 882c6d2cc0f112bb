#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "statistics_record.h"

namespace report {

// Why reading stopped before the end of the file: the byte offset of the first record that is
// not whole and sound, and the reason in Polish, ready for the user.
struct ReadError {
    std::size_t Offset = 0;
    std::string Reason;
};

// What a statistics file holds: every whole record up to the first one that is torn or
// garbled, and then the error that stopped the reading.
struct StatisticsContent {
    std::vector<SeriesRecord> Series;
    std::optional<ReadError> Error;
};

// The largest file the reader takes in: the game starts a new file past a megabyte, so
// anything much bigger is not a statistics file.
inline constexpr std::uintmax_t MaxStatisticsFileSize = 64u * 1024u * 1024u;

// Parses a whole statistics file. Reads nothing outside bytes; a record whose header or
// attempts are cut off, whose counts cannot be, or whose dates, settings or values are
// impossible ends the reading with an error at that record's offset.
StatisticsContent ParseStatistics(std::span<const std::uint8_t> bytes);

// Reads and parses the file. Nothing when it cannot be read; failure then says why, in Polish.
std::optional<StatisticsContent> ReadStatisticsFile(const std::filesystem::path& file,
                                                    std::string& failure);

}  // namespace report
