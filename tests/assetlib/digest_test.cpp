/*
 * Checks the MD5 text of MDFile and MDFileH against published digests, against md5sum and against
 * each other, on files written to the scratch folder. A digest comes back in one buffer that the
 * next successful call overwrites, so a test that needs an earlier digest copies it into a
 * std::string first. Failures answer with fixed texts and leave that buffer as it was.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "in_scratch_dir.h"
#include "tessork.h"
#include "xq_archives.h"

namespace {

class Digest : public InScratchDir {};

// Bytes whose value depends on their position, so that a block dropped,
// repeated or reordered changes the digest.
Bytes patternedBytes(std::size_t length) {
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        // The first term alone repeats every 256 bytes, which would make 64-byte blocks 0 and 4
        // equal. The second breaks that: byte 0 is 0, byte 256 is 1.
        bytes[i] = static_cast<std::uint8_t>((i * 131 + i / 251) & 0xff);
    }
    return bytes;
}

// The digest coreutils' md5sum computes for path: an implementation that
// shares no code with ours.
std::string md5sumOf(const std::string& path) {
    const std::string command = "md5sum '" + path + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return "popen failed";
    }
    // One more than the 32 digits: fread adds no terminating zero, so the initialiser supplies it.
    char hex[33] = {};
    // The digest comes first on the line, before the file name. When md5sum cannot read the file,
    // nothing reaches the pipe and the count falls short of 32.
    const std::size_t got = std::fread(hex, 1, 32, pipe);
    ::pclose(pipe);
    return got == 32 ? std::string(hex) : "md5sum failed";
}

struct KnownDigest {
    const char* message;
    const char* digest;
};

// The test suite of RFC 1321, appendix A.5.
constexpr KnownDigest kRfc1321Suite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST_F(Digest, MDFileGivesTheRfc1321SuiteDigests) {
    for (const KnownDigest& known : kRfc1321Suite) {
        SCOPED_TRACE(known.message);
        writeFile("message", bytesOf(known.message));
        EXPECT_STREQ(MDFile("message"), known.digest);
    }
}

TEST_F(Digest, MDFileAgreesWithMd5sumAroundBlockAndReadBoundaries) {
    // Around the 64-byte MD5 block and its 56-byte padding limit, the
    // 1024-byte reads of the original format and our 64 KiB reads.
    for (const std::size_t length : {1u, 55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 1023u, 1024u,
                                     1025u, 2048u, 65535u, 65536u, 65537u, 200000u}) {
        SCOPED_TRACE(length);
        writeFile("data", patternedBytes(length));
        EXPECT_EQ(MDFile("data"), md5sumOf("data"));
    }
}

TEST_F(Digest, MDFileHDigestsWhatFollowsTheHeader) {
    const Bytes file = patternedBytes(3000);
    writeFile("whole", file);
    // From one byte skipped to all but one: 2999 of 3000 leaves a single byte to digest.
    for (const std::uint32_t header : {1u, 34u, 1024u, 2999u}) {
        SCOPED_TRACE(header);
        writeFile("rest", Bytes(file.begin() + header, file.end()));
        // Copied, because the MDFileH call below overwrites the text that MDFile returned.
        const std::string expected = MDFile("rest");
        EXPECT_EQ(MDFileH("whole", header), expected);
    }
}

// A header as long as the file leaves nothing, which digests like an empty file. Only a longer one
// is an error, here 35 for 34 bytes.
TEST_F(Digest, MDFileHAtZeroTheLengthAndOnePast) {
    writeFile("empty", {});
    const std::string emptyDigest = MDFile("empty");
    writeFile("file", patternedBytes(34));
    const std::string wholeDigest = MDFile("file");

    EXPECT_EQ(MDFileH("file", 0), wholeDigest);
    EXPECT_EQ(MDFileH("file", 34), emptyDigest);
    EXPECT_STREQ(MDFileH("file", 35), "Head Set Error");
    EXPECT_STREQ(MDFileH("file", UINT32_MAX), "Head Set Error");
}

TEST_F(Digest, AFileThatCannotBeOpenedGivesOpenError) {
    EXPECT_STREQ(MDFile("missing"), "Open Error");
    // The open error wins over the header error, even for a header length that no file here could
    // satisfy.
    for (const std::uint32_t header : {0u, 34u, UINT32_MAX}) {
        EXPECT_STREQ(MDFileH("missing", header), "Open Error");
    }
    EXPECT_STREQ(MDFile(nullptr), "Open Error");
}

// On Linux a folder can be opened for reading and only the read fails, yet the answer has to be
// the same as for a failed open.
TEST_F(Digest, AFolderCannotBeReadAndGivesOpenError) {
    std::filesystem::create_directory("folder");
    EXPECT_STREQ(MDFile("folder"), "Open Error");
}

TEST_F(Digest, EveryCallAnswersTheSameSharedText) {
    writeFile("a", bytesOf("a"));
    writeFile("abc", bytesOf("abc"));
    const char* first = MDFile("a");
    const std::string firstText = first;
    const char* second = MDFile("abc");

    // Compares the pointers, not the characters. Since both are the same buffer, first now reads
    // as the digest of "abc", while firstText keeps that of "a".
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_NE(firstText, first);
    EXPECT_EQ(MDFileH("abc", 1), first);
}

TEST_F(Digest, AnErrorLeavesTheSharedTextAsItWas) {
    writeFile("abc", bytesOf("abc"));
    const char* text = MDFile("abc");
    const std::string before = text;

    EXPECT_STREQ(MDFile("missing"), "Open Error");
    EXPECT_STREQ(MDFileH("abc", 4), "Head Set Error");
    // text still points at the shared buffer, so a write by either failed call would show here.
    EXPECT_EQ(std::string(text), before);
}

TEST_F(Digest, PackXQOverwritesTheSharedTextWithTheDigestOfItsInput) {
    writeFile("a", bytesOf("a"));
    writeFile("abc", bytesOf("abc"));
    const char* text = MDFile("a");
    const std::string abcDigest = MDFile("abc");
    // Puts the digest of "a" back. Without this call the buffer would already hold abcDigest, and
    // the check below would pass even if PackXQ wrote nothing.
    MDFile("a");

    ASSERT_EQ(PackXQ("sealed.xq", "abc"), TESSORK_PACK_DONE);
    EXPECT_EQ(std::string(text), abcDigest);
}

TEST_F(Digest, TheTextIsThirtyTwoLowerCaseHexadecimalCharacters) {
    // Forty inputs make it very likely that some digest has bytes below 16, which need a leading
    // zero to keep the text at 32 characters.
    for (std::size_t length = 0; length < 40; ++length) {
        writeFile("data", patternedBytes(length));
        const std::string text = MDFile("data");
        ASSERT_EQ(text.size(), 32u);
        EXPECT_EQ(text.find_first_not_of("0123456789abcdef"), std::string::npos) << text;
    }
}

}  // namespace
