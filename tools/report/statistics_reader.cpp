/*
 * Reads the game's statistics file into SeriesRecords and stops at the first series that cannot be
 * the game's. ReadStatisticsFile checks the path, loads the whole file up to the size limit and
 * hands the bytes to ParseStatistics. ParseStatistics walks one series after another: it reads a
 * fixed header field by field, checks it with CheckHeader, bounds the announced attempt count,
 * checks each attempt with CheckAttempt and then the header totals with CheckTotals. Series
 * already accepted are kept; on the first failure the result carries a ReadError with the offset
 * of the series being read and the reason.
 */
#include "statistics_reader.h"

#include <limits>
#include <system_error>

#include "exercise_types.h"
#include "exercises/cstat.h"
#include "exercises/little_endian.h"
#include "exercises/statistics_file.h"
#include "platform/file_read.h"

namespace report {

namespace {

using exercises::AttemptEntrySize;
using exercises::SeriesHeaderSize;

// More attempts than a file of the largest size the reader takes could ever hold.
constexpr std::uint64_t MaxAttemptCount = MaxStatisticsFileSize / AttemptEntrySize;
// No attempt is timed for longer than a month: the program would have stood open all along.
constexpr std::int32_t MaxAttemptSeconds = 31 * 24 * 60 * 60;

// Reads the game's little-endian fields one after another; the caller has checked that they
// are there.
class FieldReader {
  public:
    // Holds a position of its own, so each header or entry gets a fresh reader starting at its
    // offset.
    FieldReader(std::span<const std::uint8_t> bytes, std::size_t at) : bytes_(bytes), at_(at) {}

