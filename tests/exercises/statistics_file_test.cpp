/*
 * Tests how a series record is written to the statistics file and where that file is placed. The
 * fixture builds a CWynik over settings and a list holding one fake exercise, with fixed start and
 * end stamps, so each write's record and any dated aside name are predictable. The write tests
 * call WriteStatistics and compare file contents with SeriesRecord: appending, moving a file past
 * the size limit aside under a dated name without overwriting, and reporting failures on stderr.
 * The placement tests check ChooseStatisticsFilePath against disk layouts, and StatisticsFilePath
 * against the data root override and the XDG_DATA_HOME and HOME variables.
 */
#include "exercises/statistics_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "exercises/cwynik.h"
#include "exercises/fake_exercise.h"
#include "game/cwybor.h"
#include "media/data_paths.h"
#include "media/scoped_temp_dir.h"
#include "platform/file_read.h"
#include "scoped_env.h"

using namespace exercises;
namespace fs = std::filesystem;

namespace {

// Truncates and writes in binary, so the existing file has exactly the length a case asks for.
void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A small series with fixed stamps, ended at 9:30 on 7 May 2024.
class StatisticsFileTest : public ::testing::Test {
  protected:
    // score_ is declared after settings_ and list_, so the pointers it gets refer to members
    // already constructed.
    StatisticsFileTest() : score_(&settings_, &list_) {
        exercise_.Stat.Attempts = {{2, 1, 3, 17}};
        list_ = {&exercise_, nullptr};
        // The series starts and ends on the same day, from 9:15 to 9:30; the end date and end time
        // make up the aside name "st-20240507-0930.bin" used below.
        score_.StartDate = score_.EndDate = 20240507;
        score_.StartTime = 915;
        score_.EndTime = 930;
    }

    fs::path File() const { return dir_.Path() / "st.bin"; }

    ScopedTempDir dir_;
    game::CWybor settings_;
    FakeExercise exercise_{"S2b"};
    std::vector<ScoredExercise*> list_;
    CWynik score_;
};

TEST_F(StatisticsFileTest, CreatesTheFileAndItsFolderAndAppendsLaterSeries) {
    // None of these folders exist yet, so the write has to create the whole chain before it can
    // append.
    const fs::path file = dir_.Path() / "share" / "vimbaro" / "st.bin";
    ASSERT_TRUE(score_.WriteStatistics(file));
    const std::string record = score_.SeriesRecord();
    EXPECT_EQ(platform::ReadWholeTextFile(file), record);
    ASSERT_TRUE(score_.WriteStatistics(file));
    // The second write appends a second copy of the record rather than replacing the file.
    EXPECT_EQ(platform::ReadWholeTextFile(file), record + record);
}

struct SizeCase {
    const char* name;
    // Length of the file already present before the write; movedAside is whether the write is
    // expected to move it aside.
    std::uintmax_t oldLength;
    bool movedAside;
    // Test names in ctest show the case, not its bytes.
    friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }
};

class StatisticsFileSize : public StatisticsFileTest,
                           public ::testing::WithParamInterface<SizeCase> {};

TEST_P(StatisticsFileSize, FullFileIsMovedAsideUnderItsDateAndANewOneStarted) {
    const SizeCase& c = GetParam();
    // Only the length matters here, so the old file is one repeated byte.
    const std::string old(c.oldLength, '\x5a');
    WriteAll(File(), old);
    ASSERT_TRUE(score_.WriteStatistics(File()));
    const std::string record = score_.SeriesRecord();
    const fs::path aside = dir_.Path() / "st-20240507-0930.bin";
    // When moved aside, the new file holds only the new record and the aside file keeps the old
    // bytes unchanged; otherwise the record is appended and no aside file appears.
    if (c.movedAside) {
        EXPECT_EQ(platform::ReadWholeTextFile(File()), record);
        EXPECT_EQ(platform::ReadWholeTextFile(aside), old);
    } else {
        EXPECT_EQ(platform::ReadWholeTextFile(File()), old + record);
        EXPECT_FALSE(fs::exists(aside));
    }
}

