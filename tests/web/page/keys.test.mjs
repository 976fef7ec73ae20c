// Which key downs are the run's, as the page names them to it; the rest stay the browser's.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { ALT, CTRL, SHIFT, isCharacterKey, runKey, typedCharacter } from '../../../web/page/keys.mjs';

const key = (name, modifiers = {}) => ({
  key: name, shiftKey: false, altKey: false, ctrlKey: false, metaKey: false, isComposing: false, keyCode: 0, ...modifiers,
});
const show = (value) => JSON.stringify(value);

test('the keys the console reads go to the run by name, with their modifiers', () => {
  const cases = [
    [key('ArrowUp'), 0], [key('End', { shiftKey: true }), SHIFT], [key('F1', { altKey: true }), ALT],
    [key('Delete', { ctrlKey: true }), CTRL], [key('F12'), 0], [key('PageDown'), 0], [key('Insert'), 0],
    [key('Enter'), 0], [key('Escape'), 0], [key('Backspace'), 0], [key('Tab'), 0],
    [key('ArrowLeft', { ctrlKey: true, shiftKey: true }), CTRL | SHIFT],
    [key('c', { ctrlKey: true }), CTRL], [key('Z', { ctrlKey: true, shiftKey: true }), CTRL | SHIFT],
    [key('Pause', { ctrlKey: true }), CTRL], [key('Cancel', { ctrlKey: true }), CTRL],
    [key('x', { altKey: true }), ALT], [key('7', { altKey: true }), ALT],
  ];
  for (const [event, modifiers] of cases) {
    assert.equal(show(runKey(event)), show({ key: event.key, modifiers }), show(event));
  }
});

test('the browser keeps its own keys, and characters are left to the input', () => {
  const browser = [
    // Print, find, save, bookmark, history, downloads, open, source, find again, search.
    ...'pfsdhjouge'.split('').map((letter) => key(letter, { ctrlKey: true })),
    key('P', { ctrlKey: true, shiftKey: true }), key('r', { ctrlKey: true }), key('w', { ctrlKey: true }),
    key('l', { ctrlKey: true }), key('t', { ctrlKey: true }), key('v', { ctrlKey: true }), key('+', { ctrlKey: true }),
    key('0', { ctrlKey: true }), key('c', { ctrlKey: true, altKey: true }),
    key('F5'), key('F5', { ctrlKey: true }), key('F6'), key('F11'), key('BrowserBack'),
    key('ArrowLeft', { altKey: true }), key('ArrowRight', { altKey: true }), key('Home', { altKey: true }),
    key('Tab', { shiftKey: true }),
    // Other tabs and closing this one; cut, paste and copy; the address in a new tab.
    key('PageUp', { ctrlKey: true }), key('PageDown', { ctrlKey: true }), key('Tab', { ctrlKey: true }),
    key('Tab', { ctrlKey: true, shiftKey: true }), key('F4', { ctrlKey: true }), key('Delete', { shiftKey: true }),
    key('Insert', { shiftKey: true }), key('Insert', { ctrlKey: true }), key('Enter', { altKey: true }), key('q', { metaKey: true }), key('ArrowUp', { metaKey: true }),
    key('Shift', { shiftKey: true }), key('Control', { ctrlKey: true }), key('CapsLock'), key('Pause'),
    key(',', { altKey: true }),
  ];
  const characters = [
    key('a'), key('Ñ', { shiftKey: true }), key('Dead'), key('Unidentified', { keyCode: 229 }), key('e', { isComposing: true }),
    key('@', { ctrlKey: true, altKey: true, getModifierState: (m) => m === 'AltGraph' }),
  ];
  for (const event of [...browser, ...characters]) assert.equal(runKey(event), null, show(event));
  for (const event of characters) assert.ok(isCharacterKey(event), show(event));
  assert.ok(!isCharacterKey(key('s', { ctrlKey: true })));
});

test('a character typed straight from a keyboard is taken at its key down; one an input method, a dead key or AltGr makes is left to the input', () => {
  const cases = [
    [key('a'), 'a'], [key('Ñ', { shiftKey: true }), 'Ñ'], [key(' '), ' '], [key('/'), '/'], [key('7'), '7'],
    [key('\u{1F600}'), '\u{1F600}'],
    [key('Dead'), null], [key('Unidentified', { keyCode: 229 }), null], [key('e', { isComposing: true }), null],
    [key('a', { keyCode: 229 }), null],
    [key('@', { ctrlKey: true, altKey: true, getModifierState: (m) => m === 'AltGraph' }), null],
    [key('s', { ctrlKey: true }), null], [key('x', { altKey: true }), null], [key('q', { metaKey: true }), null],
    [key('Enter'), null], [key('F1'), null],
  ];
  for (const [event, text] of cases) assert.equal(typedCharacter(event), text, show(event));
});
