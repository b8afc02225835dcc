// The browser build's budgets, measured in Debian's headless Chromium on this machine:
// the bytes a player downloads (gzipped; a screen fetches the art of one size): under
// 1.5 MB before the first menu, 2.8 MB in all (2.5 MB until the music became two loops of
// real instruments, 0.4 MB, which come with the level art after the first menu); the time
// from page load to the main menu's first frame, and frames per second in the menu and
// in a level on a desktop-sized page and on a phone's page at three pixel ratios.
// Figures only; nothing here fails.
//   web/build.sh && node web/measure.mjs
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import * as h from '../tests/web/harness.mjs';

const dist = join(h.SOURCE_DIR, 'build', 'web', 'dist');
const packed = {};
for (const name of readdirSync(dist).sort()) {
  const bytes = readFileSync(join(dist, name));
  packed[name] = gzipSync(bytes, { level: 9 }).length;
  console.log(`${name.padEnd(19)} ${(bytes.length / 1e6).toFixed(3)} MB, gzipped ${(packed[name] / 1e6).toFixed(3)} MB`);
}
const sum = (names) => names.reduce((total, n) => total + (packed[n] || 0), 0) / 1e6;
// What the page needs before its first menu: the page with its scripts and the program;
// the service worker, the build's list and the app's icons come beside or after it.
const program = ['index.html', 'page-texts.js', 'offline.js', 'index.js', 'index.wasm', 'index.data'];
const rest = Object.keys(packed).filter((name) => !name.startsWith('art-') && !program.includes(name));
for (const size of ['1x', '2x']) {
  const art = ['menu', 'level'].flatMap((part) => [`art-${part}-${size}.js`, `art-${part}-${size}.data`]);
  console.log(`download on a ${size} screen: ${sum([...program, ...rest, ...art]).toFixed(3)} MB gzipped ` +
              `(budget 2.8 MB; before the first menu: ${sum([...program, art[0], art[1]]).toFixed(3)} MB, budget 1.5 MB)`);
}

const server = await h.serveBuild();
const browser = await h.launchChromium();

// A fresh browser context each time: nothing cached, as on a first visit.
const firstFrames = [];
for (let i = 0; i < 5; ++i) {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const page = await h.openGame(context, server.url);
  firstFrames.push(await page.evaluate(() => Module.salonFirstFrameMs));
  await context.close();
}
firstFrames.sort((a, b) => a - b);
console.log(`first frame of the main menu: median ${firstFrames[2].toFixed(0)} ms after page load ` +
            `(of ${firstFrames.map((t) => t.toFixed(0)).join(', ')}; budget 1000 ms)`);

const framesPerSecond = (page) => page.evaluate(
  () => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const count = (now) => {
      frames++;
      if (now - start < 5000) requestAnimationFrame(count);
      else resolve((frames * 1000) / (now - start));
    };
    requestAnimationFrame(count);
  }));

async function measure(what, viewport, deviceScaleFactor) {
  const context = await browser.newContext({ viewport, deviceScaleFactor });
  const page = await h.openGame(context, server.url);
  const rest = await h.waitForObject(page, 'playBtnPos');
  await h.waitForObject(page, 'PlayButton', (o) => Math.abs(o.worldPos[1] - rest.worldPos[1]) < 0.05);
  await h.waitForLevelArt(page);
  const canvas = await page.evaluate(() => `${Module.canvas.width} x ${Module.canvas.height}`);
  const menu = await framesPerSecond(page);
  await h.openLevel(page, 1);
  await page.waitForTimeout(1000);
  const level = await framesPerSecond(page);
  console.log(`${what} (canvas ${canvas}): ${menu.toFixed(1)} fps in the main menu, ${level.toFixed(1)} in level1 (budget 60)`);
  await context.close();
}

await measure('540 x 960 page at ratio 1', { width: 540, height: 960 }, 1);
for (const ratio of [1, 2, 2.6]) await measure(`412 x 915 phone page at ratio ${ratio}`, { width: 412, height: 915 }, ratio);
await browser.close();
server.close();
