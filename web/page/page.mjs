// The page: loads the program and the console font, draws the 80x25 console as large as the
// window allows, passes the keyboard to the run, and offers another run at its end.
import { Arrangement } from './arrange.mjs';
import { Display, FONT_FAMILY } from './display.mjs';
import { KeyboardInput, KeyboardQueue } from './keyboard.mjs';
import { measureFont } from './layout.mjs';
import { LoadFailure, MESSAGES, describe, importScript, loadFont, loadProgramBytes } from './loader.mjs';
import { ProgramSide } from './program.mjs';
import { ScreenText } from './screen_text.mjs';
import { announceKeyboard, setState, status } from './status.mjs';

window.vidorazo = status;

const $ = (id) => document.getElementById(id);
const messageBox = $('message');
const againButton = $('again');
const keys = $('keys');

function fail(template, detail) {
  setState('failed');
  messageBox.textContent = template.replace('%s', detail);
  againButton.hidden = true;
}

// While the run goes on, a sign says when the keys no longer reach the console.
function watchFocus() {
  const sign = $('away');
  const away = () => {
    sign.hidden = document.activeElement === keys || ['ended', 'failed'].includes(status.state);
    $('screen').classList.toggle('away', !sign.hidden);
  };
  keys.addEventListener('focus', away);
  keys.addEventListener('blur', away);
  window.addEventListener('vidorazostate', away);
  // A tap must focus the input within the gesture, or a phone shows no keyboard.
  $('screen').addEventListener('pointerup', () => keys.focus());
  away();
}

async function start() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail(MESSAGES.noWasm, '');
    return;
  }
  const display = new Display($('console'));
  const screenText = new ScreenText($('rows'), $('words'), $('spoken'));
  const side = new ProgramSide(display, screenText, new KeyboardQueue());
  status.rows = () => display.rows();
  status.cursor = () => [...display.cursor];
  // Keys typed from here on wait for the run, while the rest loads.
  new KeyboardInput(keys, (text, at) => {
    side.key(text, status.state === 'loading' ? null : at);
    window.dispatchEvent(new CustomEvent('vidorazokeys', { detail: text }));
  });
  watchFocus();
  keys.focus();
  announceKeyboard();
  let program;
  try {
    // The program compiles while the font comes; it calls the page only once it runs.
    const font = loadFont(FONT_FAMILY);
    const compiled = Promise.all([importScript('vidorazo.mjs'), loadProgramBytes()])
      .then(([glue, wasmBinary]) => glue.default({ wasmBinary, page: side.forProgram() }));
    compiled.catch(() => {});  // awaited below; should the font fail first, not an unhandled rejection
    await font;
    const metrics = measureFont($('console').getContext('2d'), FONT_FAMILY);
    new Arrangement(display, metrics, { main: document.querySelector('main'), canvas: $('console'), lines: $('below') });
    program = await compiled;
  } catch (error) {
    if (error instanceof LoadFailure) fail(error.template, error.message);
    else fail(MESSAGES.program, describe(error));
    return;
  }
  messageBox.textContent = '';
  againButton.addEventListener('click', () => run(program, side, true));
  run(program, side, false);
}

async function run(program, side, again) {
  againButton.hidden = true;
  if (again) side.queue.clear();  // typed at the closing screen: not for the new person
  side.reset();
  keys.focus();
  setState('running');
  status.report = null;
  let exitStatus;
  try {
    exitStatus = await program.ccall('vidorazo_run', 'number', [], [], { async: true });
  } catch (error) {
    fail(MESSAGES.failed, describe(error));
    return;
  }
  if (exitStatus !== 0) {
    fail(MESSAGES.failed, status.report || `estado ${exitStatus}`);
    return;
  }
  side.screenText.announce(false);
  setState('ended');
  againButton.hidden = false;
  againButton.focus();
}

start();