// The boundary is strict: a file of exactly 1,000,000 bytes still gets the record appended, and
// only one more byte moves it aside.
INSTANTIATE_TEST_SUITE_P(Cases, StatisticsFileSize,
                         ::testing::Values(SizeCase{"AtTheLimit", 1'000'000, false},
                                           SizeCase{"OneByteOver", 1'000'001, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the dated name already taken, the full file goes to the same name with "-2" before the
// extension, and the earlier file keeps its content.
TEST_F(StatisticsFileTest, MovingAsideNeverOverwritesAnEarlierFullFile) {
    const fs::path taken = dir_.Path() / "st-20240507-0930.bin";
    WriteAll(taken, "earlier");
    const std::string full(StatisticsFileLimit + 1, '\x11');
    WriteAll(File(), full);
    ASSERT_TRUE(score_.WriteStatistics(File()));
    EXPECT_EQ(platform::ReadWholeTextFile(taken), "earlier");
    EXPECT_EQ(platform::ReadWholeTextFile(dir_.Path() / "st-20240507-0930-2.bin"), full);
    EXPECT_EQ(platform::ReadWholeTextFile(File()), score_.SeriesRecord());
}

TEST_F(StatisticsFileTest, UnwritablePlaceIsReportedAndLeavesNothingBehind) {
    // A folder where the file should be: no user, not even the superuser, can append to it.
    fs::create_directory(File());
    testing::internal::CaptureStderr();
    const bool written = score_.WriteStatistics(File());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(written);
    EXPECT_NE(err.find("vimbaro: cannot write the statistics file " + File().string() + ": "),
              std::string::npos)
        << err;
    // Nothing was created inside the folder, and the temporary folder still holds only that
    // folder: no aside or partial file is left.
    EXPECT_TRUE(fs::is_empty(File()));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1);
}

TEST_F(StatisticsFileTest, FolderThatCannotBeMadeIsReported) {
    // A regular file stands where a parent folder would have to be, so the folder cannot be
    // created; the file's own content must survive the attempt.
    WriteAll(dir_.Path() / "plain", "x");
    testing::internal::CaptureStderr();
    const bool written = score_.WriteStatistics(dir_.Path() / "plain" / "st.bin");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(written);
    EXPECT_NE(err.find("cannot write the statistics file"), std::string::npos) << err;
    EXPECT_EQ(platform::ReadWholeTextFile(dir_.Path() / "plain"), "x");
}

struct PlaceCase {
    const char* name;
    const char* dataRoot;
    bool writable;
    bool hasDataHome;
    const char* expected;
};

// Statistics go beside the data only when the data root is not the installed directory and is
// writable; otherwise they go to the user data folder under "vimbaro". "Spelled otherwise" shows
// the comparison with the installed path ignores "./" and a trailing slash. Without a user data
// folder, the file falls back beside the data even when that data is read-only.
TEST(StatisticsPlace, BesideThePortableDataElseInTheUserDataFolder) {
    const fs::path installed = "/usr/share/vimbaro/Data";
    const PlaceCase cases[] = {
        {"portable, writable", "/home/t/game/Data", true, true, "/home/t/game/Data/st.bin"},
        {"portable, read-only", "/media/cd/Data", false, true,
         "/home/t/.local/share/vimbaro/st.bin"},
        {"installed", "/usr/share/vimbaro/Data", true, true, "/home/t/.local/share/vimbaro/st.bin"},
        {"installed, spelled otherwise", "/usr/share/vimbaro/./Data/", true, true,
         "/home/t/.local/share/vimbaro/st.bin"},
        {"no user data folder", "/usr/share/vimbaro/Data", false, false,
         "/usr/share/vimbaro/Data/st.bin"},
    };
    const fs::path dataHome = "/home/t/.local/share";
    for (const PlaceCase& c : cases) {
        // hasDataHome false passes no data home at all, as when neither variable gives one.
        const auto home = c.hasDataHome ? std::optional<fs::path>(dataHome) : std::nullopt;
        EXPECT_EQ(
            ChooseStatisticsFilePath(c.dataRoot, installed, c.writable, home).lexically_normal(),
            fs::path(c.expected))
            << c.name;
    }
}

// Where a copy's data and statistics end up, by how it lies on the disk: the data root chosen
// from the working folder, the executable's folder and the installed place, then the
// statistics beside that data only when it is a portable copy's.
TEST(StatisticsPlace, InstalledCopiesWriteToTheUserPortableOnesBesideTheirData) {
    enum Statistics { BesideData, InUserFolder };
    struct LayoutCase {
        const char* what;
        const char* dataSet;       // a folder (under the test folder) holding a data set
        const char* otherDataSet;  // a second one, or none
        const char* executableDir;
        bool dataWritable;
        const char* expectedRoot;
        Statistics statistics;
    } cases[] = {
        {"a package unpacked under a folder", "root/usr/share/vimbaro/Data", nullptr,
         "root/usr/bin", true, "root/usr/share/vimbaro/Data", InUserFolder},
        {"an installation moved with its prefix", "opt/v/share/vimbaro/Data", nullptr, "opt/v/bin",
         true, "opt/v/share/vimbaro/Data", InUserFolder},
        {"installed where the build put it", "built-in/Data", nullptr, "usr/bin", true,
         "built-in/Data", InUserFolder},
        {"a portable folder", "game/Data", nullptr, "game", true, "game/Data", BesideData},
        {"a portable folder on a read-only disk", "game/Data", nullptr, "game", false, "game/Data",
         InUserFolder},
        {"data beside the program stays portable beside an installed set", "usr/bin/Data",
         "usr/share/vimbaro/Data", "usr/bin", true, "usr/bin/Data", BesideData},
        {"a data set in the working folder comes first", "home/Data", "usr/share/vimbaro/Data",
         "usr/bin", true, "home/Data", BesideData},
        {"nothing anywhere: the built-in place, and the user's folder", nullptr, nullptr, "usr/bin",
         true, "built-in/Data", InUserFolder},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedTempDir dir;
        const fs::path t = dir.Path();
        // The test marks a folder as a data set by giving it Intf and Lib subfolders.
        for (const char* data : {c.dataSet, c.otherDataSet}) {
            if (data != nullptr) {
                fs::create_directories(t / data / "Intf");
                fs::create_directories(t / data / "Lib");
            }
        }
        fs::create_directories(t / c.executableDir);
        fs::create_directories(t / "home");
        const fs::path builtIn = t / "built-in" / "Data";
        // The installed directory is looked for relative to the executable's folder first; the
        // built-in path is the fallback, as the "installed where the build put it" and "nothing
        // anywhere" cases show.
        const fs::path installed =
            media::ChooseInstalledDataDir(t / c.executableDir, "../share/vimbaro/Data", builtIn);
        // The working folder (t/"home") is tried first, then the executable's folder, then the
        // installed directory.
        const fs::path root = media::ChooseDataRoot(t / "home", t / c.executableDir, installed);
        EXPECT_EQ(root.lexically_normal(), (t / c.expectedRoot).lexically_normal());
        const fs::path dataHome = t / "home" / ".local" / "share";
        const fs::path expected =
            c.statistics == BesideData ? root / "st.bin" : dataHome / "vimbaro" / "st.bin";
        // The expected path is built from the root that was actually chosen, so a wrong root
        // already fails the check above.
        EXPECT_EQ(ChooseStatisticsFilePath(root, installed, c.dataWritable, dataHome), expected);
    }
}

// The real places: a data root set for the test, the environment of the user.
TEST(StatisticsPlace, FollowsTheDataRootAndTheXdgVariables) {
    ScopedTempDir dir;
    const fs::path data = dir.Path() / "Data";
    fs::create_directories(data);
    ScopedEnv xdg("XDG_DATA_HOME", (dir.Path() / "xdg").c_str());
    ScopedEnv home("HOME", (dir.Path() / "home").c_str());

    media::SetDataRootForTesting(data);
    // The override folder is a writable folder that is not the installed directory, so the
    // statistics go beside it.
    EXPECT_EQ(StatisticsFilePath(), data / "st.bin");

    media::SetDataRootForTesting(media::InstalledDataRoot());
    EXPECT_EQ(StatisticsFilePath(), dir.Path() / "xdg" / "vimbaro" / "st.bin");
    {
        // Inside this block XDG_DATA_HOME is absent, and the path falls back to HOME/.local/share.
        ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(StatisticsFilePath(),
                  dir.Path() / "home" / ".local" / "share" / "vimbaro" / "st.bin");
    }
    media::SetDataRootForTesting({});
}

}  // namespace
