// Which key downs are the run's, named as the run reads them (web/key_events.cpp turns a name
// and its modifiers into the PC's key): the keys the console reads, and no others, so that the
// browser keeps its own shortcuts.

export const SHIFT = 1;
export const ALT = 2;
export const CTRL = 4;

// The keys without a character that the run takes. F5, F6 and F11 are the browser's: reload, its
// bar, full screen.
const NAMED_KEYS = new Set([
  'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Home', 'End', 'PageUp', 'PageDown', 'Insert', 'Delete',
  'F1', 'F2', 'F3', 'F4', 'F7', 'F8', 'F9', 'F10', 'F12', 'Enter', 'Escape', 'Backspace', 'Tab',
]);

function modifiers(event) {
  return (event.shiftKey ? SHIFT : 0) | (event.altKey ? ALT : 0) | (event.ctrlKey ? CTRL : 0);
}

// Whether the key makes a character that the text input's own events bring (typing, dead keys,
// input methods, AltGr): such keys are left to them, so that each character comes once.
export function isCharacterKey(event) {
  if (event.isComposing || event.keyCode === 229 || event.key === 'Dead' || event.key === 'Unidentified') return true;
  if ([...event.key].length !== 1) return false;
  if (event.getModifierState?.('AltGraph')) return true;
  return !event.ctrlKey && !event.altKey && !event.metaKey;
}

// The character a key down types straight from a keyboard, with no input method, dead key or
// AltGr between (those are left to the text input), or null. Taken at its key down, it inserts
// nothing into the input: the input's editing would cost a key more than the run's whole page.
export function typedCharacter(event) {
  if (event.isComposing || event.keyCode === 229 || event.getModifierState?.('AltGraph')) return null;
  if (event.ctrlKey || event.altKey || event.metaKey || [...event.key].length !== 1) return null;
  return event.key;
}

// Whether a key down is the run's, leaving out Shift+Tab, which takes the focus out of the
// console, and Alt with Left, Right or Home, the browser's back, forward and home page.
function isRunKey(event) {
  const key = event.key;
  if (key === 'Tab' && event.shiftKey) return false;
  if (event.altKey && ['ArrowLeft', 'ArrowRight', 'Home'].includes(key)) return false;
  if (NAMED_KEYS.has(key)) return true;
  if (event.ctrlKey && (key === 'Pause' || key === 'Cancel')) return true;  // Ctrl-Break
  // Ctrl-C and Ctrl-Z are the console's; Ctrl with any other key is a browser's shortcut.
  if (event.ctrlKey) return !event.altKey && /^[cCzZ]$/.test(key);
  return event.altKey && /^[a-zA-Z0-9]$/.test(key);  // the PC's Alt keys
}

// The key down as the run gets it, {key, modifiers}, or null where it is not the run's:
// characters (see isCharacterKey), modifiers alone, the browser's keys.
export function runKey(event) {
  if (isCharacterKey(event) || event.metaKey || !isRunKey(event)) return null;
  return { key: event.key, modifiers: modifiers(event) };
}
