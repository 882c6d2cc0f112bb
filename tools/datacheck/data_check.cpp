/*
 * Walks every catalogue resource, reads it from the data folder, decodes it as the game would, and
 * sorts failures into the missing, malformed and out-of-level lists of a DataCheckReport. Inspect
 * turns any decoder exception into a problem text. Only files that decode cleanly are counted for
 * picture coverage, fed to the LevelSurvey, or compared with their partner. LevelSurvey gathers DC
 * offset and loudness during the walk, but can judge loudness only in Finish, because the
 * tolerance is measured from the median of all recordings. It also builds the summary lines on
 * picture coverage and close pairs.
 */
#include "data_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "audio/loudness.h"

#include "catalog/resource_catalog.h"
#include "catalog/word_table.h"
#include "media/load_correct_bitmap.h"
#include "platform/bitmap.h"
#include "platform/file_read.h"
#include "platform/image_codec.h"
#include "platform/midi_file.h"
#include "platform/wave_file.h"
#include "text_card.h"

using namespace catalog;
using namespace media;

namespace {

// No resource of the game comes near this; anything larger is damage.
constexpr std::uintmax_t MaxResourceBytes = 64u << 20;

// Three outcomes: nullopt when there is no regular file, which CheckDataFolder lists as missing;
// an empty vector when reading raises FileReadError; and the bytes otherwise. The error_code
// overload makes a filesystem error count as missing instead of throwing.
std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    try {
        return platform::ReadWholeFile(path, MaxResourceBytes);
    } catch (const platform::FileReadError&) {
        return std::vector<uint8_t>();  // there but unusable: reported as malformed
    }
}

// Bits per pixel from a BMP header that DecodeCorrectBitmap has already accepted.
int BmpBitCount(const std::vector<uint8_t>& bytes) {
    // The little-endian DIB header size sits at offset 14. A 12-byte core header stores the bit
    // count at offset 24; larger headers, such as the 40-byte one, store it at 28. The cast on
    // byte 17 keeps the shift clear of the int sign bit.
    const uint32_t headerSize =
        bytes[14] | bytes[15] << 8 | bytes[16] << 16 | static_cast<uint32_t>(bytes[17]) << 24;
    const size_t at = headerSize == 12 ? 24 : 28;
    return bytes[at] | bytes[at + 1] << 8;
}

// Width and Height stay 0 for sound files and for images whose decoding threw.
struct Decoded {
    std::string Problem;  // empty when the file is usable
    int Width = 0;
    int Height = 0;
};

// The size is meaningful only when Problem is empty; a partner comparison relies on that.
Decoded Inspect(const ResourceEntry& entry, const std::vector<uint8_t>& bytes) {
    Decoded result;
    try {
        switch (entry.Format) {
            case ResourceFormat::Jpeg: {
                const auto picture = platform::DecodeJpeg(bytes);
                result.Width = picture.Width();
                result.Height = picture.Height();
                break;
            }
            case ResourceFormat::Bmp: {
                // Decoded as the game decodes it, header repair included.
                const auto picture = DecodeCorrectBitmap(bytes);
                result.Width = picture.Width();
                result.Height = picture.Height();
                // Only blended bitmaps, meaning a half of a partner pair or a figure map, must be
                // 24-bit. Other bitmaps may have any depth the decoder accepts.
                const bool blended =
                    !entry.Partner.empty() || entry.Group == ResourceGroup::FigureMap;
                if (blended && BmpBitCount(bytes) != 24) {
                    result.Problem = "not 24 bits per pixel";
                }
                break;
            }
            case ResourceFormat::Wave:
                platform::ParseWave(bytes);
                break;
            case ResourceFormat::Midi:
                platform::ParseMidi(bytes);
                break;
        }
    } catch (const std::exception& e) {
        result.Problem = e.what();
    }
    return result;
}

