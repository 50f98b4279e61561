#include "shell/frame/play_overlay.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "shell/frame/frame_description.h"
#include "shell/texts/interface_texts.h"
#include "shell/texts/utf16_from_utf8.h"

namespace {

// Every text the overlay draws. Only these can be drawn (overlayText), and
// the face chosen for the overlay has every character of them.
constexpr std::array kOverlayTexts = {
    Text::PauseNotice,       Text::PanelClassic,       Text::PanelChallenge,
    Text::PanelRowsAndLevel, Text::PanelPiecesAndTime, Text::PanelBest,
    Text::PanelNoBest,       Text::PanelGameOver,      Text::PanelNewRecord,
};

// The characters of the values the placeholders take: numbers, the clock's
// colon, and the key names' letters, digits and the dash of no key.
constexpr std::u16string_view kValueCharacters =
    u"0123456789:-ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

constexpr bool isOverlayText(Text key) {
    return std::ranges::find(kOverlayTexts, key) != kOverlayTexts.end();
}

template <Text key>
std::u16string overlayText(std::initializer_list<Placeholder> values = {}) {
    static_assert(isOverlayText(key), "the overlay draws only the texts of kOverlayTexts");
    return drawnText(key, values);
}

// m:ss, the minutes growing past 59 rather than starting hours.
std::string minutesAndSeconds(std::uint32_t seconds) {
    const std::uint32_t second = seconds % 60;
    return std::to_string(seconds / 60) + (second < 10 ? ":0" : ":") + std::to_string(second);
}

std::u16string modeLine(bool challenge) {
    return challenge ? overlayText<Text::PanelChallenge>() : overlayText<Text::PanelClassic>();
}

std::u16string bestLine(const std::optional<std::uint32_t>& best) {
    return best ? overlayText<Text::PanelBest>({{"rows", std::to_string(*best)}})
                : overlayText<Text::PanelNoBest>();
}

bool enteredTheRecords(const PlaySession& session, const PlayerFacts& facts) {
    return facts.lastStored && facts.lastStored->gameNumber == session.gameNumber &&
           facts.lastStored->recordsPlace;
}

std::vector<std::u16string> panelLines(const GameState& state, const PlaySession& session,
                                       const PlayerFacts& facts) {
    const bool challenge = state.challengeMode;
    std::vector<std::u16string> lines{
        modeLine(challenge),
        overlayText<Text::PanelRowsAndLevel>(
            {{"rows", std::to_string(state.linesCleared)}, {"level", std::to_string(state.level)}}),
        overlayText<Text::PanelPiecesAndTime>(
            {{"pieces", std::to_string(session.piecesPlaced)},
             {"time", minutesAndSeconds(playSecondsOf(session))}}),
        bestLine(challenge ? facts.bestChallengeRows : facts.bestClassicRows),
    };
    if (session.gameEnded) {
        lines.push_back(enteredTheRecords(session, facts) ? overlayText<Text::PanelNewRecord>()
                                                             : overlayText<Text::PanelGameOver>());
    }
    return lines;
}

// The panel stands in the scene's free corner. The picture panel fills the
// whole screen, and the board that turns in play while the window lacks the
// focus sweeps over every corner, so then there is none.
bool panelHasRoom(const GameState& state, const PlaySession& session) {
    const FrameDescription frame = describeFrame(state);
    if (frame.screen == Screen::picturePanel) {
        return false;
    }
    const bool turningInPlay = frame.sceneSpins && !frame.menuShown;
    return !turningInPlay || pauseHolds(state, session);
}

}  // namespace

PlayOverlay describeOverlay(const GameState& state, const PlaySession& session,
                            const PlayerFacts& facts) {
    PlayOverlay overlay;
    if (pauseHolds(state, session)) {
        overlay.pauseNotice = overlayText<Text::PauseNotice>({{"key", facts.pauseKeyName}});
    }
    if (session.panelVisible && panelHasRoom(state, session)) {
        overlay.panelLines = panelLines(state, session, facts);
    }
    return overlay;
}

std::u16string overlayCharacters() {
    std::u16string characters(kValueCharacters);
    for (const Text key : kOverlayTexts) {
        characters += utf16FromUtf8(text(key));
    }
    return characters;
}
