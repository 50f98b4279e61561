// The page in headless Chromium: its download (every file the page
// fetches, uncompressed), the time from navigation to its first drawn
// frame (the menu), and the CPU of the whole browser (its processes, the
// GPU process with SwiftShader included) over a span in the menu and in
// play at level 1 with no key pressed, with the frames the game drew a
// second.
// Usage: node web_page_bench.mjs WEB_DIR NODE_MODULES [SECONDS]
import { createServer } from "node:http";
import { readFile, readdir, stat } from "node:fs/promises";
import { readFileSync, readdirSync } from "node:fs";
import { join, extname } from "node:path";
import { pathToFileURL } from "node:url";

const [webDir, nodeModules, secondsArgument] = process.argv.slice(2);
const span = Number(secondsArgument || 6);
const startRuns = 5;
const { chromium } = await import(pathToFileURL(join(nodeModules, "playwright-core/index.mjs")));

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };
const server = createServer(async (request, response) => {
  const name = new URL(request.url, "http://127.0.0.1").pathname.replace(/^\/$/, "/index.html");
  try {
    const body = await readFile(join(webDir, name.replace(/\.\./g, "")));
    response.writeHead(200, { "Content-Type": types[extname(name)] || "application/octet-stream" });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const hz = 100;  // clock ticks a second of /proc/PID/stat on Linux
function cpuTicksOf(pid) {
  const fields = readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
  return Number(fields[11]) + Number(fields[12]);
}
function descendantsOf(root) {
  const children = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const parent = Number(readFileSync(`/proc/${entry}/stat`, "utf8").split(") ")[1].split(" ")[1]);
      children.set(parent, [...(children.get(parent) || []), Number(entry)]);
    } catch {}
  }
  const all = [root];
  for (let i = 0; i < all.length; ++i) all.push(...(children.get(all[i]) || []));
  return all;
}
// The browser's processes are this one's descendants.
function browserTicks() {
  return descendantsOf(process.pid).filter((pid) => pid !== process.pid).reduce((sum, pid) => {
    try {
      return sum + cpuTicksOf(pid);
    } catch {
      return sum;
    }
  }, 0);
}

const launch = () =>
  chromium.launch({
    executablePath: process.env.CALVEX_CHROMIUM || "/usr/bin/chromium",
    args: ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  });

async function openPage(browser) {
  const context = await browser.newContext({ viewport: { width: 800, height: 600 }, locale: "zh-CN" });
  const page = await context.newPage();
  const fetched = [];
  page.on("response", async (response) => {
    const body = await response.body().catch(() => null);
    if (body) fetched.push([new URL(response.url()).pathname, body.length]);
  });
  await page.goto(origin + "/");
  await page.waitForFunction(() => window.calvexReady === true, null, { timeout: 60000 });
  const firstFrame = await page.evaluate(() => window.calvexFirstFrameAt);
  return { page, context, fetched, firstFrame };
}

async function measure(page, label) {
  const frames0 = await page.evaluate(() => window.calvexFrames);
  const ticks0 = browserTicks();
  const start = performance.now();
  await new Promise((resolve) => setTimeout(resolve, span * 1000));
  const ticks1 = browserTicks();
  const seconds = (performance.now() - start) / 1000;
  const frames1 = await page.evaluate(() => window.calvexFrames);
  console.log(
    `  ${label.padEnd(14)} browser ${(((ticks1 - ticks0) / hz / seconds) * 100).toFixed(1).padStart(6)} %` +
      `   ${((frames1 - frames0) / seconds).toFixed(1).padStart(5)} frames/s`,
  );
}

const sizes = {};
for (const name of await readdir(webDir)) sizes[name] = (await stat(join(webDir, name))).size;
// Each start in a browser of its own (its GPU process starts with the
// page's first WebGL context), then each in a browser already running, as
// a player's is.
const coldStarts = [];
const warmStarts = [];
let fetched = [];
for (let run = 0; run < startRuns; ++run) {
  const browser = await launch();
  const opened = await openPage(browser);
  coldStarts.push(opened.firstFrame);
  fetched = opened.fetched;
  await opened.context.close();
  warmStarts.push((await openPage(browser)).firstFrame);
  await browser.close();
}
const total = fetched.reduce((sum, [, bytes]) => sum + bytes, 0);
console.log(`page: files fetched: ${fetched.map(([name, bytes]) => `${name} ${bytes}`).join(", ")}`);
console.log(`page: download ${total} bytes (${(total / 1048576).toFixed(2)} MiB), no font shipped`);
const report = (what, starts) => {
  const sorted = [...starts].sort((a, b) => a - b);
  console.log(
    `page: navigation to the first drawn frame, ${what}: median ${sorted[startRuns >> 1].toFixed(0)} ms` +
      ` (of ${startRuns}: ${starts.map((ms) => ms.toFixed(0)).join(", ")})`,
  );
};
report("new browser", coldStarts);
report("browser running", warmStarts);

const browser = await launch();
const { page } = await openPage(browser);
console.log(`page: CPU in % of one core over ${span} s`);
await measure(page, "menu");
await page.keyboard.press("Enter");
await page.waitForFunction(() => !JSON.parse(UTF8ToString(Module._calvexPageState())).menuVisible);
await measure(page, "play, level 1");
await browser.close();
server.close();
