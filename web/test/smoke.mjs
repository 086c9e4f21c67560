// The browser build played as a player would, by real input in headless Chromium: from the splash into mission 1
// with the mouse and by touch, then driven with a finger held on Gas and with the keyboard; then
// the page is reloaded and the game reads back the progress it kept in the browser's storage. Before each act
// the test waits, however long the frames take, for the control to be drawn as the same way played by a window
// script in the same build draws it. Usage: node smoke.mjs BUILD_WEB
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { PNG } from 'pngjs';
import { exitCode, launch, openPage, readGameFile, serve, startGame } from './browser.mjs';
import { summary } from './files.mjs';

const [buildWeb] = process.argv.slice(2);
const { server, url } = await serve(buildWeb);
const browser = await launch();
const results = [];

function check(name, passed, detail = '') {
  console.log(`${passed ? 'ok' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  results.push({ passed });
}

// Where the controls are, and how the frame looks when each is to be used, from the window script.
async function layout() {
  const { context, page, log } = await openPage(browser);
  await startGame(page, url, ['play', '--quality', 'low', '--script', 'web/test/smoke-layout.play']);
  const code = await exitCode(page);
  const rects = {};
  for (const line of log) {
    const [word, path, x, y, width, height] = line.split(' ');
    if (word === 'rect') {
      rects[path] = { x: +x, y: +y, width: +width, height: +height };
    }
  }
  if (code !== 0) {
    await context.close();
    throw new Error(`the layout script failed (exit code ${code})\n${log.join('\n')}`);
  }
  const frames = {};
  for (const step of ['accept', 'offers', 'play', 'ad', 'next', 'ok', 'begin']) {
    frames[step] = PNG.sync.read(await readGameFile(page, `/layout/${step}.png`));
  }
  await context.close();
  return { rects, frames };
}

const centre = (rect) => ({ x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 });
const pixel = (png, x, y) => {
  const at = (png.width * Math.round(y) + Math.round(x)) * 4;
  return [png.data[at], png.data[at + 1], png.data[at + 2]];
};
const near = (a, b, tolerance = 40) => a.every((value, i) => Math.abs(value - b[i]) <= tolerance);
// Points across the control, inside its edges.
const samples = (rect) => [[0.5, 0.5], [0.25, 0.3], [0.75, 0.3], [0.25, 0.7], [0.75, 0.7]].map(([fx, fy]) =>
  ({ x: rect.x + fx * rect.width, y: rect.y + fy * rect.height }));

// The page in CSS pixels, as the layout script's frames are, whatever the device's pixel ratio.
async function shot(page) {
  const { width, height, deviceScaleFactor } = page.viewport();
  const clip = { x: 0, y: 0, width, height, scale: 1 / deviceScaleFactor };
  return PNG.sync.read(Buffer.from(await page.screenshot({ type: 'png', clip })));
}

// Screenshots until one meets the condition, for as long as the frames take (two minutes at most).
async function until(page, condition) {
  let now;
  for (let tries = 0; tries < 600; ++tries) {
    now = await shot(page);
    if (condition(now)) {
      return { met: true, shot: now };
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return { met: false, shot: now };
}

// A full-screen ad's stand-in: its plain background in the corners, and its blue Close button (lighter under the
// mouse).
function adShown(now, ad) {
  const corners = [[40, 200], [40, 680], [1240, 680], [640, 600]];
  const plain = corners.every(([x, y]) => near(pixel(now, x, y), pixel(ad.frame, x, y), 6));
  const [r, , b] = pixel(now, ad.rect.x + ad.rect.width * 0.1, ad.rect.y + ad.rect.height * 0.5);
  return plain && b > 100 && b > r + 40;
}

// Until the control looks as it does in the script's frame of that step. Ads come when they will in real time:
// each is closed with the mouse, as a player would.
async function waitFor(page, rect, expected, what, ad) {
  let now;
  for (let tries = 0; tries < 600; ++tries) {
    now = await shot(page);
    const matching = samples(rect).filter(({ x, y }) => near(pixel(now, x, y), pixel(expected, x, y))).length;
    if (matching >= 4) {
      return;
    }
    if (adShown(now, ad)) {
      const close = centre(ad.rect);
      await page.mouse.click(close.x, close.y, { delay: 100 });
      console.log(`an ad came before ${what}: closed`);
    }
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  writeFileSync(join(buildWeb, 'screenshots', 'web-smoke-failed.png'), PNG.sync.write(now));
  writeFileSync(join(buildWeb, 'screenshots', 'web-smoke-expected.png'), PNG.sync.write(expected));
  throw new Error(`${what} never showed (the page as it was: screenshots/web-smoke-failed.png)`);
}

// How much of the picture below the HUD's top row (the site and the machine) changed: the machine is small on
// screen, a fraction of a percent when still, more than that when it drives.
function changed(before, after) {
  let differing = 0;
  let all = 0;
  for (let y = Math.floor(before.height / 4); y < before.height; y += 4) {
    for (let x = 0; x < before.width; x += 4) {
      all += 1;
      differing += near(pixel(before, x, y), pixel(after, x, y), 12) ? 0 : 1;
    }
  }
  return differing / all;
}

// The middle of the machine on screen: the pixels of its colour in the site's part of the picture (between the
// HUD's top row and the controls), or null when none are seen.
function centreOf(png, colour) {
  let [sumX, sumY, count] = [0, 0, 0];
  for (let y = 180; y < 570; y += 2) {
    for (let x = 300; x < 980; x += 2) {
      if (near(pixel(png, x, y), colour, 30)) {
        [sumX, sumY, count] = [sumX + x, sumY + y, count + 1];
      }
    }
  }
  return count > 20 ? { x: Math.round(sumX / count), y: Math.round(sumY / count) } : null;
}

// Fingers down (or moved) at these points, through the DevTools protocol.
const touch = (session, type, points) => session.send('Input.dispatchTouchEvent',
  { type, touchPoints: points.map((point, id) => ({ x: point.x, y: point.y, id })) });

// A page of the game at this device pixel ratio, with a touch screen.
async function openGame(ratio) {
  const opened = await openPage(browser);
  await opened.page.setViewport({ width: 1280, height: 720, deviceScaleFactor: ratio, hasTouch: true });
  await startGame(opened.page, url, ['play', '--quality', 'low']);
  return opened;
}

// The steps of the way into mission 1 (from the layout script), each by mouse or touch at the control's middle.
async function playSteps(page, { rects, frames }, steps) {
  for (const [step, path, input] of steps) {
    const rect = rects[path];
    await waitFor(page, rect, frames[step], path, { frame: frames.ad, rect: rects['ad:Close'] });
    const at = centre(rect);
    if (input === 'mouse') {
      await page.mouse.click(at.x, at.y, { delay: 100 });
    } else {
      await page.touchscreen.tap(at.x, at.y);
    }
    check(`${path} by ${input}`, true);
  }
}

async function playSession({ rects, frames }) {
  const { context, page, log } = await openGame(1);
  const session = await page.createCDPSession();
  await playSteps(page, { rects, frames }, [
    ['accept', 'Canvas/Privacy/Accept', 'mouse'],
    ['offers', 'Canvas/Offers/Close', 'mouse'],
    ['play', 'Canvas/Play', 'touch'],
    ['next', 'Canvas/MainPanel/Next', 'touch'],
    ['ok', 'Canvas/ObjectiveDialog/OK', 'mouse'],
    ['begin', 'Canvas/TapToBegin', 'touch'],
  ]);
  // A stopped machine: the frame holds still; two fingers (Gas and Left) and then a held key set it going.
  // The machine settles on its springs first, in as many seconds as the frames take on a busy machine.
  let [still, stillAgain] = [await shot(page), null];
  for (let tries = 0; tries < 30; ++tries) {
    await new Promise((resolve) => setTimeout(resolve, 1000));
    stillAgain = await shot(page);
    if (changed(still, stillAgain) < 0.002) {
      break;
    }
    still = stillAgain;
  }
  check('the site holds still with no input', changed(still, stillAgain) < 0.002,
    `${(100 * changed(still, stillAgain)).toFixed(1)} % changed`);
  // Gas alone drives straight on and Left alone does not move it: only both at once take it to the left.
  const machine = pixel(stillAgain, 640, 450);
  const from = centreOf(stillAgain, machine);
  const fingers = [centre(rects['Canvas/Controls/CarControls/Race']), centre(rects['Canvas/Controls/CarControls/Left'])];
  await touch(session, 'touchStart', fingers.slice(0, 1));
  await touch(session, 'touchStart', fingers);
  const steered = await until(page, (now) => {
    const to = centreOf(now, machine);
    return from && to && to.x < from.x - 8;
  });
  await touch(session, 'touchEnd', []);
  check('two fingers on Gas and Left drive the machine to the left', steered.met,
    `its middle from ${JSON.stringify(from)} to ${JSON.stringify(centreOf(steered.shot, machine))}`);
  await page.keyboard.down('ArrowUp');
  const driven = await until(page, (now) => changed(steered.shot, now) > 0.005);
  await page.keyboard.up('ArrowUp');
  check('the up arrow key drives the machine', driven.met,
    `${(100 * changed(steered.shot, driven.shot)).toFixed(1)} % changed`);
  writeFileSync(join(buildWeb, 'screenshots', 'web-smoke.png'), PNG.sync.write(driven.shot));

  // The progress is written back after each commit on its own; then the page is opened again.
  await page.waitForFunction(async () => (await window.sitework).siteworkSaved(), { timeout: 120000, polling: 200 });
  await page.evaluate(() => { window.siteworkOptions = null; });
  await startGame(page, url, ['run', 'web/test/smoke-kept.scenario']);
  const code = await exitCode(page);
  check('the progress is kept across a reload', code === 0, code === 0 ? '' : log.slice(-20).join('\n'));
  await context.close();
}

try {
  const controls = await layout();
  await playSession(controls);
} catch (error) {
  check('the smoke test played through', false, error.message);
}
await browser.close();
server.close();
process.exit(summary('smoke test in Chromium', results));
