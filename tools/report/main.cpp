// vimbaro-report: the therapist's report of the series in the game's statistics file, as a
// text table on standard output and, on request, as CSV and as a self-contained HTML page.

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "csv_report.h"
#include "exercises/statistics_file.h"
#include "html_report.h"
#include "report_summary.h"
#include "statistics_reader.h"
#include "text_report.h"

namespace {

// These exit codes are the ones the help text lists; a failed CSV or HTML write also returns
// ExitUsage.
constexpr int ExitUsage = 1;
constexpr int ExitUnreadable = 2;
constexpr int ExitDamaged = 3;

// Printed as it stands by --help; it must be kept in step with the exit codes and options below.
constexpr std::string_view Help =
    R"(Użycie: vimbaro-report [--csv PLIK] [--html PLIK] [PLIK_STATYSTYK]

Raport serii zagranych w Vimbaro, z pliku statystyk gry (st.bin). Bez podanego pliku
czyta ten, do którego zapisuje gra uruchomiona z tego samego miejsca.

Na standardowe wyjście (UTF-8) trafia tabela serii, od najstarszej do najnowszej: data
i godzina, długość serii, poziom, ćwiczone głoski, zadania rozwiązane i nierozwiązane,
podpowiedzi, błędy i minuty gry; potem dla każdego typu ćwiczenia liczba prób, odsetek
prób rozwiązanych bez podpowiedzi i średnia liczba błędów na próbę. Plik nie zapisuje,
która próba została rozwiązana, tylko ile ich było: za nierozwiązane uznaje się próby
z najmniejszą liczbą punktów.

  --csv PLIK    zapisuje też plik CSV: jeden wiersz na próbę (data serii, typ ćwiczenia,
                punkty, podpowiedzi, błędy, sekundy)
  --html PLIK   zapisuje też stronę HTML z tabelami i wykresami, do obejrzenia bez
                internetu i do wydruku
  --help        pokazuje ten opis

Kody wyjścia:
  0  cały plik przeczytany, raport gotowy
  1  błędne wywołanie albo nie można zapisać pliku CSV lub HTML
  2  nie ma pliku statystyk albo nie można go odczytać
  3  plik kończy się uszkodzonym lub niepełnym zapisem: raport obejmuje całe serie sprzed
     niego, a komunikat na standardowym wyjściu błędów podaje, od którego bajtu
)";

// Each file option holds the last path given; Statistics is empty when the default file is to be
// read.
struct Options {
    std::optional<std::string> Statistics;
    std::optional<std::string> Csv;
    std::optional<std::string> Html;
    bool Help = false;
};

// Nothing when the command line is wrong; standard error then says why.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // --help wins over anything else on the line, but it is acted on only after parsing, so a
        // bad option still fails first.
        if (arg == "--help" || arg == "-h") {
            options.Help = true;
        } else if (arg == "--csv" || arg == "--html") {
            if (i + 1 >= argc) {
                std::cerr << "vimbaro-report: po " << arg << " brakuje nazwy pliku\n";
                return std::nullopt;
            }
            (arg == "--csv" ? options.Csv : options.Html) = argv[++i];
        } else if (arg.starts_with("-") && arg != "-") {
            std::cerr << "vimbaro-report: nieznana opcja " << arg << "\n";
            return std::nullopt;
        } else if (options.Statistics) {
            std::cerr << "vimbaro-report: można podać tylko jeden plik statystyk\n";
            return std::nullopt;
        } else {
            options.Statistics = std::string(arg);
        }
    }
    return options;
}

// Writes a report file through write; false, with a message, when it cannot be written.
template <typename Write>
bool WriteFile(const std::string& path, std::string_view what, Write write) {
    // Binary mode keeps the CSV's explicit CRLF from being turned into CR CR LF on platforms whose
    // text mode translates line ends.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) {
        write(out);
        out.close();
    }
    // The check comes after close, so a failure while flushing on close counts as well as a
    // failure to open.
    if (!out) {
        std::cerr << "vimbaro-report: nie można zapisać pliku " << what << " " << path << "\n";
        return false;
    }
    return true;
}

int Run(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << "Opis: vimbaro-report --help\n";
        return ExitUsage;
    }
    if (options->Help) {
        std::cout << Help;
        return 0;
    }
    // Without a path argument, the file at exercises::StatisticsFilePath is read.
    const std::string file = options->Statistics.value_or(exercises::StatisticsFilePath().string());
    std::string failure;
    const std::optional<report::StatisticsContent> content =
        report::ReadStatisticsFile(file, failure);
    if (!content) {
        std::cerr << "vimbaro-report: " << failure << "\n";
        return ExitUnreadable;
    }
    // The summary is built even from a damaged file; it covers the whole series read before the
    // damage.
    const report::Summary summary = report::Summarize(content->Series);
    std::optional<std::string> damage;
    if (content->Error) {
        damage =
            "od bajtu " + std::to_string(content->Error->Offset) + ": " + content->Error->Reason;
    }

    // The text report goes out first and is flushed, so it is complete before any later messages
    // on standard error.
    report::WriteTextReport(std::cout, summary);
    std::cout.flush();
    bool written = true;
    if (options->Csv) {
        // &= lets the HTML file still be written when the CSV file fails.
        written &= WriteFile(*options->Csv, "CSV", [&](std::ostream& out) {
            report::WriteCsvReport(out, content->Series);
        });
    }
    if (options->Html) {
        written &= WriteFile(*options->Html, "HTML", [&](std::ostream& out) {
            report::WriteHtmlReport(out, summary, {file, damage});
        });
    }
    // Damage is reported after both files are written, and exit 3 takes precedence over a failed
    // file write.
    if (damage) {
        std::cerr << "vimbaro-report: plik statystyk " << file << " jest uszkodzony " << *damage
                  << ". W raporcie są tylko całe serie sprzed tego miejsca ("
                  << content->Series.size() << ").\n";
        return ExitDamaged;
    }
    return written ? 0 : ExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        // Any exception that escapes Run is reported as an unreadable file, exit 2.
        std::cerr << "vimbaro-report: " << e.what() << "\n";
        return ExitUnreadable;
    }
}
