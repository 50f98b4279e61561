// The three packers, each packing one file into an outPath, for the tests
// that every packer must pass alike.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

struct OneFilePacker {
    const char* name;
    int (*pack)(const char* outPath, const char* input);
};

// PackMOXI, PackXQ and PackFilesXQ.
const std::vector<OneFilePacker>& oneFilePackers();

void PrintTo(const OneFilePacker& packer, std::ostream* out);

// The packer's name, for the names of parameterised tests.
std::string packerName(const testing::TestParamInfo<OneFilePacker>& info);
