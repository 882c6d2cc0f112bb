/*
 * Tests how data-relative paths become native paths and how the data root is chosen among the
 * working folder, the program's folder and the installed folder. The choosing functions take every
 * folder as an argument, so most cases build their folders in ScopedTempDir trees and get results
 * that do not depend on the machine. DataRoot itself is read with the working folder changed by
 * ScopedCurrentPath, or with a root forced through SetDataRootForTesting. A forced root must be
 * cleared before the test ends, which DataRootOverride does, so that later tests see the normal
 * rule again.
 */
#include "media/data_paths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "media/scoped_temp_dir.h"
#include "platform/install_dirs.h"

using namespace media;

namespace fs = std::filesystem;

namespace {

// Restores the normal data-root rule after a test that overrides it.
struct DataRootOverride {
    explicit DataRootOverride(fs::path root) { SetDataRootForTesting(std::move(root)); }
    // Runs on every exit from the scope, so even a test whose expectations fail leaves no forced
    // root behind for the next test.
    ~DataRootOverride() { SetDataRootForTesting({}); }
};

}  // namespace

TEST(NativePath, CollapsesSeparatorsKeepsCaseAndRootsData) {
    struct Case {
        const char* part;
        const char* native;
    } cases[] = {
        {"Data\\Res\\Snd\\", "/srv/vim/Res/Snd/"},
        {"Data//Res//Kar//Nor//", "/srv/vim/Res/Kar/Nor/"},
        {"Data\\Res\\Kar\\Nor\\Pow//zolw_b.xji", "/srv/vim/Res/Kar/Nor/Pow/zolw_b.xji"},
        {"Data/\\//Intf\\T_s.xji", "/srv/vim/Intf/T_s.xji"},
        {"Data//", "/srv/vim/"},
        {"Data\\sph.xji", "/srv/vim/sph.xji"},
        {"Data", "/srv/vim"},
        {"Data\\Res\\Wyncyf\\7_s_W.xbi", "/srv/vim/Res/Wyncyf/7_s_W.xbi"},
        // Only a leading folder named exactly "Data" is the data root.
        {"Database\\x.xbi", "Database/x.xbi"},
        {"data\\Res\\X.xbi", "data/Res/X.xbi"},
        {"Res\\Data\\a.snd", "Res/Data/a.snd"},
        {"", ""},
    };
    // The root is given with a trailing slash, yet "Data" maps to "/srv/vim" and "Data//" to
    // "/srv/vim/": the result ends in a separator exactly when the input did, and any run of mixed
    // slashes and backslashes becomes one slash.
    DataRootOverride root("/srv/vim/");
    for (const auto& c : cases) {
        // Streaming c.part names the failing input, since all cases share one line of code.
        EXPECT_EQ(NativePath(c.part), c.native) << c.part;
    }
}

namespace {

// Makes dir/Data look like a data set: the two folders every one has.
void MakeDataSet(const fs::path& dir) {
    // The Foreign case below has a Data folder holding Res and csv but neither of these two, and
    // it is rejected, so these folders, not mere contents, are what make a data set.
    fs::create_directories(dir / "Data" / "Intf");
    fs::create_directories(dir / "Data" / "Lib" / "BUTT");
}

}  // namespace

