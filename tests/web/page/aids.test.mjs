// The aids' reading of what the run says it waits for: the line typed at a prompt, read from
// the cells where the run says its echo starts, and the letters of a name that count.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { hasUncountedLetters, typedLine, waitName } from '../../../web/page/aids.mjs';

// 25 rows with `text` written from (column, row), going on at the next row's start as the
// echo does, over whatever the rows held; and the cursor after it.
function typed(column, row, text) {
  const cells = Array.from({ length: 25 }, () => Array.from('║'.padEnd(78) + '║'));
  let [c, r] = [column - 1, row - 1];
  for (const character of text) {
    cells[r][c] = character;
    [c, r] = c === 79 ? [0, r + 1] : [c + 1, r];
  }
  return [cells.map((line) => line.join('')), [c + 1, r + 1]];
}

test('the typed line runs from where its echo starts to the cursor', () => {
  const name = { kind: 'line', field: 'name', prompt: 'NOMBRE Y APELLIDOS = ', at: [27, 15] };
  const date = { kind: 'line', field: 'date', prompt: 'FECHA DE NACIMIENTO dd/mm/aaaa = ', at: [39, 19] };
  const long = 'MARIA DE LOS ANGELES FERNANDEZ DE LA SANTISIMA TRINIDAD Y GOMEZ';
  const cases = [
    [name, '', 'NOMBRE Y APELLIDOS ='],
    [name, 'juan  pé', 'NOMBRE Y APELLIDOS ='],
    [name, long, 'NOMBRE Y APELLIDOS ='],
    [date, '25/12', 'FECHA DE NACIMIENTO dd/mm/aaaa ='],
  ];
  for (const [wait, text, prompt] of cases) {
    const [rows, cursor] = typed(...wait.at, text);
    assert.deepEqual(typedLine(rows, wait, cursor), { prompt, typed: text }, text);
  }
});

test('what each wait is to the page', () => {
  const cases = [
    [{ kind: 'key' }, 'page'], [{ kind: 'answer' }, 'question'], [{ kind: 'end' }, null], [undefined, null],
    [{ kind: 'line', field: 'name' }, 'name'], [{ kind: 'line', field: 'first' }, 'name'],
    [{ kind: 'line', field: 'second' }, 'name'], [{ kind: 'line', field: 'date' }, 'date'],
  ];
  for (const [wait, name] of cases) assert.equal(waitName(wait), name, JSON.stringify(wait));
});

test('only the capitals A to Z count', () => {
  const cases = [['JUAN PEREZ', false], ['', false], ['25/12 - 1', false], ['juan', true], ['PEÑA', true], ['JOSÉ', true], ['Ø', true]];
  for (const [text, uncounted] of cases) assert.equal(hasUncountedLetters(text), uncounted, text);
});
