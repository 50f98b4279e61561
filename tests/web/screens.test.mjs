// The page's screens beyond the menu, held against the frames the desktop
// renderer saves of them, over the part of each frame that does not hang
// on the game being played (its random pieces, the turning board): the
// pause's well with its notice, the records screen of a player with no
// records yet, the rows of the settings screen, and the stack of a game on
// a fixed seed with a piece entering, each in both languages.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";

import {
  startBrowser,
  openGame,
  waitForFirstFrame,
  waitForState,
  letFramesPass,
  pressKey,
} from "./support/game_page.mjs";
import { compareWithSavedFrame } from "./support/frame_pixels.mjs";

// The well from wall to wall and from its top to the floor, which the
// pause empties of the stack and the piece.
// The sample game the desktop draws has no ceiling over its well, the game
// in the page has one, so the box starts below it.
const kWell = { x: 322, y: 76, width: 304, height: 508 };
// The records screen's title, modes and key, left of the moved board.
const kRecordsText = { x: 0, y: 30, width: 320, height: 540 };
// The settings screen's rows from "Sound on and off" down, with their
// values: the rows above them hold the desktop frame's choice and the key
// being changed, which a screen just opened does not.
const kSettingsRows = { x: 0, y: 193, width: 344, height: 152 };
// Play on the seed and with the drops of the desktop's seeded_play_frame_test:
// the well below the entering piece, which the page's gravity may have
// moved a row by then, with the stack the drops left.
const kSeed = 20270105;
const kDrops = 6;
const kStack = { x: 352, y: 136, width: 240, height: 416 };

// Compared as the means of 8 x 8 blocks (compareWithSavedFrame), measured
// with Chromium's SwiftShader against Mesa's llvmpipe: the mean difference
// (of 255 a channel) in the same language is 1.03 to 1.04 for the pause
// (the notice's text, the walls' filtering), 0.39 to 0.46 for the records
// screen and 1.76 to 2.40 for the settings rows (their text), and 0.46 for
// the seeded game's stack (the cubes' filtering); no block has
// a channel more than 64 apart but 0.04% of the records screen's. The other
// language's frame differs by 4.2 to 4.4, 1.35 to 1.46 and 7.0 to 7.9, with
// 0.5% to 2.6% of the blocks over 64.
const kBlock = 8;
const kDifferingTolerance = 0.002;

let session;
before(async () => {
  session = await startBrowser();
});
afterEach(async () => {
  await session.closePages();
});
after(async () => {
  await session.close();
});

async function openMenu(language) {
  const opened = await openGame(session, `/?lang=${language}`);
  await waitForFirstFrame(opened.page);
  await waitForState(opened.page, "state.menuVisible");
  return opened;
}

async function pausedGame(language) {
  const opened = await openMenu(language);
  await pressKey(opened.page, "Enter");
  await waitForState(opened.page, "!state.menuVisible");
  await pressKey(opened.page, "p");
  return opened;
}

async function seededPlay(language) {
  const opened = await openMenu(language);
  await opened.page.evaluate((seed) => Module._calvexPageSeedGames(seed), kSeed);
  await pressKey(opened.page, "Enter");
  await waitForState(opened.page, "!state.menuVisible");
  // A drop is taken at the page's next frame.
  for (let drop = 0; drop < kDrops; ++drop) {
    await pressKey(opened.page, "Space");
    await letFramesPass(opened.page, 2);
  }
  return opened;
}

async function screenOnKey(language, key) {
  const opened = await openMenu(language);
  await pressKey(opened.page, key);
  return opened;
}

const kScreens = [
  { name: "pause", open: pausedGame, box: kWell, shown: "state.paused", meanTolerance: 1.5 },
  {
    name: "records-empty",
    open: (language) => screenOnKey(language, "r"),
    box: kRecordsText,
    shown: "state.screen === 'records'",
    meanTolerance: 0.7,
  },
  {
    name: "seeded-play",
    open: seededPlay,
    box: kStack,
    shown: "!state.menuVisible && !state.gameEnded",
    meanTolerance: 1,
    withoutText: true,
  },
  {
    name: "settings",
    open: (language) => screenOnKey(language, "o"),
    box: kSettingsRows,
    shown: "state.screen === 'settings'",
    meanTolerance: 3,
  },
];
const kLanguages = [
  { code: "zh", name: "chinese", other: "english" },
  { code: "en", name: "english", other: "chinese" },
];

for (const screen of kScreens) {
  for (const language of kLanguages) {
    test(`the ${screen.name} screen in ${language.name} is the desktop's`, async () => {
      const { page, errors } = await screen.open(language.code);
      const against = (name) =>
        compareWithSavedFrame(page, `/reference/screens/${screen.name}-${name}.png`, screen.box, screen.shown, {
          block: kBlock,
        });
      const same = await against(language.name);
      assert.ok(same.meanDifference < screen.meanTolerance, JSON.stringify(same));
      assert.ok(same.differingShare < kDifferingTolerance, JSON.stringify(same));
      if (!screen.withoutText) {
        // The comparison tells the languages apart.
        const other = await against(language.other);
        assert.ok(other.meanDifference > 2 * same.meanDifference, JSON.stringify({ same, other }));
      }
      assert.deepEqual(errors, []);
    });
  }
}
