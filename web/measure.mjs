// The browser build's budgets, measured in Debian's headless Chromium on this machine:
// the bytes a player downloads (gzipped), the time from page load to the main menu's
// first frame, and frames per second in a level. Figures only; nothing here fails.
//   web/build.sh && node web/measure.mjs
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import * as h from '../tests/web/harness.mjs';

const dist = join(h.SOURCE_DIR, 'build', 'web', 'dist');
let total = 0;
for (const name of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
  const bytes = readFileSync(join(dist, name));
  const packed = gzipSync(bytes, { level: 9 }).length;
  total += packed;
  console.log(`${name.padEnd(11)} ${(bytes.length / 1e6).toFixed(2)} MB, gzipped ${(packed / 1e6).toFixed(2)} MB`);
}
console.log(`download    ${(total / 1e6).toFixed(2)} MB gzipped (budget 3 MB)`);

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
            `(of ${firstFrames.map((t) => t.toFixed(0)).join(', ')}; budget 1500 ms)`);

const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
const page = await h.openGame(context, server.url);
const rest = await h.waitForObject(page, 'playBtnPos');
await h.waitForObject(page, 'PlayButton', (o) => Math.abs(o.worldPos[1] - rest.worldPos[1]) < 0.05);
await h.tapObject(page, 'PlayButton');
await h.waitForScene(page, 'levelSelection');
await h.tapObject(page, '1');
await h.waitForScene(page, 'level1');
await h.waitForObject(page, 'AdFullScreen');
await h.tapObject(page, 'AdCloseButton');
await page.waitForTimeout(1000);
const fps = await page.evaluate(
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
console.log(`frames per second in level1: ${fps.toFixed(1)} (budget 60)`);
await browser.close();
server.close();
