// The scenarios (tests/**/*.scenario, content/**/*.scenario) played by the browser build under Node, each with a
// fresh data folder, as CTest plays them with the desktop build; then the career autopilots' lines compared with
// the desktop build's. Usage: node scenarios.mjs BUILD_WEB NATIVE_SITEWORK [JOBS]
import { execFile } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pool, project, projectFiles, summary } from './files.mjs';

const [buildWebArg, nativeArg, jobs = '4'] = process.argv.slice(2);
const [buildWeb, nativeSitework] = [resolve(buildWebArg), resolve(nativeArg)];
const width = Number(jobs);
const runner = join(project, 'web', 'test', 'sitework-node.cjs');

function run(command, args, env = {}) {
  return new Promise((done) => {
    execFile(command, args, { cwd: project, env: { ...process.env, ...env }, maxBuffer: 64 << 20, timeout: 600000 },
      (error, stdout, stderr) => done({ code: error ? (error.code ?? 1) : 0, output: stdout + stderr }));
  });
}

const webRun = (scenario) => run('node', ['--no-experimental-fetch', runner, buildWeb, 'run', scenario]);
// The line each won mission logs, as scripts/career-autopilot.sh prints it.
const careerLines = (output) =>
  output
    .split('\n')
    .map((line) => line.replace(/^log: (?=Mission \d+: )/, ''))
    .filter((line) => /^Mission \d+: /.test(line))
    .join('\n');

const scenarios = projectFiles(['tests', 'content'], ['.scenario']);
const played = await pool(scenarios, width, async (scenario) => {
  const result = await webRun(scenario);
  if (result.code !== 0) {
    console.log(`FAIL ${scenario} (exit code ${result.code})\n${result.output}`);
  }
  return { scenario, passed: result.code === 0, output: result.output };
});
let status = summary('scenarios under Node', played);

// The same autopilots on the desktop build: each mission's line (time, reward, coins, cash) must be the same.
const autopilots = played.filter((result) => /^content\/autopilot\/mission\d+\.scenario$/.test(result.scenario));
const compared = await pool(autopilots, width, async (web) => {
  const data = mkdtempSync(join(tmpdir(), 'sitework-career-'));
  const native = await run(nativeSitework, ['run', web.scenario], { SITEWORK_DATA_DIR: data, ASAN_OPTIONS: 'detect_leaks=0' });
  rmSync(data, { recursive: true, force: true });
  const same = native.code === 0 && careerLines(native.output) !== '' &&
    careerLines(native.output) === careerLines(web.output);
  if (!same) {
    console.log(`DIFFERS ${web.scenario}\n  web:     ${careerLines(web.output)}\n  desktop: ${careerLines(native.output)}`);
  }
  return { passed: same };
});
autopilots.forEach((web) => console.log(careerLines(web.output)));
status |= summary('career lines equal to the desktop build', compared);
process.exit(status);
