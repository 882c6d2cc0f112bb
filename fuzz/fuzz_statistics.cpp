// Feeds arbitrary bytes to the statistics file reader and to the report writers: the reader
// keeps whole records only, stops at the offset of the first record it rejects, and every
// writer takes whatever the reader kept.

#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "exercises/cstat.h"
#include "exercises/statistics_file.h"
#include "report/csv_report.h"
#include "report/html_report.h"
#include "report/report_summary.h"
#include "report/statistics_reader.h"
#include "report/text_report.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const report::StatisticsContent content = report::ParseStatistics({data, size});
    // The records lie end to end from the start of the file, and the error (if any) sits
    // right after the last of them; without an error they fill the file.
    std::size_t end = 0;
    for (const report::SeriesRecord& s : content.Series) {
        if (s.Offset != end) {
            std::abort();
        }
        end += exercises::SeriesHeaderSize + s.Attempts.size() * exercises::AttemptEntrySize;
    }
    if (content.Error ? (content.Error->Offset != end || end >= size) : end != size) {
        std::abort();
    }
    const report::Summary summary = report::Summarize(content.Series);
    std::ostringstream out;
    report::WriteTextReport(out, summary);
    report::WriteCsvReport(out, content.Series);
    report::WriteHtmlReport(out, summary, {"st.bin", std::nullopt});
    return 0;
}
