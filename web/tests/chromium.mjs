// Debian's Chromium, headless, driven by puppeteer-core, at a phone's size with touch: shared by
// the phone test and the browser benchmark. WebGL 2 comes from SwiftShader.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

export const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true,
                       hasTouch: true };

function chromiumPath() {
  if (process.env.QUIBBO_CHROMIUM) return process.env.QUIBBO_CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('no chromium on PATH (scripts/setup web installs it; QUIBBO_CHROMIUM names another)');
  }
}

// A browser with a profile of its own (so IndexedDB lives as long as the browser); close()
// ends it and removes the profile.
export async function launchChromium() {
  const profile = mkdtempSync(join(tmpdir(), 'quibbo-chromium-'));
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--disable-quic',
                // Sound waits for a gesture, as on a phone.
                '--autoplay-policy=user-gesture-required',
                `--user-data-dir=${profile}`];
  // Chromium refuses to start as root without this; a user's run keeps the sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
                                           defaultViewport: phone, protocolTimeout: 120000 });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Waits until the page's log (window.quibboPage.log) has a line containing `text`; resolves to
// the page's time of that line (performance.now()).
export async function waitForLine(page, text, timeout = 60000) {
  const found = await page.waitForFunction((t) => {
    const p = window.quibboPage;
    const i = p ? p.log.findIndex((line) => line.includes(t)) : -1;
    return i >= 0 && p.logTimes[i];
  }, { timeout, polling: 50 }, text);
  return found.jsonValue();
}

// Opens the page afresh; `test` becomes window.quibboTest (page.js: more arguments, files).
export async function openGame(page, url, test = {}) {
  await page.evaluateOnNewDocument((t) => { window.quibboTest = t; }, test);
  await page.goto(url);
}

// What a screenshot holds: its count of distinct colours (at 5 bits a channel) and the share
// of its pixels that are saturated red, which is how text drawn as blocks looks.
export async function pictureStats(page, png) {
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const { data } = context.getImageData(0, 0, image.width, image.height);
    const colours = new Set();
    let red = 0;
    for (let i = 0; i < data.length; i += 4) {
      colours.add(((data[i] >> 3) << 10) | ((data[i + 1] >> 3) << 5) | (data[i + 2] >> 3));
      if (data[i] > 180 && data[i + 1] < 50 && data[i + 2] < 50) ++red;
    }
    return { colours: colours.size, redShare: red / (data.length / 4) };
  }, Buffer.from(png).toString('base64'));
}

// A swipe by touch from the screen's centre, `distance` CSS pixels (80 of the game's at a
// phone's 2 pixels a point, as the scripts swipe), over a few moves.
export async function swipe(page, direction, distance = 40) {
  const { width, height } = phone;
  const [dx, dy] = { up: [0, -1], down: [0, 1], left: [-1, 0], right: [1, 0] }[direction];
  const x = width / 2, y = height / 2;
  await page.touchscreen.touchStart(x, y);
  for (let step = 1; step <= 4; ++step) {
    await page.touchscreen.touchMove(x + dx * distance * step / 4, y + dy * distance * step / 4);
    await new Promise((r) => setTimeout(r, 16));
  }
  await page.touchscreen.touchEnd();
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
