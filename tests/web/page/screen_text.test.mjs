// The screen's words for those who read or hear them rather than see the console.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { newWords, paragraphs, rowWords } from '../../../web/page/screen_text.mjs';

test('a row\'s words leave out box and block glyphs and runs of blanks', () => {
  const cases = [
    ['  ║  ANALISIS DEL TEMPERAMENTO  ║', 'ANALISIS DEL TEMPERAMENTO'],
    ['███████╣             V I D O R A Z O              ╠██████ ma es gratuita. █████', 'V I D O R A Z O ma es gratuita.'],
    ['╔══════╗', ''], ['', ''], ['¿DESEA UNA EXPLICACION? ■', '¿DESEA UNA EXPLICACION?'],
  ];
  for (const [row, words] of cases) assert.equal(rowWords(row), words, row);
});

test('rows with words one after another make a paragraph, a hyphen at a row\'s end cut out', () => {
  const rows = ['  ╔════╗', '  ║  ANALISIS  ║', '', 'NUMERO = 8', '', '  Simbolo de la fuerza, estar', '  fuertemente del cambio y  repenti-',
    '  no. Número - Negativo.', '  PRE-', '  VIO', ''];
  assert.deepEqual(paragraphs(rows), ['ANALISIS', 'NUMERO = 8',
    'Simbolo de la fuerza, estar fuertemente del cambio y repentino. Número - Negativo. PRE- VIO']);
  assert.deepEqual(paragraphs(['', '══']), []);
});

test('a new screen says the words of the rows that changed; a typed character\'s echo alone says nothing', () => {
  const before = ['TITULO', 'NOMBRE = ', ''];
  assert.deepEqual(newWords(before, ['TITULO', 'NOMBRE = J', ''], false), ['NOMBRE = J']);
  assert.equal(newWords(before, ['TITULO', 'NOMBRE = J', ''], true), null);
  assert.deepEqual(newWords(before, ['══', 'FECHA = ', 'PIE'], true), ['FECHA =', 'PIE']);
  assert.equal(newWords(before, before, false), null);
  assert.deepEqual(newWords([], ['A', '', 'B'], false), ['A', 'B']);
});