TEST(DataRoot, PrefersWorkingDirThenExecutableDirThenInstalledDir) {
    const fs::path installed = "/usr/share/vimbaro/Data";
    enum class Kind { None, DataSet, Empty, Foreign, PlainFile };
    auto make = [](const fs::path& dir, Kind kind) {
        switch (kind) {
            case Kind::None:
                break;
            case Kind::DataSet:
                MakeDataSet(dir);
                break;
            case Kind::Empty:
                fs::create_directories(dir / "Data");
                break;
            case Kind::Foreign:  // somebody else's data: files, but no data set's folders
                fs::create_directories(dir / "Data" / "Res");
                fs::create_directories(dir / "Data" / "csv");
                break;
            case Kind::PlainFile: {
                // Writes a one-byte file named Data, so a path that exists but is not a folder is
                // covered.
                std::ofstream(dir / "Data") << "x";
                break;
            }
        }
    };
    enum class Root { Working, Executable, Installed };
    struct Case {
        const char* what;
        Kind working, executable;
        Root expected;
    } cases[] = {
        {"nothing anywhere", Kind::None, Kind::None, Root::Installed},
        {"a data set in the working folder wins", Kind::DataSet, Kind::DataSet, Root::Working},
        {"then the one beside the program", Kind::None, Kind::DataSet, Root::Executable},
        {"an empty Data does not hide the program's", Kind::Empty, Kind::DataSet, Root::Executable},
        {"nor does a foreign one", Kind::Foreign, Kind::DataSet, Root::Executable},
        {"nor a plain file", Kind::PlainFile, Kind::DataSet, Root::Executable},
        {"an empty Data beside the program is passed over too", Kind::Empty, Kind::Empty,
         Root::Installed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedTempDir work, exe;
        make(work.Path(), c.working);
        make(exe.Path(), c.executable);
        // Maps the expected Root onto the folders made for this case; Installed needs nothing on
        // disk because no check is made that it exists.
        const fs::path expected = c.expected == Root::Working      ? work.Path() / "Data"
                                  : c.expected == Root::Executable ? exe.Path() / "Data"
                                                                   : installed;
        EXPECT_EQ(ChooseDataRoot(work.Path(), exe.Path(), installed), expected);
    }
    // An empty executable folder is accepted in place of one: the working folder's data set still
    // wins.
    ScopedTempDir work;
    MakeDataSet(work.Path());
    EXPECT_EQ(ChooseDataRoot(work.Path(), {}, installed), work.Path() / "Data");
}

TEST(InstalledDataRoot, FoundFromTheExecutableWhenTheInstallationWasMoved) {
    const fs::path builtIn = "/usr/share/vimbaro/Data";
    const fs::path fromExecutable = "../share/vimbaro/Data";
    enum class Kind { None, DataSet, Empty, PlainFile };
    struct Case {
        const char* what;
        Kind relocated;        // what lies at <prefix>/share/vimbaro/Data
        bool knowsExecutable;  // whether the executable's folder could be found
        bool relocatedWins;
    } cases[] = {
        {"a moved installation finds its data beside its bin folder", Kind::DataSet, true, true},
        {"nothing there: the place fixed at build time", Kind::None, true, false},
        {"an empty folder there is not a data set", Kind::Empty, true, false},
        {"nor is a plain file", Kind::PlainFile, true, false},
        {"an unknown executable folder falls back too", Kind::DataSet, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedTempDir prefix;
        const fs::path bin = prefix.Path() / "bin";
        const fs::path share = prefix.Path() / "share" / "vimbaro";
        fs::create_directories(bin);
        fs::create_directories(share);
        switch (c.relocated) {
            case Kind::None:
                break;
            case Kind::DataSet:
                MakeDataSet(share);
                break;
            case Kind::Empty:
                fs::create_directories(share / "Data");
                break;
            case Kind::PlainFile:
                std::ofstream(share / "Data") << "x";
                break;
        }
        const fs::path exeDir = c.knowsExecutable ? bin : fs::path();
        // The result is the plain path, "bin/.." folded, so that it can be compared and shown.
        const fs::path expected = c.relocatedWins ? share / "Data" : builtIn;
        // Trace for the first case: <prefix>/bin joined with ../share/vimbaro/Data folds to
        // <prefix>/share/vimbaro/Data, which MakeDataSet filled, so it beats builtIn; with exeDir
        // empty the result is builtIn even though the data set is there.
        EXPECT_EQ(ChooseInstalledDataDir(exeDir, fromExecutable, builtIn), expected);
    }
}

TEST(InstalledDataRoot, RelativePlaceLeadsFromTheInstalledProgramToTheInstalledData) {
    // Checks the platform's configuration rather than the chooser: the relative place must lead
    // from the build's bin folder to the data folder, and both sides are normalised because the
    // relative part holds "..".
    const fs::path fromExecutable = platform::InstalledDataDirFromExecutable();
    EXPECT_TRUE(fromExecutable.is_relative()) << fromExecutable;
    EXPECT_EQ((fs::path(VIMBARO_INSTALL_FULL_BINDIR) / fromExecutable).lexically_normal(),
              fs::path(platform::InstalledDataDir()).lexically_normal());
}

TEST(DataRoot, FollowsTheWorkingDirectoryAndTheTestOverride) {
    ScopedTempDir work;
    MakeDataSet(work.Path());
    {
        ScopedCurrentPath cd(work.Path());
        // fs::equivalent compares the folders themselves, so the test does not depend on how
        // DataRoot spells the path.
        EXPECT_TRUE(fs::equivalent(DataRoot(), work.Path() / "Data"));
        // Appending an empty element gives the trailing separator that NativePath keeps from the
        // input's final backslash.
        EXPECT_EQ(fs::path(NativePath("Data\\Res\\")), DataRoot() / "Res" / "");
        {
            DataRootOverride root(work.Path() / "Other");
            // The forced root is returned as given, although that folder does not exist.
            EXPECT_EQ(DataRoot(), work.Path() / "Other");
        }
        // Once the inner override is gone, the working-folder rule applies again.
        EXPECT_TRUE(fs::equivalent(DataRoot(), work.Path() / "Data"));
    }
    ScopedTempDir empty;
    ScopedCurrentPath cd(empty.Path());
    // A working folder without a data set must not be chosen; where the root goes instead is left
    // open.
    EXPECT_NE(DataRoot(), empty.Path() / "Data");
}

TEST(InstallDirs, KnowTheExecutableAndTheInstalledData) {
    EXPECT_FALSE(platform::ExecutableDir().empty());
    EXPECT_TRUE(fs::is_directory(platform::ExecutableDir()));
    EXPECT_TRUE(fs::path(platform::InstalledDataDir()).is_absolute());
}

TEST(Suffixes, FollowTheLayoutAndTheRendering) {
    {
        // Each block ends its screen mode before the next begins: mode 1 gives "_s" and mode 4
        // gives "_b".
        ScopedScreenMode mode(1);
        EXPECT_EQ(SizeSuffix(), "_s");
    }
    {
        ScopedScreenMode mode(4);
        EXPECT_EQ(SizeSuffix(), "_b");
    }
    EXPECT_EQ(PairSuffix(true), "_W");
    EXPECT_EQ(PairSuffix(false), "_B");
}

TEST(FileExists, IsTrueOnlyForFiles) {
    ScopedTempDir dir;
    // Write creates the Res/Snd folders on the way, which the next checks rely on.
    fs::path file = dir.Write("Res/Snd/g1.snd", std::vector<uint8_t>{0});
    EXPECT_TRUE(FileExists(file));
    // A folder that exists is still not a file.
    EXPECT_FALSE(FileExists(dir.Path() / "Res"));
    EXPECT_FALSE(FileExists(dir.Path() / "Res/Snd/g2.snd"));
    EXPECT_FALSE(FileExists(""));
}
