// What the live region says at each wait: the words of the boxes that are new on the screen.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { newWords, screenOf } from '../../../web/page/screen_text.mjs';

test('a new screen says its new boxes\' words; a typed character\'s echo alone says nothing', () => {
  const before = ['╔══════╗', '║TITULO║', '╚══════╝', 'NOMBRE = '];
  const cases = [
    [['╔══════╗', '║TITULO║', '╚══════╝', 'NOMBRE = J'], false, ['NOMBRE = J']],
    [['╔══════╗', '║TITULO║', '╚══════╝', 'NOMBRE = J'], true, null],
    [['╔══════╗', '║TITULO║', '╚══════╝', 'NOMBRE = J', 'FECHA = '], true, ['NOMBRE = J FECHA =']],
    [before, false, null],
    [['╔══════╗', '║OTRO  ║', '╚══════╝', 'NOMBRE = '], false, ['OTRO']],
    [['╔═══╦═══╗', '║ 1 ║   ║', '╠═══╬═══╣', '║   ║ 4 ║', '╚═══╩═══╝'], false, ['1, vacía', 'vacía, 4']],
  ];
  for (const [after, typed, said] of cases) {
    assert.deepEqual(newWords(screenOf(before), screenOf(after), typed), said, `${after.join('/')} ${typed}`);
  }
});
