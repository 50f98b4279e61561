// Writes the starting corpus of the replay fuzzer into the folder given as
// the only argument, ARG/replay: replays written by the shell's writer, with
// every kind of event and key, and the same damaged in the ways the reader
// tells apart.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/virtual_keys.h"
#include "seed_folder.h"
#include "shell/replay/replay_text.h"

namespace {

CorpusFile seed(const char* name, const std::string& text) {
    return {name, std::vector<std::uint8_t>(text.begin(), text.end())};
}

// The leading numbers of the events never fall, and 9 comes twice so that equal neighbours occur
// too. replayInputs searches the formatted text for several of these values, so a change here
// needs the same change there.
ReplayLog eventfulGame() {
    ReplayLog log;
    log.programVersion = "1.0.0";
    log.start.seed = 12345;
    log.start.heldKeys = {vk::Space, 'Q'};
    log.start.scene.spin = 12.5f;
    // 1e-40f lies below the smallest normal float, about 1.18e-38, so it is held as a subnormal.
    log.start.scene.helpColour = {0.25f, -1.0f, 1e-40f};
    log.events = {
        {3, ReplayEventKind::keyDown, vk::Left}, {4, ReplayEventKind::keyUp, vk::Left},
        {9, ReplayEventKind::keyDown, 'X'},      {9, ReplayEventKind::keyUp, 200},
        {10, ReplayEventKind::focusLost, 0},     {11, ReplayEventKind::focusGained, 0},
        {12, ReplayEventKind::panel, 1},         {13, ReplayEventKind::sound, 0},
        {14, ReplayEventKind::screen, 2},        {15, ReplayEventKind::lateRound, 2},
        {16, ReplayEventKind::rest, 40},         {17, ReplayEventKind::lock, -0x3f3a1c2e},
    };
    log.result = {ReplayEnd::gameOver, 300, GameMode::Classic, 4, 1, 12, 3000};
    return log;
}

// Changes the first match only, so the "crlf" seed gets one altered line end. Without a match the
// text comes back unchanged and nothing reports it: the seed would then just repeat "eventful".
std::string replacedOnce(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The replacements come after formatting, so no digest is computed for the changed text. The
// search strings follow from eventfulGame: 12.5 is 1.5625 * 8, in hexadecimal 1.9p+3, and
// -0x3f3a1c2e as 32-bit two's complement is c0c5e3d2. "decreasing" turns 4 into 2, below the 3
// before it.
std::vector<CorpusFile> replayInputs() {
    const std::string good = formatReplay(eventfulGame());
    ReplayLog quiet;
    quiet.programVersion = "1.0.0";
    return {
        seed("eventful", good),
        seed("quiet", formatReplay(quiet)),
        seed("edited", replacedOnce(good, "\n9 +X\n", "\n9 +Y\n")),
        seed("truncated", good.substr(0, good.size() / 2)),
        seed("crlf", replacedOnce(good, "\n", "\r\n")),
        seed("other-version", replacedOnce(good, "program 1.0.0", "program 2.0.0")),
        seed("float-spelling", replacedOnce(good, "\nspin 1.9p+3\n", "\nspin 1.90p+3\n")),
        seed("leading-zero", replacedOnce(good, "\nseed 12345\n", "\nseed 012345\n")),
        seed("decreasing", replacedOnce(good, "\n4 -Left\n", "\n2 -Left\n")),
        seed("lock-upper-case", replacedOnce(good, " lock c0c5e3d2\n", " lock C0C5E3D2\n")),
    };
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<std::filesystem::path> folder = seedFolderArgument(argc, argv);
    if (!folder) {
        return 2;
    }
    return writeCorpus(*folder / "replay", replayInputs()) ? 0 : 1;
}
