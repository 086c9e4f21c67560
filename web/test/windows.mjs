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

// Scripts the browser plays otherwise than the desktop's window; each is left out here, said so on every run,
// and played by CTest in the desktop's window.
const playedOtherwise = {
  'tests/frontend/look.play': 'SwiftShader blends the particle haze 4 to 7 levels off the desktop\'s values',
  'tests/frontend/mission_sound.play': 'the page\'s OpenAL ends a clip on the page\'s own timer, which does not '
    + 'run while a script holds the page',
};
for (const [script, why] of Object.entries(playedOtherwise)) {
  console.log(`left out ${script}: ${why}`);
}
const scripts = projectFiles(['tests'], ['.play']).filter((script) => !(script in playedOtherwise));
const results = await pool(scripts, Number(jobs), play);
await browser.close();
server.close();
process.exit(summary('window scripts in Chromium', results));
