// The screen's words box by box, from the frame lines the screens draw: checked on the screens
// of real runs (run_screens) and on small screens that show one rule each.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { screenBlocks } from '../../../web/page/screen_boxes.mjs';
import { RUN_SCREENS, coupleScreens, runScreens } from './run_screens.mjs';

const real = { skip: RUN_SCREENS ? false : 'VIDORAZO_RUN_SCREENS is not set' };
const texts = (rows) => screenBlocks(rows).map((block) => block.text ?? block.table);
const find = (screens, words) => screens.find((rows) => rows.some((row) => row.includes(words)));

test('the title screen reads box after box, each sentence whole, the diamond left out', real, () => {
  const [title] = runScreens('JUAN PEREZ', '25/12/1960', 'S');
  assert.deepEqual(texts(title), [
    'Z I V I R U D O',
    'V I D O R A Z O',
    'La distribución de este programa es gratuita.',
    'Este programa calcula la numerología completa de una persona partiendo de su nombre y fecha de nacimiento.',
    'Para un buen funcionamiento del programa, hay que utilizar solo mayúsculas, y no utilizar eñes.',
    'Versión 1.0',
    'Autor: Equipo Vidorazo, 2026.',
  ]);
});

test('the Saturn square is a 3 by 3 table with its empty cells, its paragraph after it whole', real, () => {
  const cases = [
    ['JUAN PEREZ', [['1', '', '3'], ['', '5', ''], ['7', '8', '9']]],
    ['ABCDEFGHI', [['1', '2', '3'], ['4', '5', '6'], ['7', '8', '9']]],
    ['ñoño 123', [['', '', ''], ['', '', ''], ['', '', '']]],
  ];
  for (const [name, grid] of cases) {
    const saturn = find(runScreens(name, '25/12/1960', 'N'), 'CUADRADO DE MAGICO SATURNO');
    const [heading, table, paragraph, ...rest] = screenBlocks(saturn);
    assert.deepEqual([heading.text, table.table, rest], ['CUADRADO DE MAGICO SATURNO', grid, []], name);
    assert.match(paragraph.text, /^El Cuadrado de Saturno .* los dos cónyuges, .* el cuadrado\. Tener el cuadrado completo /, name);
    assert.match(paragraph.text, /depender de los demás\.$/, name);
  }
});

// The page's frame holds the labels over the grids and the statements under them: each is read
// where it stands, not all before the grids.
test('the couple\'s page reads its labels, then the three squares, then what they say', real, () => {
  const page = find(coupleScreens('JUAN PEREZ', 'ANA GOMEZ'), 'CUADRADO DE LA PAREJA');
  const blocks = texts(page);
  const tables = blocks.filter((block) => Array.isArray(block));
  assert.deepEqual(tables, [
    [['1', '', '3'], ['', '5', ''], ['7', '8', '9']],
    [['1', '', ''], ['4', '5', '6'], ['7', '8', '']],
    [['1', '', '3'], ['4', '5', '6'], ['7', '8', '9']],
  ]);
  const at = (words) => blocks.findIndex((block) => typeof block === 'string' && block.startsWith(words));
  const [first, last] = [blocks.indexOf(tables[0]), blocks.indexOf(tables[2])];
  assert.ok(at('JUAN PEREZ') < first && at('Los números que no tiene ninguno') > last, JSON.stringify(blocks));
  assert.ok(at('Un matrimonio perfecto') > at('Los números que no tiene ninguno'), JSON.stringify(blocks));
});

// Every letter and digit of a screen is in its words, but for the title's diamond; no word is
// left cut at a hyphen, and no blanks doubled.
test('every screen of whole runs keeps all its words, none cut at a hyphen', real, () => {
  for (const [name, date, answer] of [['JUAN PEREZ', '25/12/1960', 'S'], ['', '1/1/1', 'S'], ['ABCDEFGHI', '29/02/2000', 'N']]) {
    for (const rows of runScreens(name, date, answer)) {
      const blocks = screenBlocks(rows);
      const label = `${name} / ${rows.find((row) => /\p{L}/u.test(row))}`;
      const letters = (text) => [...text].filter((c) => /[\p{L}\p{N}]/u.test(c)).sort().join('');
      const diamond = rows.join('').includes('xxxxxxx') ? 'x'.repeat(25) : '';
      const said = blocks.map((block) => block.text ?? block.table.flat().join(' ')).join(' ');
      assert.equal(letters(said + diamond), letters(rows.join(' ')), label);
      for (const block of blocks.filter((b) => b.text)) {
        assert.doesNotMatch(block.text, /\p{L}- \p{Ll}/u, label);
        assert.equal(block.text, block.text.trim().replace(/ {2,}/g, ' '), label);
      }
    }
  }
});

// A screen of `rows`, padded to 25.
const screen = (...rows) => [...rows, ...Array(25 - rows.length).fill('')];

test('boxes side by side are read one after the other, and a row of boxes is not a table', () => {
  const cases = [
    [screen(
      '╔═════════╦════════╗',
      '║ Una fra-║ Otra   ║',
      '║ se      ║ cosa.  ║',
      '╚═════════╩════════╝',
      'Debajo, PRE-',
      'VIO no se une.'),
    ['Una frase', 'Otra cosa.', 'Debajo, PRE- VIO no se une.']],
    [screen('║ A ║ B ║ C ║', '╚═══╩═══╩═══╝'), ['A', 'B', 'C']],
    [screen('╔═══╦═══╗', '║ 1 ║   ║', '╠═══╬═══╣', '║   ║ 4 ║', '╚═══╩═══╝', ' x xxx x'), [[['1', ''], ['', '4']]]],
  ];
  for (const [rows, expected] of cases) assert.deepEqual(texts(rows), expected, rows.join('\n'));
});
