/*
 * Starts a run in one fixed order: the settings are read first because the language, keys, screens
 * and game state are set from them, and the game begins last.
 */
#include "shell/program/game_start.h"

#include "game/game_state.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/replay/replay_recorder.h"
#include "shell/frame/text_overlay.h"
#include "shell/program/language_choice.h"
#include "shell/program/main_loop.h"
#include "shell/program/overlay_screens.h"
#include "shell/program/player_facts.h"
#include "shell/program/player_notices.h"
#include "shell/program/player_settings.h"
#include "shell/program/record_keeper.h"
#include "shell/texts/interface_texts.h"

void startGameOfRun(const CalvexOptions& options, Recording recording) {
    // One reading serves the whole start: its settings are applied and its diagnostics become
    // notices.
    const SettingsReading reading = loadPlayerSettings();
    const Settings& settings = reading.settings;
    setInterfaceLanguage(languageInForce(options.language, settings));
    // Clearing comes before posting, or the notices of this reading would be lost.
    playerNotices().clear();
    postFileNotices(Text::NoticeSettingsFile, reading.diagnostics);
    useKeyBindings(settings);
    closeScreens();
    useScreenSettings(settings);
    setPlayerKeys(playerKeysOf(settings));
    loadPlayerRecords();
    createTextFont();
    // The sound, level, panel and view settings follow this call and precede newGame, so the first
    // game begins with them.
    initGameState();
    gameState.soundOn = settings.soundOn;
    setStartingLevel(settings.startingLevel);
    setPanelVisible(settings.panelOn);
    setClassicView(settings.classicView);
    // The start of the first game's replay holds the view it is seen in.
    if (recording == Recording::on) {
        beginReplayRecording();
    }
    newGame();
}
