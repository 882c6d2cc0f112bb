/*
 * Tests the statistics reader and the reports built on it, using records produced by the game's
 * own writer. GameRecord turns a PlayedSeries into the bytes CWynik writes; ParseStatistics must
 * read them back, keep every whole record before damage and name the offset where damage starts.
 * SolvedAttempts guesses which attempts were solved from a series' solved count, and Summarize
 * folds records into series and type rows that the text and HTML writers render, next to a CSV
 * writer working on the records directly. The last suite runs the built vimbaro-report command and
 * checks its output and exit codes.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/resource_names.h"
#include "exercises/cstat.h"
#include "exercises/cwynik.h"
#include "exercises/fake_exercise.h"
#include "exercises/statistics_file.h"
#include "exercises/type_codes.h"
#include "fuzz_seed.h"
#include "game/cwybor.h"
#include "media/scoped_temp_dir.h"
#include "platform/calendar.h"
#include "report/csv_report.h"
#include "report/exercise_types.h"
#include "report/html_report.h"
#include "report/report_summary.h"
#include "report/statistics_reader.h"
#include "report/text_report.h"

using namespace report;
using exercises::CStatWart;

namespace {

// One exercise of a series as the game holds it: its instruction, its attempts, and whether
// the last one stands solved.
struct PlayedExercise {
    std::string Instruction;
    std::vector<CStatWart> Attempts;  // points, hints, errors, seconds
    // Goes into the record's AbandonedAttempts count and adds no attempt entry: Morning lists four
    // attempts and reads back four entries.
    std::int32_t Abandoned = 0;
    bool Solved = true;
};

// Defaults let a series name only what it changes; Morning and Evening set all three.
struct PlayedSeries {
    platform::CalendarTime Start;
    platform::CalendarTime End;
    std::int16_t Quantity = game::QuantityFew;
    std::int16_t Level = 1;
    std::int16_t Sounds = 3;
    std::vector<PlayedExercise> Exercises;
};

// The record the game itself writes for a series.
std::string GameRecord(const PlayedSeries& played) {
    // All fakes exist before any pointer is taken, so list points at their final places; fakes,
    // list and settings outlive score because SeriesRecord is called before the function returns.
    std::vector<FakeExercise> fakes;
    fakes.reserve(played.Exercises.size());
    for (const PlayedExercise& e : played.Exercises) {
        FakeExercise& fake = fakes.emplace_back(e.Instruction);
        fake.Stat.Attempts = e.Attempts;
        fake.Stat.AbandonedAttempts = e.Abandoned;
        fake.Solved = e.Solved;
    }
    std::vector<exercises::ScoredExercise*> list;
    for (FakeExercise& fake : fakes) {
        list.push_back(&fake);
    }
    game::CWybor settings;
    settings.ilosc = played.Quantity;
    settings.poziom = played.Level;
    settings.gloski = played.Sounds;
    exercises::CWynik score(&settings, &list);
    // The false stamp takes the start and the true stamp the end, matching the start and end
    // fields read back below.
    score.StampTime(false, played.Start);
    score.StampTime(true, played.End);
    return score.SeriesRecord();
}

// Two exercises, a restart after a miss, hints and errors: everything the header sums.
const PlayedSeries Morning{{2024, 5, 7, 9, 30},
                           {2024, 5, 7, 9, 41},
                           game::QuantityMedium,
                           4,
                           5,
                           {{"S2b", {{2, 1, 3, 40}, {6, 0, 1, 95}}, 1, true},
                            {"S1722", {{4, 2, 0, 61}}, 0, true},
                            {"S9", {{0, 0, 2, 14}}, 0, false}}};
// A short series on the next day, every exercise solved with no hints or errors; it is the second
// record and the single-record fuzz seed.
const PlayedSeries Evening{{2024, 5, 8, 18, 5},
                           {2024, 5, 8, 18, 12},
                           game::QuantityFew,
                           1,
                           1,
                           {{"S1_2", {{6, 0, 0, 30}}, 0, true}, {"S5", {{1, 0, 0, 12}}, 0, true}}};

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// Writes value little-endian over four bytes at offset at, replacing what the game wrote, so
// damage cases can plant impossible header values.
void PutU32(std::string& record, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        record[at + i] = static_cast<char>(value >> (8 * i) & 0xFFu);
    }
}

// The two-byte little-endian counterpart of PutU32.
void PutU16(std::string& record, std::size_t at, std::uint16_t value) {
    record[at] = static_cast<char>(value & 0xFFu);
    record[at + 1] = static_cast<char>(value >> 8);
}

TEST(StatisticsReader, RecordsOfTheGameReadBackFieldForField) {
    const std::string morning = GameRecord(Morning);
    const std::string evening = GameRecord(Evening);
    const std::vector<std::uint8_t> file = Bytes(morning + evening);
    // Both inputs are saved as seeds for the fuzz_statistics target before they are parsed.
    SaveFuzzSeed("fuzz_statistics", "two_series.bin", file);
    SaveFuzzSeed("fuzz_statistics", "one_series.bin", Bytes(evening));

    const StatisticsContent content = ParseStatistics(file);
    ASSERT_FALSE(content.Error) << content.Error->Reason;
    ASSERT_EQ(content.Series.size(), 2u);
    const SeriesRecord& s = content.Series[0];
    EXPECT_EQ(s.Offset, 0u);
    EXPECT_EQ(s.StartDate, 20240507);
    EXPECT_EQ(s.StartTime, 930);
    EXPECT_EQ(s.EndDate, 20240507);
    EXPECT_EQ(s.EndTime, 941);
    EXPECT_EQ(s.Quantity, game::QuantityMedium);
    EXPECT_EQ(s.Level, 4);
    EXPECT_EQ(s.SoundGroups, 5);
    EXPECT_EQ(s.Solved, 2);          // the retried one and the search; the last left open
    EXPECT_EQ(s.Errors, 1 + 0 + 2);  // last attempts only
    // Hints add up every attempt: 1 from the first S2b attempt and 2 from S1722, though S2b's last
    // attempt had none.
    EXPECT_EQ(s.Hints, 1 + 2);
    // Each entry reads type code, errors, points, hints, seconds, a different order from
    // CStatWart: S2b's first attempt {2, 1, 3, 40} becomes {10, 3, 2, 1, 40}.
    const std::vector<AttemptRecord> attempts = {
        {10, 3, 2, 1, 40}, {10, 1, 6, 0, 95}, {9, 0, 4, 2, 61}, {18, 2, 0, 0, 14}};
    EXPECT_EQ(s.Attempts, attempts);
    // Records lie end to end, so the second record starts at the byte length of the first.
    EXPECT_EQ(content.Series[1].Offset, morning.size());
    EXPECT_EQ(content.Series[1].Attempts.size(), 2u);
    EXPECT_EQ(content.Series[1].Attempts[0].TypeCode, exercises::TypeCode("S1_2"));
}

TEST(StatisticsReader, AnEmptyFileHoldsNoSeriesAndNoError) {
    const StatisticsContent content = ParseStatistics({});
    EXPECT_TRUE(content.Series.empty());
    EXPECT_FALSE(content.Error);
}

// Cut anywhere, a file keeps exactly the records wholly before the cut, and the error points
// at the start of the record that was cut.
TEST(StatisticsReader, EveryCutKeepsTheWholeRecordsBeforeIt) {
    const std::string first = GameRecord(Morning);
    const std::string second = GameRecord(Evening);
    const std::string file = first + second;
    // For a cut inside the second record, whole is 1 and the error points at first.size(); inside
    // the first, whole is 0 and it points at 0. Only cuts at 0, between the records or at the very
    // end leave no error.
    for (std::size_t cut = 0; cut <= file.size(); ++cut) {
        const std::string prefix = file.substr(0, cut);
        const StatisticsContent content = ParseStatistics(Bytes(prefix));
        const std::size_t whole = cut >= file.size() ? 2 : cut >= first.size() ? 1 : 0;
        ASSERT_EQ(content.Series.size(), whole) << "cut at " << cut;
        const bool onBoundary = cut == 0 || cut == first.size() || cut == file.size();
        ASSERT_EQ(content.Error.has_value(), !onBoundary) << "cut at " << cut;
        if (content.Error) {
            EXPECT_EQ(content.Error->Offset, whole == 0 ? 0 : first.size()) << "cut at " << cut;
        }
    }
}

// name labels the case, damage edits the third record, and reasonHas is a piece the parser's
// Reason must contain.
struct DamageCase {
    const char* name;
    // Turns the healthy third record into the damaged tail of the file.
    void (*damage)(std::string& third);
    const char* reasonHas;
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

class DamagedTail : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedTail, KeepsTheWholeRecordsAndNamesTheOffset) {
    const DamageCase& c = GetParam();
    // Two healthy records and then a damaged copy of Morning: both healthy series must survive,
    // the second known by its start date, and the error must point at whole.size(), where the
    // damaged copy begins.
    const std::string whole = GameRecord(Morning) + GameRecord(Evening);
    std::string third = GameRecord(Morning);
    c.damage(third);
    const StatisticsContent content = ParseStatistics(Bytes(whole + third));
    ASSERT_EQ(content.Series.size(), 2u);
    EXPECT_EQ(content.Series[1].StartDate, 20240508);
    ASSERT_TRUE(content.Error);
    EXPECT_EQ(content.Error->Offset, whole.size());
    EXPECT_NE(content.Error->Reason.find(c.reasonHas), std::string::npos) << content.Error->Reason;
}

// Header offsets as these cases use them: start date u32 at 0, start time u16 at 4, end date u32
// at 6, level u16 at 14, solved u16 at 18, errors u32 at 20, hints u32 at 24, attempt count u32 at
// 28, attempts from 32. Dates are YYYYMMDD and times HHMM, so 960 is minute 60 of hour 9. Solved 5
// exceeds Morning's four attempts and hints 7 its three. A 40-byte 0xFF tail fills a header and
// fails on its values; the 7-byte tail is too short for one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTail,
    ::testing::Values(
        DamageCase{"TruncatedHeader", [](std::string& r) { r.resize(20); }, "nagłówek"},
        DamageCase{"TruncatedAttempt", [](std::string& r) { r.resize(r.size() - 5); },
                   "niepełne próby"},
        DamageCase{"AttemptsMissingWhole",
                   [](std::string& r) { r.resize(exercises::SeriesHeaderSize); }, "niepełne"},
        DamageCase{"HugeAttemptCount", [](std::string& r) { PutU32(r, 28, 0xFFFFFFFFu); },
                   "niemożliwa liczba prób"},
        DamageCase{"MoreSolvedThanAttempts", [](std::string& r) { PutU16(r, 18, 5); },
                   "więcej rozwiązanych"},
        DamageCase{"NegativeErrors", [](std::string& r) { PutU32(r, 20, 0x80000000u); }, "ujemna"},
        DamageCase{"HintsDisagreeWithAttempts", [](std::string& r) { PutU32(r, 24, 7); },
                   "podpowiedzi"},
        DamageCase{"MonthThirteen", [](std::string& r) { PutU32(r, 0, 20241307); },
                   "data początku"},
        DamageCase{"NoThirtiethOfFebruary", [](std::string& r) { PutU32(r, 6, 20240230); },
                   "data końca"},
        DamageCase{"SixtyMinutes", [](std::string& r) { PutU16(r, 4, 960); }, "godzina początku"},
        DamageCase{"UnknownLevel", [](std::string& r) { PutU16(r, 14, 3); }, "poziom"},
        DamageCase{"UnknownTypeCode", [](std::string& r) { r[32 + 17] = 42; },
                   "próba 2: nieznany typ"},
        DamageCase{"NegativeSeconds", [](std::string& r) { PutU32(r, 32 + 13, 0xFFFFFFF0u); },
                   "ujemna"},
        DamageCase{"GarbageTail", [](std::string& r) { r.assign(40, '\xFF'); }, "niemożliwa"},
        DamageCase{"ShortGarbageTail", [](std::string& r) { r = "garbage"; }, "nagłówek"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatisticsReader, AMissingFileIsAMessageNotAResult) {
    ScopedTempDir dir;
    std::string failure;
    // A missing file and a directory path must each give no result and a message; for the missing
    // file the message names it.
    EXPECT_FALSE(ReadStatisticsFile(dir.Path() / "st.bin", failure));
    EXPECT_NE(failure.find("st.bin"), std::string::npos);
    failure.clear();
    EXPECT_FALSE(ReadStatisticsFile(dir.Path(), failure));
    EXPECT_FALSE(failure.empty());
}

TEST(StatisticsReader, ReadsTheFileTheGameAppendsTo) {
    ScopedTempDir dir;
    const auto file = dir.Path() / "st.bin";
    // Records added through the game's own appending writer must still read back as two undamaged
    // series.
    ASSERT_TRUE(exercises::AppendStatisticsRecord(file, GameRecord(Morning), "stamp"));
    ASSERT_TRUE(exercises::AppendStatisticsRecord(file, GameRecord(Evening), "stamp"));
    std::string failure;
    const auto content = ReadStatisticsFile(file, failure);
    ASSERT_TRUE(content) << failure;
    EXPECT_FALSE(content->Error);
    EXPECT_EQ(content->Series.size(), 2u);
}

// points gives one attempt each, solved is the series' solved count, expected the solved flag
// wanted per attempt.
struct SolvedCase {
    const char* name;
    std::vector<std::int32_t> points;
    std::int16_t solved;
    std::vector<bool> expected;
    friend void PrintTo(const SolvedCase& c, std::ostream* os) { *os << c.name; }
};

class SolvedGuess : public ::testing::TestWithParam<SolvedCase> {};

// Attempts differ only in points. The cases expect attempts minus solved to be marked unsolved,
// clamped at zero: zero points first, then fewer points, and among ties the later one. For {2, 4,
// 3} with 1 solved, two are unsolved, the 2-point then the 3-point one, giving {false, true,
// false}.
TEST_P(SolvedGuess, MarksAsUnsolvedTheWeakestLatestAttempts) {
    const SolvedCase& c = GetParam();
    SeriesRecord s;
    s.Solved = c.solved;
    for (std::int32_t p : c.points) {
        s.Attempts.push_back({1, 0, p, 0, 10});
    }
    EXPECT_EQ(SolvedAttempts(s), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolvedGuess,
    ::testing::Values(SolvedCase{"AllSolved", {3, 0, 5}, 3, {true, true, true}},
                      SolvedCase{"NoneSolved", {3, 4}, 0, {false, false}},
                      SolvedCase{"ZeroPointsFirst", {4, 0, 4}, 2, {true, false, true}},
                      SolvedCase{"TiesLeaveTheLaterOpen", {4, 4, 4}, 2, {true, true, false}},
                      SolvedCase{"FewerPointsBeforeLater", {2, 4, 3}, 1, {false, true, false}},
                      SolvedCase{"SolvedBeyondAttemptsClamps", {1}, 9, {true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportSummary, SeriesRowsAndTypesAddUpTheRecords) {
    const StatisticsContent content =
        ParseStatistics(Bytes(GameRecord(Evening) + GameRecord(Morning)));
    ASSERT_FALSE(content.Error);
    const Summary summary = Summarize(content.Series);
    ASSERT_EQ(summary.Series.size(), 2u);
    // Written evening first, shown oldest first.
    const SeriesRow& m = summary.Series[0];
    EXPECT_EQ(m.Started, "2024-05-07 09:30");
    EXPECT_EQ(m.Length, "10");
    EXPECT_EQ(m.Level, "III");
    EXPECT_EQ(m.Sounds, "l, j");
    // Morning's attempts score 2, 6, 4 and 0 with a solved count of 2, so the 0-point and 2-point
    // ones are unsolved: 2 solved, 2 unsolved, a share of 0.5. Minutes add all attempt seconds,
    // 210 s being 3.5 minutes.
    EXPECT_EQ(m.Solved, 2);
    EXPECT_EQ(m.Unsolved, 2);
    EXPECT_EQ(m.Hints, 3);
    EXPECT_EQ(m.Errors, 3);
    EXPECT_DOUBLE_EQ(m.Minutes, (40 + 95 + 61 + 14) / 60.0);
    EXPECT_DOUBLE_EQ(m.SolvedShare, 0.5);
    EXPECT_EQ(summary.Series[1].Started, "2024-05-08 18:05");

    // Types by code: 2 (S1_2), 9 (S1722), 10 (S2b), 16 (S5), 18 (S9).
    std::vector<std::uint8_t> codes;
    for (const TypeRow& t : summary.Types) {
        codes.push_back(t.Code);
    }
    EXPECT_EQ(codes, (std::vector<std::uint8_t>{2, 9, 10, 16, 18}));
    // Types are sorted by code, so index 2 is code 10 (S2b); its attempts had 3 and 1 errors, 2.0
    // per attempt.
    const TypeRow& letters = summary.Types[2];
    EXPECT_EQ(letters.Name, "Litery w kolejności alfabetu");
    EXPECT_EQ(letters.Attempts, 2);
    // Of the morning's four attempts two were solved: the S9 one without points is not, and
    // of the 2-point and 4-point ones the weaker is not; the solved 6-point one had no hint.
    EXPECT_EQ(letters.SolvedWithoutHint, 1);
    EXPECT_DOUBLE_EQ(letters.ErrorsPerAttempt(), 2.0);
    EXPECT_EQ(summary.Types[1].SolvedWithoutHint, 0);  // solved, but with two hints
    EXPECT_EQ(summary.Types[4].SolvedWithoutHint, 0);  // left open
    // Code 2 is Evening's S1_2 attempt, solved with 6 points and no hint.
    EXPECT_EQ(summary.Types[0].SolvedWithoutHint, 1);
}

TEST(ExerciseTypes, EveryInstructionOfTheGameHasAPolishName) {
    std::vector<std::string> names;
    // Each instruction in the catalog must map to a known code with a real name, not the fallback
    // name that begins with "Typ ".
    for (std::string_view instruction : catalog::InstructionNames) {
        const std::uint8_t code = exercises::TypeCode(instruction);
        EXPECT_NE(code, exercises::UnknownTypeCode) << instruction;
        EXPECT_TRUE(IsKnownTypeCode(code)) << instruction;
        const std::string name = ExerciseTypeName(code);
        EXPECT_FALSE(name.empty() || name.starts_with("Typ ")) << instruction;
        names.push_back(name);
    }
    // Variants share a name; different types never do.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // Variants collapse to 19 distinct names; codes 0 and 20 lie outside the known set, while
    // UnknownTypeCode itself counts as known.
    EXPECT_EQ(names.size(), 19u);
    EXPECT_FALSE(IsKnownTypeCode(0));
    EXPECT_FALSE(IsKnownTypeCode(20));
    EXPECT_TRUE(IsKnownTypeCode(exercises::UnknownTypeCode));
}

TEST(TextReport, ColumnsLineUpByCharactersNotBytes) {
    const std::string table =
        TextTable({"Typ", "Próby"}, {{"Brakująca litera", "7"}, {"Liczby", "12"}}, {false, true});
    std::istringstream lines(table);
    std::string line;
    std::vector<std::size_t> ends;
    while (std::getline(lines, line)) {
        std::size_t chars = 0;
        for (char ch : line) {
            // A byte starts a UTF-8 character unless its top two bits are 10, so this counts
            // characters: "Brakująca" is nine characters in ten bytes.
            chars += (static_cast<unsigned char>(ch) & 0xC0u) != 0x80u ? 1 : 0;
        }
        ends.push_back(chars);
    }
    ASSERT_EQ(ends.size(), 4u);
    // Right-aligned last column: every line ends at the same character.
    EXPECT_EQ(std::count(ends.begin(), ends.end(), ends[0]), 4);
    EXPECT_NE(table.find("Brakująca litera      7\n"), std::string::npos) << table;
}

// The cells of a text table's line: runs of two or more blanks part them.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t gap = line.find("  ", at);
        cells.push_back(line.substr(at, gap - at));
        if (gap == std::string::npos) {
            break;
        }
        at = line.find_first_not_of(' ', gap);
    }
    return cells;
}

TEST(TextReport, ShowsEachSeriesWithItsSolvedCount) {
    const StatisticsContent content = ParseStatistics(Bytes(GameRecord(Morning)));
    std::ostringstream out;
    WriteTextReport(out, Summarize(content.Series));
    const std::string text = out.str();
    const auto at = text.find("\n2024-05-07 09:30");
    ASSERT_NE(at, std::string::npos) << text;
    // Takes the row from after its newline to the next one; its last cell "3,5" is Morning's 210
    // seconds as minutes with a decimal comma.
    const std::string line = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    EXPECT_EQ(Cells(line), (std::vector<std::string>{"2024-05-07 09:30", "10", "III", "l, j", "2",
                                                     "2", "3", "3", "3,5"}))
        << text;
    EXPECT_NE(text.find("Rozwiązane"), std::string::npos);
    EXPECT_NE(text.find("Brakująca litera"), std::string::npos);
}

struct CsvCase {
    const char* text;
    const char* field;
};

TEST(CsvReport, QuotesOnlyWhatNeedsIt) {
    // A field is quoted when it holds a comma, a quote, a line feed, a carriage return or a
    // leading blank; inner quotes are doubled and an empty field stays empty.
    const CsvCase cases[] = {
        {"Liczby po kolei", "Liczby po kolei"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {" padded", "\" padded\""},
        {"", ""},
        {"Plus czy minus?", "Plus czy minus?"},
    };
    for (const CsvCase& c : cases) {
        EXPECT_EQ(CsvField(c.text), c.field) << c.text;
    }
}

TEST(CsvReport, OneRowPerAttemptUnderAHeading) {
    const StatisticsContent content =
        ParseStatistics(Bytes(GameRecord(Morning) + GameRecord(Evening)));
    std::ostringstream out;
    WriteCsvReport(out, content.Series);
    std::istringstream lines(out.str());
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) {
        // Rows end in CRLF; getline strips only the LF, so the CR is checked and then cut off.
        ASSERT_TRUE(line.ends_with("\r")) << line;
        rows.push_back(line.substr(0, line.size() - 1));
    }
    // One heading row, Morning's four attempts, then Evening's two, in the order the records were
    // given.
    ASSERT_EQ(rows.size(), 1u + 4u + 2u);
    EXPECT_EQ(rows[0], "Data serii,Typ ćwiczenia,Punkty,Podpowiedzi,Błędy,Sekundy");
    EXPECT_EQ(rows[1], "2024-05-07 09:30,Litery w kolejności alfabetu,2,1,3,40");
    EXPECT_EQ(rows[6], "2024-05-08 18:05,Porównywanie liczb,1,0,0,12");
}

TEST(HtmlReport, EscapesTheFiveSpecialCharacters) {
    // All five of <, >, ", & and ' are replaced, while multibyte UTF-8 text passes unchanged.
    EXPECT_EQ(HtmlEscape("<a href=\"x\">Tom & 'Ala'</a>"),
              "&lt;a href=&quot;x&quot;&gt;Tom &amp; &#39;Ala&#39;&lt;/a&gt;");
    EXPECT_EQ(HtmlEscape("żółw"), "żółw");
}

TEST(HtmlReport, IsOneSelfContainedPolishPageWithBothCharts) {
    const StatisticsContent content =
        ParseStatistics(Bytes(GameRecord(Morning) + GameRecord(Evening)));
    std::ostringstream out;
    // The second argument pairs the file name with the optional damage message; both hold markup
    // characters that must come out escaped.
    WriteHtmlReport(out, Summarize(content.Series),
                    {"/tmp/<dziwny> & plik.bin", std::string("od bajtu 7: <zły>")});
    const std::string page = out.str();
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"pl\">")) << page.substr(0, 80);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("@media print"), std::string::npos);
    // Both charts are inline SVG with bars in their own colours, one bar per series and type.
    EXPECT_NE(page.find("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" "
                        "id=\"series-chart\""),
              std::string::npos);
    EXPECT_NE(page.find("id=\"type-chart\""), std::string::npos);
    // Counts every hit, overlapping ones included, by restarting one byte past each.
    const auto count = [&page](const std::string& what) {
        std::size_t n = 0;
        for (auto at = page.find(what); at != std::string::npos; at = page.find(what, at + 1)) {
            ++n;
        }
        return n;
    };
    // One series bar per series and one type bar per type row: two and five here.
    EXPECT_EQ(count("fill=\"" + std::string(SeriesBarColour) + "\""), 2u);
    EXPECT_EQ(count("fill=\"" + std::string(TypeBarColour) + "\""), 5u);
    EXPECT_NE(page.find(">2024-05-08 18:05</text>"), std::string::npos);  // a dated axis label
    // Nothing to fetch, nothing to run.
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "<link"}) {
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    }
    // The file name and the damage are text, not markup.
    EXPECT_NE(page.find("/tmp/&lt;dziwny&gt; &amp; plik.bin"), std::string::npos);
    EXPECT_NE(page.find("od bajtu 7: &lt;zły&gt;"), std::string::npos);
    EXPECT_EQ(page.find("<dziwny>"), std::string::npos);
    EXPECT_TRUE(page.ends_with("</html>\n"));
}

TEST(HtmlReport, ChartsTheLatestSeriesOnlyButTablesThemAll) {
    std::vector<SeriesRecord> series(SeriesChartLimit + 5);
    // Each series gets its own start stamp: the day cycles through 1 to 28 and the hour rises
    // every 28 series. The chart must draw only SeriesChartLimit bars, the table must still list
    // the first series, and with no damage there is no damage block.
    for (std::size_t i = 0; i < series.size(); ++i) {
        series[i].StartDate = 20240101 + static_cast<std::int32_t>(i % 28);
        series[i].StartTime = static_cast<std::int16_t>(i / 28 * 100);
    }
    std::ostringstream out;
    WriteHtmlReport(out, Summarize(series), {"st.bin", std::nullopt});
    const std::string page = out.str();
    std::size_t bars = 0;
    const std::string bar = "fill=\"" + std::string(SeriesBarColour) + "\"";
    for (auto at = page.find(bar); at != std::string::npos; at = page.find(bar, at + 1)) {
        ++bars;
    }
    EXPECT_EQ(bars, SeriesChartLimit);
    EXPECT_NE(page.find("<td>2024-01-01 00:00</td>"), std::string::npos);
    EXPECT_EQ(page.find("class=\"damage\""), std::string::npos);
}

// The command as a user runs it: what it prints and the exit code --help promises.
struct CommandCase {
    const char* name;
    const char* arguments;  // "FILE" stands for the statistics file of the case
    bool torn;              // the file gets a garbled tail after its two whole series
    int exitCode;
    // An empty stdoutHas or stderrHas is found in any output, so it asks nothing.
    const char* stdoutHas;
    const char* stderrHas;
    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }
};

class ReportCommand : public ::testing::TestWithParam<CommandCase> {};

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_P(ReportCommand, PrintsWhatItCanAndExitsWithTheCodeItPromises) {
    const CommandCase& c = GetParam();
    const std::filesystem::path command =
        std::filesystem::path(VIMBARO_BINARY_DIR) / "vimbaro-report";
    // The command is looked up in VIMBARO_BINARY_DIR; when it is absent the case is skipped, not
    // failed.
    if (!std::filesystem::exists(command)) {
        GTEST_SKIP() << "vimbaro-report is not built";
    }
    ScopedTempDir dir;
    const std::string whole = GameRecord(Morning) + GameRecord(Evening);
    // The torn tail is a 0x01 byte and "garbage", eight bytes after the two whole series.
    const std::string file =
        dir.Write("st.bin", Bytes(whole + (c.torn ? "\x01garbage" : ""))).string();
    std::string arguments = c.arguments;
    // Only the first "FILE" is replaced: in TwoFiles the second stays literal and still counts as
    // a second file, and "FILE.missing" becomes a path that does not exist.
    if (const auto at = arguments.find("FILE"); at != std::string::npos) {
        arguments.replace(at, 4, file);
    }
    // The shell sends stdout and stderr to files in the temporary folder so both can be read after
    // std::system returns; WIFEXITED rejects a run ended by a signal.
    const std::string line = command.string() + " " + arguments + " >" +
                             (dir.Path() / "out").string() + " 2>" + (dir.Path() / "err").string();
    const int status = std::system(line.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
    const std::string out = ReadText(dir.Path() / "out");
    const std::string err = ReadText(dir.Path() / "err");
    EXPECT_NE(out.find(c.stdoutHas), std::string::npos) << out;
    EXPECT_NE(err.find(c.stderrHas), std::string::npos) << err;
    if (c.torn) {
        // Both whole series are still reported, and the message names where the damage starts.
        EXPECT_NE(out.find("2024-05-08 18:05"), std::string::npos) << out;
        EXPECT_NE(err.find("od bajtu " + std::to_string(whole.size()) + ":"), std::string::npos)
            << err;
    }
}

// As the cases set them: 0 for a whole file or --help, 3 when whole series were read but the tail
// is damaged, 2 for a missing file, 1 for bad arguments and for a CSV file that cannot be written,
// in which case the report still prints.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportCommand,
    ::testing::Values(
        CommandCase{"WholeFile", "FILE", false, 0, "2024-05-07 09:30", ""},
        CommandCase{"TornFile", "FILE", true, 3, "2024-05-07 09:30", "uszkodzony"},
        CommandCase{"MissingFile", "FILE.missing", false, 2, "", "nie ma pliku statystyk"},
        CommandCase{"UnknownOption", "--pdf x FILE", false, 1, "", "nieznana opcja --pdf"},
        CommandCase{"TwoFiles", "FILE FILE", false, 1, "", "tylko jeden plik"},
        CommandCase{"CsvNowhere", "--csv /nonexistent-folder/x.csv FILE", false, 1,
                    "2024-05-07 09:30", "nie można zapisać pliku CSV"},
        CommandCase{"Help", "--help", false, 0, "Kody wyjścia", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
