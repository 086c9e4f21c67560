// The window scripts (tests/**/*.play) played by the browser build in headless Chromium, each on a page of its
// own, as CTest plays them in a window under Xvfb: a script NAME.play with a NAME.after beside it is followed,
// on the same saved progress after a reload of the page, by that scenario. Each keeps its last frame in
// BUILD_WEB/screenshots/. Usage: node windows.mjs BUILD_WEB [JOBS]
import { mkdirSync, writeFileSync, existsSync } from 'node:fs';
import { basename, join } from 'node:path';
import { exitCode, launch, openPage, persist, readGameFile, serve, startGame } from './browser.mjs';
import { pool, project, projectFiles, summary } from './files.mjs';

const [buildWeb, jobs = '2'] = process.argv.slice(2);
const shots = join(buildWeb, 'screenshots');
mkdirSync(shots, { recursive: true });
const { server, url } = await serve(buildWeb);
const browser = await launch();

async function play(script) {
  const { context, page, log } = await openPage(browser);
  const started = Date.now();
  try {
    const shot = `/screenshots/${basename(script, '.play')}.png`;
    await startGame(page, url, ['play', '--quality', 'low', '--script', script, '--screenshot', shot]);
    let code = await exitCode(page);
    if (code === 0) {
      writeFileSync(join(shots, basename(shot)), await readGameFile(page, shot));
    }
    const after = script.replace(/\.play$/, '.after');
    if (code === 0 && existsSync(join(project, after))) {
      await persist(page);
      await page.evaluate(() => { window.siteworkOptions.arguments = null; });
      await startGame(page, url, ['run', after]);
      code = await exitCode(page);
    }
    if (code !== 0) {
      console.log(`FAIL ${script} (exit code ${code})\n${log.join('\n')}`);
    }
    console.log(`${code === 0 ? 'ok' : 'FAIL'} ${script} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    return { passed: code === 0 };
  } catch (error) {
    console.log(`FAIL ${script}: ${error.message}\n${log.join('\n')}`);
    return { passed: false };
  } finally {
    await context.close();
  }
}

const scripts = projectFiles(['tests'], ['.play']);
const results = await pool(scripts, Number(jobs), play);
await browser.close();
server.close();
process.exit(summary('window scripts in Chromium', results));
