#include "shell/frame/play_overlay.h"

#include "shell/frame/frame_description.h"

namespace {

constexpr char16_t kPausedBefore[] = u"游戏暂停[";
constexpr char16_t kPausedAfter[] = u"]键继续";
constexpr char16_t kClassicMode[] = u"经典模式";
constexpr char16_t kChallengeMode[] = u"挑战模式";
constexpr char16_t kRows[] = u"行数 ";
constexpr char16_t kLevel[] = u"  等级 ";
constexpr char16_t kPieces[] = u"方块 ";
constexpr char16_t kTime[] = u"  时间 ";
constexpr char16_t kBest[] = u"最佳 ";
constexpr char16_t kNoBest[] = u"-";
constexpr char16_t kBestUnit[] = u" 行";
constexpr char16_t kGameOver[] = u"游戏结束";
constexpr char16_t kNewRecord[] = u" 新纪录!";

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
    return std::u16string(kBest) + (best ? decimal(*best) + kBestUnit : kNoBest);
}

std::vector<std::u16string> panelLines(const GameState& state, const PlaySession& session,
                                       const PlayerFacts& facts) {
    const bool challenge = state.challengeMode;
    std::vector<std::u16string> lines{
        challenge ? kChallengeMode : kClassicMode,
        kRows + decimal(state.linesCleared) + kLevel +
            decimal(static_cast<std::uint32_t>(state.level)),
        kPieces + decimal(session.piecesPlaced) + kTime + minutesAndSeconds(playSecondsOf(session)),
        bestLine(challenge ? facts.bestChallengeRows : facts.bestClassicRows),
    };
    if (session.gameEnded) {
        lines.push_back(std::u16string(kGameOver) +
                        (session.lastResultEnteredRecords ? kNewRecord : u""));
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
        overlay.pauseNotice = kPausedBefore + facts.pauseKeyName + kPausedAfter;
    }
    if (session.panelVisible && panelHasRoom(state, session)) {
        overlay.panelLines = panelLines(state, session, facts);
    }
    return overlay;
}

std::u16string overlayCharacters() {
    std::u16string characters = u"0123456789:-!  ";
    for (const char16_t* text : {kPausedBefore, kPausedAfter, kClassicMode, kChallengeMode, kRows,
                                 kLevel, kPieces, kTime, kBest, kBestUnit, kGameOver, kNewRecord}) {
        characters += text;
    }
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        characters += letter;
        characters += static_cast<char16_t>(letter - u'A' + u'a');
    }
    return characters;
}
