// The screens of a whole run as the native program's model plays them (run_screens, whose path
// the test run gives in VIDORAZO_RUN_SCREENS): a list of screens, each 25 rows.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const RUN_SCREENS = process.env.VIDORAZO_RUN_SCREENS;

export function runScreens(name, date, answer) {
  return screensOf([name, date, answer]);
}

// The couple's run for two names.
export function coupleScreens(first, second) {
  return screensOf(['--pareja', first, second]);
}

function screensOf(run) {
  const folder = mkdtempSync(join(tmpdir(), 'vz-screens-'));
  try {
    execFileSync(RUN_SCREENS, [folder, ...run]);
    return readdirSync(folder).sort().map((file) => readFileSync(join(folder, file), 'utf8').split('\n').slice(0, 25));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
