#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "report_summary.h"

namespace report {

// Columns padded to the widest cell, counted in characters of UTF-8 text, two spaces apart;
// numbers stand flush right.
std::string TextTable(const std::vector<std::string>& headings,
                      const std::vector<std::vector<std::string>>& rows,
                      const std::vector<bool>& rightAligned);

// The series table, oldest first, then the table of exercise types, with Polish headings.
void WriteTextReport(std::ostream& out, const Summary& summary);

}  // namespace report
