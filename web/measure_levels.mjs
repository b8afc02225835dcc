// Frame rate in play, in Debian's headless Chromium: level1 and level5 on a phone's page
// (412 x 915 at pixel ratio 2.6) and on a desktop's (1280 x 800 at ratio 1). Each run opens
// the level from the menus, waits until the level's art is in and the ad is closed, then
// moves the pointer over the play area as a finger does for 10 s, and reports the frames a
// second and the longest interval between frames in that window. Figures only; nothing here
// fails. On a small machine, run it on two cores as a cheap phone has them:
//   web/build.sh && taskset -c 0,1 node web/measure_levels.mjs [runs]
import * as h from '../tests/web/harness.mjs';

const runs = Number(process.argv[2] || 4);
const server = await h.serveBuild();
const browser = await h.launchChromium();

// Counts animation frames for `ms` milliseconds: the rate and the longest interval.
const frameRate = (page, ms) => page.evaluate((ms) => new Promise((resolve) => {
  let frames = 0, longest = 0, last = 0;
  const start = performance.now();
  const count = (now) => {
    if (last) longest = Math.max(longest, now - last);
    last = now;
    frames++;
    if (now - start < ms) requestAnimationFrame(count);
    else resolve({ fps: (frames * 1000) / (now - start), longest });
  };
  requestAnimationFrame(count);
}), ms);

async function play(viewport, deviceScaleFactor, level) {
  const context = await browser.newContext({ viewport, deviceScaleFactor });
  const page = await h.openGame(context, server.url);
  await h.openLevel(page, level);
  const canvas = await page.evaluate(() => `${Module.canvas.width} x ${Module.canvas.height}`);
  await page.waitForTimeout(1000);
  // The pointer circles over the face while the frames are counted.
  const [cx, cy] = await h.pageOf(page, h.worldToLogical(0, 2));
  let moving = true;
  const mover = (async () => {
    for (let step = 0; moving; ++step) {
      const a = step * 0.15;
      await page.mouse.move(cx + 80 * Math.cos(a), cy + 80 * Math.sin(a));
      await page.waitForTimeout(16);
    }
  })();
  const result = await frameRate(page, 10000);
  moving = false;
  await mover;
  await context.close();
  return { canvas, ...result };
}

const median = (values) => {
  const s = [...values].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

console.log(`navigator.hardwareConcurrency here: ${await (async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  const n = await page.evaluate(() => navigator.hardwareConcurrency);
  await context.close();
  return n;
})()}`);
for (const [what, viewport, ratio] of [['412 x 915 at ratio 2.6', { width: 412, height: 915 }, 2.6],
                                        ['1280 x 800 at ratio 1', { width: 1280, height: 800 }, 1]]) {
  for (const level of [1, 5]) {
    const results = [];
    for (let i = 0; i < runs; ++i) results.push(await play(viewport, ratio, level));
    console.log(`${what}, level${level} (canvas ${results[0].canvas}): median ${median(results.map((r) => r.fps)).toFixed(1)} fps ` +
                `(${results.map((r) => r.fps.toFixed(1)).join(', ')}), longest frame interval ` +
                `${results.map((r) => r.longest.toFixed(0)).join(', ')} ms`);
  }
}
await browser.close();
server.close();
