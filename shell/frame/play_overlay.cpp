#include "shell/frame/play_overlay.h"

#include "shell/frame/frame_description.h"
#include "shell/texts/interface_texts.h"

namespace {

std::u16string decimal(std::uint64_t value) {
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value != 0);
    return digits;
}

// m:ss, the minutes growing past 59 rather than starting hours.
std::u16string minutesAndSeconds(std::uint32_t seconds) {
    const std::u16string secondsPart = decimal(seconds % 60);
    return decimal(seconds / 60) + u":" + (secondsPart.size() < 2 ? u"0" : u"") + secondsPart;
}

std::u16string bestLine(const std::optional<std::uint32_t>& best) {
    return drawnText(Text::PanelBest) +
           (best ? decimal(*best) + drawnText(Text::PanelBestUnit) : drawnText(Text::PanelNoBest));
}

bool enteredTheRecords(const PlaySession& session, const PlayerFacts& facts) {
    return facts.lastStored && facts.lastStored->gameNumber == session.gameNumber &&
           facts.lastStored->recordsPlace;
}

std::vector<std::u16string> panelLines(const GameState& state, const PlaySession& session,
                                       const PlayerFacts& facts) {
    const bool challenge = state.challengeMode;
    std::vector<std::u16string> lines{
        drawnText(challenge ? Text::PanelChallenge : Text::PanelClassic),
        drawnText(Text::PanelRows) + decimal(state.linesCleared) + drawnText(Text::PanelLevel) +
            decimal(static_cast<std::uint32_t>(state.level)),
        drawnText(Text::PanelPieces) + decimal(session.piecesPlaced) + drawnText(Text::PanelTime) +
            minutesAndSeconds(playSecondsOf(session)),
        bestLine(challenge ? facts.bestChallengeRows : facts.bestClassicRows),
    };
    if (session.gameEnded) {
        lines.push_back(drawnText(Text::PanelGameOver) + (enteredTheRecords(session, facts)
                                                              ? drawnText(Text::PanelNewRecord)
                                                              : u""));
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
        overlay.pauseNotice =
            drawnText(Text::PausedBefore) + facts.pauseKeyName + drawnText(Text::PausedAfter);
    }
    if (session.panelVisible && panelHasRoom(state, session)) {
        overlay.panelLines = panelLines(state, session, facts);
    }
    return overlay;
}

std::u16string overlayCharacters() {
    std::u16string characters = u"0123456789:-!  ";
    for (const Text key :
         {Text::PausedBefore, Text::PausedAfter, Text::PanelClassic, Text::PanelChallenge,
          Text::PanelRows, Text::PanelLevel, Text::PanelPieces, Text::PanelTime, Text::PanelBest,
          Text::PanelNoBest, Text::PanelBestUnit, Text::PanelGameOver, Text::PanelNewRecord}) {
        characters += drawnText(key);
    }
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        characters += letter;
        characters += static_cast<char16_t>(letter - u'A' + u'a');
    }
    return characters;
}
