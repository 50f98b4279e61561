// Fuzzes the records file's reader with the input as the file's text. Text
// that parses gives writable records, which written out read back as the
// same records.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/profile/records_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly size bytes, so that any read past them is caught.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const RecordsText parsed = parseRecords(text);
    if (parsed.badLine != 0) {
        if (!parsed.records.empty() || parsed.problem.empty()) {
            std::abort();
        }
        return 0;
    }
    for (const GameRecord& record : parsed.records) {
        if (!isWritable(record)) {
            std::abort();
        }
    }
    const RecordsText again = parseRecords(formatRecords(parsed.records));
    if (again.badLine != 0 || again.records != parsed.records) {
        std::abort();
    }
    return 0;
}
