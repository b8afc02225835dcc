// The browser build as a child plays it: the web build served on 127.0.0.1 and opened in
// Debian's headless Chromium. Input goes in as mouse clicks, touch taps, drags and keys
// on the page; what the test checks is what the page shows (screenshot pixels) and, read
// through the page's read-only look into the game, which scene and state it is in.
//   node tests/web/browser_test.mjs   (ctest runs it; it builds the web build first)
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import * as h from './harness.mjs';

const missing = h.missingTools();
if (missing.length > 0) {
  console.log(`SKIPPED: the browser test needs ${missing.join(', ')}; scripts/bootstrap.sh deps installs them`);
  process.exit(h.SKIPPED);
}
h.buildWebGame();

let server;
let browser;
before(async () => {
  server = await h.serveBuild();
  browser = await h.launchChromium();
});
after(async () => {
  await browser?.close();
  server?.close();
});

// Colours of the main menu's art, as drawn; a probe matches within a small tolerance.
const PINK_PLATE = { r: 255, g: 111, b: 174 };
const YELLOW_BUTTON = { r: 255, g: 172, b: 51 };
const BANNER = { r: 248, g: 242, b: 255 };
const BACKDROP = { r: 255, g: 227, b: 240 };
const LETTERBOX = { r: 48, g: 28, b: 56 };  // the page's plum, where the old bars were
const GAME_AREA = { r: 253, g: 236, b: 244 };  // where no picture covers the game area

function assertColour(pixels, at, expected, what) {
  const c = pixels.at(...at);
  const off = Math.max(Math.abs(c.r - expected.r), Math.abs(c.g - expected.g), Math.abs(c.b - expected.b));
  assert.ok(off <= 24, `${what} at (${at.map(Math.round)}) is rgb(${c.r},${c.g},${c.b}), not near rgb(${expected.r},${expected.g},${expected.b})`);
}

// The play button glides up from below the screen; it can be seen and tapped once it
// rests on its mark.
async function playButtonInPlace(page) {
  const rest = await h.waitForObject(page, 'playBtnPos');
  return h.waitForObject(page, 'PlayButton', (o) => Math.abs(o.worldPos[1] - rest.worldPos[1]) < 0.05);
}

async function menuProbes(page) {
  const play = await playButtonInPlace(page);
  const rest = await h.describe(page, 'playBtnPos');
  const rate = await h.waitForObject(page, 'RateButton');
  const banner = await h.waitForObject(page, 'AdBanner');
  const pixels = await h.screenshotPixels(page);
  const at = async (logical) => h.pageOf(page, logical);
  assertColour(pixels, await at([play.screen[0] + 60, rest.screen[1] + 25]), PINK_PLATE, 'the play button');
  assertColour(pixels, await at(rate.screen), YELLOW_BUTTON, 'the rate button');
  assertColour(pixels, await at([banner.screen[0] + 60, banner.screen[1] + 25]), BANNER, 'the ad banner strip');
  assertColour(pixels, await at([20, 480]), BACKDROP, 'the backdrop');
  return pixels;
}

// The files a page fetched, by name.
function fetched(page) {
  const names = [];
  page.on('request', (r) => names.push(new URL(r.url()).pathname.slice(1)));
  return names;
}

test('the main menu renders: buttons, banner and backdrop in their places', async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const page = await context.newPage();
  const files = fetched(page);
  await page.goto(server.url);
  await h.waitForFirstFrame(page);
  assert.equal(await h.scene(page), 'MainScene');
  assert.equal(await page.isVisible('#loading'), false, 'the loading line is gone once the game shows');
  await menuProbes(page);

  await h.waitForLevelArt(page);
  const art = files.filter((f) => f.startsWith('art-')).sort();
  assert.deepEqual(art, ['art-level-1x.data', 'art-level-1x.js', 'art-menu-1x.data', 'art-menu-1x.js'],
                   'a 1x screen fetches the 1x art only');
  const assets = await page.evaluate(() => ({
    art: Module.FS.readdir('/assets/art'), sounds: Module.FS.readdir('/assets/sounds') }));
  assert.ok(assets.art.includes('shell_menuBg.png') && assets.art.includes('salon_room.png'), 'menu and level art are in');
  assert.ok(!assets.art.some((f) => f.includes('@2x')), 'no 2x picture on a 1x screen');
  const clips = assets.sounds.filter((f) => f !== '.' && f !== '..');
  assert.ok(clips.length > 0 && clips.every((f) => f.endsWith('.ogg')), `the sounds are Ogg Vorbis: ${clips}`);
  assert.ok(clips.includes('music_menu.ogg') && clips.includes('music_level.ogg'), 'the music came with the level art');
  const music = h.component(await h.describe(page, 'ExitPanel/BackgroundSound'), 'Sound');
  assert.equal(music.clip, 'music_menu');
  assert.ok(music.playing && music.gain > 0, 'the menus play their music');
  await context.close();
});

