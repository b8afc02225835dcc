// What the browser test stands on: the web build (made or brought up to date first), a
// static server for it on 127.0.0.1, Debian's headless Chromium driven by playwright-core,
// and small helpers to find the game's objects and read the pixels a player sees.
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { dirname, extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

export const SOURCE_DIR = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const DIST = join(SOURCE_DIR, 'build', 'web', 'dist');
const CHROMIUM = process.env.SALON_CHROMIUM || '/usr/bin/chromium';
export const SKIPPED = 77;  // ctest's SKIP_RETURN_CODE for this test

function onPath(program) {
  return spawnSync('sh', ['-c', `command -v ${program}`], { stdio: 'ignore' }).status === 0;
}

// The browser test needs emscripten, Chromium and playwright-core; scripts/bootstrap.sh
// installs all three. When one cannot be had here, say which and skip.
export function missingTools() {
  const missing = [];
  if (!onPath('emcc')) missing.push('emscripten (emcc)');
  if (!existsSync(CHROMIUM)) missing.push(`chromium (${CHROMIUM})`);
  try {
    createRequire(join(SOURCE_DIR, 'package.json')).resolve('playwright-core');
  } catch {
    missing.push('playwright-core (npm ci at the repository root)');
  }
  return missing;
}

// web/build.sh is incremental: after the first build (and the library prefix) it only
// relinks what changed, so the test always plays the sources as they are.
export function buildWebGame() {
  const run = spawnSync(join(SOURCE_DIR, 'web', 'build.sh'), { cwd: SOURCE_DIR, stdio: ['ignore', 'inherit', 'inherit'] });
  if (run.status !== 0) throw new Error(`web/build.sh failed (exit ${run.status})`);
}

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.mo': 'application/octet-stream',
};

// Serves build/web/dist (or another folder of a build) on 127.0.0.1 at a free port; only
// files inside it are served. `dir` may be pointed at another build while it runs, and
// `refuse` makes it drop every connection, as if there were no network.
export async function serveBuild(dir = DIST) {
  const served = { dir, refuse: false };
  const server = createServer((request, response) => {
    if (served.refuse) {
      request.socket.destroy();
      return;
    }
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = normalize(join(served.dir, path === '/' ? 'index.html' : path));
    if (!file.startsWith(served.dir + sep) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream' });
    response.end(readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  served.url = `http://127.0.0.1:${server.address().port}/`;
  served.close = () => server.close();
  return served;
}

function playwright() {
  return createRequire(join(SOURCE_DIR, 'package.json'))('playwright-core').chromium;
}
// Chromium's sandbox cannot start as root; anyone else keeps it.
const sandboxArgs = () => (process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []);

export async function launchChromium(extraArgs = []) {
  return playwright().launch({ executablePath: CHROMIUM, args: [...sandboxArgs(), ...extraArgs] });
}

// A browser with a profile of its own in `dir`, as a player's is (apps install only there).
export async function launchProfile(dir, options) {
  return playwright().launchPersistentContext(dir, { executablePath: CHROMIUM, args: sandboxArgs(), ...options });
}

// A page of the game, loaded until its first frame is on the canvas. Every console line
// is kept, so a failing step can show what the game said.
export async function openGame(context, url) {
  const page = await context.newPage();
  page.salonLog = [];
  page.on('console', (m) => page.salonLog.push(m.text()));
  page.on('pageerror', (e) => page.salonLog.push(`page error: ${e.message}`));
  await page.goto(url);
  await waitForFirstFrame(page);
  return page;
}

export async function waitForFirstFrame(page) {
  try {
    await page.waitForFunction(() => window.Module && Module.salonFirstFrameMs !== undefined, null, { timeout: 30000 });
  } catch (error) {
    const status = await page.evaluate(() => document.getElementById('loading').textContent).catch(() => '?');
    throw new Error(`the game showed no frame (loading line: "${status}"); the page said:\n  ${page.salonLog.join('\n  ')}`);
  }
}

// Every art package is in the page's file system (the level art comes after the start).
export const waitForLevelArt = (page) =>
  waitFor(page, 'the level art has arrived', () => page.evaluate(() => Module.salonArtArrived === true));

export const scene = (page) => page.evaluate(() => Module.ccall('salon_scene', 'string', [], []));

// One object of the running game (a path, else a name) with its components and where it
// is on the 540 x 960 logical screen; null when there is none.
export const describe = (page, query) =>
  page.evaluate((q) => JSON.parse(Module.ccall('salon_describe', 'string', ['string'], [q])), query);

export function component(object, type) {
  return object && object.components.find((c) => c.type === type);
}

export async function waitFor(page, what, test, timeout = 20000) {
  const started = Date.now();
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() - started > timeout) {
      throw new Error(`timed out waiting until ${what}; the game said:\n  ${page.salonLog.slice(-15).join('\n  ')}`);
    }
    await page.waitForTimeout(50);
  }
}

export const waitForScene = (page, name) =>
  waitFor(page, `the scene is ${name}`, async () => (await scene(page)) === name);

export const waitForObject = (page, query, ready = (o) => o.activeInTree) =>
  waitFor(page, `${query} is there`, async () => {
    const o = await describe(page, query);
    return o && ready(o) ? o : null;
  });

// Page coordinates of a point of the game's logical screen: the canvas fills the page
// and the game's 540 x 960 play area is fitted into it, centred (points above or below
// it are in the taller view).
export async function pageOf(page, logical) {
  const box = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height };
  });
  const scale = Math.min(box.w / 540, box.h / 960);
  return [box.x + (box.w - 540 * scale) / 2 + logical[0] * scale, box.y + (box.h - 960 * scale) / 2 + logical[1] * scale];
}

export const worldToLogical = (x, y) => [270 + x * 48, 480 - y * 48];

export async function tapObject(page, query) {
  const o = await waitForObject(page, query);
  const [x, y] = await pageOf(page, o.screen);
  await page.mouse.click(x, y);
  return o;
}

// The page as a player sees it, decoded by the browser itself into RGBA pixels.
export async function screenshotPixels(page) {
  const png = (await page.screenshot({ scale: 'css' })).toString('base64');
  const shot = await page.evaluate(async (data) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = canvas.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    return { width: bitmap.width, height: bitmap.height, rgba: Array.from(g.getImageData(0, 0, bitmap.width, bitmap.height).data) };
  }, png);
  return {
    ...shot,
    at(x, y) {
      const i = (Math.round(y) * shot.width + Math.round(x)) * 4;
      return { r: shot.rgba[i], g: shot.rgba[i + 1], b: shot.rgba[i + 2] };
    },
  };
}

// From the main menu, once it has settled and the level art is in, into level `n` with
// its ad closed: where a player's play starts.
export async function openLevel(page, n) {
  const rest = await waitForObject(page, 'playBtnPos');
  await waitForObject(page, 'PlayButton', (o) => Math.abs(o.worldPos[1] - rest.worldPos[1]) < 0.05);
  await waitForLevelArt(page);
  await tapObject(page, 'PlayButton');
  await waitForScene(page, 'levelSelection');
  await tapObject(page, String(n));
  await waitForScene(page, `level${n}`);
  await waitForObject(page, 'AdFullScreen');
  await tapObject(page, 'AdCloseButton');
}

// A browser context whose pages see `cores` processor cores: the page sizes its canvas
// by them, so a test that checks the canvas names the machine it stands for.
export async function contextWithCores(browser, options, cores) {
  const context = await browser.newContext(options);
  await context.addInitScript((n) => {
    Object.defineProperty(Navigator.prototype, 'hardwareConcurrency', { get: () => n });
  }, cores);
  return context;
}
