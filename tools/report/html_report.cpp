/*
 * Builds the HTML report as one stream of text. WriteHtmlReport writes the head with the inline
 * stylesheet, a damage notice when reading stopped early, then the series chart and table and the
 * exercise types' chart and table, all from a Summary the caller has already computed. The two
 * charts are inline SVG, written by WriteSeriesChart and WriteTypeChart and sized from the number
 * of rows; WriteRow renders table rows. Every text taken from the data passes through HtmlEscape.
 * An empty series list ends the page after a notice, so neither chart is drawn without data.
 */
#include "html_report.h"

#include <algorithm>
#include <cstdio>

namespace report {

namespace {

constexpr std::string_view Style = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; color: #222; margin: 2em auto;
       max-width: 70em; padding: 0 1em; }
h1 { font-size: 1.6em; margin-bottom: 0.2em; }
h2 { font-size: 1.2em; margin-top: 1.6em; }
.source { color: #555; }
.damage { border: 2px solid #c92a2a; background: #fff5f5; padding: 0.6em 1em; }
table { border-collapse: collapse; margin: 0.6em 0; }
th, td { border: 1px solid #bbb; padding: 0.25em 0.6em; }
th { background: #f1f3f5; text-align: left; }
td.n { text-align: right; font-variant-numeric: tabular-nums; }
svg { display: block; max-width: 100%; height: auto; }
svg text { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 12px; fill: #222; }
svg .axis { stroke: #888; stroke-width: 1; }
svg .grid { stroke: #ddd; stroke-width: 1; }
@media print {
  body { margin: 0; max-width: none; font-size: 10pt; }
  h2, svg, tr { break-inside: avoid; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
}
)";

// SVG coordinates need a decimal point, so they go through %.1f here and not through DecimalText,
// which writes a comma.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The visible percentage has no decimals: a share of 0.456 gives 45.6, written as "46%".
std::string Percent(double share) {
    return DecimalText(100.0 * share, 0) + "%";
}

// Solved share of each of the latest series as bars over a 0 ... 100 % scale, dated below.
void WriteSeriesChart(std::ostream& out, const std::vector<SeriesRow>& all) {
    // Index of the first series drawn. With 75 series and a limit of 60, first is 15 and the last
    // 60 are charted; with 40 series it is 0.
    const std::size_t first = all.size() > SeriesChartLimit ? all.size() - SeriesChartLimit : 0;
    const std::size_t count = all.size() - first;
    constexpr double left = 50, top = 14, plot = 220, labels = 110;
    // count is at least 1, because WriteHtmlReport returns before charting an empty list. The 840
    // units are shared among the series, and each slot is kept between 14 and 60: 60 series give
    // 14, while 10 series give 84, which is clamped to 60.
    const double slot = std::clamp(840.0 / static_cast<double>(count), 14.0, 60.0);
    const double width = left + slot * static_cast<double>(count) + 20;
    // The 110 units below the plot hold the rotated date labels.
    const double height = top + plot + labels;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" id=\"series-chart\" "
        << "width=\"" << Number(width) << "\" height=\"" << Number(height) << "\" viewBox=\"0 0 "
        << Number(width) << " " << Number(height) << "\" role=\"img\" aria-label=\""
        << "Odsetek rozwiązanych zadań w kolejnych seriach\">\n";
    for (int p = 0; p <= 100; p += 25) {
        // SVG y grows downward, so 100% sits at top (14) and 0% at the axis, at top + plot = 234.
        const double y = top + plot * (1 - p / 100.0);
        out << "<line class=\"grid\" x1=\"" << left << "\" y1=\"" << Number(y) << "\" x2=\""
            << Number(width - 10) << "\" y2=\"" << Number(y) << "\"/>"
            << "<text x=\"" << left - 6 << "\" y=\"" << Number(y + 4) << "\" text-anchor=\"end\">"
            << p << "%</text>\n";
    }
    // Every label when they fit, else every n-th, so the dates never overlap.
    const std::size_t every = std::max<std::size_t>(1, static_cast<std::size_t>(16.0 / slot) + 1);
    // every comes from the slot width. A slot of 14 gives 16/14 truncated to 1, plus 1, so every
    // second date is shown; a slot wider than 16 gives 0 + 1, so every date is shown.
    for (std::size_t i = 0; i < count; ++i) {
        const SeriesRow& s = all[first + i];
        const double x = left + slot * static_cast<double>(i);
        // A series with nothing solved keeps a sliver, so it shows it was played.
        const double bar = std::max(2.0, plot * s.SolvedShare);
        // The bar takes 70% of the slot, with a 15% margin on each side, and rises from the axis.
        // Its title element carries the stamp and the "solved of attempts (percent)" text.
        out << "<rect x=\"" << Number(x + slot * 0.15) << "\" y=\"" << Number(top + plot - bar)
            << "\" width=\"" << Number(slot * 0.7) << "\" height=\"" << Number(bar) << "\" fill=\""
            << SeriesBarColour << "\"><title>" << HtmlEscape(s.Started) << ": " << s.Solved << " z "
            << s.Attempts << " (" << Percent(s.SolvedShare) << ")</title></rect>\n";
        if (i % every == 0) {
            const double cx = x + slot / 2;
            // The label starts 12 units below the axis and is anchored at its end, so after
            // rotating about that point the date ends under the centre of its bar.
            const double cy = top + plot + 12;
            out << "<text x=\"" << Number(cx) << "\" y=\"" << Number(cy)
                << "\" text-anchor=\"end\" transform=\"rotate(-60 " << Number(cx) << " "
                << Number(cy) << ")\">" << HtmlEscape(s.Started) << "</text>\n";
        }
    }
    // The baseline is drawn after the bars, so it lies over their feet.
    out << "<line class=\"axis\" x1=\"" << left << "\" y1=\"" << top + plot << "\" x2=\""
        << Number(width - 10) << "\" y2=\"" << top + plot << "\"/>\n</svg>\n";
}

// Share solved without a hint for each exercise type, as horizontal bars.
void WriteTypeChart(std::ostream& out, const std::vector<TypeRow>& types) {
    // 330 units hold the type names on the left, 400 units stand for 0 … 100% of the bar, and each
    // type gets a 26-unit row.
    constexpr double names = 330, plot = 400, row = 26, top = 10;
    const double width = names + plot + 60;
    // Three types give 10 + 3·26 + 10 = 98 units; no types give 20.
    const double height = top + row * static_cast<double>(types.size()) + 10;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" id=\"type-chart\" "
        << "width=\"" << Number(width) << "\" height=\"" << Number(height) << "\" viewBox=\"0 0 "
        << Number(width) << " " << Number(height) << "\" role=\"img\" aria-label=\""
        << "Rozwiązane bez podpowiedzi według typu ćwiczenia\">\n";
    for (std::size_t i = 0; i < types.size(); ++i) {
        const TypeRow& t = types[i];
        const double y = top + row * static_cast<double>(i);
        // A minimum of 2 units keeps a type with no solve without a hint visible as a sliver; the
        // percent label is placed 6 units past the bar's end.
        const double bar = std::max(2.0, plot * t.SolvedWithoutHintShare());
        out << "<text x=\"" << names - 8 << "\" y=\"" << Number(y + 17) << "\" text-anchor=\"end\">"
            << HtmlEscape(t.Name) << "</text>"
            << "<rect x=\"" << names << "\" y=\"" << Number(y + 4) << "\" width=\"" << Number(bar)
            << "\" height=\"" << row - 8 << "\" fill=\"" << TypeBarColour << "\"/>"
            << "<text x=\"" << Number(names + bar + 6) << "\" y=\"" << Number(y + 17) << "\">"
            << Percent(t.SolvedWithoutHintShare()) << "</text>\n";
    }
    // The vertical axis marks where every bar starts, running from the top margin to 10 units
    // above the bottom.
    out << "<line class=\"axis\" x1=\"" << names << "\" y1=\"" << top << "\" x2=\"" << names
        << "\" y2=\"" << Number(height - 10) << "\"/>\n</svg>\n";
}

// A table row; the cells from textColumns on are numbers and stand flush right.
void WriteRow(std::ostream& out, const std::vector<std::string>& cells, std::size_t textColumns,
              bool heading = false) {
    const char* tag = heading ? "th" : "td";
    out << "<tr>";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Heading cells are never marked as numbers. In body rows, cells at index textColumns or
        // above get class n, which the stylesheet right-aligns with tabular figures.
        out << "<" << tag << (i >= textColumns && !heading ? " class=\"n\"" : "") << ">"
            << HtmlEscape(cells[i]) << "</" << tag << ">";
    }
    out << "</tr>\n";
}

}  // namespace

// Replaces the five characters that could end an element's text or a quoted attribute value; every
// other byte, UTF-8 included, passes through unchanged. For example, a<b & "c" becomes a&lt;b
// &amp; &quot;c&quot;.
std::string HtmlEscape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

void WriteHtmlReport(std::ostream& out, const Summary& summary, const HtmlPageInfo& info) {
    out << "<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        << "<title>Vimbaro – raport serii</title>\n<style>" << Style << "</style>\n</head>\n"
        << "<body>\n<h1>Vimbaro – raport serii</h1>\n"
        << "<p class=\"source\">Plik statystyk: " << HtmlEscape(info.Source)
        << ". Serii: " << summary.Series.size() << ".</p>\n";
    // The damage reason comes from the reader's text, so it is escaped like the file name.
    if (info.Damage) {
        out << "<p class=\"damage\">Plik jest uszkodzony: " << HtmlEscape(*info.Damage)
            << ". Raport obejmuje całe serie sprzed uszkodzenia.</p>\n";
    }
    // Without series the page ends here, after the source line and any damage notice;
    // WriteSeriesChart would otherwise divide by a zero count.
    if (summary.Series.empty()) {
        out << "<p>W pliku nie ma jeszcze żadnej serii.</p>\n</body>\n</html>\n";
        return;
    }

    out << "<h2>Rozwiązane zadania w kolejnych seriach</h2>\n";
    // The note appears only when the chart leaves out older series; the table below lists every
    // one.
    if (summary.Series.size() > SeriesChartLimit) {
        out << "<p>Wykres pokazuje " << SeriesChartLimit << " ostatnich serii.</p>\n";
    }
    WriteSeriesChart(out, summary.Series);

    out << "<h2>Serie</h2>\n<table>\n";
    // The first 4 columns are text; from the solved count on, the cells are right-aligned numbers.
    WriteRow(out,
             {"Data i godzina", "Długość serii", "Poziom", "Głoski", "Rozwiązane", "Nierozwiązane",
              "Podpowiedzi", "Błędy", "Minuty gry"},
             4, true);
    for (const SeriesRow& s : summary.Series) {
        WriteRow(out,
                 {s.Started, s.Length, s.Level, s.Sounds, std::to_string(s.Solved),
                  std::to_string(s.Unsolved), std::to_string(s.Hints), std::to_string(s.Errors),
                  DecimalText(s.Minutes, 1)},
                 4);
    }
    out << "</table>\n";

    out << "<h2>Typy ćwiczeń: rozwiązane bez podpowiedzi</h2>\n";
    // Types can be empty when every series has no attempts; the chart then holds only a short
    // axis.
    WriteTypeChart(out, summary.Types);
    out << "<table>\n";
    // Only the type name is text. The percent is rounded to no decimals and errors per attempt
    // keep 2, both with a decimal comma.
    WriteRow(out, {"Typ ćwiczenia", "Próby", "Rozwiązane bez podpowiedzi (%)", "Błędy na próbę"}, 1,
             true);
    for (const TypeRow& t : summary.Types) {
        WriteRow(
            out,
            {t.Name, std::to_string(t.Attempts), DecimalText(100.0 * t.SolvedWithoutHintShare(), 0),
             DecimalText(t.ErrorsPerAttempt(), 2)},
            1);
    }
    out << "</table>\n</body>\n</html>\n";
}

}  // namespace report
