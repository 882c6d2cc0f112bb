/*
 * Tests CheckDataFolder, which scans a folder against the resource catalogue and returns a
 * DataCheckReport listing missing entries, malformed files, files checked, word-picture coverage
 * per card set and speech-level statistics. The helpers write fixture files into a ScopedTempDir:
 * JPEGs with an optional embedded comment, BMPs in a chosen pixel format, and WAV tones at a set
 * loudness and DC offset. Each test writes a few catalogue paths, runs the check once and asserts
 * on the report. Messages are matched by path prefix through Contains, so only a message's start
 * is pinned down.
 */
#include "data_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "catalog/resource_catalog.h"
#include "catalog/word_table.h"
#include "media/scoped_temp_dir.h"
#include "platform/bitmap.h"
#include "platform/bmp_builder.h"
#include "platform/image_codec.h"
#include "platform/sound_fixtures.h"
#include "text_card.h"

using namespace catalog;

namespace {

// Returns the first catalogue entry of the group, or, with pairHalfOnWhite, the first whose
// OnWhite flag is set; the tests then write both its Path and its Partner. Throws rather than
// returning a dangling reference when the catalogue has no such entry.
const ResourceEntry& First(ResourceGroup group, bool pairHalfOnWhite = false) {
    for (const auto& entry : AllResources()) {
        if (entry.Group == group && (!pairHalfOnWhite || entry.OnWhite)) {
            return entry;
        }
    }
    throw std::logic_error("no such entry in the catalogue");
}

// Uniform fill encoded at quality 80; the comment is embedded in the JPEG, which is how
// TextCardComment marks a card as a text card.
std::vector<uint8_t> Jpeg(int w, int h, std::string_view comment = {}) {
    platform::Bitmap b(w, h);
    b.Fill({200, 220, 240});
    return platform::EncodeJpeg(b, 80, comment);
}

// The pixel format decides the file's bit depth, which the checker tests pair halves against.
std::vector<uint8_t> Bmp(int w, int h, platform::PixelFormat format) {
    platform::Bitmap b(w, h, format);
    b.Fill({255, 255, 255});
    return platform::EncodeBmp(b);
}

bool Contains(const std::vector<std::string>& list, const std::string& prefix) {
    // rfind with position 0 only tests a match at the start, so "path: " matches whatever reason
    // follows the path.
    return std::any_of(list.begin(), list.end(),
                       [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
}

}  // namespace

// WordKeys is reported even with no files present, so the coverage denominator never depends on
// what was found.
TEST(DataCheck, EmptyFolderReportsEveryResourceMissing) {
    ScopedTempDir dir;
    const DataCheckReport report = CheckDataFolder(dir.Path());
    EXPECT_FALSE(report.Ok());
    EXPECT_EQ(report.Missing.size(), AllResources().size());
    EXPECT_EQ(report.FilesChecked, 0);
    EXPECT_GT(report.WordKeys, 300);
    EXPECT_EQ(report.WordKeysWithPicture, 0);
}

// Seven files, four faults: a truncated JPEG, a RIFF tag alone, a 10x12 half whose partner is
// 10x13, and an 8-bit half of a pair. The valid tune passes, the size mismatch is reported once
// under the first half naming its partner, and the 24-bit partner of the grey file is not listed.
// FilesChecked counts good files too.
TEST(DataCheck, ReportsDamagedFilesAndMismatchedPairsByName) {
    ScopedTempDir dir;
    const auto& card = First(ResourceGroup::WordCard);
    const auto& sound = First(ResourceGroup::Praise);
    const auto& tune = First(ResourceGroup::MenuTune);
    const auto& pair = First(ResourceGroup::ScoreDigit, true);
    const auto& narrowPair = First(ResourceGroup::TrackPiece, true);
    dir.Write(card.Path, std::vector<uint8_t>{0xFF, 0xD8, 0xFF});  // cut short
    dir.Write(sound.Path, std::vector<uint8_t>{'R', 'I', 'F', 'F'});
    dir.Write(tune.Path, sound_fixtures::MakeTuneMs(500));
    dir.Write(pair.Path, Bmp(10, 12, platform::PixelFormat::Bgr24));
    dir.Write(pair.Partner, Bmp(10, 13, platform::PixelFormat::Bgr24));
    dir.Write(narrowPair.Path, Bmp(8, 8, platform::PixelFormat::Grey8));
    dir.Write(narrowPair.Partner, Bmp(8, 8, platform::PixelFormat::Bgr24));

    const DataCheckReport report = CheckDataFolder(dir.Path());
    EXPECT_TRUE(Contains(report.Malformed, card.Path + ": "));
    EXPECT_TRUE(Contains(report.Malformed, sound.Path + ": "));
    EXPECT_FALSE(Contains(report.Malformed, tune.Path));
    EXPECT_TRUE(Contains(report.Malformed, pair.Path + ": 10x12, but " + pair.Partner));
    EXPECT_TRUE(Contains(report.Malformed, narrowPair.Path + ": not 24 bits"));
    EXPECT_FALSE(Contains(report.Malformed, narrowPair.Partner));
    EXPECT_EQ(report.Malformed.size(), 4u);
    EXPECT_EQ(report.FilesChecked, 7);
    EXPECT_EQ(report.Missing.size(), AllResources().size() - 7);
}

// Only the exact TextCardComment excludes a card; any other comment counts as a picture, giving 2
// of the 3 cards. WordKeys equals the number of layout-1 word cards written here.
TEST(DataCheck, TextCardsDoNotCountAsPictures) {
    ScopedTempDir dir;
    std::vector<const ResourceEntry*> cards;
    for (const auto& entry : AllResources()) {
        if (entry.Group == ResourceGroup::WordCard && entry.Layout == 1) {
            cards.push_back(&entry);
        }
    }
    ASSERT_GE(cards.size(), 3u);
    dir.Write(cards[0]->Path, Jpeg(40, 30));
    dir.Write(cards[1]->Path, Jpeg(40, 30, TextCardComment));
    dir.Write(cards[2]->Path, Jpeg(40, 30, "made by hand"));
    const DataCheckReport report = CheckDataFolder(dir.Path());
    EXPECT_EQ(report.WordKeysWithPicture, 2);
    EXPECT_EQ(report.WordKeys, static_cast<int>(cards.size()));
    EXPECT_TRUE(report.Malformed.empty());
}

// Text cards are no colour pictures, a deployer's own picture is one; each card set is counted
// on its own.
TEST(DataCheck, CountsColourPicturesPerCardSet) {
    // Layout 1 is selected so both sets are compared at one layout.
    ScopedTempDir dir;
    std::vector<const ResourceEntry*> normal;
    std::vector<const ResourceEntry*> second;
    for (const auto& entry : AllResources()) {
        if (entry.Layout != 1) {
            continue;
        }
        if (entry.Group == ResourceGroup::WordCard) {
            normal.push_back(&entry);
        } else if (entry.Group == ResourceGroup::WordCardSecondSet) {
            second.push_back(&entry);
        }
    }
    ASSERT_GE(normal.size(), 3u);
    ASSERT_GE(second.size(), 2u);
    dir.Write(normal[0]->Path, Jpeg(40, 30));
    dir.Write(normal[1]->Path, Jpeg(40, 30, "made by hand"));
    dir.Write(normal[2]->Path, Jpeg(40, 30, TextCardComment));
    dir.Write(second[0]->Path, Jpeg(40, 30, TextCardComment));
    dir.Write(second[1]->Path, Jpeg(40, 30));
    const DataCheckReport report = CheckDataFolder(dir.Path());
    // Normal set: plain and hand-made count, text card does not (2 of 3); second set: 1 of 2.
    EXPECT_EQ(report.NormalSet.Colour, 2);
    EXPECT_EQ(report.NormalSet.Cards, 3);
    EXPECT_EQ(report.SecondSet.Colour, 1);
    EXPECT_EQ(report.SecondSet.Cards, 2);
    EXPECT_EQ(report.WordKeysWithPicture, 2);  // the normal cards only
    EXPECT_EQ(PictureCoverageLine(report),
              "word pictures: normal set 2/3 colour, second set 1/2 colour");
}

// The therapist reads the pairs by their Polish spelling; every key must be a word.
TEST(DataCheck, ClosePairsAreWordsWrittenInPolish) {
    // Each key of every close pair must be a key of the word table, and a pair must not repeat one
    // word.
    for (const ClosePicturePair& pair : ClosePicturePairs()) {
        for (std::string_view key : {pair.First, pair.Second}) {
            const auto words = catalog::WordTable();
            EXPECT_NE(std::find_if(words.begin(), words.end(),
                                   [&](const catalog::WordRecord& w) { return w.Key == key; }),
                      words.end())
                << key << " is no word";
        }
        EXPECT_NE(pair.First, pair.Second);
    }
    // The line starts with a fixed label and the first pair, and lists the other pairs after it.
    const std::string line = ClosePairsLine();
    EXPECT_EQ(line.rfind("close pairs: traktor/ciągnik, ", 0), 0u) << line;
    EXPECT_NE(line.find("czereśnia/wiśnia"), std::string::npos) << line;
}

// The game repairs a 24-bit file's image-size field before decoding it, so the checker must
// accept what the game loads, and still refuse what no repair saves.
TEST(DataCheck, AcceptsTheBmpHeadersTheGameRepairs) {
    ScopedTempDir dir;
    const auto& pair = First(ResourceGroup::ScoreDigit, true);
    const auto& broken = First(ResourceGroup::TrackPiece, true);
    BmpBuilder wrongSize;
    wrongSize.width = 5;
    wrongSize.height = 2;
    // A 5-pixel row at three bytes a pixel is 15 bytes, padded to 16, so two rows need 32 bytes.
    wrongSize.pixels.assign(16 * 2, 0x80);
    wrongSize.sizeImage = 30;  // two bytes short of the padded rows
    // The plain decoder refuses the header, so the checker passing these files shows it applies
    // the repair first.
    ASSERT_THROW(platform::DecodeBmp(wrongSize.Build()), platform::ImageDecodeError);
    dir.Write(pair.Path, wrongSize.Build());
    dir.Write(pair.Partner, wrongSize.Build());
    // The copy keeps sizeImage 30; 20 bytes are one row and a few bytes, so the second row is
    // absent and no size fix makes it decodable.
    BmpBuilder cut = wrongSize;
    cut.pixels.resize(20);  // rows missing: nothing to repair
    dir.Write(broken.Path, cut.Build());

    const DataCheckReport report = CheckDataFolder(dir.Path());
    EXPECT_FALSE(Contains(report.Malformed, pair.Path));
    EXPECT_FALSE(Contains(report.Malformed, pair.Partner));
    EXPECT_TRUE(Contains(report.Malformed, broken.Path + ": "));
    EXPECT_EQ(report.Malformed.size(), 1u);
    // The broken entry's partner is never written, so three files are checked.
    EXPECT_EQ(report.FilesChecked, 3);
}

namespace {

// A one-second 1 kHz tone as a 16-bit mono recording, at a loudness (a sine reads its level
// less 3.01 dB), riding on a DC offset given as a fraction of full scale.
std::vector<uint8_t> ToneRecording(double lufs, double dc = 0.0) {
    const int rate = 22050;
    // A -20 LUFS target gives 10^(-16.99/20), about 0.1415 of full scale. Samples are clamped to
    // [-1, 1] before scaling so the DC offset cannot overflow int16.
    const double amplitude = std::pow(10.0, (lufs + 3.01) / 20.0);
    sound_fixtures::Bytes data;
    for (int i = 0; i < rate; ++i) {
        const double v = amplitude * std::sin(2.0 * 3.141592653589793 * 1000.0 * i / rate) + dc;
        sound_fixtures::PutLe16(data, static_cast<uint16_t>(static_cast<int16_t>(
                                          std::lround(std::clamp(v, -1.0, 1.0) * 32767.0))));
    }
    return sound_fixtures::Riff(
        {sound_fixtures::Chunk("fmt ", sound_fixtures::FmtBody(1, rate, 16)),
         sound_fixtures::Chunk("data", data)});
}

// First count Wave entries in catalogue order; fewer when the catalogue holds fewer.
std::vector<const ResourceEntry*> Recordings(size_t count) {
    std::vector<const ResourceEntry*> found;
    for (const auto& entry : AllResources()) {
        if (entry.Format == ResourceFormat::Wave && found.size() < count) {
            found.push_back(&entry);
        }
    }
    return found;
}

}  // namespace

// Each recording is held against the limits by name: a DC offset of -60 dBFS or more, and a
// loudness more than 2 LU from the median of them all.
TEST(DataCheck, ReportsRecordingsWithDcOffsetOrOutOfLevel) {
    struct Case {
        double Lufs;
        double Dc;
        const char* Problem;  // nullptr when the recording is fine
    };
    // The median of the seven loudness values is -20; -21.5 and -18.6 stay within 2 LU, while -30
    // and -17 lie 10 and 3 LU away. A DC of 0.0005 is 20·log10 = -66 dBFS, and 0.002 is about -54
    // dBFS.
    const Case cases[] = {
        {-20.0, 0.0, nullptr},
        {-21.5, 0.0, nullptr},
        {-18.6, 0.0, nullptr},
        {-20.0, 0.0005, nullptr},       // -66 dBFS: under the limit
        {-20.0, 0.002, ": DC offset"},  // -54 dBFS
        {-30.0, 0.0, ": loudness -30.0"},
        {-17.0, 0.0, ": loudness -17.0"},
    };
    const auto entries = Recordings(std::size(cases));
    ASSERT_EQ(entries.size(), std::size(cases));
    ScopedTempDir dir;
    for (size_t i = 0; i < entries.size(); ++i) {
        dir.Write(entries[i]->Path, ToneRecording(cases[i].Lufs, cases[i].Dc));
    }
    const DataCheckReport report = CheckDataFolder(dir.Path());
    EXPECT_TRUE(report.Malformed.empty());
    // Malformed is empty yet Ok() is false, so level problems alone fail the check.
    EXPECT_FALSE(report.Ok());
    size_t problems = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i]->Path);
        if (cases[i].Problem != nullptr) {
            ++problems;
            EXPECT_TRUE(Contains(report.OutOfLevel, entries[i]->Path + cases[i].Problem));
        } else {
            EXPECT_FALSE(Contains(report.OutOfLevel, entries[i]->Path));
        }
    }
    EXPECT_EQ(report.OutOfLevel.size(), problems);

    const SpeechLevels& levels = report.Speech;
    EXPECT_EQ(levels.Recordings, static_cast<int>(std::size(cases)));
    // Case four, the 0.002 offset, is the only one above -60 dBFS and so the largest.
    EXPECT_EQ(levels.LargestDcOffsetPath, entries[4]->Path);
    EXPECT_NEAR(levels.LargestDcOffsetDbfs, -54.0, 0.1);
    EXPECT_NEAR(levels.MedianLufs, -20.0, 0.05);
    EXPECT_NEAR(levels.QuietestLufs, -30.0, 0.05);
    EXPECT_NEAR(levels.LoudestLufs, -17.0, 0.05);
    // 10 LU is the quietest recording's distance from the -20 median.
    EXPECT_NEAR(levels.SpreadLu(), 10.0, 0.1);
}