test("on a wide high-density screen the menu's room carries on at the sides, with the 2x art", async () => {
  const context = await h.contextWithCores(browser, { viewport: { width: 800, height: 1000 }, deviceScaleFactor: 2 }, 8);
  const page = await h.openGame(context, server.url);
  const pixels = await menuProbes(page);
  assertColour(pixels, [5, 500], BACKDROP, 'the room left of the game');
  assertColour(pixels, [795, 500], BACKDROP, 'the room right of the game');
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  assert.deepEqual(canvas, [1200, 1500], 'one and a half canvas pixels per page pixel, not 2');
  assert.equal(await page.evaluate(() => Module.salonArtSize), '2x');
  await context.close();
});

test("on a phone's denser screen the canvas is capped at one and a half times the page's pixels", async () => {
  const context = await h.contextWithCores(browser, { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.6,
                                                      hasTouch: true, isMobile: true }, 8);
  const page = await h.openGame(context, server.url);
  await playButtonInPlace(page);
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  assert.deepEqual(canvas, [618, 1372], 'ratio 1.5, not 2.6: a level at 824 x 1830 pixels or more falls below 60 fps');
  await h.waitForLevelArt(page);
  // A game pixel is 1.14 canvas pixels there: the 1x art, by the game's own rule.
  const art = await page.evaluate(() => Module.FS.readdir('/assets/art'));
  assert.ok(art.includes('shell_menuBg.png') && art.includes('salon_room.png'));
  assert.ok(!art.includes('shell_menuBg@2x.png'), 'one size of art');
  const pixels = await menuProbes(page);
  // A 9:20 screen: the view grows above and below, no plum bands, the bottom row at the
  // bottom edge where a tap finds it.
  for (const y of [1, 913]) {
    for (const x of [20, 206, 392]) {
      const c = pixels.at(x, y);
      assert.ok(Math.abs(c.r - LETTERBOX.r) + Math.abs(c.g - LETTERBOX.g) + Math.abs(c.b - LETTERBOX.b) > 60,
                `(${x}, ${y}) is rgb(${c.r},${c.g},${c.b}), the old bars' plum`);
    }
  }
  const sound = await h.describe(page, 'SoundButton');
  const [, soundY] = await h.pageOf(page, sound.screen);
  assert.ok(soundY > 915 - 90, `the sound switch is at page y ${soundY}, not near the bottom edge`);
  await h.tapObject(page, 'SoundButton');
  await h.waitFor(page, 'the sound switch shows off', async () =>
    h.component(await h.describe(page, 'SoundButton'), 'Image').picture === 'music_off');
  await context.close();
});

test('on two cores the canvas has one pixel per game pixel at most, and the 1x art', async () => {
  for (const [what, viewport, ratio, size] of [["a phone's page at 2.6", { width: 412, height: 915 }, 2.6, [540, 1199]],
                                              ["a wide page at 2", { width: 800, height: 1000 }, 2, [800, 1000]]]) {
    const context = await h.contextWithCores(browser, { viewport, deviceScaleFactor: ratio }, 2);
    const page = await h.openGame(context, server.url);
    const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(canvas, size, what);
    assert.equal(await page.evaluate(() => Module.salonArtSize), '1x', what);
    await context.close();
  }
});

