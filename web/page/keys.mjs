// A key down as the bytes an xterm sends for it, which the terminal edition's key decoder reads:
// the page's keyboard then reaches the run exactly as a terminal's does.

const ESC = '\x1b';

// Keys whose sequence ends in a letter (ESC [ A, or ESC O P for F1-F4), and those that end in a
// number and a tilde (ESC [ 15 ~).
const LETTER_KEYS = {
  ArrowUp: '[A', ArrowDown: '[B', ArrowRight: '[C', ArrowLeft: '[D', Home: '[H', End: '[F',
  F1: 'OP', F2: 'OQ', F3: 'OR', F4: 'OS',
};
const TILDE_KEYS = {
  Insert: 2, Delete: 3, PageUp: 5, PageDown: 6,
  F5: 15, F6: 17, F7: 18, F8: 19, F9: 20, F10: 21, F11: 23, F12: 24,
};
const CONTROL_KEYS = { Backspace: '\x7f', Enter: '\r', Tab: '\t', Escape: ESC };

// xterm's modifier parameter: 1 plus shift 1, alt 2, ctrl 4; 1 alone is left out.
function modifierParameter(event) {
  return 1 + (event.shiftKey ? 1 : 0) + (event.altKey ? 2 : 0) + (event.ctrlKey ? 4 : 0);
}

function letterKey(tail, event) {
  const parameter = modifierParameter(event);
  if (parameter === 1) return ESC + tail;
  return `${ESC}[1;${parameter}${tail[1]}`;
}

function tildeKey(number, event) {
  const parameter = modifierParameter(event);
  return parameter === 1 ? `${ESC}[${number}~` : `${ESC}[${number};${parameter}~`;
}

// Ctrl with a letter, @ and [ \ ] ^ _ gives the control code 0-31, as on a terminal.
function controlCode(key) {
  const code = key.toUpperCase().charCodeAt(0);
  return code >= 0x40 && code <= 0x5f ? String.fromCharCode(code - 0x40) : null;
}

// Whether the key makes a character that the text input's own events bring (typing, dead keys,
// input methods, AltGr): such keys are left to them, so that each character comes once.
export function isCharacterKey(event) {
  if (event.isComposing || event.keyCode === 229 || event.key === 'Dead' || event.key === 'Unidentified') return true;
  if ([...event.key].length !== 1) return false;
  if (event.getModifierState?.('AltGraph')) return true;
  return !event.ctrlKey && !event.altKey && !event.metaKey;
}

// The bytes for a key down, or null where the key is not the run's: characters (see
// isCharacterKey), modifiers alone, and keys a terminal sends nothing for.
export function keyBytes(event) {
  const key = event.key;
  if (isCharacterKey(event) || event.metaKey) return null;
  if (key in LETTER_KEYS) return letterKey(LETTER_KEYS[key], event);
  if (key in TILDE_KEYS) return tildeKey(TILDE_KEYS[key], event);
  if (key in CONTROL_KEYS) {
    if (key === 'Tab' && event.shiftKey) return `${ESC}[Z`;
    return (event.altKey ? ESC : '') + CONTROL_KEYS[key];
  }
  if ([...key].length !== 1) return null;
  if (event.ctrlKey) {
    const code = controlCode(key);
    return code === null ? null : (event.altKey ? ESC : '') + code;
  }
  return ESC + key;  // Alt with a character
}

// Keys that stay the browser's: reloading or leaving the page, full screen, moving the focus to
// the browser's own bar (F6, Ctrl+L), and Shift+Tab, which takes the focus out of the console.
export function isBrowserKey(event) {
  const key = event.key;
  const command = event.ctrlKey || event.metaKey;
  if (['F5', 'F6', 'F11', 'BrowserBack', 'BrowserForward', 'BrowserRefresh', 'BrowserHome'].includes(key)) return true;
  if (key === 'Tab' && event.shiftKey) return true;
  if (command && /^[rRwWqQlLtTnN]$/.test(key)) return true;
  if (command && (key === 'v' || key === 'V')) return true;  // paste: its text comes as input
  if (command && ['+', '-', '=', '0'].includes(key)) return true;  // zoom
  if (event.altKey && (key === 'ArrowLeft' || key === 'ArrowRight' || key === 'Home')) return true;
  return event.metaKey;
}
