#pragma once

#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Checks a Data folder against the resource catalogue: every file there, readable, in the
// format the program expects, pairs of equal size and 24 bits, and recordings free of DC
// offset and all about equally loud.

// A recording's mean must stay below this; a larger one thumps when it starts and stops.
inline constexpr double MaxDcOffsetDbfs = -60.0;
// Every recording's loudness (ITU-R BS.1770) lies within this of the median of them all.
inline constexpr double LoudnessToleranceLu = 2.0;

// What the checker measured over the 16-bit mono WAVE recordings.
struct SpeechLevels {
    int Recordings = 0;
    double LargestDcOffsetDbfs = -std::numeric_limits<double>::infinity();
    std::string LargestDcOffsetPath;
    double MedianLufs = 0.0;
    double QuietestLufs = 0.0;
    double LoudestLufs = 0.0;
    // The largest distance of a recording's loudness from the median.
    double SpreadLu() const;
};

struct DataCheckReport {
    std::vector<std::string> Missing;     // catalogue paths with no file
    std::vector<std::string> Malformed;   // "path: what is wrong"
    std::vector<std::string> OutOfLevel;  // "path: what is wrong with its sound level"
    int FilesChecked = 0;
    int WordKeys = 0;             // distinct word keys with a normal card
    int WordKeysWithPicture = 0;  // of those, cards that are not text cards
    // Per card set (normal, second): the small cards and those with a colour picture (not
    // a text card).
    struct SetCoverage {
        int Cards = 0;
        int Colour = 0;
    };
    SetCoverage NormalSet;
    SetCoverage SecondSet;
    SpeechLevels Speech;

    bool Ok() const { return Missing.empty() && Malformed.empty() && OutOfLevel.empty(); }
    double PictureShare() const {
        return WordKeys == 0 ? 0.0 : 100.0 * WordKeysWithPicture / WordKeys;
    }
};

// "word pictures: normal set 389/389 colour, second set 389/389 colour"
std::string PictureCoverageLine(const DataCheckReport& report);

// Two word keys whose pictures show nearly the same thing.
struct ClosePicturePair {
    std::string_view First;
    std::string_view Second;
};
std::span<const ClosePicturePair> ClosePicturePairs();

// The pairs as the therapist reads them: "close pairs: traktor/ciągnik, ...".
std::string ClosePairsLine();

DataCheckReport CheckDataFolder(const std::filesystem::path& dataDir);