test('a level opened before its art has arrived shows the loading line over its background, then the level',
     async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await context.route('**/art-level-*.data', async (route) => {
    await held;
    await route.continue();
  });
  const page = await h.openGame(context, server.url);
  await playButtonInPlace(page);
  await h.tapObject(page, 'PlayButton');
  await h.waitForScene(page, 'levelSelection');
  await h.tapObject(page, '1');
  await h.waitForScene(page, 'level1');
  await page.waitForSelector('#loading', { state: 'visible', timeout: 10000 });
  const face = await h.pageOf(page, [270, 400]);
  const waiting = await h.screenshotPixels(page);
  assertColour(waiting, face, GAME_AREA, 'the background while the art arrives');
  // The line stands on a plate of its own, never in the background's colour.
  const line = await page.locator('#loading').boundingBox();
  assertColour(waiting, [line.x + 3, line.y + line.height / 2], LETTERBOX, "the loading line's plate");

  await page.waitForTimeout(1500);  // the level's interstitial could not be seen within a second
  release();
  await h.waitForLevelArt(page);
  await page.waitForSelector('#loading', { state: 'hidden', timeout: 10000 });
  await h.waitFor(page, 'the level is drawn', async () => {
    const c = (await h.screenshotPixels(page)).at(...face);
    return Math.abs(c.r - GAME_AREA.r) + Math.abs(c.g - GAME_AREA.g) + Math.abs(c.b - GAME_AREA.b) > 40;
  });
  const ad = await h.describe(page, 'AdFullScreen');
  assert.ok(!ad || !ad.activeInTree, 'no ad pops up once the art is in');
  assert.ok(page.salonLog.some((l) => l.includes('Interstitial ad is not ready yet.')), page.salonLog.join('\n'));
  assert.ok(!page.salonLog.some((l) => l.includes('Interstitial ad is shown')), 'no unseen ad is counted as shown');
  await context.close();
});

// The program is most of the bytes: while it is still arriving the start-up line never
// reads 100 %, however far the data packages have got.
test('the start-up line counts the program among the bytes still to come', async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await context.route('**/index.wasm', async (route) => {
    await held;
    await route.continue();
  });
  const page = await context.newPage();
  page.salonLog = [];
  const finished = new Set();
  page.on('requestfinished', (r) => finished.add(new URL(r.url()).pathname.slice(1)));
  await page.goto(server.url);
  await h.waitFor(page, 'the data packages have arrived', async () =>
    finished.has('index.data') && finished.has('art-menu-1x.data'));
  await page.waitForTimeout(300);
  const line = await page.textContent('#loading');
  assert.ok(!/100\s*%/.test(line), `the line reads "${line}" while the program is still to come`);
  release();
  await h.waitForFirstFrame(page);
  await context.close();
});

test('a tap on play reaches the level selection after its wait', async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch: true, isMobile: true });
  const page = await h.openGame(context, server.url);
  const play = await playButtonInPlace(page);
  await page.touchscreen.tap(...(await h.pageOf(page, play.screen)));
  await h.waitForScene(page, 'levelSelection');
  await h.waitForObject(page, '1');
  await context.close();
});

