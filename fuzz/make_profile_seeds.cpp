// Writes the starting corpora of the settings and records fuzzers into the
// folder given as the only argument: ARG/settings and ARG/records, files of
// each kind both good and bad in every way their readers tell apart.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "seed_folder.h"

namespace {

CorpusFile seed(const char* name, const std::string& text) {
    // Copies by the string's own length, so a NUL inside the text reaches the file and no
    // terminator is added.
    return {name, std::vector<std::uint8_t>(text.begin(), text.end())};
}

// The "nul" text passes its length, 7 + 8 + 3 = 18 bytes, because a string built from the bare
// literal would stop at the NUL; an edit to that text means counting again. Names must differ
// within a folder, since each becomes a file name and a repeated one would overwrite the earlier
// seed.
std::vector<CorpusFile> settingsInputs() {
    return {
        seed("defaults",
             "# comments and blank lines are ignored\n\n[keys]\nleft = Left\nright = Right\n"
             "turn = Up\ndown = Down\ndrop = Space\nsound = M\npause = P, Pause\npanel = Tab\n"
             "[view]\npanel = off\n"),
        seed("swapped", "[keys]\nleft = Right\nright = Left\nturn = Down, W\ndown = Up\n"),
        seed("punctuation", "[KEYS]\ndrop = ,, Keypad 0, =, -\nsound =\n"),
        seed("view", "[view]\r\npanel = on\r\nlanguage = zh\r\n"),
        seed("bad-lines",
             "left = A\n[keys]\nleft\njump = Space\nleft = Foo\ndrop = Escape\nright = A\n"
             "down = Left\nturn = A,\nturn = , A\n[colours]\nx = 1\n[view]\npanel = yes\n"
             "language = fr\nzoom = 2\n"),
        seed("refused-and-restored", "[keys]\nturn = Down\ndown = Left\n"),
        seed("nul", std::string("[keys]\nleft = A\0B\n", 18)),
    };
}

// Two dates turn on the leap year: 2024 has a 29 February, 2027 has none. The "bad-fields" line
// holds five tab-separated fields where the "records" lines hold six.
std::vector<CorpusFile> recordsInputs() {
    // Ends in a bare line feed, so the "crlf" seed has to spell out its own header.
    const std::string header = "# calvex records 1\n";
    return {
        seed("header-only", header),
        seed("records", header + "classic\t42\t3\t118\t305\t2027-01-01T14:05:00+08:00\n"
                                 "challenge\t0\t1\t0\t0\t1970-01-01T00:00:00+00:00\n"
                                 "classic\t4294967295\t2147483647\t4294967295\t4294967295\t"
                                 "2026-12-31T20:35:00-09:30\n"),
        seed("crlf", "# calvex records 1\r\nclassic\t1\t1\t1\t1\t2024-02-29T12:34:56+00:00\r\n"),
        seed("bounds", header + "classic\t1\t1\t1\t1\t0000-01-01T00:00:00+18:00\n"
                                "challenge\t1\t1\t1\t1\t9999-12-31T23:59:59-18:00\n"),
        seed("bad-date", header + "classic\t1\t1\t1\t1\t2027-02-29T14:05:00+08:00\n"),
        seed("bad-fields", header + "classic\t1\t1\t1\t1\n"),
        seed("no-header", "classic\t1\t1\t1\t1\t2027-01-01T14:05:00+08:00\n"),
    };
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<std::filesystem::path> folder = seedFolderArgument(argc, argv);
    if (!folder) {
        return 2;
    }
    const std::filesystem::path& root = *folder;
    // The && stops at the first failure: if the settings seeds cannot be written, the records
    // seeds are not tried.
    return writeCorpus(root / "settings", settingsInputs()) &&
                   writeCorpus(root / "records", recordsInputs())
               ? 0
               : 1;
}
