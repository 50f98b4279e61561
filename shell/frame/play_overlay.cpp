#include "shell/frame/play_overlay.h"

#include <string_view>

#include "shell/frame/frame_description.h"
#include "shell/texts/interface_texts.h"
#include "shell/texts/utf16_from_utf8.h"

namespace {

// Every text drawn in a frame stands before the message boxes' texts, and
// only these can be drawn (overlayText); the face chosen for the overlay
// has every character of them.
// The texts of frames: those before the boxes', and the screens' and
// notices' after the data file's.
constexpr bool isOverlayText(Text key) {
    return key < Text::CaptionProblems || key >= Text::RecordsTitle;
}

// The characters of the values the placeholders take: numbers, the clock's
// colon, and the key names, which are printable ASCII.
std::u16string valueCharacters() {
    std::u16string characters;
    for (char16_t character = u' '; character <= u'~'; ++character) {
        characters += character;
    }
    return characters;
}

template <Text key>
std::u16string overlayText(std::initializer_list<Placeholder> values = {}) {
    static_assert(isOverlayText(key), "the overlay draws only the texts of frames");
    return drawnText(key, values);
}

// m:ss, the minutes growing past 59 rather than starting hours.
std::string minutesAndSeconds(std::uint32_t seconds) {
    const std::uint32_t second = seconds % 60;
    return std::to_string(seconds / 60) + (second < 10 ? ":0" : ":") + std::to_string(second);
}

std::string timeOf(const PlaySession& session) {
    return minutesAndSeconds(playSecondsOf(session));
}

const std::optional<std::uint32_t>& bestRowsOf(const GameState& state, const PlayerFacts& facts) {
    return state.challengeMode ? facts.bestChallengeRows : facts.bestClassicRows;
}

// The place the current game took in the records, once the shell has said.
std::optional<int> placeOf(const PlaySession& session, const PlayerFacts& facts) {
    if (!facts.lastStored || facts.lastStored->gameNumber != session.gameNumber) {
        return std::nullopt;
    }
    return facts.lastStored->recordsPlace;
}

std::vector<std::u16string> classicPanelLines(const GameState& state, const PlaySession& session,
                                              const PlayerFacts& facts) {
    const std::optional<std::uint32_t>& best = bestRowsOf(state, facts);
    std::vector<std::u16string> lines{
        state.challengeMode ? overlayText<Text::PanelChallenge>()
                            : overlayText<Text::PanelClassic>(),
        overlayText<Text::PanelRowsAndLevel>(
            {{"rows", std::to_string(state.linesCleared)}, {"level", std::to_string(state.level)}}),
        overlayText<Text::PanelPiecesAndTime>(
            {{"pieces", std::to_string(session.piecesPlaced)}, {"time", timeOf(session)}}),
        best ? overlayText<Text::PanelBest>({{"rows", std::to_string(*best)}})
             : overlayText<Text::PanelNoBest>(),
    };
    if (session.gameEnded) {
        lines.push_back(placeOf(session, facts) == 1 ? overlayText<Text::PanelNewRecord>()
                                                     : overlayText<Text::PanelGameOver>());
    }
    return lines;
}

std::vector<std::u16string> largePanelLines(const GameState& state, const PlaySession& session,
                                            const PlayerFacts& facts) {
    const std::optional<std::uint32_t>& best = bestRowsOf(state, facts);
    return {
        overlayText<Text::StatRows>({{"rows", std::to_string(state.linesCleared)}}),
        overlayText<Text::StatLevel>({{"level", std::to_string(state.level)}}),
        overlayText<Text::StatTime>({{"time", timeOf(session)}}),
        best ? overlayText<Text::StatBest>({{"rows", std::to_string(*best)}})
             : overlayText<Text::PanelNoBest>(),
    };
}

// The records and settings screens take the whole left of the board.
bool shellScreenShown(const FrameDescription& frame) {
    return frame.overlayScreen == OverlayScreen::records ||
           frame.overlayScreen == OverlayScreen::settings;
}

// The panel stands in the scene's free corner. The picture panel fills the
// whole screen, and the board that turns in play while the window lacks the
// focus sweeps over every corner, so then there is none.
bool panelHasRoom(const FrameDescription& frame, const GameState& state,
                  const PlaySession& session) {
    if (frame.screen == Screen::picturePanel || shellScreenShown(frame)) {
        return false;
    }
    const bool turningInPlay = frame.sceneSpins && !frame.menuShown;
    return !turningInPlay || pauseHolds(state, session);
}

std::u16string placeLine(const PlaySession& session, const PlayerFacts& facts) {
    const std::optional<int> place = placeOf(session, facts);
    if (!place) {
        return {};
    }
    if (*place == 1) {
        return overlayText<Text::CardNewBest>();
    }
    return overlayText<Text::CardPlace>({{"place", placeIn(interfaceLanguage(), *place)}});
}

ResultCard resultCardOf(const GameState& state, const PlaySession& session,
                        const PlayerFacts& facts) {
    return {overlayText<Text::CardTitle>(),
            {overlayText<Text::StatRows>({{"rows", std::to_string(state.linesCleared)}}),
             overlayText<Text::StatLevel>({{"level", std::to_string(state.level)}}),
             overlayText<Text::StatPieces>({{"pieces", std::to_string(session.piecesPlaced)}}),
             overlayText<Text::StatTime>({{"time", timeOf(session)}})},
            placeLine(session, facts),
            overlayText<Text::CardGoOn>()};
}

std::string pauseKeyOf(const PlayerFacts& facts) {
    return firstKeyIn(interfaceLanguage(), facts.keys.pause);
}

void describePause(const FrameDescription& frame, const PlayerFacts& facts, PlayOverlay& overlay) {
    if (frame.overlayScreen == OverlayScreen::pauseNotice) {
        overlay.pauseNotice = {overlayText<Text::PauseTitle>(),
                               overlayText<Text::PauseGoOn>({{"key", pauseKeyOf(facts)}})};
        return;
    }
    overlay.pauseLine = overlayText<Text::PauseNotice>({{"key", pauseKeyOf(facts)}});
}

void describePanel(const FrameDescription& frame, const GameState& state,
                   const PlaySession& session, const PlayerFacts& facts, PlayOverlay& overlay) {
    if (!session.panelVisible || !panelHasRoom(frame, state, session)) {
        return;
    }
    overlay.panelStyle = session.classicView ? PanelStyle::classic : PanelStyle::large;
    overlay.panelLines = session.classicView ? classicPanelLines(state, session, facts)
                                             : largePanelLines(state, session, facts);
}

}  // namespace

