// The browser build against the desktop build, one table (bench/web/run builds both first):
//   bytes for a first visit      gzip bodies the page fetches until its first frame; desktop:
//                                the executable and the window module without their debug
//                                information, gzip-compressed
//   first frame of the start     navigation to the game's "First frame shown" line, in headless
//   scene                        Chromium with SwiftShader; desktop: the same line, from main's
//                                entry, offscreen (both skip the splash: --scene Start)
//   fps while level 50 plays     600 frames of level 50 at 1/60 s each (a script), over the
//                                real seconds they took; the display's rate caps both at 60.
//                                The phone's 2 pixels a point, and 1 (the desktop's pixels);
//                                and the game's own milliseconds in each of those frames (the
//                                rest is the browser's: SwiftShader draws in its GPU process)
// Medians of RUNS (3) with [min–max].
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { serve } from '../../web/serve.mjs';
import { launchChromium, openGame, phone, waitForLine } from '../../web/tests/chromium.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const runs = Number(process.argv[2] || 3);
const level50 = 'wait 1.6\nexpect scene Levels41-50\nprint FRAMES FROM\nwait 10\nprint FRAMES TO\n';

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const spread = (xs, digits) =>
  `${median(xs).toFixed(digits)} [${Math.min(...xs).toFixed(digits)}–${Math.max(...xs).toFixed(digits)}]`;

async function browserRun(server, chromium, args, files = {}, deviceScaleFactor = 2) {
  const page = await chromium.browser.newPage();
  await page.setViewport({ ...phone, deviceScaleFactor });
  // A first visit: nothing cached, no saves.
  const client = await page.createCDPSession();
  await client.send('Network.setCacheDisabled', { cacheDisabled: true });
  const before = server.stats.bytesSent;
  await openGame(page, server.url, { arguments: args, files });
  const firstFrame = await waitForLine(page, 'First frame shown', 60000);
  const bytes = server.stats.bytesSent - before;
  return { page, firstFrame, bytes };
}

async function browser() {
  const server = await serve(join(root, 'build-web'));
  const chromium = await launchChromium();
  const result = { bytes: [], firstFrame: [], fps: [], fps1x: [], busy: [] };
  const level50fps = async (deviceScaleFactor) => {
    const play = await browserRun(server, chromium, ['--level', '50', '--script', '/fps.txt'],
                                  { '/fps.txt': level50 }, deviceScaleFactor);
    // Emscripten calls these around each frame of its loop.
    await play.page.evaluate(() => {
      const busy = window.quibboBusy = { ms: 0, frames: 0, from: 0 };
      Module.preMainLoop = () => { busy.from = performance.now(); };
      Module.postMainLoop = () => { busy.ms += performance.now() - busy.from; busy.frames += 1; };
    });
    const from = await waitForLine(play.page, 'FRAMES FROM', 60000);
    await play.page.evaluate(() => Object.assign(window.quibboBusy, { ms: 0, frames: 0 }));
    const to = await waitForLine(play.page, 'FRAMES TO', 120000);
    const busy = await play.page.evaluate(() => window.quibboBusy);
    await play.page.close();
    if (deviceScaleFactor === phone.deviceScaleFactor) result.busy.push(busy.ms / busy.frames);
    return 600 / ((to - from) / 1000);
  };
  try {
    for (let i = 0; i < runs; ++i) {
      const start = await browserRun(server, chromium, ['--scene', 'Start']);
      result.bytes.push(start.bytes / 1e6);
      result.firstFrame.push(start.firstFrame / 1000);
      await start.page.close();
      result.fps.push(await level50fps(phone.deviceScaleFactor));
      result.fps1x.push(await level50fps(1));
    }
  } finally {
    await chromium.close();
    await server.close();
  }
  return result;
}

// The desktop game, offscreen at the phone's size; resolves to its output lines with the
// milliseconds since the start at which each arrived.
function desktopRun(args) {
  return new Promise((done, failed) => {
    const data = mkdtempSync(join(tmpdir(), 'quibbo-bench-'));
    const start = performance.now();
    const game = spawn(join(root, 'build/quibbo'), ['--data-dir', data, '--window', '390x844', ...args],
                       { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', ALSOFT_DRIVERS: 'null' } });
    const lines = [];
    const read = (chunk) => chunk.toString().split('\n').filter(Boolean)
      .forEach((text) => lines.push({ text, at: performance.now() - start }));
    game.stdout.on('data', read);
    game.stderr.on('data', read);
    game.on('error', failed);
    game.on('close', () => {
      rmSync(data, { recursive: true, force: true });
      done(lines);
    });
  });
}

async function desktop() {
  const scratch = mkdtempSync(join(tmpdir(), 'quibbo-bench-script-'));
  let bytes = 0;
  for (const file of ['build/quibbo', 'build/libquibbo_window.so']) {
    const stripped = join(scratch, 'stripped');
    execFileSync('strip', ['--strip-debug', '-o', stripped, join(root, file)]);
    bytes += gzipSync(readFileSync(stripped), { level: 9 }).length;
  }
  const result = { bytes: [bytes / 1e6], firstFrame: [], fps: [] };
  const script = join(scratch, 'fps.txt');
  writeFileSync(script, level50);
  for (let i = 0; i < runs; ++i) {
    const start = await desktopRun(['--scene', 'Start', '--quit-after', '2']);
    const shown = start.find((l) => l.text.includes('First frame shown after'));
    if (!shown) throw new Error('the desktop game showed no frame:\n' + start.map((l) => l.text).join('\n'));
    result.firstFrame.push(Number(/after (\d+) ms/.exec(shown.text)[1]) / 1000);
    const play = await desktopRun(['--level', '50', '--script', script]);
    const at = (text) => play.find((l) => l.text === text)?.at;
    if (at('FRAMES TO') === undefined) throw new Error('level 50 did not play:\n' + play.map((l) => l.text).join('\n'));
    result.fps.push(600 / ((at('FRAMES TO') - at('FRAMES FROM')) / 1000));
  }
  rmSync(scratch, { recursive: true, force: true });
  return result;
}

const web = await browser();
const native = await desktop();
const rows = [
  ['bytes for a first visit (MB, gzip)', '<= 3', spread(web.bytes, 2), spread(native.bytes, 2)],
  ['first frame of the start scene (s)', '<= 3', spread(web.firstFrame, 2), spread(native.firstFrame, 2)],
  ['fps while level 50 plays', '>= 55', spread(web.fps, 1), spread(native.fps, 1)],
  ['fps while level 50 plays, 1 pixel a point', 'report', spread(web.fps1x, 1), spread(native.fps, 1)],
  ["the game's own ms in each of those frames", 'report', spread(web.busy, 2), '—'],
];
const cpus = execFileSync('nproc', { encoding: 'utf8' }).trim();
console.log(`Browser build (headless Chromium, SwiftShader, ${phone.width}x${phone.height} at ${phone.deviceScaleFactor}x) against the desktop build (offscreen), ${cpus} cores, ${runs} runs`);
console.log('| measure | goal | browser | desktop |');
console.log('|---|---|---|---|');
for (const row of rows) console.log(`| ${row.join(' | ')} |`);
