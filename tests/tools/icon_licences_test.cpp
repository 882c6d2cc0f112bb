/*
 * Checks the licence files written for fetched icon sets and the loading of the project's own
 * drawings. WriteFetchedSets fills a temporary folder with one info.json per fetched set and a
 * single licence text; WriteIconLicences must turn that into one text file per set under Licencje
 * in a second folder, and LoadIconSet must read SVG drawings for IconSet::Own.
 */
#include "icon_licences.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "emoji_set.h"
#include "media/scoped_temp_dir.h"
#include "word_pictures.h"

namespace {

using datagen::IconSet;

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fetched-sets folder where every set is under the licence "CC-BY-4.0" except OpenMoji,
// whose licence id is given.
void WriteFetchedSets(const ScopedTempDir& dir, std::string_view openMojiLicence) {
    // Own is skipped because it has no fetched info.json; every other set gets one whose name,
    // author, url and licence title carry its folder name or licence id, so each file can be
    // checked for its own set.
    for (int i = 0; i < datagen::IconSetCount; ++i) {
        const auto set = static_cast<IconSet>(i);
        if (set == IconSet::Own) {
            continue;
        }
        const std::string folder(datagen::IconSetFolder(set));
        const std::string id(set == IconSet::OpenMoji ? openMojiLicence : "CC-BY-4.0");
        dir.Write(folder + "/info.json",
                  Bytes(R"({"name": "Set )" + folder + R"(", "author": {"name": "Maker )" + folder +
                        R"(", "url": "https://example.org/)" + folder +
                        R"("}, "license": {"title": "Licence )" + id + R"(", "spdx": ")" + id +
                        R"("}})"));
    }
    // Only the CC-BY-4.0 text exists, so any other id given for OpenMoji has no licence text to
    // ship.
    dir.Write("licences/CC-BY-4.0.json", Bytes(R"({"licenseText": "The terms of CC BY."})"));
}

TEST(IconLicences, EverySetShipsItsAuthorsLicenceAndTheNoteOfChanges) {
    ScopedTempDir emoji;
    ScopedTempDir data;
    WriteFetchedSets(emoji, "CC-BY-4.0");
    datagen::WriteIconLicences(emoji.Path(), data.Path());
    for (int i = 0; i < datagen::IconSetCount; ++i) {
        const auto set = static_cast<IconSet>(i);
        const std::string folder(datagen::IconSetFolder(set));
        // Own must get no licence file; every other set's file must hold its name, author, url,
        // the licence title followed by its id in parentheses, the note of changes and the licence
        // text itself.
        const auto file = data.Path() / "Licencje" / (folder + ".txt");
        if (set == IconSet::Own) {
            EXPECT_FALSE(std::filesystem::exists(file));
            continue;
        }
        const std::string text = ReadText(file);
        for (const std::string& part :
             {"Set " + folder, "Maker " + folder, "https://example.org/" + folder,
              std::string("Licence CC-BY-4.0 (CC-BY-4.0)"), std::string("were modified"),
              std::string("several combined"), std::string("The terms of CC BY.")}) {
            EXPECT_NE(text.find(part), std::string::npos) << folder << " lacks " << part;
        }
    }
}

TEST(IconLicences, AMissingLicenceTextStopsTheBuild) {
    ScopedTempDir emoji;
    ScopedTempDir data;
    // OpenMoji's CC-BY-SA-4.0 has no text under licences, so the write must throw, and the message
    // must name that id.
    WriteFetchedSets(emoji, "CC-BY-SA-4.0");
    try {
        datagen::WriteIconLicences(emoji.Path(), data.Path());
        FAIL() << "a set without its licence text passed";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("CC-BY-SA-4.0"), std::string::npos)
            << error.what();
    }
}

// Our own drawings are plain SVG files named after the icon; other files are ignored.
TEST(IconLicences, OwnDrawingsLoadFromTheirFolder) {
    ScopedTempDir emoji;
    const std::string_view svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="4" fill="#f00"/></svg>)";
    emoji.Write("drawings/pear.svg", Bytes(svg));
    // The .txt file checks that only .svg files become icons, named by their file stem.
    emoji.Write("drawings/notes.txt", Bytes("not a drawing"));
    const datagen::EmojiSet set = datagen::LoadIconSet(emoji.Path(), IconSet::Own);
    EXPECT_TRUE(set.Has("pear"));
    EXPECT_FALSE(set.Has("notes"));
    // Svg must return the file's content byte for byte, and Picture must be able to build a
    // drawing from it.
    EXPECT_EQ(set.Svg("pear"), svg);
    EXPECT_NO_THROW(set.Picture("pear"));
}

}  // namespace
