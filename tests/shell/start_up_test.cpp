// Start-up and teardown of the game on the fake platform port: for every
// step that can fail, the boxes, their order against the teardown, and the
// exit status; for every way of quitting, the full teardown and status 0.
// No GL context exists here: the OpenGL calls go to the driver library's
// no-context stubs, which do nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/effect_sink.h"
#include "game/game_lock.h"
#include "game/game_state.h"
#include "game/play_session.h"
#include "game/quit_signal.h"
#include "game/random_generator.h"
#include "game/tick_count.h"
#include "game/virtual_keys.h"
#include "in_scratch_dir.h"
#include "row_clearing_game.h"
#include "scoped_environment.h"
#include "shell/frame/frame_description.h"
#include "shell/platform/fake/fake_platform.h"
#include "shell/profile/profile_files.h"
#include "shell/profile/profile_paths.h"
#include "shell/profile/records_store.h"
#include "shell/program/calvex_run.h"
#include "shell/program/exit_status.h"
#include "shell/program/overlay_screens.h"
#include "shell/program/player_facts.h"
#include "shell/program/player_notices.h"
#include "shell/program/record_keeper.h"
#include "shell/program/records_writer.h"
#include "shell/program/replay_proof.h"
#include "shell/replay/replay_folder.h"
#include "shell/replay/replay_text.h"
#include "shell/replay/replay_verify.h"
#include "shell/texts/interface_texts.h"

namespace {

using fake_platform::Step;
using Log = std::vector<std::string>;
using platform::Event;
using platform::EventType;

std::string box(std::string_view caption, std::string_view message) {
    return "box " + std::string(caption) + ": " + std::string(message);
}

std::string problemBox(std::string_view message) {
    return box(text(Text::CaptionProblems), message);
}

Event closeEvent() {
    return Event{EventType::Close};
}

Event keyDown(int key) {
    Event event{EventType::KeyDown};
    event.virtualKey = key;
    return event;
}

// Everything a full start-up does, then the end of a normal quit.
const Log kStartUp = {"connectDisplay",        "startWindowSystem", "createWindow",
                      "acquireDrawingSurface", "setPixelFormat",    "createGlContext",
                      "makeGlContextCurrent",  "showWindow",        "openSoundPlayer"};
// Undoes the start-up in reverse order: the context is released before it is deleted, and the
// surface goes before its window. connectDisplay, setPixelFormat and showWindow have no
// counterpart.
const Log kTeardown = {"closeSoundPlayer",      "releaseGlContext", "deleteGlContext",
                       "releaseDrawingSurface", "destroyWindow",    "stopWindowSystem"};

Log concat(const Log& first, const Log& second) {
    Log both = first;
    both.insert(both.end(), second.begin(), second.end());
    return both;
}

// The player's settings and records live in the scratch folder, so no run
// reads or writes the files of whoever runs the tests. Each run starts with
// the game as the program loads it, whatever keys an earlier run left held.
class OnFakePort : public InScratchDir {
  protected:
    OnFakePort() {
        fake_platform::reset();
        gameState = GameState{};
        playSession = PlaySession{};
        environment_.set("XDG_CONFIG_HOME", (scratch() / "config").string());
        environment_.set("XDG_DATA_HOME", (scratch() / "data").string());
        environment_.set("APPDATA", (scratch() / "appdata").string());
        // No locale names a language: the game speaks Chinese.
        for (const char* locale : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            environment_.set(locale, std::nullopt);
        }
    }
    // A run chooses the language for the whole program.
    ~OnFakePort() override { setInterfaceLanguage(Language::Chinese); }

    void useLocale(const std::string& locale) { environment_.set("LANG", locale); }

    // The folder the player's data is kept in, on either system.
    void setDataHome(const std::filesystem::path& folder) {
        environment_.set("XDG_DATA_HOME", folder.string());
        environment_.set("APPDATA", folder.string());
    }

