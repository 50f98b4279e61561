// The page's tests' view of the game: the system's Chromium, headless with
// WebGL on SwiftShader, a page of the game served on 127.0.0.1, and what
// the tests wait for (the game's state as the page reports it, its frames)
// and read (the canvas's pixels). Nothing here waits for a fixed time:
// each wait ends at its event, with a generous deadline as a safety net.
import { chromium } from "playwright-core";

import { startPageServer } from "./page_server.mjs";

const kDeadline = 60000;

function required(name) {
  const value = process.env[name];
  if (!value) {
    throw new Error(`${name} is not set: run the page's tests through ctest --preset web`);
  }
  return value;
}

export async function startBrowser() {
  const server = await startPageServer({
    page: required("CALVEX_WEB_DIR"),
    reference: required("CALVEX_REFERENCE_FRAMES"),
  });
  const browser = await chromium.launch({
    executablePath: process.env.CALVEX_CHROMIUM || "/usr/bin/chromium",
    args: ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  });
  return {
    origin: server.origin,
    browser,
    // Each test's page ends with its test, so that no game goes on running
    // beside the next test's.
    async closePages() {
      await Promise.all(browser.contexts().map((context) => context.close()));
    },
    async close() {
      await browser.close();
      await server.close();
    },
  };
}

// A page of the game at `path`, in a browser context of its own (its own
// IndexedDB), with every console error and uncaught exception collected;
// `beforeLoad` runs in the page before any of its scripts.
export async function openGame(session, path = "/", { locale = "zh-CN", beforeLoad } = {}) {
  const context = await session.browser.newContext({ viewport: { width: 800, height: 600 }, locale });
  const page = await context.newPage();
  if (beforeLoad) {
    await page.addInitScript(beforeLoad);
  }
  page.setDefaultTimeout(kDeadline);
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") {
      errors.push(message.text());
    }
  });
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(session.origin + path);
  return { page, errors, context };
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.calvexReady === true || window.calvexMessageBox);
}

export async function gameState(page) {
  return JSON.parse(await page.evaluate(() => UTF8ToString(Module._calvexPageState())));
}

// Waits until the game's state passes `test`, given as the text of a
// function of the state.
export async function waitForState(page, test) {
  await page.waitForFunction(
    (source) => new Function("state", "return " + source)(JSON.parse(UTF8ToString(Module._calvexPageState()))),
    test,
    { polling: "raf" },
  );
  return gameState(page);
}

// Resolves after the page has had `count` more animation frames, in which
// the game runs every tick that fell due.
export async function letFramesPass(page, count) {
  await page.evaluate(
    (frames) =>
      new Promise((resolve) => {
        const step = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => step(left - 1)));
        step(frames);
      }),
    count,
  );
}

export async function pressKey(page, key) {
  await page.keyboard.press(key);
}

// Each drop stacks a piece of one to four rows in the middle of a well 20
// rows deep, so a game ends long before this many drops.
const kMostDrops = 40;

// Enter on the menu starts a game: answers its state once it is in play.
export async function startGame(page) {
  await waitForFirstFrame(page);
  await waitForState(page, "state.menuVisible");
  await pressKey(page, "Enter");
  return waitForState(page, "!state.menuVisible");
}

// Drops each piece where it enters; a drop is taken at the page's next
// frame, so each waits for two frames before the next is pressed. Answers
// the state once the result card stands.
export async function dropUntilTheGameEnds(page) {
  for (let drop = 0; drop < kMostDrops && !(await gameState(page)).gameEnded; ++drop) {
    await pressKey(page, "Space");
    await letFramesPass(page, 2);
  }
  return waitForState(page, "state.gameEnded && state.resultCardShown");
}
