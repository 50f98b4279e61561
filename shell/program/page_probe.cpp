// What the page's own checks read of the game: one line of JSON with the
// fields they wait for (the menu, the falling piece, the pause, the end of
// a game, the screen open over them, the replay being watched) and the
// cells of the board and of the falling piece, which they play by, called from the page as
// Module._calvexPageState(); and the seed of the games they start
// (Module._calvexPageSeedGames).
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "game/game_lock.h"
#include "game/piece_catalogue.h"
#include "game/random_generator.h"
#include "shell/program/replay_watch.h"
#include "shell/texts/language.h"

namespace {

const char* flag(bool value) {
    return value ? "true" : "false";
}

// Cells as digits, 1 where a cell is not empty, in their own order (column
// by column).
template <typename Cells>
std::string occupancyOf(const Cells& cells) {
    std::string digits;
    for (const auto cell : cells) {
        digits += cell != 0 ? '1' : '0';
    }
    return digits;
}

// The falling piece's orientations in the order Up turns it through them,
// its own first, as a JSON array of occupancyOf texts.
std::string orientationsFrom(int shape) {
    std::string json = "[";
    std::optional<int> at = shape;
    for (int count = 0; at && count < 4 && (count == 0 || *at != shape); ++count) {
        json += (count == 0 ? "\"" : ",\"") +
                occupancyOf(ShapeTable[static_cast<std::size_t>(*at)]) + "\"";
        at = nextOrientation(*at);
    }
    return json + "]";
}

const char* screenName(ShellScreen screen) {
    switch (screen) {
        case ShellScreen::records:
            return "records";
        case ShellScreen::settings:
            return "settings";
        case ShellScreen::none:
            break;
    }
    return "none";
}

// The replay being watched: null, or the tick it has reached and whether
// it has come to its end.
std::string watchedReplay() {
    const std::optional<ReplayWatchView> view = replayWatchView();
    if (!view) {
        return "null";
    }
    return "{\"tick\":" + std::to_string(view->tick) + ",\"ended\":" + flag(view->ended) + "}";
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* calvexPageState() {
    static std::string json;
    const PlaySnapshot play = snapshotPlay();
    json = std::string("{\"menuVisible\":") + flag(play.game.menuVisible) + ",\"menuItemsShown\":" +
           flag(std::all_of(play.game.menuBlink.begin(), play.game.menuBlink.end(),
                            [](bool shown) { return shown; })) +
           ",\"helpVisible\":" + flag(play.game.helpVisible) +
           ",\"pieceRow\":" + std::to_string(play.game.pieceRow) +
           ",\"pieceColumn\":" + std::to_string(play.game.pieceColumn) +
           ",\"paused\":" + flag(pauseHolds(play.game, play.session)) +
           ",\"gameEnded\":" + flag(play.session.gameEnded) +
           ",\"resultCardShown\":" + flag(play.session.resultCardShown) +
           ",\"gameNumber\":" + std::to_string(play.session.gameNumber) +
           ",\"rows\":" + std::to_string(play.game.linesCleared) + ",\"board\":\"" +
           occupancyOf(play.game.board) + "\",\"shape\":\"" +
           occupancyOf(ShapeTable[static_cast<std::size_t>(play.game.currentShape)]) +
           "\",\"orientations\":" + orientationsFrom(play.game.currentShape) + ",\"language\":\"" +
           (interfaceLanguage() == Language::English ? "en" : "zh") + "\",\"screen\":\"" +
           screenName(play.session.shellScreen) + "\",\"replay\":" + watchedReplay() + "}";
    return json.c_str();
}

namespace {

std::uint32_t chosenSeed = 0;

std::uint32_t theChosenSeed() {
    return chosenSeed;
}

}  // namespace

// Every game started from now on takes `seed`, as a game the desktop's
// frame tests start on it: the page's checks hold the two frames against
// each other.
extern "C" EMSCRIPTEN_KEEPALIVE void calvexPageSeedGames(std::uint32_t seed) {
    const std::lock_guard lock(gameMutex());
    chosenSeed = seed;
    setSeedSourceForTesting(theChosenSeed);
}