PlayOverlay describeOverlay(const GameState& state, const PlaySession& session,
                            const PlayerFacts& facts) {
    const FrameDescription frame = describeFrame(state, session);
    const Language language = interfaceLanguage();
    PlayOverlay overlay;
    if (frame.soundOffNotice) {
        overlay.soundOffNotice =
            overlayText<Text::SoundOffNotice>({{"keys", keysIn(language, facts.keys.sound)}});
    }
    if (frame.screen == Screen::helpScreen) {
        overlay.helpLines = helpLinesOf(language, facts.keys, session.classicView);
    }
    if (pauseHolds(state, session) && !shellScreenShown(frame)) {
        describePause(frame, facts, overlay);
    }
    describePanel(frame, state, session, facts, overlay);
    if (frame.menuShown && session.paused && !session.classicView && !shellScreenShown(frame)) {
        overlay.menuNote = overlayText<Text::MenuBackToTheGame>();
    }
    if (frame.overlayScreen == OverlayScreen::resultCard) {
        overlay.resultCard = resultCardOf(state, session, facts);
    }
    return overlay;
}

// Both languages: the settings screen changes the language at once.
std::u16string overlayCharacters() {
    std::u16string characters = valueCharacters();
    for (std::size_t key = 0; key < kTextCount; ++key) {
        if (!isOverlayText(static_cast<Text>(key))) {
            continue;
        }
        for (const Language language : {Language::Chinese, Language::English}) {
            characters += utf16FromUtf8(textIn(language, static_cast<Text>(key)));
        }
    }
    return characters + utf16FromUtf8(ownNameOf(Language::Chinese));
}