// Two tones at -20 and -21 lie 0.5 LU from their -20.5 median and pass. The third file holds 4000
// zero bytes, 2000 silent samples, and is reported as silent rather than given a loudness. The
// second run checks the first two files again.
TEST(DataCheck, EvenCleanRecordingsPassAndSilenceDoesNot) {
    const auto entries = Recordings(3);
    ScopedTempDir dir;
    dir.Write(entries[0]->Path, ToneRecording(-20.0));
    dir.Write(entries[1]->Path, ToneRecording(-21.0));
    DataCheckReport report = CheckDataFolder(dir.Path());
    EXPECT_TRUE(report.OutOfLevel.empty());
    EXPECT_NEAR(report.Speech.SpreadLu(), 0.5, 0.05);
    EXPECT_LT(report.Speech.LargestDcOffsetDbfs, -60.0);

    dir.Write(
        entries[2]->Path,
        sound_fixtures::Riff({sound_fixtures::Chunk("fmt ", sound_fixtures::FmtBody(1, 22050, 16)),
                              sound_fixtures::Chunk("data", sound_fixtures::Bytes(4000, 0))}));
    report = CheckDataFolder(dir.Path());
    EXPECT_TRUE(Contains(report.OutOfLevel, entries[2]->Path + ": silent"));
}