    template <typename T>
    T Next() {
        // The caller has checked the bounds; this only decodes and steps forward by the field's
        // size.
        const T value = exercises::GetLittleEndian<T>(bytes_, at_);
        at_ += sizeof(T);
        return value;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_;
};

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// 20240229 passes because 2024 is a leap year; 20230229, 20241301 and any year before 1970 fail.
bool IsDate(std::int32_t date) {
    const int year = date / 10000;
    const int month = date / 100 % 100;
    const int day = date % 100;
    if (year < 1970 || year > 9999 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February gains a day in leap years; the other months use the table.
    return day <= days[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// 930 (9:30) passes; 960 and 2400 fail, as does any negative time.
bool IsTime(std::int16_t time) {
    return time >= 0 && time / 100 < 24 && time % 100 < 60;
}

// The reason a header cannot be the game's, or nothing when it can.
std::optional<std::string> CheckHeader(const SeriesRecord& s) {
    if (!IsDate(s.StartDate)) {
        return "niemożliwa data początku serii: " + std::to_string(s.StartDate);
    }
    if (!IsTime(s.StartTime)) {
        return "niemożliwa godzina początku serii: " + std::to_string(s.StartTime);
    }
    if (!IsDate(s.EndDate)) {
        return "niemożliwa data końca serii: " + std::to_string(s.EndDate);
    }
    if (!IsTime(s.EndTime)) {
        return "niemożliwa godzina końca serii: " + std::to_string(s.EndTime);
    }
    // Zeros stand for settings the score did not know; any other value is damage.
    if (s.Quantity != 0 && s.Quantity != 1 && s.Quantity != 2 && s.Quantity != 4) {
        return "nieznana długość serii: " + std::to_string(s.Quantity);
    }
    if (s.Level != 0 && s.Level != 1 && s.Level != 2 && s.Level != 4 && s.Level != 8) {
        return "nieznany poziom: " + std::to_string(s.Level);
    }
    // SoundGroups may be any combination of its three bits, so 0 … 7.
    if (s.SoundGroups < 0 || s.SoundGroups > 7) {
        return "nieznany wybór głosek: " + std::to_string(s.SoundGroups);
    }
    // Rejecting a negative Solved here lets CheckTotals cast it to size_t exactly.
    if (s.Solved < 0 || s.Errors < 0 || s.Hints < 0) {
        return "ujemna liczba rozwiązanych zadań, błędów lub podpowiedzi";
    }
    return std::nullopt;
}

std::optional<std::string> CheckAttempt(const AttemptRecord& a, std::size_t index) {
    // Attempts are numbered from 1 in the message: the first attempt is "próba 1".
    const std::string which = "próba " + std::to_string(index + 1) + ": ";
    if (!IsKnownTypeCode(a.TypeCode)) {
        return which + "nieznany typ ćwiczenia " + std::to_string(a.TypeCode);
    }
    // Points are checked for sign only; no upper bound is set for them.
    if (a.Errors < 0 || a.Points < 0 || a.Hints < 0 || a.Seconds < 0) {
        return which + "ujemna liczba punktów, błędów, podpowiedzi lub sekund";
    }
    if (a.Seconds > MaxAttemptSeconds) {
        return which + "niemożliwy czas " + std::to_string(a.Seconds) + " s";
    }
    return std::nullopt;
}

// The header totals the game derives from the attempts must agree with them.
std::optional<std::string> CheckTotals(const SeriesRecord& s) {
    // The sums are 64-bit, so a series of many large 32-bit counts cannot overflow them.
    std::int64_t hints = 0;
    std::int64_t errors = 0;
    for (const AttemptRecord& a : s.Attempts) {
        hints += a.Hints;
        errors += a.Errors;
    }
    // The 16-bit solved count of the game is exact while the attempts fit in it.
    if (s.Attempts.size() <= static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()) &&
        static_cast<std::size_t>(s.Solved) > s.Attempts.size()) {
        // Beyond 32767 attempts, a solved count above the number of attempts is not treated as
        // damage.
        return "więcej rozwiązanych zadań (" + std::to_string(s.Solved) + ") niż prób (" +
               std::to_string(s.Attempts.size()) + ")";
    }
    // Hints must match exactly, while errors are only bounded from above.
    if (hints != s.Hints) {
        return "podpowiedzi w nagłówku (" + std::to_string(s.Hints) +
               ") nie zgadzają się z próbami (" + std::to_string(hints) + ")";
    }
    // The header counts the errors of each exercise's last attempt only.
    if (s.Errors > errors) {
        return "błędów w nagłówku (" + std::to_string(s.Errors) + ") więcej niż we wszystkich " +
               "próbach (" + std::to_string(errors) + ")";
    }
    return std::nullopt;
}

}  // namespace

// Takes the whole file as bytes. An empty input leaves the loop at once and gives no series and no
// error.
StatisticsContent ParseStatistics(std::span<const std::uint8_t> bytes) {
    StatisticsContent content;
    std::size_t at = 0;
    // at is moved only after a whole series is accepted, so the error offset is the start of the
    // bad series: damage in the second series of a file whose first series takes N bytes is
    // reported at byte N.
    const auto stop = [&content, &at](std::string reason) {
        content.Error = ReadError{at, std::move(reason)};
        return std::move(content);
    };
    while (at < bytes.size()) {
        const std::size_t left = bytes.size() - at;
        // A tail shorter than a header is reported as an incomplete header, with its byte count.
        if (left < SeriesHeaderSize) {
            return stop("niepełny nagłówek serii: " + std::to_string(left) + " z " +
                        std::to_string(SeriesHeaderSize) + " bajtów");
        }
        SeriesRecord s;
        s.Offset = at;
        FieldReader header(bytes, at);
        s.StartDate = header.Next<std::int32_t>();
        s.StartTime = header.Next<std::int16_t>();
        s.EndDate = header.Next<std::int32_t>();
        s.EndTime = header.Next<std::int16_t>();
        s.Quantity = header.Next<std::int16_t>();
        s.Level = header.Next<std::int16_t>();
        s.SoundGroups = header.Next<std::int16_t>();
        s.Solved = header.Next<std::int16_t>();
        s.Errors = header.Next<std::int32_t>();
        s.Hints = header.Next<std::int32_t>();
        const std::uint32_t count = header.Next<std::uint32_t>();
        // The header is checked before its attempt count is trusted, so a garbled header stops
        // reading before any attempt is read.
        if (std::optional<std::string> wrong = CheckHeader(s)) {
            return stop(*wrong);
        }
        // The bound keeps count * AttemptEntrySize far from overflow and turns an absurd count
        // into a message.
        if (count > MaxAttemptCount) {
            return stop("niemożliwa liczba prób: " + std::to_string(count));
        }
        // Both sides fit in 64 bits: count is bounded above.
        const std::uint64_t entryBytes = std::uint64_t{count} * AttemptEntrySize;
        // left is at least SeriesHeaderSize here, so the subtraction cannot wrap.
        if (entryBytes > left - SeriesHeaderSize) {
            return stop("niepełne próby serii: zapowiedziano " + std::to_string(count) + " (" +
                        std::to_string(entryBytes) + " bajtów), do końca pliku zostało " +
                        std::to_string(left - SeriesHeaderSize) + " bajtów");
        }
        s.Attempts.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            // Each entry's offset is computed from its index, and its bounds were covered by the
            // entryBytes check.
            FieldReader entry(bytes, at + SeriesHeaderSize + i * AttemptEntrySize);
            AttemptRecord a;
            a.TypeCode = entry.Next<std::uint8_t>();
            a.Errors = entry.Next<std::int32_t>();
            a.Points = entry.Next<std::int32_t>();
            a.Hints = entry.Next<std::int32_t>();
            a.Seconds = entry.Next<std::int32_t>();
            if (std::optional<std::string> wrong = CheckAttempt(a, i)) {
                return stop(*wrong);
            }
            s.Attempts.push_back(a);
        }
        // The totals can only be compared once every attempt of the series has been read.
        if (std::optional<std::string> wrong = CheckTotals(s)) {
            return stop(*wrong);
        }
        content.Series.push_back(std::move(s));
        // Moves past the header and all of its entries to the next series' header.
        at += SeriesHeaderSize + static_cast<std::size_t>(entryBytes);
    }
    return content;
}

std::optional<StatisticsContent> ReadStatisticsFile(const std::filesystem::path& file,
                                                    std::string& failure) {
    std::error_code ec;
    // The error_code overload turns a path that cannot be examined into the "no file" message
    // instead of an exception.
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        failure = "nie ma pliku statystyk " + file.string();
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        failure = file.string() + " nie jest zwykłym plikiem";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    try {
        // The size limit is passed to the platform read; its FileReadError becomes the failure
        // text, and other exceptions propagate to the caller.
        bytes = platform::ReadWholeFile(file, MaxStatisticsFileSize);
    } catch (const platform::FileReadError& e) {
        failure = "nie można odczytać pliku " + file.string() + ": " + e.what();
        return std::nullopt;
    }
    // From here, damage is no longer a failure: the caller gets the content and checks its Error.
    return ParseStatistics(bytes);
}

}  // namespace report
