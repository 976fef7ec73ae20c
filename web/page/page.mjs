// The page: loads the program and the console font, draws the 80x25 console as large as the
// window allows, passes the keyboard to the run, and offers another run at its end.
import { VisitorAids } from './aids.mjs';
import { Arrangement } from './arrange.mjs';
import { CoupleRun } from './couple.mjs';
import { Display, FONT, FONT_FAMILY } from './display.mjs';
import { RunControls } from './ending.mjs';
import { FIRST_FRAME } from './first_frame.mjs';
import { KeyboardInput, KeyboardQueue } from './keyboard.mjs';
import { COLUMNS, ROWS, measureFont } from './layout.mjs';
import {
  LoadFailure, MESSAGES, canCompileWasm, describe, importProgram, loadFont, loadProgramBytes,
} from './loader.mjs';
import { keepSiteOffline } from './offline.mjs';
import { ProgramSide } from './program.mjs';
import { OfferedReading } from './reading.mjs';
import { ScreenText } from './screen_text.mjs';
import { announceKeyboard, setState, status } from './status.mjs';

// The static page's own message that the script never started is not wanted now: hidden here
// too, since only the stylesheet would hide it, and the stylesheet may not have come.
document.documentElement.classList.add('started');
document.getElementById('stalled').hidden = true;
window.vidorazo = status;

// What vidorazo_run returns for a run the page stopped (web/main.cpp).
const STOPPED = -1;

const $ = (id) => document.getElementById(id);
const messageBox = $('message');
const keys = $('keys');
const reading = new OfferedReading($('reading'));
const couple = new CoupleRun();
let controls = null;  // the buttons around a run, once the program is there

function fail(template, detail) {
  setState('failed');
  messageBox.textContent = template.replace('%s', detail);
  controls?.failed();
}

// The run's first frame as the program hands it (web/first_screen.cpp wrote it at build time),
// drawn while the program still comes: the run's own first frame then changes nothing.
function showFirstFrame(side) {
  const cells = Uint8Array.from(FIRST_FRAME.cells, (c) => c.charCodeAt(0));
  const rowBytes = 2 * COLUMNS;
  const rows = Array.from({ length: ROWS }, (_, r) => [r, cells.subarray(r * rowBytes, (r + 1) * rowBytes)]);
  const program = side.forProgram();
  program.glyphs(FIRST_FRAME.glyphs);
  program.show(rows, ...FIRST_FRAME.cursor);
  messageBox.textContent = '';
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
  // A tap on the words below is for reading them: the keys stay the console's (a long press still
  // selects them).
  $('words').addEventListener('mousedown', (event) => {
    if (document.activeElement === keys) event.preventDefault();
  });
  away();
}

async function start() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail(MESSAGES.noWasm, '');
    return;
  }
  if (!canCompileWasm()) {
    fail(MESSAGES.noCompiler, '');
    return;
  }
  const display = new Display($('console'));
  const screenText = new ScreenText($('rows'), $('words'), $('spoken'));
  const side = new ProgramSide(display, screenText, new KeyboardQueue(), (text, name, first) => {
    reading.offer(text, name);
    couple.remember(first);
  });
  status.rows = () => display.rows();
  status.cursor = () => [...display.cursor];
  // The one way a key reaches the run: typed (an entry as recordsFor takes it), or a tap or an
  // answer's button standing for a typed character.
  const handKey = (entry, at) => {
    side.send(entry, status.state === 'loading' ? null : at);
    window.dispatchEvent(new CustomEvent('vidorazokeys', { detail: entry }));
  };
  // Keys typed from here on wait for the run, while the rest loads.
  new KeyboardInput(keys, handKey);
  new VisitorAids({
    screen: $('screen'), keys, answers: $('answers'), entry: $('entry'), uncounted: $('uncounted'),
    help: $('help'), ended: $('finished'), controls: $('controls'),
  }, display, (text, at) => handKey({ text, pasted: false }, at));
  watchFocus();
  keys.focus();
  announceKeyboard();
  let program;
  try {
    // The program compiles while the font comes; it calls the page only once it runs.
    const font = loadFont(FONT_FAMILY);
    const compiled = Promise.all([importProgram(), loadProgramBytes()])
      .then(([glue, wasmBinary]) => glue.default({ wasmBinary, page: side.forProgram() }));
    compiled.catch(() => {});  // awaited below; should the font fail first, not an unhandled rejection
    await font;
    const metrics = measureFont($('console').getContext('2d'), FONT);
    new Arrangement(display, metrics, {
      main: document.querySelector('main'), canvas: $('console'), lines: $('below'), entry: $('entry'),
    });
    showFirstFrame(side);
    program = await compiled;
  } catch (error) {
    if (error instanceof LoadFailure) fail(error.template, error.message);
    else fail(MESSAGES.program, describe(error));
    return;
  }
  messageBox.textContent = '';
  controls = new RunControls(document, {
    restart: () => side.queue.stop(),
    again: () => run(program, side, false),
    couple: () => run(program, side, false, true),
    save: () => reading.save(),
  });
  keepSiteOffline(status);
  run(program, side, true);
}

// One run after another while the visitor stops them for a fresh one. Keys typed while the page
// loaded are the first run's; any other key typed before a run starts is not for it. A run
// stopped, a couple's too, starts again from the start: one person's title screen.
async function run(program, side, typedAhead, couples = false) {
  let exitStatus = STOPPED;
  for (let first = true; exitStatus === STOPPED; first = false) {
    if (!(first && typedAhead)) side.queue.clear();
    exitStatus = await playOnce(program, side, couples && first);
  }
  if (exitStatus === null) return;
  if (exitStatus !== 0) {
    fail(MESSAGES.failed, status.report || `estado ${exitStatus}`);
    return;
  }
  await side.flush();
  side.screenText.announce();
  setState('ended');
  controls.ended(reading.present);
}

// One run from its title screen; its exit status, or null when it failed and the page says so.
async function playOnce(program, side, couples) {
  controls.running();
  reading.forget();
  side.reset();
  keys.focus();
  setState('running');
  status.report = null;
  try {
    if (couples) return await couple.play(program);
    return await program.ccall('vidorazo_run', 'number', [], [], { async: true });
  } catch (error) {
    fail(MESSAGES.failed, describe(error));
    return null;
  }
}

start();
