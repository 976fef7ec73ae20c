// What the run waits for, read from the real screens of a run (run_screens), and the typed line
// read back from the screen, a long name going on into the next row.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { entryLine, hasUncountedLetters, waitKind } from '../../../web/page/waits.mjs';
import { RUN_SCREENS, runScreens } from './run_screens.mjs';

const real = { skip: RUN_SCREENS ? false : 'VIDORAZO_RUN_SCREENS is not set' };

test('each screen of a run is a page, a prompt or the question', real, () => {
  const screens = runScreens('JUAN PEREZ', '25/12/1960', 'S');
  const kinds = screens.slice(0, -1).map(waitKind);
  const question = screens.findIndex((rows) => rows.some((row) => row.includes('¿Quiere ver')));
  const expected = kinds.map((_, i) => ['page', 'name', 'date'][i] ?? (i === question ? 'question' : 'page'));
  assert.deepEqual(kinds, expected);
});

// `text` written on the row (from 1) and column given, going on at the next row's start.
function typed(rows, column, row, text) {
  const cells = rows.map((line) => Array.from(line.padEnd(80)));
  let [c, r] = [column - 1, row - 1];
  for (const character of text) {
    cells[r][c] = character;
    [c, r] = c === 79 ? [0, r + 1] : [c + 1, r];
  }
  return [cells.map((line) => line.join('')), [c + 1, r + 1]];
}

test('the typed line is read from the prompt to the cursor', real, () => {
  const [, namePrompt, datePrompt] = runScreens('JUAN PEREZ', '25/12/1960', 'S');
  const long = 'MARIA DE LOS ANGELES FERNANDEZ DE LA SANTISIMA TRINIDAD Y GOMEZ';
  const cases = [
    [namePrompt, [27, 15], { prompt: 'NOMBRE Y APELLIDOS =', typed: '' }],
    [...typed(namePrompt, 27, 15, 'juan pé'), { prompt: 'NOMBRE Y APELLIDOS =', typed: 'juan pé' }],
    [...typed(namePrompt, 27, 15, long), { prompt: 'NOMBRE Y APELLIDOS =', typed: long }],
    [...typed(datePrompt, 39, 19, '25/12'), { prompt: 'FECHA DE NACIMIENTO dd/mm/aaaa =', typed: '25/12' }],
  ];
  for (const [rows, cursor, line] of cases) assert.deepEqual(entryLine(rows, cursor), line, `${line.typed} at ${cursor}`);
});

test('only the capitals A to Z count', () => {
  const cases = [['JUAN PEREZ', false], ['', false], ['25/12 - 1', false], ['juan', true], ['PEÑA', true], ['JOSÉ', true], ['Ø', true]];
  for (const [text, uncounted] of cases) assert.equal(hasUncountedLetters(text), uncounted, text);
});
