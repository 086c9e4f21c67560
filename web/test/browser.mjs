// The browser build played in headless Chromium (Debian's, found on PATH or in $CHROMIUM), driven through the
// DevTools protocol by puppeteer-core: a server on 127.0.0.1 for the page, and pages that run the game with given
// arguments and report how it ended.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import puppeteer from 'puppeteer-core';
import { project, projectFiles } from './files.mjs';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json' };

// The build folder's files, and the project's test files in one JSON (path: text) for the game's file system.
export async function serve(buildWeb) {
  const testFiles = {};
  for (const file of projectFiles(['tests', 'web/test'], ['.play', '.after', '.scenario', '.json'])) {
    if (!file.includes('node_modules')) {
      testFiles[file] = readFileSync(join(project, file), 'utf8');
    }
  }
  const bundle = JSON.stringify(testFiles);
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
    if (path === '/test-files.json') {
      response.writeHead(200, { 'Content-Type': 'application/json' }).end(bundle);
      return;
    }
    const file = path === '/' ? 'index.html' : path;
    try {
      const body = readFileSync(join(buildWeb, file));
      response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

function chromiumPath() {
  if (process.env.CHROMIUM) {
    return process.env.CHROMIUM;
  }
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser']).toString().trim();
}

export function launch() {
  const args = [
    // WebGL 2 in software: ANGLE on SwiftShader.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    // This machine's network is closed: nothing in the background.
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic', '--disable-default-apps',
    // A page in the background still gets its frames.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows', '--autoplay-policy=no-user-gesture-required',
  ];
  // Chromium will not start as root with its sandbox; a user's run keeps it.
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');
  }
  return puppeteer.launch({
    executablePath: chromiumPath(), headless: true, args, protocolTimeout: 900000,
    defaultViewport: { width: 1280, height: 720, deviceScaleFactor: 1 },
  });
}

// A page of its own (own storage) in a fresh browser context, logging what the game prints.
export async function openPage(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push(`page error: ${error.message}`));
  return { context, page, log };
}

// The game on the page with these arguments (and the test files in its file system); resolves once it is
// running. window.siteworkExit holds the exit code once the program has ended.
export async function startGame(page, url, args) {
  await page.evaluateOnNewDocument((args) => {
    window.siteworkOptions = {
      arguments: args,
      preRun: [(module) => {
        module.addRunDependency('test-files');
        fetch('test-files.json').then((response) => response.json()).then((files) => {
          for (const [path, text] of Object.entries(files)) {
            module.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
            module.FS.writeFile(path, text);
          }
          module.removeRunDependency('test-files');
        });
      }],
      onExit: (code) => { window.siteworkExit = code; },
    };
  }, args);
  // A script runs in the program's main(), which holds the page until it ends: only the page's own start is
  // waited for here (its script has made window.sitework by then), and the script's run by exitCode, however
  // slowly the machine draws.
  await page.goto(url, { waitUntil: 'domcontentloaded', timeout: 120000 });
}

// The program's exit code, waiting as long as it runs.
export async function exitCode(page, seconds = 600) {
  await page.waitForFunction(() => window.siteworkExit !== undefined, { timeout: seconds * 1000, polling: 200 });
  return page.evaluate(() => window.siteworkExit);
}

// A file of the game's file system.
export async function readGameFile(page, path) {
  const bytes = await page.evaluate(async (path) => {
    const module = await window.sitework;
    return Array.from(module.FS.readFile(path));
  }, path);
  return Buffer.from(bytes);
}

// The saved progress written back to the browser's storage (what the page does after each commit anyway).
export async function persist(page) {
  await page.evaluate(async () => (await window.sitework).siteworkPersist());
}
