// The browser build on a phone: headless Chromium at 390×844 with touch. The page loads, the
// start scene draws (many colours, text as text, not blocks), sound starts at the first touch,
// level 1 is won with three stars by touch swipes, and after a reload the win is still saved.
// The pictures go to build-web/screenshots/ for a person to look at.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../serve.mjs';
import { launchChromium, openGame, phone, pictureStats, sleep, swipe, waitForLine } from './chromium.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const shots = join(root, 'build-web/screenshots');
let server, chromium, page;

before(async () => {
  mkdirSync(shots, { recursive: true });
  server = await serve(join(root, 'build-web'));
  chromium = await launchChromium();
  page = await chromium.browser.newPage();
  await page.setViewport(phone);
});

after(async () => {
  await chromium?.close();
  await server?.close();
});

async function shot(name) {
  const png = await page.screenshot();
  writeFileSync(join(shots, name), png);
  return png;
}

// A script that says when a scene is showing and then only waits, while the test touches: the
// game's own way to name its scene (app/src/script.h).
function announce(scene, wait) {
  const script = `wait ${wait}\nexpect scene ${scene}\nprint SHOWING ${scene}\nwait 3600\n`;
  return { arguments: ['--script', '/announce.txt'], files: { '/announce.txt': script } };
}

const audioStates = () => page.evaluate(() => window.quibboPage.audioContexts.map((c) => c.state));

test('the start scene draws with legible text, and sound starts at the first touch', async () => {
  await openGame(page, server.url, announce('Start', 3.5));
  await waitForLine(page, 'First frame shown');
  await waitForLine(page, 'SHOWING Start');
  await sleep(1500);  // the menu's buttons settle
  const stats = await pictureStats(page, await shot('start-scene.png'));
  assert.ok(stats.colours > 300, `the start scene has only ${stats.colours} colours`);
  assert.ok(stats.redShare < 0.002, `${(stats.redShare * 100).toFixed(2)}% of it is red blocks`);

  // Headless Chromium lets a page's sound start without a gesture whatever its flags say, so
  // the test holds it back as a phone's browser would; the first touch must start it.
  assert.equal((await audioStates()).length, 1, 'the game opened one sound context');
  await page.evaluate(() => Promise.all(window.quibboPage.audioContexts.map((c) => c.suspend())));
  assert.deepEqual(await audioStates(), ['suspended']);
  await page.touchscreen.tap(phone.width / 2, 150);  // the sky: no button there
  await page.waitForFunction(
    () => window.quibboPage.audioContexts.every((c) => c.state === 'running'), { timeout: 5000 });
});

test('the canvas follows the window when the phone turns', async () => {
  const size = () => page.evaluate(() => [document.getElementById('canvas').width,
                                          document.getElementById('canvas').height]);
  const ratio = phone.deviceScaleFactor;
  assert.deepEqual(await size(), [phone.width * ratio, phone.height * ratio]);
  await page.setViewport({ ...phone, width: phone.height, height: phone.width });
  await page.waitForFunction((w, h) => {
    const c = document.getElementById('canvas');
    return c.width === w && c.height === h;
  }, { timeout: 5000 }, phone.height * ratio, phone.width * ratio);
  await page.setViewport(phone);
});

test('level 1 is won with three stars by touch swipes', async () => {
  const level = announce('Levels1-10', 1.6);
  level.arguments.push('--level', '1');
  await openGame(page, server.url, level);
  await waitForLine(page, 'SHOWING Levels1-10');
  // Level 1 is a straight lane: eight rolls up take its three stars and reach the cake.
  for (let i = 0; i < 8; ++i) {
    await swipe(page, 'up');
    if (i === 3) {
      await sleep(120);
      await shot('level-mid-roll.png');
    }
    await sleep(650);
  }
  const wonAt = await waitForLine(page, '[info] Win', 10000);
  await sleep(3000);  // the win panel comes a second after the cake, its stars after it
  await shot('win-panel.png');
  // The win was saved at once; the page has stored the folder since.
  await page.waitForFunction((t) => window.quibboPage.savesStoredAt > t, { timeout: 10000 }, wonAt);
});

test('after a reload the win is still saved and level 2 is open', async () => {
  const check = 'expect pref Level1CollectedStars 3\nexpect pref Current_Level_Number 2\n';
  await openGame(page, server.url,
                 { arguments: ['--script', '/saved-win.txt'], files: { '/saved-win.txt': check } });
  await page.waitForFunction(() => window.quibboPage.log.some((l) => l.startsWith('script')),
                             { timeout: 30000 });
  const verdict = await page.evaluate(() => window.quibboPage.log.find((l) => l.startsWith('script')));
  assert.equal(verdict, 'script passed');
});

test('the calendar asks the local time service from the page', async (t) => {
  const service = join(root, 'build/tools/time_service/time_service');
  if (!existsSync(service)) {
    t.skip('the native build has no time service (scripts/test builds it)');
    return;
  }
  const running = spawn(service, ['--port', '0']);
  try {
    const port = await new Promise((found, failed) => {
      running.stdout.on('data', (d) => { const m = /:(\d+)/.exec(d.toString()); if (m) found(m[1]); });
      running.on('error', failed);
    });
    // The calendar asks at the start scene; within the same time a service that is not there
    // is a failure in the log, and the real one, answered across origins, is none.
    const failuresWith = async (url) => {
      await openGame(page, server.url,
                     { ...announce('Start', 3.5), settings: { timeServiceUrl: url } });
      await waitForLine(page, 'SHOWING Start');
      await sleep(1000);
      return page.evaluate(() => window.quibboPage.log.filter((l) => l.includes('Server Error')));
    };
    assert.equal((await failuresWith('http://127.0.0.1:9/MobileGames/time.php')).length, 1);
    assert.deepEqual(await failuresWith(`http://127.0.0.1:${port}/MobileGames/time.php`), []);
  } finally {
    running.kill();
  }
});