test('a level opens, and a tool dragged over its targets fills the progress bar', async (t) => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const page = await h.openGame(context, server.url);
  await playButtonInPlace(page);
  await h.tapObject(page, 'PlayButton');
  await h.waitForScene(page, 'levelSelection');

  await t.test('the first level opens behind its full-screen ad, which closes', async () => {
    await h.waitForLevelArt(page);  // an ad the screen cannot show within a second is not shown
    await h.tapObject(page, '1');
    await h.waitForScene(page, 'level1');
    await h.waitForObject(page, 'AdFullScreen');
    await h.tapObject(page, 'AdCloseButton');
    await h.waitFor(page, 'the full-screen ad is closed', async () => {
      const ad = await h.describe(page, 'AdFullScreen');
      return !ad || !ad.activeInTree;
    });
  });

  // Once the tool is offered (it can be picked up, and it pulses in the tray), drags it
  // over the girl's head, row by row, until `done` says so.
  async function dragOverHead(tool, done = async () => false) {
    await h.waitForObject(page, tool, (o) => o.activeInTree && h.component(o, 'BoxTrigger').enabled &&
                                             h.component(o, 'ScaleHelper2').enabled);
    await page.waitForTimeout(600);  // the tray settles in its place
    await page.mouse.move(...(await h.pageOf(page, (await h.describe(page, tool)).screen)));
    await page.mouse.down();
    try {
      for (let y = 6.4; y >= -1.6; y -= 0.8) {
        for (const x of [-2.8, 2.8]) {
          await page.mouse.move(...(await h.pageOf(page, h.worldToLogical(x, y))), { steps: 10 });
          if (await done()) return;
        }
      }
    } finally {
      await page.mouse.up();
    }
  }

  await t.test('the shampoo foams the hair, then the shower rinses it as the bar fills', async () => {
    await h.waitForLevelArt(page);
    await dragOverHead('shampoo');
    let bar = null;
    let pixels = null;
    await dragOverHead('shower2', async () => {
      const now = await h.describe(page, 'statusSlider');
      if (!now.activeInTree || h.component(now, 'Slider').value <= 0) return false;
      bar = now;
      pixels = await h.screenshotPixels(page);
      return true;
    });
    assert.ok(bar, 'the progress bar shows and grows while the shower rinses');
    const halfWidth = (7.6 * 48) / 2;
    const start = pixels.at(...(await h.pageOf(page, [bar.screen[0] - halfWidth + 8, bar.screen[1]])));
    const end = pixels.at(...(await h.pageOf(page, [bar.screen[0] + halfWidth - 8, bar.screen[1]])));
    assert.notDeepEqual(start, end, 'the bar is drawn filled at its start and empty at its end');
  });
  await context.close();
});

test('the sound switch keeps its stored value across a reload', async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  let page = await h.openGame(context, server.url);
  const picture = async () => h.component(await h.waitForObject(page, 'SoundButton'), 'Image').picture;
  assert.equal(await picture(), 'music_on');
  await h.tapObject(page, 'SoundButton');
  await h.waitFor(page, 'the switch shows the music off', async () => (await picture()) === 'music_off');
  await h.waitFor(page, 'the preferences are in browser storage', () => page.evaluate(() => Module.salonStorageSettled()));

  await page.reload();
  await h.waitForFirstFrame(page);
  assert.equal(await picture(), 'music_off', 'the switch shows the stored state after the reload');
  const stored = await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/data/prefs.json')));
  assert.equal(JSON.parse(stored).bgsound, 1, 'prefs.json holds the same key and value as natively');
  await context.close();
});

// Saves reach IndexedDB a while after they are made; a reload at once must not lose them.
test('preferences and the album survive a reload right after a save', async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const page = await h.openGame(context, server.url);
  const picture = async () => h.component(await h.waitForObject(page, 'SoundButton'), 'Image').picture;
  await h.tapObject(page, 'SoundButton');
  await h.waitFor(page, 'the switch shows the music off', async () => (await picture()) === 'music_off');
  await page.reload();
  await h.waitForFirstFrame(page);
  assert.equal(await picture(), 'music_off', 'the switch saved just before the reload');

  await h.waitForLevelArt(page);
  await playButtonInPlace(page);
  await h.tapObject(page, 'PlayButton');
  await h.waitForScene(page, 'levelSelection');
  await h.tapObject(page, '4');
  await h.waitForScene(page, 'level4');
  await h.tapObject(page, 'AdCloseButton');
  await h.waitFor(page, 'the full-screen ad is closed', async () => {
    const ad = await h.describe(page, 'AdFullScreen');
    return !ad || !ad.activeInTree;
  });
  // Her first piece (the glasses, dragged onto her) brings the camera.
  await page.waitForTimeout(2000);  // the tab bar slides in
  await h.tapObject(page, 'gridBtns/3');
  await page.waitForTimeout(1300);  // the grid slides in
  const row = await h.waitForObject(page, 'grid3/viewport/glasses');
  const piece = await h.describe(page, `grid3/viewport/glasses/${row.children[0]}`);
  const slot = await h.describe(page, 'girlStage/CurrentGirl/girl/glasses');
  await page.mouse.move(...(await h.pageOf(page, piece.screen)));
  await page.mouse.down();
  await page.mouse.move(...(await h.pageOf(page, slot.screen)), { steps: 20 });
  await page.mouse.up();
  await h.tapObject(page, 'nextBtn/AlbumCamera/CameraButton');
  await h.waitFor(page, 'the picture is saved', async () => {
    const text = h.component(await h.describe(page, 'nextBtn/AlbumCamera/Message/#0'), 'Label');
    return text && text.text === 'Saved in your album!';
  });
  await page.reload();
  await h.waitForFirstFrame(page);
  await playButtonInPlace(page);
  await h.tapObject(page, 'PlayButton');
  await h.waitForScene(page, 'levelSelection');
  await h.tapObject(page, 'AlbumButton');
  await h.waitForScene(page, 'album');
  const grid = await h.waitForObject(page, 'Grid/#0/#0');
  assert.equal(grid.children.length, 1, 'the picture saved just before the reload is in the album');
  await context.close();
});