// The samples of a 16-bit mono recording; nullopt for any other layout, which is not measured.
std::optional<std::vector<int16_t>> MonoSamples(const std::vector<uint8_t>& bytes,
                                                int& sampleRate) {
    // Parses the header a second time, after Inspect has already accepted it. sampleRate is
    // written only when samples are returned.
    const platform::WaveInfo info = platform::ParseWave(bytes);
    if (info.Channels != 1 || info.BitsPerSample != 16) {
        return std::nullopt;
    }
    sampleRate = static_cast<int>(info.SampleRate);
    // DataSize / 2 drops an odd trailing byte: 9601 data bytes yield 4800 samples, each read
    // little-endian from DataOffset on.
    std::vector<int16_t> samples(info.DataSize / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t at = info.DataOffset + 2 * i;
        samples[i] = static_cast<int16_t>(bytes[at] | bytes[at + 1] << 8);
    }
    return samples;
}

// snprintf cuts output longer than 63 characters; the patterns used here print short numbers.
std::string Format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Measures each recording, then holds each one against the limits.
class LevelSurvey {
  public:
    // Errors are caught per file, so one recording that cannot be measured is reported and the
    // walk goes on.
    void Add(const std::string& path, const std::vector<uint8_t>& bytes) {
        try {
            Measure(path, bytes);
        } catch (const std::exception& e) {
            problems_.push_back(path + ": cannot measure its level: " + e.what());
        }
    }

    // Call this once, after every Add. Sorting gives the median, quietest and loudest, and each
    // recording is then held against the median. For example, -25, -23, -20 and -16 give a median
    // of -21.5 and flag -25 (3.5 LU off) and -16 (5.5 LU off).
    SpeechLevels Finish(std::vector<std::string>& problems) {
        if (!loudness_.empty()) {
            std::sort(loudness_.begin(), loudness_.end());
            const size_t n = loudness_.size();
            levels_.MedianLufs = n % 2 == 1
                                     ? loudness_[n / 2].first
                                     : (loudness_[n / 2 - 1].first + loudness_[n / 2].first) / 2;
            levels_.QuietestLufs = loudness_.front().first;
            levels_.LoudestLufs = loudness_.back().first;
            for (const auto& [lufs, path] : loudness_) {
                if (std::abs(lufs - levels_.MedianLufs) > LoudnessToleranceLu) {
                    problems_.push_back(path + ": loudness " + Format("%.1f", lufs) +
                                        " LUFS, more than " + Format("%.0f", LoudnessToleranceLu) +
                                        " LU from the median " +
                                        Format("%.1f", levels_.MedianLufs));
                }
            }
        }
        // Appends to whatever the caller's list already holds.
        problems.insert(problems.end(), problems_.begin(), problems_.end());
        return levels_;
    }

  private:
    void Measure(const std::string& path, const std::vector<uint8_t>& bytes) {
        int sampleRate = 0;
        const auto samples = MonoSamples(bytes, sampleRate);
        if (!samples) {
            return;
        }
        // Counted before loudness is measured, so silent recordings count in Recordings but take
        // no part in the median.
        ++levels_.Recordings;
        const double dc = audio::DcOffsetDbfs(*samples);
        // Any finite value beats the initial -infinity. If every mean is exactly zero, the path
        // stays empty, and main prints "none".
        if (dc > levels_.LargestDcOffsetDbfs) {
            levels_.LargestDcOffsetDbfs = dc;
            levels_.LargestDcOffsetPath = path;
        }
        // The comparison is >=, so a mean of exactly -60 dBFS already fails.
        if (dc >= MaxDcOffsetDbfs) {
            problems_.push_back(path + ": DC offset " + Format("%.1f", dc) + " dBFS, limit " +
                                Format("%.0f", MaxDcOffsetDbfs) + " dBFS");
        }
        if (const auto lufs = audio::IntegratedLoudness(*samples, sampleRate)) {
            loudness_.emplace_back(*lufs, path);
        } else {
            problems_.push_back(path + ": silent, no loudness to measure");
        }
    }

    SpeechLevels levels_;
    std::vector<std::pair<double, std::string>> loudness_;
    std::vector<std::string> problems_;
};

}  // namespace

// Zero with no recordings, because the median fields were never set.
double SpeechLevels::SpreadLu() const {
    return Recordings == 0 ? 0.0 : std::max(LoudestLufs - MedianLufs, MedianLufs - QuietestLufs);
}

std::string PictureCoverageLine(const DataCheckReport& report) {
    const auto& normal = report.NormalSet;
    const auto& second = report.SecondSet;
    return "word pictures: normal set " + std::to_string(normal.Colour) + "/" +
           std::to_string(normal.Cards) + " colour, second set " + std::to_string(second.Colour) +
           "/" + std::to_string(second.Cards) + " colour";
}

