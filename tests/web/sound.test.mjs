// The page's sound: browsers start audio only from a gesture of the user,
// so the output opens at the first key, and that key's own sound plays.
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

// OpenAL's source states: a source that has played, or plays.
const kPlaying = 0x1012;
const kStopped = 0x1014;

test("no sound output before the first key; a menu move then plays its sound", async () => {
  const { page, errors } = await openGame(session);
  await waitForFirstFrame(page);
  await waitForState(page, "state.menuVisible");
  assert.equal(await page.evaluate(() => AL.currentCtx), null);
  await pressKey(page, "ArrowDown");
  await page.waitForFunction(
    ([playing, stopped]) => {
      const output = AL.currentCtx;
      return (
        output !== null &&
        output.audioCtx.state === "running" &&
        Object.values(output.sources).some(
          (source) => (source.state === playing || source.state === stopped) && source.bufQueue.some((buffer) => buffer.length > 0),
        )
      );
    },
    [kPlaying, kStopped],
  );
  assert.deepEqual(errors, []);
});
