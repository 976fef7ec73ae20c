// The saved reading's file name, under node.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { readingFileName } from '../../../web/page/reading.mjs';

test('the file is named after the person, in plain lower-case words', () => {
  const cases = [
    ['JUAN PEREZ', 'lectura-juan-perez.txt'],
    ['  MARÍA   JOSÉ  ', 'lectura-maria-jose.txt'],
    ['PEÑA/ÑU', 'lectura-pena-nu.txt'],
    ['JOSE2', 'lectura-jose2.txt'],
    ['', 'lectura.txt'],
    ['¿?═█', 'lectura.txt'],
    ['A'.repeat(39) + ' B', 'lectura-' + 'a'.repeat(39) + '.txt'],
    ['B'.repeat(50), 'lectura-' + 'b'.repeat(40) + '.txt'],
  ];
  for (const [name, file] of cases) assert.equal(readingFileName(name), file, JSON.stringify(name));
});
