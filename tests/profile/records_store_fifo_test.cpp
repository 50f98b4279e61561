// A FIFO where the records or the settings should be is never opened for
// reading in a way that waits for a writer: without one, such a wait would
// never end.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "scratch_dir.h"
#include "shell/profile/records_store.h"
#include "shell/profile/settings_store.h"

namespace {

TEST(ProfileFifo, AFifoIsNoRecordsFileAndNoSettingsFile) {
    const ScratchDir scratch;
    const std::filesystem::path fifo = scratch.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    EXPECT_EQ(
        loadRecords(fifo).diagnostics,
        std::vector<std::string>{fifo.string() + ": not a regular file; no records are read"});
    const RecordSaving saving = addRecord(GameRecord{}, fifo);
    EXPECT_FALSE(saving.entered);
    EXPECT_NE(saving.error.find("not a regular file"), std::string::npos) << saving.error;

    const SettingsReading settings = loadSettings(fifo);
    EXPECT_EQ(settings.settings, defaultSettings());
    EXPECT_EQ(settings.diagnostics,
              std::vector<std::string>{fifo.string() +
                                       ": not a regular file; the default settings apply"});
}

}  // namespace
