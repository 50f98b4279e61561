/*
 * Compares the names that libtessork.so exports with a fixed list, by running nm on the library
 * and reading its output. A missing name fails the test, and so does an extra one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

// Every name libtessork.so exports, and nothing else.
const std::set<std::string> kExpectedExports{
    "BMP24bitXQ",  "Free24BMP", "FreeXQ",      "JPEG24bitCappedXQ",
    "JPEG24bitXQ", "MDFile",    "MDFileH",     "PackMOXI",
    "PackXQ",      "ReadXQ",    "Tessork",     "nTessork",
    "CloseXQ",     "OpenXQ",    "ReadXQEntry", "PackFilesXQ",
};

// The defined dynamic symbols of the library, read with nm.
std::set<std::string> definedDynamicSymbols() {
    const std::string command =
        std::string("'") + TESSORK_NM + "' -D --defined-only '" + TESSORK_LIBRARY + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        // An empty set differs from the expected names, so a failed popen fails the test.
        return {};
    }
    std::set<std::string> names;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        // "<address> <type> <name>"
        std::istringstream fields(line);
        std::string address, type, name;
        // Lines without all three fields are skipped.
        if (fields >> address >> type >> name) {
            names.insert(name);
        }
    }
    // Catches an nm that fails after printing some names.
    EXPECT_EQ(::pclose(pipe), 0) << command;
    return names;
}

TEST(Exports, TheLibraryExportsExactlyItsInterface) {
    EXPECT_EQ(definedDynamicSymbols(), kExpectedExports);
}

}  // namespace
