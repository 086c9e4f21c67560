// What the browser build's tests share: the project's files, a pool of runs side by side, and the closing count.
import { readdirSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const project = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');

// Project-relative paths of the files under the folders whose names end with one of the suffixes, sorted.
export function projectFiles(folders, suffixes) {
  const found = [];
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const path = join(dir, entry.name);
      if (entry.isDirectory()) {
        walk(path);
      } else if (suffixes.some((suffix) => entry.name.endsWith(suffix))) {
        found.push(relative(project, path));
      }
    }
  };
  folders.forEach((folder) => walk(join(project, folder)));
  return found.sort();
}

// Runs job(item) for every item, at most `width` at a time; the results in the items' order.
export async function pool(items, width, job) {
  const results = new Array(items.length);
  let next = 0;
  const worker = async () => {
    while (next < items.length) {
      const index = next++;
      results[index] = await job(items[index], index);
    }
  };
  await Promise.all(Array.from({ length: Math.min(width, items.length) }, worker));
  return results;
}

// The closing line every runner prints; the exit code says whether all passed.
export function summary(name, results) {
  const passed = results.filter((result) => result.passed).length;
  const failed = results.length - passed;
  console.log(`${name}: ${passed} passed, ${failed} failed`);
  return failed === 0 && results.length > 0 ? 0 : 1;
}
