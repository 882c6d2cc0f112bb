// Builds the whole Data folder: every file of the resource catalogue, made by the maker that
// owns its group. The tree is written beside the target and moved into place only when
// complete, so an interrupted run never leaves a half-made data set behind.

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "datagen.h"
#include "icon_licences.h"

using namespace catalog;

namespace {

using Maker = void (*)(const std::vector<const ResourceEntry*>&, datagen::Output&,
                       const datagen::Context&);

// Maps each resource group to the maker that produces it. main groups entries by the returned
// pointer, and MakeSpeechOnly compares it with MakeSpeech to pick the recordings.
Maker MakerFor(ResourceGroup group) {
    switch (group) {
        case ResourceGroup::WordCard:
        case ResourceGroup::WordCardSecondSet:
        case ResourceGroup::EnlargedWordCard:
            return datagen::MakeCards;
        case ResourceGroup::WordRecording:
        case ResourceGroup::Praise:
        case ResourceGroup::Remark:
        case ResourceGroup::SpokenTile:
        case ResourceGroup::Instruction:
            return datagen::MakeSpeech;
        case ResourceGroup::MenuTune:
            return datagen::MakeTune;
        case ResourceGroup::Splash:
        case ResourceGroup::FormBackground:
        case ResourceGroup::AboutPage:
        case ResourceGroup::ButtonPicture:
            return datagen::MakeInterface;
        case ResourceGroup::ExerciseBackground:
        case ResourceGroup::FramedPicture:
        case ResourceGroup::TrackPiece:
        case ResourceGroup::ScoreDigit:
        case ResourceGroup::FigureFrame:
        case ResourceGroup::FigureMap:
        case ResourceGroup::SelectionFrame:
        case ResourceGroup::Tile:
        case ResourceGroup::EnlargedTile:
            return datagen::MakeGamePictures;
    }
    // Reached only for a group value that none of the cases names.
    return nullptr;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times one maker over its entries and prints one line, with the name padded to 9 characters and
// the count to 5 so the lines align; it runs on both this thread and the cards thread.
void RunMaker(std::string_view name, Maker maker, const std::vector<const ResourceEntry*>& entries,
              datagen::Output& out, const datagen::Context& context) {
    const auto start = std::chrono::steady_clock::now();
    maker(entries, out, context);
    std::printf("%-9s %5zu entries in %.1f s\n", std::string(name).c_str(), entries.size(),
                SecondsSince(start));
}

void PrintUsage(std::FILE* to) {
    std::fprintf(to,
                 "usage: vimbaro-datagen --data DIR --emoji DIR --sheets DIR\n"
                 "       vimbaro-datagen --data DIR --only speech\n"
                 "The first form makes the whole data set; the second writes only its\n"
                 "recordings into DIR, in seconds, and leaves any other file there.\n");
}

// Exit code 2 marks a usage error, apart from 1 for a run that failed.
int Usage() {
    PrintUsage(stderr);
    return 2;
}

// Writes the recordings alone into `target`; other files there stay, so the recordings of a
// whole data set can be made again in place.
int MakeSpeechOnly(const std::filesystem::path& target) {
    const auto start = std::chrono::steady_clock::now();
    std::filesystem::create_directories(target);
    // The emoji and sheets paths stay empty in this mode; MakeSpeech does not use the Context.
    const datagen::Context context{target, {}, {}};
    datagen::Output out(context);
    // Pairs are not filtered here as they are in the full run; every entry whose group maps to
    // MakeSpeech is spoken.
    std::vector<const ResourceEntry*> entries;
    for (const ResourceEntry& entry : AllResources()) {
        if (MakerFor(entry.Group) == datagen::MakeSpeech) {
            entries.push_back(&entry);
        }
    }
    RunMaker("speech", datagen::MakeSpeech, entries, out, context);
    std::printf("recordings: %d files in %.1f s -> %s\n", out.FilesWritten(), SecondsSince(start),
                target.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        PrintUsage(stdout);
        return 0;
    }
    std::map<std::string, std::filesystem::path> options;
    // Reads the arguments as flag/value pairs. A repeated flag overwrites the earlier value, and
    // an odd trailing argument is dropped, which the argc checks below then reject.
    for (int i = 1; i + 1 < argc; i += 2) {
        options[argv[i]] = argv[i + 1];
    }
    // Exactly two pairs, --data and --only, select the speech-only form, in either order.
    if (argc == 5 && options.contains("--data") && options.contains("--only")) {
        if (options["--only"] != "speech") {
            return Usage();
        }
        try {
            return MakeSpeechOnly(options["--data"]);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "vimbaro-datagen: %s\n", e.what());
            return 1;
        }
    }
    if (argc != 7 || !options.contains("--data") || !options.contains("--emoji") ||
        !options.contains("--sheets")) {
        return Usage();
    }
    const std::filesystem::path target = options["--data"];
    // Data becomes Data.new; a leftover from an earlier failed run is removed just below before
    // making starts.
    const std::filesystem::path staging = target.string() + ".new";
    const auto start = std::chrono::steady_clock::now();
    try {
        std::filesystem::remove_all(staging);
        std::filesystem::create_directories(staging);
        const datagen::Context context{staging, options["--emoji"], options["--sheets"]};
        datagen::Output out(context);

        // operator[] below creates an empty list for a maker with no entries, so every maker is
        // still called.
        std::map<Maker, std::vector<const ResourceEntry*>> work;
        for (const ResourceEntry& entry : AllResources()) {
            // A pair is drawn once, from its on-white half.
            if (!entry.Partner.empty() && !entry.OnWhite) {
                continue;
            }
            work[MakerFor(entry.Group)].push_back(&entry);
        }
        // The cards are most of the work and share nothing with the rest: they get a core of
        // their own while the other makers run one after another on this thread.
        auto cards =
            std::async(std::launch::async, RunMaker, "cards", datagen::MakeCards,
                       std::cref(work[datagen::MakeCards]), std::ref(out), std::cref(context));
        // These run while the cards thread writes through the same Output, so this relies on
        // Output taking calls from two threads at once.
        RunMaker("speech", datagen::MakeSpeech, work[datagen::MakeSpeech], out, context);
        RunMaker("tune", datagen::MakeTune, work[datagen::MakeTune], out, context);
        RunMaker("interface", datagen::MakeInterface, work[datagen::MakeInterface], out, context);
        RunMaker("game", datagen::MakeGamePictures, work[datagen::MakeGamePictures], out, context);
        // get() waits for the cards and rethrows any exception they raised, so a failed card
        // reaches the catch below. If a maker on this thread throws first, the future's destructor
        // still waits for the cards thread before staging is removed. The licences and sheets are
        // written only after every maker has finished.
        cards.get();
        datagen::WriteIconLicences(context.EmojiDir, staging);
        out.WriteSheets();

        // The old data set is removed only once staging is complete; between remove_all and rename
        // the target briefly does not exist.
        std::filesystem::remove_all(target);
        std::filesystem::rename(staging, target);
        std::printf("data set: %d files in %.1f s -> %s\n", out.FilesWritten(), SecondsSince(start),
                    target.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vimbaro-datagen: %s\n", e.what());
        // The error_code overload keeps cleanup from throwing inside the handler, and a failure to
        // remove staging is ignored.
        std::error_code ignored;
        std::filesystem::remove_all(staging, ignored);
        return 1;
    }
}