// The gesture goes back in the page's history: the game's own entry, kept since the
// first tap, brings it back to the page, which opens the exit dialog as the back key does.
test("a phone's back gesture opens the exit dialog: its no stays, its yes leaves the page", async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  page.salonLog = [];
  await page.goto('data:text/html,<p>the page before the game</p>');
  await page.goto(server.url);
  await h.waitForFirstFrame(page);
  await playButtonInPlace(page);
  const open = (o) => o.activeInTree && Math.abs(o.worldPos[0]) < 1;
  await page.touchscreen.tap(...(await h.pageOf(page, [20, 480])));
  for (const answer of ['NoButton', 'YesButton']) {
    await page.goBack();
    await h.waitForObject(page, 'ExitDialog', open);
    assert.equal(page.url(), server.url, 'the gesture stays on the page');
    await h.tapObject(page, answer);
    if (answer === 'NoButton') {
      await h.waitFor(page, 'the dialog is dismissed', async () => !open(await h.describe(page, 'ExitDialog')));
      assert.equal(await h.scene(page), 'MainScene');
    }
  }
  await page.waitForURL(/^data:/, { timeout: 10000 });
  await context.close();
});

test("the exit dialog's yes says goodbye, and a tap plays again from the main menu", async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const page = await h.openGame(context, server.url);
  await page.keyboard.press('Escape');
  await h.waitForObject(page, 'ExitDialog', (o) => o.activeInTree && Math.abs(o.worldPos[0]) < 1);
  await h.tapObject(page, 'YesButton');
  await page.waitForSelector('#goodbye', { state: 'visible', timeout: 10000 });
  assert.equal(await h.scene(page), '', 'the game has stopped');
  await page.click('#goodbye');
  await h.waitForScene(page, 'MainScene');
  await page.waitForSelector('#goodbye', { state: 'hidden' });
  await menuProbes(page);
  await context.close();
});

test("in a Spanish browser the game and the page's own lines speak Spanish", async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, locale: 'es-ES' });
  const page = await h.openGame(context, server.url);
  await h.waitFor(page, 'the play button reads Jugar', async () =>
    h.component(await h.describe(page, 'PlayButton/Text'), 'Label')?.shown === 'Jugar');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'es');
  assert.match(await page.textContent('#loading'), /^Cargando…/);
  assert.equal(await page.textContent('#goodbye div:nth-child(2)'), '¡Adiós! Gracias por visitar el salón.');
  await context.close();
});

test('without WebGL the page says kindly that the salon cannot open', async () => {
  const bare = await h.launchChromium(['--disable-3d-apis']);
  try {
    const page = await bare.newPage();
    await page.goto(server.url);
    await page.waitForSelector('#problem', { state: 'visible', timeout: 30000 });
    assert.match(await page.textContent('#problem'), /cannot open in this browser/);
    assert.equal(await page.isVisible('#loading'), false);
  } finally {
    await bare.close();
  }
});
