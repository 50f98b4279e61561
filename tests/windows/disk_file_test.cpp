// Every entry point that reads a file by path refuses what is not a file on a disk: the NUL
// device opens like a file and reads as empty, so only the type check tells it from one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tessork.h"

namespace {

struct EntryPoint {
    const char* name;
    std::function<bool(const char* path)> refuses;
};

class DeviceFile : public testing::TestWithParam<EntryPoint> {};

TEST_P(DeviceFile, IsRefused) {
    EXPECT_TRUE(GetParam().refuses("NUL"));
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, DeviceFile,
                         testing::Values(EntryPoint{"ReadXQ",
                                                    [](const char* path) {
                                                        Blob out{nullptr, 0};
                                                        return ReadXQ(path, "entry", &out) ==
                                                               TESSORK_XQ_INVALID;
                                                    }},
                                         EntryPoint{"MDFile",
                                                    [](const char* path) {
                                                        return std::string(MDFile(path)) ==
                                                               TESSORK_OPEN_ERROR;
                                                    }},
                                         EntryPoint{"PackXQ",
                                                    [](const char* path) {
                                                        return PackXQ("device.xq", path) ==
                                                               TESSORK_PACK_INPUT_ERROR;
                                                    }}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
