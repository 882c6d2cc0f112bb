#include "icon_licences.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/file_read.h"
#include "word_pictures.h"

namespace datagen {

namespace {

// Turns both a failed read and bad JSON into std::runtime_error with the file's name, so callers
// handle one kind of error.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    try {
        return nlohmann::json::parse(platform::ReadWholeTextFile(file));
    } catch (const platform::FileReadError&) {
        throw std::runtime_error("cannot read " + file.string());
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(file.string() + " is no valid JSON: " + error.what());
    }
}

// An absent key, a value that is not a string, or an object that is not an object at all gives an
// empty string rather than throwing; the callers decide which fields must be present.
std::string Text(const nlohmann::json& object, const char* key) {
    return object.is_object() && object.contains(key) && object.at(key).is_string()
               ? object.at(key).get<std::string>()
               : std::string();
}

IconSetLicence ReadLicence(const std::filesystem::path& emojiDir, const std::string& folder) {
    const nlohmann::json info = ReadJson(emojiDir / folder / "info.json");
    IconSetLicence licence;
    licence.Name = Text(info, "name");
    // When "author" is absent, value() falls back to an empty object, so the author's name and URL
    // stay empty.
    const nlohmann::json author = info.value("author", nlohmann::json::object());
    licence.Author = Text(author, "name");
    licence.AuthorUrl = Text(author, "url");
    const nlohmann::json terms = info.value("license", nlohmann::json::object());
    licence.LicenceTitle = Text(terms, "title");
    licence.LicenceId = Text(terms, "spdx");
    licence.LicenceUrl = Text(terms, "url");
    if (licence.LicenceId.empty()) {
        throw std::runtime_error("icon set " + folder + " names no licence");
    }
    // The id is used directly as a file name: "CC-BY-4.0" reads licences/CC-BY-4.0.json.
    const nlohmann::json text = ReadJson(emojiDir / "licences" / (licence.LicenceId + ".json"));
    licence.LicenceText = Text(text, "licenseText");
    if (licence.LicenceText.empty()) {
        throw std::runtime_error("no text of the licence " + licence.LicenceId);
    }
    return licence;
}

}  // namespace

std::string LicenceNotice(const IconSetLicence& licence, const std::string& folder) {
    std::string notice;
    notice += "Zestaw ikon / icon set: " + licence.Name + " (" + folder + ")\n";
    notice += "Autorzy / authors: " + licence.Author;
    // An empty URL just ends the line; otherwise the URL follows a comma on the same line.
    notice += licence.AuthorUrl.empty() ? "\n" : ", " + licence.AuthorUrl + "\n";
    notice += "Licencja / licence: " + licence.LicenceTitle + " (" + licence.LicenceId + ")";
    notice += licence.LicenceUrl.empty() ? "\n" : ", " + licence.LicenceUrl + "\n";
    notice +=
        "\nObrazki zostały zmienione: przeskalowane, połączone po kilka i umieszczone na kartach "
        "gry.\n"
        "The pictures were modified: scaled, several combined into one picture and placed on "
        "the game's cards.\n\n";
    notice += licence.LicenceText;
    // The file always ends in a newline, whatever the licence text ends with.
    if (!notice.ends_with('\n')) {
        notice += '\n';
    }
    return notice;
}

void WriteIconLicences(const std::filesystem::path& emojiDir,
                       const std::filesystem::path& dataDir) {
    const std::filesystem::path folder = dataDir / "Licencje";
    std::filesystem::create_directories(folder);
    // Walks IconSet through its numeric values 0 to IconSetCount - 1, so each value in that range
    // must be a set.
    for (int i = 0; i < IconSetCount; ++i) {
        const auto set = static_cast<IconSet>(i);
        if (set == IconSet::Own) {
            continue;  // our own drawings fall under the game's licence
        }
        const std::string name(IconSetFolder(set));
        const std::string notice = LicenceNotice(ReadLicence(emojiDir, name), name);
        std::ofstream file(folder / (name + ".txt"), std::ios::binary);
        file << notice;
        // flush() returns the stream, whose state reports a failed open or a failed write; the
        // file closes when the stream leaves scope.
        if (!file.flush()) {
            throw std::runtime_error("cannot write " + (folder / (name + ".txt")).string());
        }
    }
}

}  // namespace datagen
