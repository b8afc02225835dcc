// The salon from a phone's home screen: an installable app that, after one visit, starts
// and plays with no network, and that runs a newly served build at the next start with a
// network, removing the old one. The build is served from a copy, so a "new build" can
// be made from it without touching build/web/dist.
//   node tests/web/offline_test.mjs   (ctest runs it; it builds the web build first)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import * as h from './harness.mjs';

const missing = h.missingTools();
if (missing.length > 0) {
  console.log(`SKIPPED: the browser test needs ${missing.join(', ')}; scripts/bootstrap.sh deps installs them`);
  process.exit(h.SKIPPED);
}
h.buildWebGame();

const work = mkdtempSync(join(tmpdir(), 'salon-offline-'));
const firstBuild = join(work, 'first');
cpSync(h.DIST, firstBuild, { recursive: true });

let server;
before(async () => {
  server = await h.serveBuild(firstBuild);
});
after(async () => {
  server?.close();
  rmSync(work, { recursive: true, force: true });
});

// The same build with one marker in its page, named anew as the build names itself.
function newBuild() {
  const dir = join(work, 'second');
  cpSync(firstBuild, dir, { recursive: true });
  const page = join(dir, 'index.html');
  writeFileSync(page, readFileSync(page, 'utf8').replace('<head>', '<head><script>window.salonBuildMark = 2;</script>'));
  const stamp = spawnSync(join(h.SOURCE_DIR, 'web', 'stamp-build.sh'), [dir], { stdio: 'inherit' });
  assert.equal(stamp.status, 0);
  return { dir, name: JSON.parse(readFileSync(join(dir, 'build.json'), 'utf8')).build };
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

// No network at all: the browser is offline and the server drops every connection.
async function goOffline(context, offline) {
  server.refuse = offline;
  await context.setOffline(offline);
}

async function playFirstStage(page) {
  const rest = await h.waitForObject(page, 'playBtnPos');
  await h.waitForObject(page, 'PlayButton', (o) => Math.abs(o.worldPos[1] - rest.worldPos[1]) < 0.05);
  await h.tapObject(page, 'PlayButton');
  await h.waitForScene(page, 'levelSelection');
  await h.tapObject(page, '1');
  await h.waitForScene(page, 'level1');
  await h.tapObject(page, 'AdCloseButton');
  await h.waitForLevelArt(page);
  assert.equal(await page.isVisible('#loading'), false, 'the level has its art: no loading line');
  const armed = (o) => o.activeInTree && h.component(o, 'BoxTrigger').enabled && h.component(o, 'ScaleHelper2').enabled;
  await h.waitForObject(page, 'shampoo', armed);
  await page.waitForTimeout(600);  // the tray settles in its place
  await page.mouse.move(...(await h.pageOf(page, (await h.describe(page, 'shampoo')).screen)));
  await page.mouse.down();
  // Over the girl's head, row by row, until the next tool is offered: the stage has ended.
  let ended = false;
  for (let pass = 0; pass < 3 && !ended; ++pass) {
    for (let y = 6.4; y >= -1.6 && !ended; y -= 0.8) {
      for (const x of [-2.8, 2.8]) {
        await page.mouse.move(...(await h.pageOf(page, h.worldToLogical(x, y))), { steps: 10 });
      }
      const next = await h.describe(page, 'shower2');
      ended = next && armed(next);
    }
  }
  await page.mouse.up();
  assert.ok(ended, 'the shampoo stage ends and offers the shower');
}

test('installable; after one visit it starts and plays offline; a new build runs at the next start', async (t) => {
  const context = await h.launchProfile(join(work, 'profile'), { viewport: { width: 540, height: 960 } });
  const page = await h.openGame(context, server.url);

  await t.test('the page is an installable app', async () => {
    const devtools = await context.newCDPSession(page);
    const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = await (await page.request.get(`${server.url}manifest.webmanifest`)).json();
    assert.deepEqual(manifest.icons.map((i) => i.sizes), ['192x192', '512x512']);
    assert.equal(manifest.orientation, 'portrait');
  });

  await h.waitFor(page, 'the game is kept for playing offline', () => page.evaluate(() => Module.salonOffline),
                  60000);
  assert.equal(await page.evaluate(() => Module.salonOffline), 'ready', page.salonLog.join('\n'));
  const [firstCache] = await cacheNames(page);

  await t.test('offline, the menu draws and the first level plays to its first stage\'s end', async () => {
    await goOffline(context, true);
    await page.reload();
    await h.waitForFirstFrame(page);
    assert.equal(await h.scene(page), 'MainScene');
    await playFirstStage(page);
  });

  await t.test('offline, art of a size never kept gives a friendly line', async () => {
    const devtools = await context.newCDPSession(page);
    await devtools.send('Emulation.setDeviceMetricsOverride', { width: 540, height: 960, deviceScaleFactor: 2, mobile: false });
    await page.reload();
    await page.waitForSelector('#loading', { state: 'visible' });
    await h.waitFor(page, 'the loading line says the pictures need the internet', async () =>
      /internet once/.test(await page.textContent('#loading')));
    assert.equal(await page.textContent('#loading'),
                 'These pictures need the internet once. Please connect, then they stay here.', 'no error text');
    await devtools.send('Emulation.clearDeviceMetricsOverride');
  });

  await t.test('with a network again, the next start runs the new build and the old cache is gone', async () => {
    const second = newBuild();
    server.dir = second.dir;
    await goOffline(context, false);
    await page.reload();
    await h.waitForFirstFrame(page);
    assert.equal(await page.evaluate(() => window.salonBuildMark), 2, 'the page is the new build\'s');
    await h.waitFor(page, 'the new build is kept', () => page.evaluate(() => Module.salonOffline), 60000);
    await h.waitFor(page, `${firstCache} is removed`, async () =>
      JSON.stringify(await cacheNames(page)) === JSON.stringify([`salon-${second.name}`]), 10000);
    await h.waitForScene(page, 'MainScene');
  });
  await context.close();
});
