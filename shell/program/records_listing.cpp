#include "shell/program/records_listing.h"

#include <algorithm>
#include <cstdio>

#include "shell/profile/records_store.h"
#include "shell/program/exit_status.h"
#include "shell/program/line_wrap.h"
#include "shell/program/records_table.h"

namespace {

constexpr std::size_t kDateColumn = kRecordsColumns - 1;

using ColumnWidths = std::array<std::size_t, kRecordsColumns>;

ColumnWidths widthsOf(const RecordsTable& table) {
    ColumnWidths widths{};
    const auto widen = [&widths](const RecordsCells& cells) {
        for (std::size_t column = 0; column < kRecordsColumns; ++column) {
            widths[column] = std::max(widths[column], terminalWidthOf(cells[column]));
        }
    };
    widen(table.headings);
    for (const RecordsTableMode& mode : table.modes) {
        for (const RecordsTableRow& row : mode.rows) {
            widen(row.cells);
        }
    }
    return widths;
}

// The cells indented by two spaces, two spaces apart, each number at the
// right of its column and the date, the last, at the left of its own.
std::string lineOf(const RecordsCells& cells, const ColumnWidths& widths) {
    std::string line;
    for (std::size_t column = 0; column < kDateColumn; ++column) {
        line +=
            std::string(2 + widths[column] - terminalWidthOf(cells[column]), ' ') + cells[column];
    }
    return line + "  " + cells[kDateColumn] + "\n";
}

}  // namespace

std::string listRecords(const std::vector<GameRecord>& records, Language language) {
    const RecordsTable table = recordsTableOf(records, std::nullopt, language);
    const ColumnWidths widths = widthsOf(table);
    std::string text;
    for (const RecordsTableMode& mode : table.modes) {
        text += mode.title + "\n";
        if (mode.rows.empty()) {
            text += "  " + table.noRecords + "\n";
            continue;
        }
        text += lineOf(table.headings, widths);
        for (const RecordsTableRow& row : mode.rows) {
            text += lineOf(row.cells, widths);
        }
    }
    return text;
}

int printPlayerRecords(Language language) {
    const RecordsLoad load = loadRecords();
    if (!load.diagnostics.empty()) {
        for (const std::string& line : load.diagnostics) {
            std::fprintf(stderr, "calvex: %s\n", line.c_str());
        }
        return kExitStartFailed;
    }
    std::fputs(listRecords(load.records, language).c_str(), stdout);
    return kExitQuit;
}
