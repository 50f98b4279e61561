// A game played in the page leaves its replay in the page's storage beside
// the records: the file is still there after a reload, and the desktop
// game's --verify-replay proves it by playing it back (its status 0). On the
// records screen Enter plays the entry's replay in the page to its end, and
// Escape brings back the records screen over the live game as it stood.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { promisify } from "node:util";

import {
  startBrowser,
  openGame,
  waitForFirstFrame,
  waitForState,
  pressKey,
  startGame,
  dropUntilTheGameEnds,
} from "./support/game_page.mjs";
import { playUntilARowIsCleared } from "./support/row_player.mjs";

// Ten columns to fill: a row is cleared well before this many pieces, in
// one of this many games (the pieces are random, and a game can end first).
const kMostPiecesForARow = 60;
const kMostGamesForARow = 3;
const kReplaysFolder = "/profile/data/calvex/replays";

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

async function playAGameToItsEnd(page) {
  await startGame(page);
  return dropUntilTheGameEnds(page);
}

// Only a game that cleared rows enters the records: games are played until
// one does, each to its end.
async function playARecordedGame(page) {
  for (let game = 0; game < kMostGamesForARow; ++game) {
    if (game > 0) {
      // The first key closes the card of the game that ended.
      await pressKey(page, "Escape");
      await waitForState(page, "!state.resultCardShown");
    }
    await startGame(page);
    const played = await playUntilARowIsCleared(page, kMostPiecesForARow);
    const ended = await dropUntilTheGameEnds(page);
    if (played.rows > 0) {
      return ended;
    }
  }
  assert.fail(`no row cleared in ${kMostGamesForARow} games`);
}

// The replays in the page's folder, each with its text.
function replaysIn(page) {
  return page.evaluate((folder) => {
    if (!FS.analyzePath(folder).exists) {
      return {};
    }
    const names = FS.readdir(folder).filter((name) => name.endsWith(".replay"));
    return Object.fromEntries(names.map((name) => [name, FS.readFile(`${folder}/${name}`, { encoding: "utf8" })]));
  }, kReplaysFolder);
}

async function verifiedOnTheDesktop(name, text) {
  const folder = await mkdtemp(path.join(tmpdir(), "calvex-replay-"));
  try {
    const file = path.join(folder, name);
    await writeFile(file, text);
    const game = process.env.CALVEX_DESKTOP_GAME;
    assert.ok(game, "CALVEX_DESKTOP_GAME is not set: run the page's tests through ctest --preset web");
    const run = promisify(execFile)(game, ["--verify-replay", file], {
      env: { ...process.env, XDG_CONFIG_HOME: folder, XDG_DATA_HOME: folder },
    });
    // A failed verification still says why on its outputs.
    const { stdout, stderr, code } = await run.then(
      (done) => ({ ...done, code: 0 }),
      (failed) => failed,
    );
    return { status: code, said: stdout + stderr };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

test("a game's replay survives a reload and plays back on the desktop", async () => {
  const { page, errors } = await openGame(session);
  await playAGameToItsEnd(page);
  // The replay is written as the game ends, then synced to IndexedDB.
  await page.waitForFunction(() => (window.calvexSyncs || 0) > 0);
  const written = await replaysIn(page);
  assert.equal(Object.keys(written).length, 1, JSON.stringify(Object.keys(written)));

  await page.reload();
  await waitForFirstFrame(page);
  assert.deepEqual(await replaysIn(page), written);

  const [[name, text]] = Object.entries(written);
  const verified = await verifiedOnTheDesktop(name, text);
  assert.equal(verified.status, 0, verified.said);
  assert.deepEqual(errors, []);
});

test("the records screen plays a game's replay to its end and Escape returns", async () => {
  const { page, errors } = await openGame(session);
  const live = await playARecordedGame(page);
  await page.waitForFunction(() => (window.calvexSyncs || 0) > 0);
  // The first key puts the card away, the records screen opens over the menu.
  await pressKey(page, "Enter");
  await waitForState(page, "!state.resultCardShown && state.menuVisible");
  await pressKey(page, "r");
  await waitForState(page, "state.screen === 'records'");

  await pressKey(page, "Enter");
  await waitForState(page, "state.replay !== null");
  // At 8x the short game plays back in well under a second.
  await pressKey(page, "4");
  const ended = await waitForState(page, "state.replay !== null && state.replay.ended");
  assert.ok(ended.replay.tick > 0, JSON.stringify(ended.replay));

  await pressKey(page, "Escape");
  const back = await waitForState(page, "state.replay === null");
  assert.equal(back.screen, "records");
  assert.equal(back.gameEnded, true);
  assert.equal(back.board, live.board);
  assert.equal(back.rows, live.rows);
  assert.deepEqual(errors, []);
});
