// A browser that refuses the page storage (a private window, IndexedDB
// turned off): the game plays on with its files in memory, and a note on
// the page says that they last only until it is closed.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";

import { startBrowser, openGame, waitForFirstFrame, waitForState, pressKey } from "./support/game_page.mjs";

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

const withoutIndexedDb = () => {
  Object.defineProperty(window, "indexedDB", { get: () => undefined });
};

test("without IndexedDB the game plays, with the note on the page", async () => {
  const { page, errors } = await openGame(session, "/", { beforeLoad: withoutIndexedDb });
  await waitForFirstFrame(page);
  assert.equal(await page.evaluate(() => window.calvexMessageBox), undefined);
  assert.equal(await page.locator("#storage-note").isVisible(), true);
  assert.match(await page.locator("#storage-note").textContent(), /records and settings/);
  await waitForState(page, "state.menuVisible");
  await pressKey(page, "Enter");
  await waitForState(page, "!state.menuVisible");
  assert.deepEqual(errors, []);
});

test("with IndexedDB the note stays hidden", async () => {
  const { page } = await openGame(session, "/");
  await waitForFirstFrame(page);
  assert.equal(await page.locator("#storage-note").isVisible(), false);
  assert.equal(await page.evaluate(() => Module.calvexStorage.kept), true);
});
