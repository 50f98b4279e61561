// Playing in the page: Enter starts a game whose piece falls, P holds it,
// a stacked-up well ends it with the result card, and the record of that
// game is still there after a reload (IndexedDB).
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";

import { playUntilARowIsCleared } from "./support/row_player.mjs";
import {
  startBrowser,
  openGame,
  waitForFirstFrame,
  waitForState,
  gameState,
  letFramesPass,
  pressKey,
  startGame,
  dropUntilTheGameEnds,
} from "./support/game_page.mjs";

// Level 1's piece steps down once a second: a second and a half of frames.
const kFramesOfAStep = 90;
// Ten columns to fill: a row is cleared well before this many pieces, in
// one of this many games (the pieces are random, and a game can end first).
const kMostPiecesForARow = 60;
const kMostGamesForARow = 3;

const kRecordsFile = "/profile/data/calvex/records.tsv";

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

test("Enter starts a game and its piece falls", async () => {
  const { page, errors } = await openGame(session);
  const started = await startGame(page);
  await waitForState(page, `state.pieceRow > ${started.pieceRow}`);
  assert.deepEqual(errors, []);
});

test("P holds the piece until P is pressed again", async () => {
  const { page, errors } = await openGame(session);
  await startGame(page);
  await pressKey(page, "p");
  const paused = await waitForState(page, "state.paused");
  await letFramesPass(page, 2 * kFramesOfAStep);
  assert.equal((await gameState(page)).pieceRow, paused.pieceRow);
  await pressKey(page, "p");
  await waitForState(page, `!state.paused && state.pieceRow > ${paused.pieceRow}`);
  assert.deepEqual(errors, []);
});

test("a game over shows the result card, and its record survives a reload", async () => {
  const { page, errors } = await openGame(session);
  // Only a game that cleared rows enters the records.
  let played = null;
  for (let game = 0; game < kMostGamesForARow && !(played && played.rows > 0); ++game) {
    if (played) {
      // The first key closes the card of the game that ended.
      await pressKey(page, "Escape");
      await waitForState(page, "!state.resultCardShown");
    }
    await startGame(page);
    played = await playUntilARowIsCleared(page, kMostPiecesForARow);
  }
  assert.ok(played.rows > 0, JSON.stringify(played));
  await dropUntilTheGameEnds(page);
  // The record is written as the game ends, then synced to IndexedDB.
  await page.waitForFunction(() => (window.calvexSyncs || 0) > 0);
  const written = await page.evaluate((file) => FS.readFile(file, { encoding: "utf8" }), kRecordsFile);
  assert.match(written, /\S/);

  await page.reload();
  await waitForFirstFrame(page);
  const kept = await page.evaluate((file) => FS.readFile(file, { encoding: "utf8" }), kRecordsFile);
  assert.equal(kept, written);
  assert.equal(await page.evaluate(() => Module.calvexStorage.kept), true);
  assert.deepEqual(errors, []);
});
