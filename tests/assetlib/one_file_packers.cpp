#include "one_file_packers.h"

#include "tessork.h"

const std::vector<OneFilePacker>& oneFilePackers() {
    static const std::vector<OneFilePacker> packers{
        {"PackMOXI",
         [](const char* outPath, const char* input) { return PackMOXI(outPath, input, 1); }},
        {"PackXQ", [](const char* outPath, const char* input) { return PackXQ(outPath, input); }},
        {"PackFilesXQ",
         [](const char* outPath, const char* input) { return PackFilesXQ(outPath, input, 1); }},
    };
    return packers;
}

void PrintTo(const OneFilePacker& packer, std::ostream* out) {
    *out << packer.name;
}

std::string packerName(const testing::TestParamInfo<OneFilePacker>& info) {
    return info.param.name;
}
