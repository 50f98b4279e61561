// Where data.xq is looked for, in which order, and why each place fails.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>

#include "in_scratch_dir.h"
#include "shell/program/data_search.h"

namespace {

namespace fs = std::filesystem;

// The tests name files by relative paths, so they count on a working directory that holds none of
// these names when a test starts.
class DataSearchTest : public InScratchDir {
  protected:
    // Puts the built archive at path, creating its folders.
    static void placeArchive(const fs::path& path) {
        fs::create_directories(path.parent_path());
        // copy_file without options fails when the target exists, so a test can place an archive
        // at a path only once.
        fs::copy_file(CALVEX_DATA_ARCHIVE, path);
    }

    // The built archive at path with one byte in the middle changed.
    static void placeDamagedArchive(const fs::path& path) {
        placeArchive(path);
        // Opening for reading as well as writing keeps the contents; out alone would empty the
        // file before the byte is written. The stream closes at the end of the function, so the
        // change is written out before a search reads the file.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(fs::file_size(path) / 2));
        file.put('\x5a');
    }
};

TEST_F(DataSearchTest, TriesTheWorkingDirectoryTheProgramsFolderAndTheInstalledShareFolder) {
    const fs::path bin = fs::path("prefix") / "bin";
    // The share folder is reached from the parent of bin, with no ".." in the path.
    EXPECT_EQ(
        dataArchiveCandidates(bin.string()),
        (std::vector<std::string>{"data.xq", (bin / "data.xq").string(),
                                  (fs::path("prefix") / "share" / "calvex" / "data.xq").string()}));
}

TEST_F(DataSearchTest, WithoutAProgramFolderOnlyTheWorkingDirectoryIsTried) {
    EXPECT_EQ(dataArchiveCandidates(""), std::vector<std::string>{"data.xq"});
}

TEST_F(DataSearchTest, TheFirstUsableArchiveWinsAndTheSearchStopsThere) {
    placeArchive("a/data.xq");
    placeArchive("b/data.xq");
    const DataSearch search = searchDataArchive({"none/data.xq", "a/data.xq", "b/data.xq"});
    ASSERT_TRUE(search.found.has_value());
    EXPECT_EQ(*search.found, "a/data.xq");
    // Three places are listed but only two are tried: the missing one and a/data.xq. b/data.xq
    // holds the same archive, yet the search ends before it.
    ASSERT_EQ(search.attempts.size(), 2u);
    EXPECT_EQ(search.attempts[0].problem, ArchiveProblem::Missing);
    EXPECT_EQ(search.attempts[1].problem, ArchiveProblem::None);
}

TEST_F(DataSearchTest, AFailedSearchNamesEveryPathAndWhyItFailed) {
    placeDamagedArchive("damaged/data.xq");
    // A folder under the archive's name exists but cannot be read as a file, which makes it
    // unreadable rather than missing.
    fs::create_directories("folder/data.xq");
    const DataSearch search =
        searchDataArchive({"missing/data.xq", "folder/data.xq", "damaged/data.xq"});
    EXPECT_FALSE(search.found.has_value());
    EXPECT_EQ(
        describeFailedSearch(search),
        "calvex: no usable data archive: missing/data.xq (missing), folder/data.xq "
        "(unreadable), damaged/data.xq (failed its integrity check); reinstall the game or name "
        "the archive with --data PATH");
}

TEST_F(DataSearchTest, ArchivesSkippedOnTheWayAreNamedButMissingOnesAreNot) {
    placeDamagedArchive("damaged/data.xq");
    fs::create_directories("folder/data.xq");
    placeArchive("good/data.xq");
    // Nothing is said in the last case because no archive was found; describeFailedSearch covers
    // that. In the one before it the search stops at the good archive, so the damaged one is not
    // reached.
    const struct {
        std::vector<std::string> candidates;
        std::optional<std::string> said;
    } cases[] = {
        {{"missing/data.xq", "damaged/data.xq", "folder/data.xq", "good/data.xq"},
         "calvex: skipped damaged/data.xq (failed its integrity check), folder/data.xq "
         "(unreadable); using good/data.xq"},
        {{"missing/data.xq", "good/data.xq"}, std::nullopt},
        {{"good/data.xq", "damaged/data.xq"}, std::nullopt},
        {{"damaged/data.xq"}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describeSkippedArchives(searchDataArchive(c.candidates)), c.said)
            << c.candidates.front();
    }
}

// A file that exists but is bad is named in preference to a missing one, whichever comes first; if
// all are missing, the first candidate is named. When the search did find an archive, as in the
// last case, the line says that its pictures or sounds cannot be used.
TEST_F(DataSearchTest, TheBoxLineNamesTheFileAtFaultAndWhatToDo) {
    placeDamagedArchive("damaged/data.xq");
    fs::create_directories("folder/data.xq");
    placeArchive("good/data.xq");
    const std::string remedy = ",请重新安装游戏,或者用 --data PATH 指定数据文件.";
    const struct {
        std::vector<std::string> candidates;
        std::string line;
    } cases[] = {
        {{"data.xq", "bin/data.xq", "share/calvex/data.xq"}, "找不到数据文件 data.xq" + remedy},
        {{"asked/for.xq"}, "找不到数据文件 asked/for.xq" + remedy},
        {{"missing/data.xq", "damaged/data.xq"}, "数据文件 damaged/data.xq 已损坏" + remedy},
        {{"folder/data.xq", "missing/data.xq"}, "无法读取数据文件 folder/data.xq" + remedy},
        {{"missing/data.xq", "good/data.xq"},
         "数据文件 good/data.xq 中的图片或声音无法使用" + remedy},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describeDataProblemForBox(searchDataArchive(c.candidates)), c.line)
            << c.candidates.front();
    }
}

#if !defined(_WIN32)
// Opening a FIFO for reading waits for a writer: the search must not open
// it at all, or the game would hang before its window.
TEST_F(DataSearchTest, AFifoIsUnreadableWithoutWaitingForAWriter) {
    ASSERT_EQ(mkfifo("fifo.xq", 0600), 0);
    EXPECT_EQ(checkArchive("fifo.xq"), ArchiveProblem::Unreadable);
}
#endif

// An empty file can be opened and read, so it counts as damaged and not as unreadable.
TEST_F(DataSearchTest, AnEmptyFileFailsTheIntegrityCheck) {
    std::ofstream("empty.xq").close();
    EXPECT_EQ(checkArchive("empty.xq"), ArchiveProblem::Damaged);
}

}  // namespace
