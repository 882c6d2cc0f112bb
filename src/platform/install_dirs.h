#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The data directory of an installed copy, fixed when the program is built.
std::string InstalledDataDir();

// The same directory relative to the folder the installed executable lies in
// ("../share/vimbaro/Data"): a copy whose whole installation folder was moved, or a package
// unpacked somewhere else, still finds its data there.
std::filesystem::path InstalledDataDirFromExecutable();

// The directory that holds the running executable; empty when it cannot be found.
std::filesystem::path ExecutableDir();

}  // namespace platform
