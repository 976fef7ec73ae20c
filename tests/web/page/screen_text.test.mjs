// What the live region says at each wait, from what the run told: a new screen in full, even
// what the screen before had too; on the same screen, what came onto it.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { newWords, toldOf, wordsHtml, wordsOf } from '../../../web/page/screen_text.mjs';

const heading = { h: 'ANALISIS DEL TEMPERAMENTO' };
const number = { p: 'NUMERO = 8' };
const text = { p: 'Simbolo de la fuerza.' };

test('a new screen says all its words; the same screen says what is new on it', () => {
  const name = { p: 'NOMBRE Y APELLIDOS =' };
  const intro = { screen: 2, words: [{ h: 'V I D O R A Z O' }, name] };
  const cases = [
    ['the first screen', null, intro, ['V I D O R A Z O', 'NOMBRE Y APELLIDOS =']],
    ['a typed character', intro, intro, null],
    ['a name entered and the next prompt', intro,
      { screen: 2, words: [intro.words[0], { p: 'NOMBRE Y APELLIDOS = JUAN' }, { p: 'FECHA =' }] },
      ['NOMBRE Y APELLIDOS = JUAN', 'FECHA =']],
    ['a page whose number and text repeat the page before', { screen: 3, words: [heading, number, text] },
      { screen: 4, words: [{ h: 'ANALISIS DE QUE NOS DEPARA EL DESTINO' }, number, text] },
      ['ANALISIS DE QUE NOS DEPARA EL DESTINO', 'NUMERO = 8', 'Simbolo de la fuerza.']],
    ['a square, its empty cells said', intro,
      { screen: 5, words: [{ t: [['1', '', '3'], ['', '5', ''], ['7', '8', '9']] }] },
      ['1, vacía, 3', 'vacía, 5, vacía', '7, 8, 9']],
  ];
  for (const [label, before, after, said] of cases) assert.deepEqual(newWords(before, after), said, label);
});

test('the words as HTML: headings, paragraphs and tables with their empty cells, escaped', () => {
  assert.equal(wordsHtml([{ h: 'A <b>' }, { p: 'x & y' }, { t: [['1', ''], ['', '4']] }]),
    '<h2>A &lt;b&gt;</h2><p>x &amp; y</p><table><tbody><tr><td>1</td><td></td></tr><tr><td></td><td>4</td></tr></tbody></table>');
});

test('what the run tells, split: its wait, and its blocks with a table\'s empty cells kept', () => {
  const words = '\x1ehV I D O R A Z O\x1epNOMBRE = JUAN\x1et3\x1f1\x1f\x1f3\x1f\x1f5\x1f';
  const blocks = [{ h: 'V I D O R A Z O' }, { p: 'NOMBRE = JUAN' }, { t: [['1', '', '3'], ['', '5', '']] }];
  assert.deepEqual(wordsOf(words), blocks);
  assert.deepEqual(toldOf(`7\x1fcouple\x1fline\x1fdate\x1f39\x1f19\x1fFECHA = ${words}`), {
    screen: 7, run: 'couple', wait: { kind: 'line', field: 'date', prompt: 'FECHA = ', at: [39, 19] }, words: blocks,
  });
  assert.deepEqual(toldOf('12\x1fone\x1fend'), { screen: 12, run: 'one', wait: { kind: 'end' }, words: [] });
});
