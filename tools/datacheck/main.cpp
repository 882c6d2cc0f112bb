// vimbaro-datacheck DATA_DIR: lists every resource the game may ask for that the folder lacks or
// holds in a form the game cannot use, how many words have a real picture, and how clean and
// even the recordings' levels are.

#include <cstdio>

#include "data_check.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vimbaro-datacheck DATA_DIR\n");
        return 2;
    }
    const DataCheckReport report = CheckDataFolder(argv[1]);
    for (const auto& path : report.Missing) {
        std::printf("missing: %s\n", path.c_str());
    }
    for (const auto& problem : report.Malformed) {
        std::printf("malformed: %s\n", problem.c_str());
    }
    for (const auto& problem : report.OutOfLevel) {
        std::printf("sound level: %s\n", problem.c_str());
    }
    const SpeechLevels& speech = report.Speech;
    if (speech.Recordings > 0) {
        std::printf(
            "speech: largest DC offset %.1f dBFS (limit %.0f) in %s\n", speech.LargestDcOffsetDbfs,
            MaxDcOffsetDbfs,
            speech.LargestDcOffsetPath.empty() ? "none" : speech.LargestDcOffsetPath.c_str());
        std::printf(
            "speech loudness: %d recordings, median %.1f LUFS, %.1f to %.1f, spread "
            "+-%.1f LU (limit +-%.0f)\n",
            speech.Recordings, speech.MedianLufs, speech.QuietestLufs, speech.LoudestLufs,
            speech.SpreadLu(), LoudnessToleranceLu);
    }
    std::printf("word pictures: %d of %d word keys have a real picture (%.1f%%)\n",
                report.WordKeysWithPicture, report.WordKeys, report.PictureShare());
    std::printf("%s\n%s\n", PictureCoverageLine(report).c_str(), ClosePairsLine().c_str());
    std::printf("%d files checked, %zu missing, %zu malformed, %zu out of sound level\n",
                report.FilesChecked, report.Missing.size(), report.Malformed.size(),
                report.OutOfLevel.size());
    return report.Ok() ? 0 : 1;
}
