// Keys as the bytes an xterm sends, which the terminal edition's decoder reads.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { isBrowserKey, isCharacterKey, keyBytes } from '../../../web/page/keys.mjs';

const key = (name, modifiers = {}) => ({
  key: name, shiftKey: false, altKey: false, ctrlKey: false, metaKey: false, isComposing: false, keyCode: 0, ...modifiers,
});
const show = (bytes) => (bytes === null ? 'null' : JSON.stringify(bytes));

test('each key down gives the bytes of an xterm, or none where the key is no key of the run', () => {
  const cases = [
    [key('ArrowUp'), '\x1b[A'], [key('ArrowDown'), '\x1b[B'], [key('ArrowRight'), '\x1b[C'], [key('ArrowLeft'), '\x1b[D'],
    [key('Home'), '\x1b[H'], [key('End'), '\x1b[F'], [key('Insert'), '\x1b[2~'], [key('Delete'), '\x1b[3~'],
    [key('PageUp'), '\x1b[5~'], [key('PageDown'), '\x1b[6~'],
    [key('F1'), '\x1bOP'], [key('F2'), '\x1bOQ'], [key('F3'), '\x1bOR'], [key('F4'), '\x1bOS'],
    [key('F7'), '\x1b[18~'], [key('F8'), '\x1b[19~'], [key('F9'), '\x1b[20~'], [key('F10'), '\x1b[21~'], [key('F12'), '\x1b[24~'],
    [key('ArrowUp', { ctrlKey: true }), '\x1b[1;5A'], [key('End', { shiftKey: true }), '\x1b[1;2F'],
    [key('F1', { altKey: true }), '\x1b[1;3P'], [key('Delete', { ctrlKey: true }), '\x1b[3;5~'],
    [key('Backspace'), '\x7f'], [key('Enter'), '\r'], [key('Tab'), '\t'], [key('Escape'), '\x1b'],
    [key('Tab', { shiftKey: true }), '\x1b[Z'], [key('Backspace', { altKey: true }), '\x1b\x7f'],
    [key('c', { ctrlKey: true }), '\x03'], [key('Z', { ctrlKey: true, shiftKey: true }), '\x1a'],
    [key('[', { ctrlKey: true }), '\x1b'], [key('x', { altKey: true }), '\x1bx'], [key('x', { ctrlKey: true, altKey: true }), '\x1b\x18'],
    // What the input's own events bring, and keys a terminal sends nothing for.
    [key('a'), null], [key('Ñ', { shiftKey: true }), null], [key('Dead'), null], [key('Unidentified', { keyCode: 229 }), null],
    [key('e', { isComposing: true }), null], [key('@', { ctrlKey: true, altKey: true, getModifierState: (m) => m === 'AltGraph' }), null],
    [key('Shift', { shiftKey: true }), null], [key('Control', { ctrlKey: true }), null], [key('1', { ctrlKey: true }), null],
    [key('a', { metaKey: true }), null], [key('CapsLock'), null],
  ];
  for (const [event, bytes] of cases) {
    assert.equal(show(keyBytes(event)), show(bytes), `${JSON.stringify(event)}`);
  }
});

test('the browser keeps its own keys: reload, leave, full screen, its bar, zoom, paste and Shift+Tab', () => {
  const browser = [
    key('F5'), key('F6'), key('F11'), key('r', { ctrlKey: true }), key('w', { ctrlKey: true }), key('l', { ctrlKey: true }),
    key('t', { ctrlKey: true }), key('v', { ctrlKey: true }), key('+', { ctrlKey: true }), key('0', { ctrlKey: true }),
    key('ArrowLeft', { altKey: true }), key('Tab', { shiftKey: true }), key('q', { metaKey: true }),
  ];
  const run = [key('F1'), key('Tab'), key('c', { ctrlKey: true }), key('ArrowLeft'), key('Escape'), key('a'), key('l', { altKey: true })];
  for (const event of browser) assert.ok(isBrowserKey(event), JSON.stringify(event));
  for (const event of run) assert.ok(!isBrowserKey(event), JSON.stringify(event));
});

test('characters are left to the input, whatever brings them', () => {
  assert.ok(isCharacterKey(key('é')));
  assert.ok(isCharacterKey(key('S', { shiftKey: true })));
  assert.ok(!isCharacterKey(key('s', { ctrlKey: true })));
  assert.ok(!isCharacterKey(key('Enter')));
});
