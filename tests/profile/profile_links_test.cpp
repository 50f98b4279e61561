// The records and settings files as symbolic links, which dotfile managers
// such as GNU Stow make: the new contents go to the file the link leads to
// and the link stays, as text editors write; a link that leads nowhere is
// an error that names both paths, and creates nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scratch_dir.h"
#include "shell/profile/records_file.h"
#include "shell/profile/records_store.h"
#include "shell/profile/settings_store.h"

namespace {

namespace fs = std::filesystem;

GameRecord result(std::uint32_t rows) {
    GameRecord record;
    record.rows = rows;
    // The end time moves with the rows, so two results with different rows differ in two fields.
    record.endedAt = 1798783500 + rows;
    return record;
}

class RecordsLinks : public testing::Test {
  protected:
    // The folder of the target exists in every test of the fixture, so without a target file a
    // save meets a missing file, not a missing folder.
    RecordsLinks() {
        fs::create_directories(link().parent_path());
        fs::create_directories(target().parent_path());
    }

    // ~/.local/share/calvex/records.tsv -> ../../../dotfiles/records.tsv
    fs::path link() const { return scratch_.path() / "home/.local/share/calvex/records.tsv"; }
    fs::path target() const { return scratch_.path() / "dotfiles/records.tsv"; }
    // Counted from the folder of the link, the four steps up leave calvex, share, .local and home
    // and arrive at the scratch folder, where dotfiles/records.tsv is target().
    fs::path linkText() const { return "../../../../dotfiles/records.tsv"; }
    // The target as the link names it.
    std::string targetThroughLink() const { return (link().parent_path() / linkText()).string(); }

  private:
    ScratchDir scratch_;
};

TEST_F(RecordsLinks, TheRecordsGoToTheFileTheLinkLeadsToAndTheLinkStays) {
    // The temporary stream closes at the end of the statement, so the whole text is in the file
    // before addRecord reads it.
    std::ofstream(target(), std::ios::binary) << formatRecords({result(3)});
    fs::create_symlink(linkText(), link());
    const RecordSaving saving = addRecord(result(5), link());
    EXPECT_TRUE(saving.entered) << saving.error;
    EXPECT_TRUE(fs::is_symlink(link()));
    EXPECT_EQ(fs::read_symlink(link()), linkText());
    // Read from the target itself, not through the link; the new result with 5 rows stands before
    // the older one with 3.
    EXPECT_EQ(loadRecords(target()).records, (std::vector<GameRecord>{result(5), result(3)}));
    // Neither a lock nor a temporary copy may remain in the folder of the target.
    EXPECT_EQ(filesIn(target().parent_path()), std::vector<std::string>{"records.tsv"});
}

TEST_F(RecordsLinks, ADamagedFileBehindALinkIsMovedAsideBesideItself) {
    // Without the header line the text is no records file. The result is still entered, in a fresh
    // records.tsv that holds it alone.
    std::ofstream(target(), std::ios::binary) << "damaged\n";
    fs::create_symlink(linkText(), link());
    const RecordSaving saving = addRecord(result(5), link());
    EXPECT_TRUE(saving.entered) << saving.error;
    EXPECT_TRUE(fs::is_symlink(link()));
    EXPECT_EQ(filesIn(target().parent_path()),
              (std::vector<std::string>{"records.tsv", "records.tsv.bad"}));
    EXPECT_EQ(loadRecords(link()).records, std::vector<GameRecord>{result(5)});
}

TEST_F(RecordsLinks, ALinkThatLeadsNowhereIsAnErrorNamingBothPaths) {
    fs::create_symlink(linkText(), link());
    const RecordSaving saving = addRecord(result(5), link());
    EXPECT_FALSE(saving.entered);
    // The error spells the target as the folder of the link plus the link text, with the ../ steps
    // unresolved, so target() would not match here.
    EXPECT_EQ(saving.error, "cannot save the result in " + link().string() + ", a link to " +
                                targetThroughLink() + ": No such file or directory");
    EXPECT_TRUE(fs::is_symlink(link()));
    EXPECT_TRUE(filesIn(target().parent_path()).empty());
}

TEST(SettingsLinks, TheSettingsGoToTheFileTheLinkLeadsToAndTheLinkStays) {
    const ScratchDir scratch;
    const fs::path target = scratch.path() / "dotfiles" / "calvex.conf";
    const fs::path link = scratch.path() / "calvex.conf";
    fs::create_directory(target.parent_path());
    std::ofstream(target, std::ios::binary) << "[keys]\ndown = S\n";
    // The link text is absolute, so the error further down names target exactly as it is written
    // here.
    fs::create_symlink(target, link);
    const Settings inForce = loadSettings(link).settings;
    const SettingsWriting writing = writeSettings(inForce, link);
    EXPECT_EQ(writing.error, "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(loadSettings(target).settings, inForce);
    std::ifstream written(target, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(written),
                           std::istreambuf_iterator<char>()};
    // With position 0, rfind matches only at the start of the text: the lines already in the file
    // stay first and unchanged, and the written settings follow them.
    EXPECT_EQ(text.rfind("[keys]\ndown = S\n# The settings in force", 0), 0u) << text;

    fs::remove(target);
    EXPECT_EQ(writeSettings(inForce, link).error, "cannot write the settings to " + link.string() +
                                                      ", a link to " + target.string() +
                                                      ": No such file or directory");
    EXPECT_FALSE(fs::exists(target));
}

}  // namespace
