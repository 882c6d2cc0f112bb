/*
 * Finds the data folder and maps the program's path literals onto it. NativePath normalises
 * separators and replaces a leading "Data" component with DataRoot(). DataRoot checks a test
 * override first, then a Data folder in the working directory, then one beside the executable,
 * then the installed location. A Data folder counts only when it holds Intf and Lib. A mutex
 * guards the resource-request observer. NoteResourceRequest turns a full path into one relative to
 * DataRoot() and hands it to that observer.
 */
#include "media/data_paths.h"

#include <mutex>
#include <system_error>
#include <utility>

#include "catalog/screen_geometry.h"
#include "platform/install_dirs.h"

using namespace catalog;

namespace media {

namespace fs = std::filesystem;

namespace {

// An empty path means no override is set.
fs::path& RootOverride() {
    static fs::path root;
    return root;
}

struct RequestObserver {
    std::mutex Lock;
    std::function<void(const std::string&)> Observer;
};

RequestObserver& Requests() {
    static RequestObserver requests;
    return requests;
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

bool IsDirectory(const fs::path& path) {
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    return !path.empty() && fs::is_directory(path, ec);
}

// A folder called Data can be anything (an empty one, another program's): it is taken for a
// data set only when it holds the interface pictures and the picture libraries, which every
// data set has and the forms read first.
bool LooksLikeDataSet(const fs::path& dir) {
    return IsDirectory(dir / "Intf") && IsDirectory(dir / "Lib");
}

}  // namespace

std::string NativePath(std::string_view partPath) {
    std::string out;
    out.reserve(partPath.size() + 32);
    // Collapses each run of separators into one: "Data//Res//Kar" becomes "Data/Res/Kar".
    bool lastWasSeparator = false;
    for (char c : partPath) {
        if (IsSeparator(c)) {
            if (!lastWasSeparator) {
                out.push_back('/');
            }
            lastWasSeparator = true;
        } else {
            out.push_back(c);
            lastWasSeparator = false;
        }
    }
    constexpr std::string_view kData = "Data";
    // Only a whole "Data" component is replaced: in "Database/x" the character after the prefix is
    // 'a', so that path is left alone.
    if (out.starts_with(kData) && (out.size() == kData.size() || out[kData.size()] == '/')) {
        std::string root = DataRoot().generic_string();
        // Trailing slashes are dropped because the rest of out already begins with '/'. A root of
        // "/" is kept, because the loop stops at size 1.
        while (root.size() > 1 && root.back() == '/') {
            root.pop_back();
        }
        out.replace(0, kData.size(), root);
    }
    return out;
}

fs::path ChooseDataRoot(const fs::path& workingDir, const fs::path& executableDir,
                        const fs::path& installedDir) {
    // The working directory is checked before the executable's folder. Empty entries are skipped,
    // since "" / "Data" would become a relative "Data".
    for (const fs::path& dir : {workingDir, executableDir}) {
        if (!dir.empty() && LooksLikeDataSet(dir / "Data")) {
            return dir / "Data";
        }
    }
    // The installed directory is returned without checking that it exists.
    return installedDir;
}

fs::path ChooseInstalledDataDir(const fs::path& executableDir, const fs::path& fromExecutable,
                                const fs::path& builtIn) {
    if (!executableDir.empty() && !fromExecutable.empty()) {
        const fs::path relocated = (executableDir / fromExecutable).lexically_normal();
        if (LooksLikeDataSet(relocated)) {
            return relocated;
        }
    }
    return builtIn;
}

fs::path InstalledDataRoot() {
    return ChooseInstalledDataDir(platform::ExecutableDir(),
                                  platform::InstalledDataDirFromExecutable(),
                                  platform::InstalledDataDir());
}

fs::path DataRoot() {
    if (!RootOverride().empty()) {
        return RootOverride();
    }
    std::error_code ec;
    // If the current directory cannot be read, it is left empty, and ChooseDataRoot skips it.
    fs::path workingDir = fs::current_path(ec);
    if (ec) {
        workingDir.clear();
    }
    // Every resource path passes here: the installed place is worked out only when no
    // portable data set answers, and the executable's folder is asked for once.
    const fs::path executableDir = platform::ExecutableDir();
    // The installed place is passed as empty, so an empty result means that neither portable place
    // holds a data set.
    const fs::path portable = ChooseDataRoot(workingDir, executableDir, {});
    if (!portable.empty()) {
        return portable;
    }
    return ChooseInstalledDataDir(executableDir, platform::InstalledDataDirFromExecutable(),
                                  platform::InstalledDataDir());
}

void SetDataRootForTesting(fs::path root) {
    RootOverride() = std::move(root);
}

std::string SizeSuffix() {
    return Geometry().ScreenMode >= 3 ? "_b" : "_s";
}

std::string PairSuffix(bool onWhite) {
    return onWhite ? "_W" : "_B";
}

bool FileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

void SetResourceRequestObserver(std::function<void(const std::string& relativePath)> observer) {
    RequestObserver& requests = Requests();
    // The same mutex guards calls to the observer in NoteResourceRequest, so a replaced observer
    // is never called after this returns.
    std::lock_guard<std::mutex> lock(requests.Lock);
    requests.Observer = std::move(observer);
}

void NoteResourceRequest(const fs::path& fullPath) {
    RequestObserver& requests = Requests();
    // The observer runs while this non-recursive mutex is held, so calling either observer
    // function from inside it would block.
    std::lock_guard<std::mutex> lock(requests.Lock);
    if (!requests.Observer) {
        return;
    }
    std::error_code fileError;
    std::error_code rootError;
    const fs::path file = fs::absolute(fullPath, fileError).lexically_normal();
    // DataRoot() is looked up on each call, so a changed test override takes effect at once.
    fs::path root = fs::absolute(DataRoot(), rootError).lexically_normal();
    if (fileError || rootError) {
        return;
    }
    // "/data/" would make every file below it look like "../name".
    if (!root.has_filename()) {
        // A path ending in a separator has an empty last element. parent_path drops that element,
        // so "/data/" becomes "/data".
        root = root.parent_path();
    }
    const fs::path relative = file.lexically_relative(root);
    // A leading ".." means the file lies outside the root, and "." means the root itself. Neither
    // is reported.
    if (relative.empty() || *relative.begin() == ".." || relative == ".") {
        return;
    }
    requests.Observer(relative.generic_string());
}

}  // namespace media
