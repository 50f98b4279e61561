// A static server on 127.0.0.1 for the page's tests: the page's folder at
// /, the same page with a damaged data.xq at /damaged/, and the desktop
// renderer's saved frames at /reference/. It listens on a free port and
// serves nothing outside those folders.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { join, normalize, extname } from "node:path";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".png": "image/png",
};

// data.xq with one byte in its middle changed, so that its seal fails.
function damaged(bytes) {
  const copy = Buffer.from(bytes);
  const middle = Math.floor(copy.length / 2);
  copy[middle] ^= 0x5a;
  return copy;
}

function fileUnder(folder, relative) {
  const path = normalize(join(folder, relative));
  return path.startsWith(normalize(folder + "/")) ? path : null;
}

async function answer(request, response, folders) {
  let relative = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
  let folder = folders.page;
  let damageData = false;
  if (relative.startsWith("/reference/")) {
    folder = folders.reference;
    relative = relative.slice("/reference".length);
  } else if (relative.startsWith("/damaged/")) {
    damageData = true;
    relative = relative.slice("/damaged".length);
  }
  if (relative.endsWith("/")) {
    relative += "index.html";
  }
  const path = fileUnder(folder, relative);
  try {
    if (!path) {
      throw new Error("outside the served folders");
    }
    let body = await readFile(path);
    if (damageData && relative === "/data.xq") {
      body = damaged(body);
    }
    response.writeHead(200, { "Content-Type": kTypes[extname(path)] || "application/octet-stream" });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
}

// Starts the server; resolves to { origin, close() }.
export function startPageServer(folders) {
  const server = createServer((request, response) => answer(request, response, folders));
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      resolve({
        origin: `http://127.0.0.1:${port}`,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}
