// The page's first screen: it loads without a console error and draws the
// menu as the desktop renderer does, and ?lang=en gives the English menu.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";

import { startBrowser, openGame, waitForFirstFrame, gameState } from "./support/game_page.mjs";
import { compareWithSavedFrame } from "./support/frame_pixels.mjs";

// The four menu items, left of the board, where neither the turning board
// nor the statistics panel reaches; the desktop's saved menu frames show a
// game in play behind them, the page a new game.
const kMenuItems = { x: 60, y: 115, width: 135, height: 340 };
const kMenuShown = "state.menuVisible && state.menuItemsShown";

// Measured with Chromium's SwiftShader against Mesa's llvmpipe: the same
// language's menu differs by 0.26 to 0.31 on average (of 255 a channel) with
// no pixel of the box over 64; the other language's menu by 7.9 on average,
// with 6.1% of the box's pixels over 64.
const kMeanTolerance = 2;
const kDifferingTolerance = 0.01;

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

test("the page loads without a console error and draws the desktop's menu", async () => {
  const { page, errors } = await openGame(session, "/");
  await waitForFirstFrame(page);
  assert.equal(await page.evaluate(() => window.calvexMessageBox), undefined);
  const chinese = await compareWithSavedFrame(page, "/reference/menu-chinese.png", kMenuItems, kMenuShown);
  assert.ok(chinese.meanDifference < kMeanTolerance, JSON.stringify(chinese));
  assert.ok(chinese.differingShare < kDifferingTolerance, JSON.stringify(chinese));
  assert.equal((await gameState(page)).language, "zh");
  assert.deepEqual(errors, []);
});

test("?lang=en gives the English menu", async () => {
  const { page, errors } = await openGame(session, "/?lang=en");
  await waitForFirstFrame(page);
  assert.equal((await gameState(page)).language, "en");
  const english = await compareWithSavedFrame(page, "/reference/menu-english.png", kMenuItems, kMenuShown);
  assert.ok(english.meanDifference < kMeanTolerance, JSON.stringify(english));
  assert.ok(english.differingShare < kDifferingTolerance, JSON.stringify(english));
  const chinese = await compareWithSavedFrame(page, "/reference/menu-chinese.png", kMenuItems, kMenuShown);
  assert.ok(chinese.meanDifference > 2 * kMeanTolerance, JSON.stringify(chinese));
  assert.deepEqual(errors, []);
});
