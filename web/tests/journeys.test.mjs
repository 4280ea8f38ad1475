// The journeys of tests/game/*/scripts/, played headless under node by the browser build, with
// the arguments and seeds the native suite gives them (its quibbo_script_test lines in
// tests/CMakeLists.txt): each must pass as it does natively.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const build = join(root, 'build-web');

const journeys = readFileSync(join(root, 'tests/CMakeLists.txt'), 'utf8')
  .split('\n')
  .map((line) => /^quibbo_script_test\((\S+) (\S+)(.*)\)\s*$/.exec(line))
  .filter(Boolean)
  .map(([, name, script, rest]) => ({ name, script, args: rest.trim().split(/\s+/).filter(Boolean) }));

test('the native suite lists journeys to play', () => {
  assert.ok(journeys.length >= 6, `found ${journeys.length} quibbo_script_test lines`);
});

for (const journey of journeys) {
  test(`journey ${journey.name} passes in the browser build`, () => {
    const data = mkdtempSync(join(tmpdir(), 'quibbo-web-journey-'));
    try {
      // quibbo.js finds quibbo.data beside itself when node runs in its folder.
      const run = spawnSync('node', ['--no-experimental-fetch', 'quibbo.js', '--headless',
                                     '--data-dir', data, '--script', join(root, 'tests', journey.script),
                                     ...journey.args],
                            { cwd: build, encoding: 'utf8', timeout: 120000 });
      const output = `${run.stdout}\n${run.stderr}`;
      const verdict = output.split('\n').filter((l) => l.startsWith('script')).join('\n');
      assert.equal(run.status, 0, `exit ${run.status}: ${verdict || output.slice(-2000)}`);
      assert.match(run.stdout, /^script passed$/m);
    } finally {
      rmSync(data, { recursive: true, force: true });
    }
  });
}