    static void writeSettings(const std::string& text) {
        const std::filesystem::path file = settingsFilePath();
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // The built archive as an option, or a path where nothing is.
    static CalvexOptions withArchive(bool present) {
        CalvexOptions options;
        options.dataPath = present ? CALVEX_DATA_ARCHIVE : "absent/data.xq";
        return options;
    }

  private:
    ScopedEnvironment environment_;
};

struct StartFailure {
    // Becomes part of the test's name, so it has to be unique within the table and made of letters
    // and digits.
    const char* name;
    // Empty when the failure comes from something other than a platform step, as with the missing
    // archive.
    std::optional<Step> failing;
    bool archivePresent;
    Log expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failure would print the parameter's raw bytes.
void PrintTo(const StartFailure& failure, std::ostream* out) {
    *out << failure.name;
}

class StartFailures : public OnFakePort, public testing::WithParamInterface<StartFailure> {};

TEST_P(StartFailures, ShowTheirBoxAfterTheTeardownAndEndWithStatusOne) {
    const StartFailure& failure = GetParam();
    if (failure.failing) {
        fake_platform::failAt(*failure.failing);
    }
    // The expected failures end the run before this is needed; it ends a run that gets past the
    // failing step.
    fake_platform::queueEvents({closeEvent()});
    EXPECT_EQ(runCalvex(withArchive(failure.archivePresent)), kExitStartFailed);
    EXPECT_EQ(fake_platform::log(), failure.expected);
    EXPECT_EQ(fake_platform::framesPresented(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, StartFailures,
    testing::Values(
        StartFailure{"NoDisplay", Step::ConnectDisplay, true, {}},
        StartFailure{"ClassRegistration",
                     Step::StartWindowSystem,
                     true,
                     {"connectDisplay", problemBox(text(Text::RegisterFailed))}},
        StartFailure{"WindowCreation",
                     Step::CreateWindow,
                     true,
                     {"connectDisplay", "startWindowSystem", "stopWindowSystem",
                      problemBox(text(Text::WindowFailed))}},
        StartFailure{"DrawingSurface",
                     Step::AcquireDrawingSurface,
                     true,
                     {"connectDisplay", "startWindowSystem", "createWindow", "destroyWindow",
                      "stopWindowSystem", problemBox(text(Text::SurfaceFailed))}},
        StartFailure{"PixelFormat",
                     Step::SetPixelFormat,
                     true,
                     {"connectDisplay", "startWindowSystem", "createWindow",
                      "acquireDrawingSurface", "releaseDrawingSurface", "destroyWindow",
                      "stopWindowSystem", problemBox(text(Text::PixelFormatFailed))}},
        StartFailure{"ContextCreation",
                     Step::CreateGlContext,
                     true,
                     {"connectDisplay", "startWindowSystem", "createWindow",
                      "acquireDrawingSurface", "setPixelFormat", "releaseDrawingSurface",
                      "destroyWindow", "stopWindowSystem", problemBox(text(Text::ContextFailed))}},
        StartFailure{
            "ContextActivation",
            Step::MakeGlContextCurrent,
            true,
            {"connectDisplay", "startWindowSystem", "createWindow", "acquireDrawingSurface",
             "setPixelFormat", "createGlContext", "deleteGlContext", "releaseDrawingSurface",
             "destroyWindow", "stopWindowSystem", problemBox(text(Text::ActivateFailed))}},
        StartFailure{"MissingArchive",
                     std::nullopt,
                     false,
                     {"connectDisplay", "startWindowSystem", "createWindow",
                      "acquireDrawingSurface", "setPixelFormat", "createGlContext",
                      "makeGlContextCurrent", "showWindow", "releaseGlContext", "deleteGlContext",
                      "releaseDrawingSurface", "destroyWindow", "stopWindowSystem",
                      box(text(Text::CaptionWarning),
                          std::string(text(Text::RendererFailed)) +
                              "\n找不到数据文件 absent/data.xq,请重新安装游戏,或者用 --data PATH "
                              "指定数据文件.")}}),
    [](const testing::TestParamInfo<StartFailure>& tested) { return tested.param.name; });

class WindowStepFailures : public OnFakePort, public testing::WithParamInterface<Step> {};

TEST_P(WindowStepFailures, NameTheSizeAskedForInOneLineOnStandardError) {
    fake_platform::failAt(GetParam());
    CalvexOptions options = withArchive(true);
    options.window.width = 16384;
    options.window.height = 9000;
    testing::internal::CaptureStderr();
    EXPECT_EQ(runCalvex(options), kExitStartFailed);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(said.starts_with("calvex: cannot make a window of 16384x9000: ")) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(said.ends_with(" failed\n")) << said;
}

INSTANTIATE_TEST_SUITE_P(EachStep, WindowStepFailures,
                         testing::Values(Step::CreateWindow, Step::AcquireDrawingSurface,
                                         Step::SetPixelFormat, Step::CreateGlContext,
                                         Step::MakeGlContextCurrent),
                         [](const testing::TestParamInfo<Step>& tested) {
                             return std::string(fake_platform::nameOf(tested.param));
                         });

TEST_F(OnFakePort, WithoutADisplayOneLineNamesTheProblemAndNothingElseIsSaid) {
    fake_platform::failAt(Step::ConnectDisplay);
    // Capture has to start before the run. GetCapturedStderr ends it and returns the text, so the
    // comparison covers everything written in between.
    testing::internal::CaptureStderr();
    // The archive is present, so no line about it can mix with the display message.
    runCalvex(withArchive(true));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "no display: the fake port was told to have none; start calvex in a graphical "
              "session\n");
}

TEST_F(OnFakePort, AnArchiveNotFoundIsListedOnStandardErrorBeforeTheWindowOpens) {
    testing::internal::CaptureStderr();
    runCalvex(withArchive(false));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "calvex: no usable data archive: absent/data.xq (missing); reinstall the game or "
              "name the archive with --data PATH\n");
}

struct Quit {
    const char* name;
    std::vector<Event> events;
};

void PrintTo(const Quit& quit, std::ostream* out) {
    *out << quit.name;
}

class Quits : public OnFakePort, public testing::WithParamInterface<Quit> {};

TEST_P(Quits, TearEverythingDownOnceAndEndWithStatusZero) {
    fake_platform::queueEvents(GetParam().events);
    EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
    // The log has to match as a whole, so a step done twice, a step left out or an unexpected box
    // fails the test.
    EXPECT_EQ(fake_platform::log(), concat(kStartUp, kTeardown));
    // At least one frame is shown even when the first queued event quits.
    EXPECT_GE(fake_platform::framesPresented(), 1);
    EXPECT_EQ(fake_platform::createdWindowSize().width, 800);
    EXPECT_EQ(fake_platform::createdWindowSize().height, 600);
}

INSTANTIATE_TEST_SUITE_P(EachWay, Quits,
                         testing::Values(Quit{"ClosingTheWindow", {closeEvent()}},
                                         Quit{"TheQuitMessage", {Event{EventType::Quit}}},
                                         Quit{"ExitInTheMenu",
                                              {keyDown(vk::Down), keyDown(vk::Down),
                                               keyDown(vk::Down), keyDown(vk::Return)}}),
                         [](const testing::TestParamInfo<Quit>& tested) {
                             return tested.param.name;
                         });

struct TeardownFailure {
    const char* name;
    Step failing;
    std::string_view text;
};

void PrintTo(const TeardownFailure& failure, std::ostream* out) {
    *out << failure.name;
}

class TeardownFailures : public OnFakePort, public testing::WithParamInterface<TeardownFailure> {};

TEST_P(TeardownFailures, ShowTheirBoxAndTheTeardownGoesOn) {
    const TeardownFailure& failure = GetParam();
    fake_platform::failAt(failure.failing);
    fake_platform::queueEvents({closeEvent()});
    // A failed teardown step does not change the status of a normal quit.
    EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
    Log expected = concat(kStartUp, kTeardown);
    // A step in the table has to occur in one of the two logs under the name nameOf gives it.
    // Otherwise find returns end(), and step + 1 is not a valid position.
    const auto step =
        std::find(expected.begin(), expected.end(), fake_platform::nameOf(failure.failing));
    // A failed teardown step is still logged, where a failed start step is not, and its box comes
    // straight after it: deleteGlContext, the box, releaseDrawingSurface. The insert invalidates
    // the iterator.
    expected.insert(step + 1, problemBox(failure.text));
    EXPECT_EQ(fake_platform::log(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, TeardownFailures,
    testing::Values(
        TeardownFailure{"NoContextCurrent", Step::ReleaseGlContext,
                        text(Text::ReleaseContextFailed)},
        TeardownFailure{"ContextDeletion", Step::DeleteGlContext, text(Text::DeleteContextFailed)},
        TeardownFailure{"SurfaceRelease", Step::ReleaseDrawingSurface,
                        text(Text::ReleaseSurfaceFailed)},
        TeardownFailure{"WindowDestruction", Step::DestroyWindow, text(Text::DestroyWindowFailed)},
        TeardownFailure{"Unregistration", Step::StopWindowSystem, text(Text::UnregisterFailed)}),
    [](const testing::TestParamInfo<TeardownFailure>& tested) { return tested.param.name; });

// --window and --fullscreen: the window is made at that size and goes
// fullscreen before it is shown; F11 and Alt+Enter come as toggles.
TEST_F(OnFakePort, TheWindowOpensAtTheSizeAskedForAndTogglesFullscreen) {
    CalvexOptions options = withArchive(true);
    options.window = {1024, 768, true};
    fake_platform::queueEvents(
        {Event{EventType::ToggleFullscreen}, Event{EventType::ToggleFullscreen}, closeEvent()});
    EXPECT_EQ(runCalvex(options), kExitQuit);
    // The game is already fullscreen at the start, so the first toggle switches it off and the
    // second on. Both come after openSoundPlayer, the last start-up step.
    Log expected = concat(kStartUp, {"setFullscreen off", "setFullscreen on"});
    // Goes between makeGlContextCurrent and showWindow, so the window is already fullscreen when
    // it first appears.
    expected.insert(std::find(expected.begin(), expected.end(), "showWindow"), "setFullscreen on");
    EXPECT_EQ(fake_platform::log(), concat(expected, kTeardown));
    EXPECT_EQ(fake_platform::createdWindowSize().width, 1024);
    EXPECT_EQ(fake_platform::createdWindowSize().height, 768);
}

// Without --data the archive beside the program is found when the working
// directory has none.
TEST_F(OnFakePort, FindsTheArchiveInTheProgramsFolder) {
    const std::filesystem::path programFolder = scratch() / "bin";
    std::filesystem::create_directory(programFolder);
    std::filesystem::copy_file(CALVEX_DATA_ARCHIVE, programFolder / "data.xq");
    fake_platform::setProgramFolder(programFolder.string());
    fake_platform::queueEvents({closeEvent()});
    // Nothing here names an archive, so kExitQuit shows that the copy was found: a missing archive
    // ends the run with kExitStartFailed.
    EXPECT_EQ(runCalvex({}), kExitQuit);
    EXPECT_EQ(fake_platform::log(), concat(kStartUp, kTeardown));
}

Event keyUp(int key) {
    Event event{EventType::KeyUp};
    event.virtualKey = key;
    return event;
}

std::vector<Event> pressed(std::initializer_list<int> keys) {
    std::vector<Event> events;
    for (const int key : keys) {
        events.push_back(keyDown(key));
        events.push_back(keyUp(key));
    }
    return events;
}

std::vector<Event> thenClose(std::vector<Event> events) {
    events.push_back(closeEvent());
    return events;
}

// The boxes speak the language chosen, captions and all.
TEST_F(OnFakePort, InEnglishTheBoxSaysWhatIsWrongInEnglish) {
    CalvexOptions options = withArchive(false);
    options.language = Language::English;
    fake_platform::queueEvents({closeEvent()});
    EXPECT_EQ(runCalvex(options), kExitStartFailed);
    EXPECT_EQ(fake_platform::log().back(),
              "box \"Blokrin\" Warning!: Cannot initialise the OpenGL program, or the program is "
              "damaged!\nCannot find the data file absent/data.xq; reinstall the game, or name the "
              "data file with --data PATH.");
}

struct LanguageSources {
    const char* name;
    std::optional<Language> option;
    const char* settings;
    const char* locale;
    const char* caption;
};

void PrintTo(const LanguageSources& sources, std::ostream* out) {
    *out << sources.name;
}

class LanguageChoices : public OnFakePort, public testing::WithParamInterface<LanguageSources> {};

// The box of a missing archive speaks the language that --lang, else the
// settings file's [view] language, else the locale names.
TEST_P(LanguageChoices, DecideTheLanguageOfTheBox) {
    const LanguageSources& sources = GetParam();
    useLocale(sources.locale);
    writeSettings(sources.settings);
    CalvexOptions options = withArchive(false);
    options.language = sources.option;
    fake_platform::queueEvents({closeEvent()});
    EXPECT_EQ(runCalvex(options), kExitStartFailed);
    const std::string expected = box(sources.caption, "");
    EXPECT_EQ(fake_platform::log().back().substr(0, expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    EachSource, LanguageChoices,
    testing::Values(
        LanguageSources{"TheLocaleAlone", std::nullopt, "", "en_US.UTF-8", "\"Blokrin\" Warning!"},
        LanguageSources{"TheSettingsOverAChineseLocale", std::nullopt, "[view]\nlanguage = en\n",
                        "zh_CN.UTF-8", "\"Blokrin\" Warning!"},
        LanguageSources{"TheSettingsOverAnEnglishLocale", std::nullopt, "[view]\nlanguage = zh\n",
                        "en_US.UTF-8", "\"Blokrin\" 警告!"},
        LanguageSources{"TheOptionOverTheSettings", Language::Chinese, "[view]\nlanguage = en\n",
                        "en_US.UTF-8", "\"Blokrin\" 警告!"}),
    [](const testing::TestParamInfo<LanguageSources>& tested) { return tested.param.name; });

// Enter starts Classic, P pauses it and Tab hides the panel, which is shown
// from the start, as the port delivers the keys with no settings file.
TEST_F(OnFakePort, PPausesAndTabHidesThePanel) {
    fake_platform::queueEvents(thenClose(pressed({vk::Return, vk::letter('P'), vk::Tab})));
    EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
    const PlaySnapshot after = snapshotPlay();
    EXPECT_FALSE(after.game.menuVisible);
    EXPECT_TRUE(after.session.paused);
    EXPECT_FALSE(after.session.panelVisible);
}

// With several keys bound to pause, the notice names the first of them,
// whichever one paused: over the well, or in the corner in the classic view.
TEST_F(OnFakePort, ThePauseNoticeNamesTheFirstPauseKey) {
    for (const bool classicView : {false, true}) {
        SCOPED_TRACE(classicView ? "classic view" : "over the well");
        fake_platform::reset();
        writeSettings(std::string("[keys]\npause = K, Pause\n[view]\nclassic = ") +
                      (classicView ? "on\n" : "off\n"));
        fake_platform::queueEvents(thenClose(pressed({vk::Return, vk::Pause})));
        EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
        const PlaySnapshot after = snapshotPlay();
        ASSERT_TRUE(after.session.paused);
        const PlayOverlay overlay = overlayOf(after);
        EXPECT_EQ(overlay.pauseNotice.goOn, classicView ? u"" : u"按[K]键继续");
        EXPECT_EQ(overlay.pauseLine, classicView ? u"游戏暂停[K]键继续" : u"");
    }
}

// A key bound in the settings file acts as the key it stands for, and the
// default key it replaced acts no more.
TEST_F(OnFakePort, ABoundKeyReplacesTheDefaultOne) {
    writeSettings("[keys]\ndown = S\n[view]\npanel = on\n");
    fake_platform::queueEvents(thenClose(pressed({vk::letter('S'), vk::Down})));
    EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
    const PlaySnapshot after = snapshotPlay();
    EXPECT_EQ(after.game.menuSelection, kMenuHelp)
        << "S moved the highlight, and so did Down, which the menu keeps whatever the keys";
    EXPECT_TRUE(after.session.panelVisible) << "the panel is on from the start";
}

// Enter starts a Classic game, and Space drops piece after piece until the
// well is full and the game is over; the drops left act in the menu.
std::vector<Event> aGameToItsEnd() {
    std::vector<Event> events = pressed({vk::Return});
    for (int drop = 0; drop < 40; ++drop) {
        const std::vector<Event> space = pressed({vk::Space});
        events.insert(events.end(), space.begin(), space.end());
    }
    return events;
}

std::vector<Event> twoGamesToTheirEnd() {
    std::vector<Event> events = aGameToItsEnd();
    const std::vector<Event> second = aGameToItsEnd();
    events.insert(events.end(), second.begin(), second.end());
    return events;
}

std::uint32_t fixedSeed() {
    return 20270101u;
}

// The games begin in the order of the fixed seed, so that their keys can be
// known beforehand: games that clear a row, and so enter the records.
class WithFixedPieces : public OnFakePort {
  protected:
    WithFixedPieces() { setSeedSourceForTesting(fixedSeed); }
    ~WithFixedPieces() override { setSeedSourceForTesting(nullptr); }

    // The game's keys, up to its game over.
    static std::vector<Event> aGameThatClearsARow() {
        std::vector<Event> events;
        for (const int key : keysOfAGameThatClearsARow()) {
            const std::vector<Event> press = pressed({key});
            events.insert(events.end(), press.begin(), press.end());
        }
        EXPECT_FALSE(events.empty()) << "no game of this seed clears a row";
        return events;
    }

    // The same, then a key that closes the game's result card.
    static std::vector<Event> aGameThatClearsARowAndItsCard() {
        std::vector<Event> events = aGameThatClearsARow();
        const std::vector<Event> close = pressed({vk::letter('A')});
        events.insert(events.end(), close.begin(), close.end());
        return events;
    }
};

// The player's own store, noting what it answered and, when asked to, let
// wait until the quit: so the game over is stored only while the program
// ends.
class NotingStore {
  public:
    explicit NotingStore(bool untilTheQuit) : untilTheQuit_(untilTheQuit) {}

    GameStore store() {
        return [this, playerStore = playerRecordsStore()](const effect::GameEnded& ended) {
            if (untilTheQuit_) {
                sleepUntilQuitOr(std::chrono::steady_clock::now() + std::chrono::minutes(10));
            }
            StoredGame stored = playerStore(ended);
            const std::lock_guard lock(mutex_);
            answers_.push_back(stored);
            return stored;
        };
    }

    std::vector<StoredGame> answers() {
        const std::lock_guard lock(mutex_);
        return answers_;
    }

  private:
    const bool untilTheQuit_;
    std::mutex mutex_;
    std::vector<StoredGame> answers_;
};

// The game over is stored in the records before the program ends, and the
// answer names the game and its first place.
TEST_F(WithFixedPieces, AGameOverIsStoredInTheRecords) {
    NotingStore noting(false);
    fake_platform::queueEvents(thenClose(aGameThatClearsARowAndItsCard()));
    EXPECT_EQ(runCalvex(withArchive(true), noting.store()), kExitQuit);
    const PlaySnapshot after = snapshotPlay();
    EXPECT_TRUE(after.session.gameEnded);
    const RecordsLoad stored = loadRecords();
    ASSERT_EQ(stored.records.size(), 1u);
    EXPECT_EQ(stored.records[0].mode, GameMode::Classic);
    EXPECT_GT(stored.records[0].rows, 0u);
    EXPECT_EQ(stored.records[0].pieces, after.session.piecesPlaced);
    EXPECT_GT(stored.records[0].endedAt, 1700000000);
    EXPECT_EQ(noting.answers(),
              (std::vector<StoredGame>{
                  {{after.session.gameNumber, 1, false}, stored.records, GameMode::Classic, {}}}));
}

std::string textOfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The replay with another board at its first lock, sealed anew.
std::string withTheFirstLockChanged(const std::string& text) {
    ReplayLog log = parseReplay(text, CALVEX_VERSION).log;
    for (ReplayEvent& event : log.events) {
        if (event.kind == ReplayEventKind::lock) {
            event.value ^= 1;
            break;
        }
    }
    return formatReplay(log);
}

// The game over leaves its replay in the player's replays folder, which
// the proof plays back to the same board at every lock and the same end;
// the same replay with another board at a lock fails at that lock.
TEST_F(WithFixedPieces, AGameLeavesAReplayThatVerifies) {
    fake_platform::queueEvents(thenClose(aGameThatClearsARowAndItsCard()));
    EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
    const PlaySnapshot after = snapshotPlay();
    ASSERT_TRUE(after.session.gameEnded);
    std::vector<std::filesystem::path> replays;
    for (const auto& entry : std::filesystem::directory_iterator(replaysFolderPath())) {
        if (textOfFile(entry.path()).find("\nend game-over ") != std::string::npos) {
            replays.push_back(entry.path());
        }
    }
    ASSERT_EQ(replays.size(), 1u);
    const std::string file = replays[0].string();
    const std::string text = textOfFile(file);
    EXPECT_NE(text.find(" lock "), std::string::npos) << text;
    const ReplayVerdict verdict = verifyReplay(file, CALVEX_VERSION, playBackReplay);
    EXPECT_TRUE(verdict.ok) << verdict.line;
    const std::string pieces = std::to_string(after.session.piecesPlaced) + " pieces";
    EXPECT_NE(verdict.line.find(file + ": classic, "), std::string::npos) << verdict.line;
    EXPECT_NE(verdict.line.find(", " + pieces + ", "), std::string::npos) << verdict.line;

    const std::string edited = (scratch() / "edited.replay").string();
    std::ofstream(edited, std::ios::binary) << withTheFirstLockChanged(text);
    const ReplayVerdict refused = verifyReplay(edited, CALVEX_VERSION, playBackReplay);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.line, edited + ": FAILED (the board differs at the lock of tick 0)");
}

// Two games end and the window closes right after the second, while the
// first is still being stored: both are in the file afterwards.
TEST_F(WithFixedPieces, GamesThatEndJustBeforeTheCloseAreStored) {
    NotingStore noting(true);
    std::vector<Event> events = aGameThatClearsARowAndItsCard();
    const std::vector<Event> again = aGameThatClearsARowAndItsCard();
    events.insert(events.end(), again.begin(), again.end());
    fake_platform::queueEvents(thenClose(events));
    EXPECT_EQ(runCalvex(withArchive(true), noting.store()), kExitQuit);
    const std::uint32_t second = snapshotPlay().session.gameNumber;
    EXPECT_EQ(loadRecords().records.size(), 2u);
    const std::vector<StoredGame> answers = noting.answers();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].answer.gameNumber, second - 1);
    EXPECT_EQ(answers[1].answer.gameNumber, second);
}

// The records cannot be saved, as their folder's parent is a file: every
// run says so once on standard error, however many games end, and plays on.
TEST_F(OnFakePort, TheRecordsNotSavedAreSaidOnceARun) {
    setDataHome(scratch() / "a file");
    std::ofstream(scratch() / "a file") << "not a folder\n";
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        fake_platform::reset();
        fake_platform::queueEvents(thenClose(twoGamesToTheirEnd()));
        testing::internal::CaptureStderr();
        EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string message = "calvex: the records are not saved: ";
        const std::size_t first = said.find(message);
        EXPECT_NE(first, std::string::npos) << said;
        EXPECT_EQ(said.find(message, first + 1), std::string::npos) << said;
    }
}

// The game over brings the result card in place of the menu, square over
// the board; the next key closes it and does nothing else, and the menu is
// there as a game over leaves it. The classic view shows the menu at once.
TEST_F(WithFixedPieces, AGameOverShowsTheCardUntilAKeyThenTheMenu) {
    struct Case {
        const char* name;
        const char* settings;
        bool keyAfterTheEnd;
        bool cardShown;
    };
    const Case cases[] = {
        {"the game over", "", false, true},
        {"a key after it", "", true, false},
        {"the classic view", "[view]\nclassic = on\n", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake_platform::reset();
        writeSettings(c.settings);
        const std::vector<Event> game =
            c.keyAfterTheEnd ? aGameThatClearsARowAndItsCard() : aGameThatClearsARow();
        fake_platform::queueEvents(thenClose(game));
        const std::uint32_t gamesBefore = snapshotPlay().session.gameNumber;
        EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
        const PlaySnapshot after = snapshotPlay();
        EXPECT_TRUE(after.session.gameEnded);
        EXPECT_EQ(after.session.gameNumber, gamesBefore + 2)
            << "the game behind the menu at the start, the one Enter began, and no other";
        EXPECT_TRUE(after.game.menuVisible);
        EXPECT_EQ(after.game.menuSelection, kMenuClassic);
        const FrameDescription frame = describeFrame(after.game, after.session);
        EXPECT_EQ(frame.overlayScreen == OverlayScreen::resultCard, c.cardShown);
        EXPECT_EQ(frame.menuShown, !c.cardShown);
        EXPECT_EQ(overlayOf(after).resultCard.title, c.cardShown ? u"游戏结束" : u"");
    }
}

// Rows, level and time are on screen from the start, in the large panel,
// unless the settings turn it off; the classic view starts without it.
TEST_F(OnFakePort, ThePanelIsShownFromTheStartUnlessTheSettingsSayNot) {
    struct Case {
        const char* settings;
        bool shown;
        PanelStyle style;
    };
    const Case cases[] = {
        {"", true, PanelStyle::large},
        {"[view]\npanel = off\n", false, PanelStyle::large},
        {"[view]\nclassic = on\n", false, PanelStyle::classic},
        {"[view]\nclassic = on\npanel = on\n", true, PanelStyle::classic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        fake_platform::reset();
        writeSettings(c.settings);
        fake_platform::queueEvents({closeEvent()});
        EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
        const PlaySnapshot after = snapshotPlay();
        EXPECT_EQ(after.session.panelVisible, c.shown);
        const PlayOverlay overlay = overlayOf(after);
        EXPECT_EQ(overlay.panelLines.empty(), !c.shown);
        if (c.shown) {
            EXPECT_EQ(overlay.panelStyle, c.style);
        }
    }
}

// Escape over a paused game shows the menu, which says how to go back;
// Escape again goes back to the game, still paused under its notice.
TEST_F(OnFakePort, EscapeLeadsFromTheMenuBackToThePausedGame) {
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back in the game" : "in the menu");
        fake_platform::reset();
        std::vector<Event> events = pressed({vk::Return, vk::letter('P'), vk::Escape});
        if (back) {
            const std::vector<Event> escape = pressed({vk::Escape});
            events.insert(events.end(), escape.begin(), escape.end());
        }
        fake_platform::queueEvents(thenClose(events));
        EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
        const PlaySnapshot after = snapshotPlay();
        EXPECT_TRUE(after.session.paused);
        EXPECT_EQ(after.game.menuVisible, !back);
        const PlayOverlay overlay = overlayOf(after);
        EXPECT_EQ(overlay.menuNote, back ? u"" : u"按 ESC 键回到游戏");
        EXPECT_EQ(overlay.pauseNotice.title, back ? u"游戏暂停" : u"");
        EXPECT_EQ(describeFrame(after.game, after.session).wellContentsShown, !back);
    }
}

// R opens the records screen from the menu, and while it is open Escape
// closes it and no more: the menu stays, and no key reaches the game.
TEST_F(OnFakePort, ROpensTheRecordsScreenAndEscapeClosesIt) {
    fake_platform::queueEvents(thenClose(pressed({vk::KeyR, vk::Return, vk::Down})));
    EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
    EXPECT_EQ(openScreen(), ShellScreen::records);
    EXPECT_TRUE(snapshotPlay().game.menuVisible) << "Enter started no game under the screen";
    EXPECT_EQ(snapshotPlay().game.menuSelection, kMenuClassic);
    EXPECT_EQ(currentScreenPages().records.title, u"纪录");

    fake_platform::reset();
    fake_platform::queueEvents(thenClose(pressed({vk::KeyR, vk::Escape, vk::Down})));
    EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
    EXPECT_EQ(openScreen(), ShellScreen::none);
    const PlaySnapshot after = snapshotPlay();
    EXPECT_TRUE(after.game.menuVisible) << "the Escape that closed the screen kept the menu";
    EXPECT_EQ(after.game.menuSelection, kMenuChallenge) << "keys reach the menu again";
}

// The settings screen's rows: the eight actions, then the panel, the
// language, the sound and the starting level.
std::vector<Event> onSettingsRow(std::size_t row, std::initializer_list<int> keys) {
    std::vector<Event> events = pressed({vk::KeyO});
    for (std::size_t i = 0; i < row; ++i) {
        const std::vector<Event> down = pressed({vk::Down});
        events.insert(events.end(), down.begin(), down.end());
    }
    const std::vector<Event> then = pressed(keys);
    events.insert(events.end(), then.begin(), then.end());
    return events;
}

std::string settingsFileText() {
    std::ifstream in(settingsFilePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr std::size_t kDropRow = 4;
constexpr std::size_t kStartingLevelRow = 11;

// Drop rebound to S on the settings screen: the file says so at once, and
// in the game S drops the piece while Space does nothing.
TEST_F(OnFakePort, AKeyReboundOnTheSettingsScreenIsSavedAndActsAtOnce) {
    writeSettings("# my settings\n[keys]\ndrop = Space\n");
    std::vector<Event> events = onSettingsRow(
        kDropRow, {vk::Return, vk::letter('S'), vk::Escape, vk::Return, vk::Space, vk::Space});
    const std::vector<Event> drop = pressed({vk::letter('S')});
    events.insert(events.end(), drop.begin(), drop.end());
    fake_platform::queueEvents(thenClose(events));
    EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
    EXPECT_TRUE(settingsFileText().starts_with("# my settings\n[keys]\ndrop = S\n"))
        << settingsFileText();
    const PlaySnapshot after = snapshotPlay();
    EXPECT_FALSE(after.game.menuVisible);
    EXPECT_EQ(after.session.piecesPlaced, 1u) << "Space twice dropped nothing, S one piece";
}

// A key that another action holds is refused, naming that action, and
// nothing is saved.
TEST_F(OnFakePort, AKeyAnotherActionHoldsIsRefusedWithANotice) {
    fake_platform::queueEvents(thenClose(onSettingsRow(kDropRow, {vk::Return, vk::Left})));
    EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
    ASSERT_EQ(openScreen(), ShellScreen::settings);
    const SettingsPage page = currentScreenPages().settings;
    EXPECT_TRUE(page.capturing);
    EXPECT_EQ(page.notice, std::vector<std::u16string>{u"Left 键已用于\"向左移动\",请换一个键"});
    EXPECT_FALSE(std::filesystem::exists(settingsFilePath()));
}

// Games start at the level the settings file names, and at the one chosen
// on the settings screen from then on, which is saved.
TEST_F(OnFakePort, GamesStartAtTheStartingLevel) {
    writeSettings("[game]\nlevel = 4\n");
    fake_platform::queueEvents(thenClose(pressed({vk::Return})));
    EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
    EXPECT_EQ(snapshotPlay().game.level, 4);
    EXPECT_EQ(snapshotPlay().game.levelLamps,
              (std::array<bool, 7>{true, true, true, true, false, false, false}));

    fake_platform::reset();
    fake_platform::queueEvents(
        thenClose(onSettingsRow(kStartingLevelRow, {vk::Left, vk::Left, vk::Escape, vk::Return})));
    EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
    EXPECT_EQ(snapshotPlay().game.level, 2);
    EXPECT_TRUE(settingsFileText().starts_with("[game]\nlevel = 2\n")) << settingsFileText();
}

// A line of the settings file that cannot be used is said in the game as
// well as on standard error, naming the file, the line and the cause.
TEST_F(OnFakePort, ABadSettingsLineIsANoticeInTheGame) {
    writeSettings("[keys]\nleft = Foo\n");
    const std::uint64_t before = fastTicksSoFar();
    testing::internal::CaptureStderr();
    EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
    const std::string diagnostic = displayPath(settingsFilePath()) + ":2: unknown key name \"Foo\"";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), diagnostic + "\n");
    const std::vector<std::string> notices = playerNotices().shownAt(before);
    EXPECT_NE(std::find(notices.begin(), notices.end(), "设置文件有问题: " + diagnostic),
              notices.end());
}

constexpr std::size_t kLanguageRow = 9;

// The language chosen on the settings screen applies at once, to the
// screen itself too, and is saved.
TEST_F(OnFakePort, TheLanguageChosenOnTheSettingsScreenAppliesAtOnce) {
    fake_platform::queueEvents(thenClose(onSettingsRow(kLanguageRow, {vk::Return})));
    EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
    EXPECT_EQ(interfaceLanguage(), Language::English);
    EXPECT_EQ(currentScreenPages().settings.title, u"Settings");
    EXPECT_NE(settingsFileText().find("\nlanguage = en\n"), std::string::npos)
        << settingsFileText();
}

// A settings file that cannot be written, its folder's place taken by a
// file on either system: the change still acts, and the screen says it is
// not saved.
TEST_F(OnFakePort, ASettingsFileThatCannotBeWrittenIsSaidOnTheScreen) {
    for (const char* folder : {"config", "appdata"}) {
        std::ofstream(scratch() / folder) << "not a folder\n";
    }
    fake_platform::queueEvents(thenClose(onSettingsRow(kStartingLevelRow, {vk::Right})));
    testing::internal::CaptureStderr();
    EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("calvex: cannot write the settings to "), std::string::npos) << said;
    const std::vector<std::u16string> notice = currentScreenPages().settings.notice;
    ASSERT_FALSE(notice.empty());
    EXPECT_TRUE(notice.front().starts_with(u"设置无法保存: cannot write the settings"));
    EXPECT_EQ(currentScreenPages().settings.rows[kStartingLevelRow].value, u"2");
}

// R and O do nothing in the classic view, and over the result card R only
// closes the card, as any key does; the next R opens the records.
TEST_F(WithFixedPieces, RAndONeitherInTheClassicViewNorOverTheCard) {
    writeSettings("[view]\nclassic = on\n");
    fake_platform::queueEvents(thenClose(pressed({vk::KeyR, vk::KeyO, vk::Down})));
    EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
    EXPECT_EQ(openScreen(), ShellScreen::none);
    EXPECT_EQ(snapshotPlay().game.menuSelection, kMenuChallenge) << "R and O reached the menu";

    fake_platform::reset();
    writeSettings("");
    std::vector<Event> events = aGameThatClearsARow();
    for (int press = 0; press < 2; ++press) {
        const std::vector<Event> r = pressed({vk::KeyR});
        events.insert(events.end(), r.begin(), r.end());
    }
    fake_platform::queueEvents(thenClose(events));
    EXPECT_EQ(runCalvex(withArchive(true)), kExitQuit);
    EXPECT_FALSE(snapshotPlay().session.resultCardShown);
    EXPECT_EQ(openScreen(), ShellScreen::records);
}

}  // namespace
