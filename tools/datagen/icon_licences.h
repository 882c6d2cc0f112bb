#pragma once

#include <filesystem>
#include <string>

namespace datagen {

// What a set's info.json (Iconify) says about it, and its licence text.
struct IconSetLicence {
    std::string Name;
    std::string Author;
    std::string AuthorUrl;
    std::string LicenceTitle;
    std::string LicenceId;  // SPDX, e.g. "CC-BY-4.0"
    std::string LicenceUrl;
    std::string LicenceText;
};

// The text that ships as Data/Licencje/<set>.txt: where the pictures come from, under which
// licence, that they were changed, and the full licence text.
std::string LicenceNotice(const IconSetLicence& licence, const std::string& folder);

// Reads <emojiDir>/<set>/info.json and <emojiDir>/licences/<SPDX id>.json for every fetched
// set and writes <dataDir>/Licencje/<set>.txt. Throws std::runtime_error when a set or its
// licence text is missing.
void WriteIconLicences(const std::filesystem::path& emojiDir, const std::filesystem::path& dataDir);

}  // namespace datagen
