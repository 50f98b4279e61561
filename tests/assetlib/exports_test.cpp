#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

// Every name libtessork.so exports, each with its version node, the node
// itself, and nothing else.
const std::set<std::string> kExpectedExports{
    "BMP24bitXQ@@TESSORK_1.0",
    "Free24BMP@@TESSORK_1.0",
    "FreeXQ@@TESSORK_1.0",
    "JPEG24bitCappedXQ@@TESSORK_1.0",
    "JPEG24bitXQ@@TESSORK_1.0",
    "MDFile@@TESSORK_1.0",
    "MDFileH@@TESSORK_1.0",
    "PackMOXI@@TESSORK_1.0",
    "PackXQ@@TESSORK_1.0",
    "ReadXQ@@TESSORK_1.0",
    "Tessork@@TESSORK_1.0",
    "nTessork@@TESSORK_1.0",
    "CloseXQ@@TESSORK_1.0",
    "OpenXQ@@TESSORK_1.0",
    "ReadXQEntry@@TESSORK_1.0",
    "PackFilesXQ@@TESSORK_1.0",
    "TESSORK_1.0",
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