std::span<const ClosePicturePair> ClosePicturePairs() {
    // Words a child may name alike from their pictures, kept apart by the exercises; the
    // pictures differ as far as the sets allow, but not enough to rely on.
    static constexpr ClosePicturePair Pairs[] = {
        {"traktor", "ciagnik"},  {"zegar", "budzik"},    {"zegar", "godzina"},
        {"czeresnia", "wisnia"}, {"prosiak", "swinia"},  {"grosz", "zlotowka"},
        {"koza", "koziol"},      {"lusterko", "lustro"},
    };
    // Static storage, so the returned span stays valid after the call.
    return Pairs;
}

// Keys missing from the word table are printed as the raw key instead of failing.
std::string ClosePairsLine() {
    const auto written = [](std::string_view key) {
        const WordRecord* word = catalog::FindWord(key);
        return word ? catalog::PlainSpelling(word->Spelling) : std::string(key);
    };
    std::string line = "close pairs:";
    bool first = true;
    for (const ClosePicturePair& pair : ClosePicturePairs()) {
        line += (first ? " " : ", ") + written(pair.First) + "/" + written(pair.Second);
        first = false;
    }
    return line;
}

DataCheckReport CheckDataFolder(const std::filesystem::path& dataDir) {
    DataCheckReport report;
    LevelSurvey levels;
    for (const ResourceEntry& entry : AllResources()) {
        const auto bytes = ReadFile(dataDir / entry.Path);
        const bool normalCard = entry.Group == ResourceGroup::WordCard && entry.Layout == 1;
        const bool secondCard =
            entry.Group == ResourceGroup::WordCardSecondSet && entry.Layout == 1;
        // Counted before the file is read, so missing and malformed normal cards still count as
        // words without a picture and lower PictureShare.
        if (normalCard) {
            ++report.WordKeys;
        }
        if (!bytes) {
            report.Missing.push_back(entry.Path);
            continue;
        }
        ++report.FilesChecked;
        const Decoded decoded = Inspect(entry, *bytes);
        if (!decoded.Problem.empty()) {
            report.Malformed.push_back(entry.Path + ": " + decoded.Problem);
            continue;
        }
        // Only cleanly decoded files reach the survey, so a damaged WAVE is reported once, as
        // malformed.
        if (entry.Format == ResourceFormat::Wave) {
            levels.Add(entry.Path, *bytes);
        }
        // A card whose JPEG comment equals TextCardComment is a written-word card; every other
        // comment counts as a real picture.
        if (normalCard && platform::ReadJpegComment(*bytes) != std::string(TextCardComment)) {
            ++report.WordKeysWithPicture;
        }
        if (secondCard || normalCard) {
            auto& coverage = normalCard ? report.NormalSet : report.SecondSet;
            ++coverage.Cards;
            if (platform::ReadJpegComment(*bytes) != std::string(TextCardComment)) {
                ++coverage.Colour;
            }
        }
        // Each pair is compared once, from its on-white half.
        if (!entry.Partner.empty() && entry.OnWhite) {
            const ResourceEntry* partner = FindResource(entry.Partner);
            // A partner absent from the catalogue or the folder is skipped here. A missing partner
            // file that the catalogue lists is reported when the walk reaches its own entry.
            const auto partnerBytes = partner ? ReadFile(dataDir / partner->Path) : std::nullopt;
            if (partnerBytes) {
                const Decoded other = Inspect(*partner, *partnerBytes);
                // A partner that fails decoding is reported under its own entry, so only a size
                // mismatch between two good halves is added here.
                if (other.Problem.empty() &&
                    (other.Width != decoded.Width || other.Height != decoded.Height)) {
                    report.Malformed.push_back(
                        entry.Path + ": " + std::to_string(decoded.Width) + "x" +
                        std::to_string(decoded.Height) + ", but " + entry.Partner + " is " +
                        std::to_string(other.Width) + "x" + std::to_string(other.Height));
                }
            }
        }
    }
    // Runs after the walk, because each loudness is judged against the median of every recording.
    report.Speech = levels.Finish(report.OutOfLevel);
    return report;
}
