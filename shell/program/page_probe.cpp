// What the page's own checks read of the game: one line of JSON with the
// fields they wait for (the menu, the falling piece, the pause, the end of
// a game), called from the page as Module._calvexPageState().
#include <emscripten/emscripten.h>

#include <string>

#include "game/game_lock.h"
#include "shell/texts/language.h"

namespace {

const char* flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* calvexPageState() {
    static std::string json;
    const PlaySnapshot play = snapshotPlay();
    json = std::string("{\"menuVisible\":") + flag(play.game.menuVisible) +
           ",\"helpVisible\":" + flag(play.game.helpVisible) +
           ",\"pieceRow\":" + std::to_string(play.game.pieceRow) +
           ",\"pieceColumn\":" + std::to_string(play.game.pieceColumn) +
           ",\"paused\":" + flag(pauseHolds(play.game, play.session)) +
           ",\"gameEnded\":" + flag(play.session.gameEnded) +
           ",\"resultCardShown\":" + flag(play.session.resultCardShown) +
           ",\"gameNumber\":" + std::to_string(play.session.gameNumber) + ",\"language\":\"" +
           (interfaceLanguage() == Language::English ? "en" : "zh") + "\"}";
    return json.c_str();
}
