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

// The run's keys that, with these modifiers, are the browser's: Shift+Tab takes the focus out of
// the console; Ctrl with Tab, Page Up or Page Down goes to another tab, Ctrl+F4 closes it; Shift
// with Delete or Insert and Ctrl+Insert cut, paste and copy; Alt with Left, Right or Home goes
// back, forward or home; Alt+Enter opens the address in a new tab or goes full screen.
function isBrowserChord(event) {
  const key = event.key;
  if (key === 'Tab') return event.shiftKey || event.ctrlKey;
  if (event.ctrlKey && ['PageUp', 'PageDown', 'F4', 'Insert'].includes(key)) return true;
  if (event.shiftKey && ['Delete', 'Insert'].includes(key)) return true;
  return event.altKey && ['ArrowLeft', 'ArrowRight', 'Home', 'Enter'].includes(key);
}

// Whether a key down is the run's.
function isRunKey(event) {
  const key = event.key;
  if (isBrowserChord(event)) return false;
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
