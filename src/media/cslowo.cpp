/*
 * Builds the process-wide word list from the catalogue table and supplies the spelling helpers the
 * words use. A spelling is a comma-separated list of graphemes, and a leading "_" marks the
 * practised sound. Each CSlowo works out its recording path once, when it is constructed.
 * MarkedIndex and MarkedGrapheme split Spelling again on every call. WordDatabase fills a
 * function-local static array on the first call, and WordAt checks the index before reading from
 * that array.
 */
#include "media/cslowo.h"

#include <stdexcept>
#include <utility>

using namespace catalog;

namespace media {

// The result keeps the backslashes of the folder literal: key "g7" gives "Data\Res\Snd\g7.snd",
// and NativePath turns that into a real path later.
std::string WordSoundPath(std::string_view key) {
    std::string path(WordSoundFolder);
    path += key;
    path += ".snd";
    return path;
}

std::vector<Grapheme> SplitGraphemes(std::string_view spelling) {
    std::vector<Grapheme> graphemes;
    while (!spelling.empty()) {
        std::size_t comma = spelling.find(',');
        std::string_view piece = spelling.substr(0, comma);
        // Without a comma, find returns npos and substr(0, npos) takes the rest, so the last piece
        // counts and the loop ends. With "k," the piece is "k" and the rest is empty.
        spelling =
            comma == std::string_view::npos ? std::string_view{} : spelling.substr(comma + 1);
        // A lone "_" becomes an empty piece once its mark is removed, so the emptiness check below
        // skips it.
        bool marked = piece.starts_with('_');
        if (marked) {
            piece.remove_prefix(1);
        }
        if (!piece.empty()) {
            graphemes.push_back({std::string(piece), marked});
        }
    }
    return graphemes;
}

// Counts every underscore in the string, not only those that start a grapheme.
int CountMarks(std::string_view spelling) {
    int marks = 0;
    for (char c : spelling) {
        marks += c == '_' ? 1 : 0;
    }
    return marks;
}

std::vector<std::string> SplitCharacters(std::string_view text) {
    std::vector<std::string> characters;
    for (char c : text) {
        // UTF-8 continuation bytes have 10 as their top two bits. Such a byte at the very start
        // has no character to join, so it starts a character of its own.
        bool continuation = (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
        if (continuation && !characters.empty()) {
            characters.back() += c;
        } else {
            characters.emplace_back(1, c);
        }
    }
    return characters;
}

// Members are initialised in declaration order, so Key is already filled when SoundPath is built.
// WordSoundPath(Key) therefore reads the member, not the moved-from parameter.
CSlowo::CSlowo(std::string key, std::uint32_t flags, std::string spelling)
    : Key(std::move(key)),
      Flags(flags),
      SoundPath(WordSoundPath(Key)),
      Spelling(std::move(spelling)) {}

int CSlowo::MarkedIndex() const {
    std::vector<Grapheme> graphemes = Graphemes();
    for (std::size_t i = 0; i < graphemes.size(); ++i) {
        if (graphemes[i].Marked) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string CSlowo::MarkedGrapheme() const {
    // The range-for keeps the temporary vector alive for the whole loop. Moving Text out is
    // harmless because that vector is thrown away afterwards.
    for (Grapheme& g : Graphemes()) {
        if (g.Marked) {
            return std::move(g.Text);
        }
    }
    return {};
}

const std::array<CSlowo, WordCount>& WordDatabase() {
    // A function-local static is initialised exactly once, even when several threads call this
    // first at the same time.
    static const std::array<CSlowo, WordCount> database = [] {
        std::array<CSlowo, WordCount> words;
        std::span<const WordRecord, WordCount> rows = WordTable();
        for (int i = 0; i < WordCount; ++i) {
            const WordRecord& row = rows[static_cast<std::size_t>(i)];
            words[static_cast<std::size_t>(i)] =
                CSlowo(std::string(row.Key), row.Flags, std::string(row.Spelling));
        }
        return words;
    }();
    return database;
}

const CSlowo& WordAt(int index) {
    // std::array's operator[] does no bounds check, so the range is tested here first.
    if (index < 0 || index >= WordCount) {
        throw std::out_of_range("word number " + std::to_string(index) + " outside the database");
    }
    return WordDatabase()[static_cast<std::size_t>(index)];
}

}  // namespace media
