// A page that cannot start shows the message box that the desktop game
// shows, not a blank page: a data.xq that fails its seal, an address whose
// options the game does not take.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";

import { startBrowser, openGame, waitForFirstFrame } from "./support/game_page.mjs";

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

test("a damaged data.xq gives the message box", async () => {
  const { page } = await openGame(session, "/damaged/");
  await waitForFirstFrame(page);
  const box = await page.evaluate(() => window.calvexMessageBox);
  assert.ok(box, "no message box");
  assert.notEqual(box.caption, "");
  assert.match(box.text, /data\.xq/);
  const dialog = page.locator("dialog.calvex-box");
  assert.equal(await dialog.isVisible(), true);
  assert.equal(await dialog.locator("h2").textContent(), box.caption);
  assert.equal(await page.evaluate(() => window.calvexReady), undefined);
});

test("a whole data.xq draws no box", async () => {
  const { page } = await openGame(session, "/");
  await waitForFirstFrame(page);
  assert.equal(await page.evaluate(() => window.calvexMessageBox), undefined);
  assert.equal(await page.locator("dialog.calvex-box").count(), 0);
});

test("an address asking for a language the game lacks gives the box, naming it", async () => {
  const { page } = await openGame(session, "/?lang=xx");
  await waitForFirstFrame(page);
  const box = await page.evaluate(() => window.calvexMessageBox);
  assert.ok(box, "no message box");
  assert.match(box.text, /xx/);
  assert.equal(await page.locator("dialog.calvex-box").isVisible(), true);
});
