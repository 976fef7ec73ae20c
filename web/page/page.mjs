// The page: loads the program, the console font and the terminal, draws the 80x25 console as
// large as the window allows, passes the keyboard to the run, and offers another run at its end.
//
// window.vidorazo tells the page's state, for tests and the curious:
//   state   'loading', 'running', 'waiting' (the run waits for a key and its screen is drawn),
//           'ended' (the closing screen stands) or 'failed' (a message says why)
//   waits   how many times the run has waited for a key with its screen drawn
//   terminal (set once the keyboard is attached, while the page may still be loading),
//   timing.firstScreen (ms from navigation), timing.keyToScreen (ms per key)
// and the window gets a 'vidorazostate' event at each change of state or waits, and once the
// keyboard is attached.

import { RunControls } from './ending.mjs';
import { keepSiteOffline } from './offline.mjs';
import { KeptReading } from './reading.mjs';

// The static page's own message that the script never started is not wanted now.
document.documentElement.classList.add('started');

const COLUMNS = 80;
const ROWS = 25;
const FONT_FAMILY = 'Vidorazo Mono';

// The 16 colours of the PC text palette, in the terminal's order (red is 1, blue is 4).
const THEME = {
  background: '#000000', foreground: '#aaaaaa', cursor: '#ffff55', cursorAccent: '#000000',
  black: '#000000', red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
  blue: '#0000aa', magenta: '#aa00aa', cyan: '#00aaaa', white: '#aaaaaa',
  brightBlack: '#555555', brightRed: '#ff5555', brightGreen: '#55ff55', brightYellow: '#ffff55',
  brightBlue: '#5555ff', brightMagenta: '#ff55ff', brightCyan: '#55ffff', brightWhite: '#ffffff',
};

const MESSAGES = {
  noWasm: 'Este navegador no puede ejecutar WebAssembly, que el programa necesita. ' +
    'Ábralo con un navegador actual (Firefox, Chrome, Edge o Safari).',
  program: 'No se pudo cargar el programa (%s). Compruebe la conexión y recargue la página.',
  font: 'No se pudo cargar el tipo de letra de la consola (%s). Compruebe la conexión y recargue la página.',
  failed: 'El programa se detuvo por un error interno (%s). Recargue la página para empezar de nuevo.',
};

const status = { state: 'loading', waits: 0, report: null, terminal: null, timing: { firstScreen: null, keyToScreen: [] } };
window.vidorazo = status;

// What vidorazo_run returns for a run the page stopped (web/main.cpp).
const STOPPED = -1;

const messageBox = document.getElementById('message');
const screenBox = document.getElementById('screen');
const reading = new KeptReading(document.getElementById('reading'));
let controls = null;  // the buttons around a run, once the program is there

function setState(state) {
  if (state === 'waiting') status.waits++;
  if (state === status.state && state !== 'waiting') return;
  status.state = state;
  window.dispatchEvent(new Event('vidorazostate'));
}

function fail(template, detail) {
  setState('failed');
  messageBox.textContent = template.replace('%s', detail);
  controls?.failed();
}

function describe(error) {
  return error instanceof Error ? error.message : String(error);
}

// A part of the page that did not load: which message to show, and what it names.
class LoadFailure extends Error {
  constructor(template, detail) {
    super(detail);
    this.template = template;
  }
}

// Keys that would leave or reload the page stay the browser's, and so does F11, full screen as
// in most terminal windows.
function leavesPage(event) {
  const key = event.key;
  const command = event.ctrlKey || event.metaKey;
  if (['F5', 'F11', 'BrowserBack', 'BrowserForward', 'BrowserRefresh', 'BrowserHome'].includes(key)) return true;
  if (command && /^[rRwWqQ]$/.test(key)) return true;
  if (event.altKey && (key === 'ArrowLeft' || key === 'ArrowRight' || key === 'Home')) return true;
  return event.metaKey && (key === '[' || key === ']' || key === 'ArrowLeft' || key === 'ArrowRight');
}

// Keys without a character that go to the run; the browser must not act on them too (F1 help,
// F3 find, Tab moving the focus away). Characters are left alone for the screen reader's echo
// and for dead keys and input methods.
const RUN_KEYS = /^(F\d+|Tab|Escape|Enter|Backspace|Delete|Insert|Home|End|PageUp|PageDown|Arrow(Up|Down|Left|Right))$/;

function routeKey(event) {
  if (leavesPage(event)) return false;
  if (event.type === 'keydown' && RUN_KEYS.test(event.key)) event.preventDefault();
  return true;
}

// Bytes typed, waiting for the run; the run takes them when it next waits for a key.
class KeyboardQueue {
  constructor() {
    this.chunks = [];
    this.wake = null;
    this.stopping = false;
    this.encoder = new TextEncoder();
  }

  // The run's next take ends it (web/page_backend.cpp throws), whatever is queued.
  stop() {
    this.stopping = true;
    if (this.wake) this.wake();
  }

  push(text) {
    this.chunks.push(this.encoder.encode(text));
    if (this.wake) this.wake();
  }

  clear() {
    this.chunks = [];
    this.stopping = false;
  }

  // Up to `capacity` bytes, once there are any or after `timeoutMs` (never, when negative);
  // null once the run is to stop.
  async take(capacity, timeoutMs) {
    if (this.chunks.length === 0 && !this.stopping) {
      await new Promise((resolve) => {
        let timer = null;
        this.wake = () => {
          clearTimeout(timer);
          this.wake = null;
          resolve();
        };
        if (timeoutMs >= 0) timer = setTimeout(this.wake, timeoutMs);
      });
    }
    if (this.stopping) return null;
    if (this.chunks.length === 0) return new Uint8Array(0);
    const first = this.chunks[0];
    if (first.length <= capacity) return this.chunks.shift();
    this.chunks[0] = first.subarray(capacity);
    return first.subarray(0, capacity);
  }
}

// Text inserted with no key the terminal read, as phone keyboards and input methods insert it,
// passed on as typed: xterm.js leaves such input events alone in screen reader mode. Text a key
// down already passed on is not passed again, nor is what xterm.js passes itself: the text of a
// composition, and after a key down it cannot read (keyCode 229) what that key changed in its
// textarea, both read a moment after the event, so text inserted then is checked after them.
class InsertedText {
  constructor(terminal, box) {
    this.terminal = terminal;
    this.passed = '';      // the tail of what the terminal passed on
    this.count = 0;        // how much it ever passed on
    this.keyMark = 0;      // that count at the last key down
    this.checked = 0;      // and after the last inserted text was passed on or found passed
    this.later = false;    // whether xterm.js may still pass on text of its own
    this.composing = false;
    terminal.onData((data) => {
      this.passed = (this.passed + data).slice(-1024);
      this.count += data.length;
    });
    // On the box, so that it is seen before the terminal's own handler on its textarea.
    box.addEventListener('keydown', (event) => {
      this.keyMark = this.count;
      this.later = event.keyCode === 229;
    }, true);
    const textarea = terminal.textarea;
    textarea.addEventListener('compositionstart', () => { this.composing = true; });
    textarea.addEventListener('compositionend', () => {
      this.composing = false;
      this.later = true;
    });
    textarea.addEventListener('input', (event) => this.inserted(event));
  }

  // What the terminal passed on since the count was `mark`.
  since(mark) {
    return this.passed.slice(Math.max(0, this.passed.length - (this.count - mark)));
  }

  inserted(event) {
    if (event.inputType !== 'insertText' || !event.data || event.isComposing || this.composing) return;
    const text = event.data;
    const mark = this.keyMark;
    const pass = () => {
      if (!this.since(Math.max(mark, this.checked)).includes(text)) this.terminal.input(text, true);
      this.checked = this.count;
    };
    if (this.later) setTimeout(pass, 0);
    else pass();
  }
}

// The terminal the run writes to, with the count of writes it has not yet parsed.
class Display {
  constructor(terminal) {
    this.terminal = terminal;
    this.pending = 0;
    this.parsed = 0;
    this.drained = [];
    this.keyAt = null;      // time of the last key that has not yet led to a frame
    this.frameKeyAt = null; // that time, once its frame is written
    this.announce = () => {};
    terminal.onRender(() => this.rendered());
  }

  show(bytes) {
    if (this.keyAt !== null) {
      this.frameKeyAt = this.keyAt;
      this.keyAt = null;
    }
    this.pending++;
    this.terminal.write(bytes, () => {
      this.parsed++;
      if (--this.pending === 0) this.drained.splice(0).forEach((resolve) => resolve());
    });
  }

  rendered() {
    if (this.pending !== 0 || this.parsed === 0) return;
    if (status.timing.firstScreen === null) status.timing.firstScreen = performance.now();
    if (this.frameKeyAt !== null) {
      status.timing.keyToScreen.push(performance.now() - this.frameKeyAt);
      this.frameKeyAt = null;
    }
  }

  // Resolves once every write is parsed and the frame after it drawn.
  async settled() {
    if (this.pending !== 0) await new Promise((resolve) => this.drained.push(resolve));
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  }
}

// Says each new screen to a screen reader: when the run waits for a key, the rows that changed
// since its last wait, in words (box and block glyphs are left out). A typed character's echo
// alone is not said: the screen reader's own key echo says it.
class Announcer {
  constructor(element) {
    this.element = element;
    this.rows = [];
  }

  update(rows, typedCharacter) {
    const changed = rows.filter((row, i) => row !== this.rows[i]);
    this.rows = rows;
    if (changed.length === 0 || (typedCharacter && changed.length === 1)) return;
    const words = changed.map((row) => row.replace(/[\u2500-\u259f]/g, ' ').replace(/\s+/g, ' ').trim());
    this.element.textContent = words.filter((line) => line !== '').join('\n');
  }
}

function screenRows(terminal) {
  const buffer = terminal.buffer.active;
  const rows = [];
  for (let i = 0; i < ROWS; i++) rows.push(buffer.getLine(i).translateToString(true));
  return rows;
}

// The largest font size, in quarter points, at which the whole console fits in the box; the
// glyphs are then rasterised at the screen's own resolution. Cells are whole device pixels, so
// the size is searched for: a guess scaled from what the last size measured, and halfway
// between the largest size seen to fit and the smallest seen not to when the guess is no help.
// Nothing is done while the box is as it was and the console fits it.
const SMALLEST_FONT = 4;
const quarter = (size) => Math.floor(size * 4) / 4;

function fitTerminal(terminal, last) {
  const element = terminal.element.querySelector('.xterm-screen');
  const box = [screenBox.clientWidth, screenBox.clientHeight, devicePixelRatio];
  const scale = () => Math.min(box[0] / element.offsetWidth, box[1] / element.offsetHeight);
  if (last.box && last.box.every((value, i) => value === box[i]) && scale() >= 1) return;
  last.box = box;
  let fitting = 0;
  let tooBig = Infinity;
  for (let step = 0; step < 12; step++) {
    const size = terminal.options.fontSize;
    const ratio = scale();
    if (ratio >= 1) fitting = Math.max(fitting, size);
    else tooBig = Math.min(tooBig, size);
    let next = Math.max(quarter(size * ratio), SMALLEST_FONT);
    if (next <= fitting || next >= tooBig) next = tooBig === Infinity ? fitting + 0.25 : quarter((fitting + tooBig) / 2);
    if (next <= fitting || next >= tooBig) break;
    terminal.options.fontSize = next;
  }
  terminal.options.fontSize = Math.max(fitting, SMALLEST_FONT);
}

async function loadFont() {
  const face = new FontFace(FONT_FAMILY, 'url(vidorazo-mono.woff2) format("woff2")');
  try {
    document.fonts.add(await face.load());
  } catch (error) {
    throw new LoadFailure(MESSAGES.font, 'vidorazo-mono.woff2');
  }
}

async function loadProgramBytes() {
  let response;
  try {
    response = await fetch('vidorazo.wasm');
  } catch (error) {
    throw new LoadFailure(MESSAGES.program, 'vidorazo.wasm: ' + describe(error));
  }
  if (!response.ok) throw new LoadFailure(MESSAGES.program, `vidorazo.wasm: ${response.status}`);
  return response.arrayBuffer();
}

async function importScript(name) {
  try {
    return await import(`./${name}`);
  } catch (error) {
    throw new LoadFailure(MESSAGES.program, name);
  }
}

// The terminal and its keyboard, as soon as xterm.js is there, so that keys typed while the rest
// loads wait for the run; drawn with the DOM renderer and a fallback font until then.
function openTerminal(Terminal) {
  Terminal.strings.promptLabel = 'Teclado de la consola';
  Terminal.strings.tooMuchOutput = 'Pantalla nueva';
  const terminal = new Terminal({
    cols: COLUMNS, rows: ROWS, scrollback: 0, fontFamily: 'monospace', fontSize: 16,
    lineHeight: 1, letterSpacing: 0, theme: THEME, cursorStyle: 'underline', cursorBlink: true,
    screenReaderMode: true, drawBoldTextInBrightColors: true, customGlyphs: true,
  });
  terminal.open(screenBox);
  // Its own live region would spell out every glyph of a redrawn page; the Announcer speaks.
  const liveRegion = terminal.element.querySelector('.live-region');
  liveRegion?.setAttribute('aria-live', 'off');
  liveRegion?.setAttribute('aria-hidden', 'true');
  terminal.attachCustomKeyEventHandler(routeKey);
  // A tap must focus the terminal within the gesture, or a phone shows no keyboard.
  screenBox.addEventListener('pointerup', () => terminal.focus());
  terminal.focus();
  return terminal;
}

// Once the font is loaded: the console's font, fitted first with the DOM renderer, whose size
// changes cost little; then WebGL, which draws the box and block glyphs seamlessly (without it
// the DOM renderer still works).
function dressTerminal(terminal, WebglAddon) {
  terminal.options.fontFamily = `"${FONT_FAMILY}", monospace`;
  const fitted = {};
  fitTerminal(terminal, fitted);
  try {
    const webgl = new WebglAddon();
    webgl.onContextLoss(() => webgl.dispose());
    terminal.loadAddon(webgl);
  } catch (error) {
    console.info('Vidorazo: sin WebGL, la consola se dibuja con el DOM');
  }
  fitTerminal(terminal, fitted);
  new ResizeObserver(() => fitTerminal(terminal, fitted)).observe(screenBox);
}

// The keyboard's bytes go to the queue from the moment the terminal opens; the page is told
// (status.terminal set, state still 'loading') so that type-ahead can be tested.
function attachKeyboard(terminal, keyboard) {
  const display = new Display(terminal);
  status.terminal = terminal;
  terminal.textarea.addEventListener('keydown', (event) => { display.keyAt = event.timeStamp; }, true);
  const announcer = new Announcer(document.getElementById('spoken'));
  let typedCharacter = false;
  terminal.onData((data) => {
    if (status.state === 'waiting') setState('running');
    typedCharacter = /^[^\x00-\x1f\x7f]$/u.test(data);
    keyboard.push(data);
  });
  display.announce = () => announcer.update(screenRows(terminal), typedCharacter);
  new InsertedText(terminal, screenBox);
  window.dispatchEvent(new Event('vidorazostate'));
  return display;
}

async function start() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail(MESSAGES.noWasm, '');
    return;
  }
  let program, display;
  const keyboard = new KeyboardQueue();
  try {
    const rest = Promise.all([importScript('addon-webgl.mjs'), importScript('vidorazo.mjs'), loadProgramBytes(), loadFont()]);
    rest.catch(() => {});  // awaited below; should xterm.js fail first, not an unhandled rejection
    const xterm = await importScript('xterm.mjs');
    const terminal = openTerminal(xterm.Terminal);
    display = attachKeyboard(terminal, keyboard);
    const [webgl, glue, wasmBinary] = await rest;
    performance.mark('vidorazo-fetched');  // the marks show where the start's time goes
    // The program compiles while the terminal is dressed; it calls the page only once it runs.
    const side = programSide(keyboard);
    side.display = display;
    const compiled = glue.default({ wasmBinary, page: side });
    compiled.catch(() => {});  // awaited below; should the terminal fail first, not an unhandled rejection
    dressTerminal(terminal, webgl.WebglAddon);
    performance.mark('vidorazo-terminal');
    program = await compiled;
    performance.mark('vidorazo-program');
  } catch (error) {
    if (error instanceof LoadFailure) fail(error.template, error.message);
    else fail(MESSAGES.program, describe(error));
    return;
  }
  messageBox.textContent = '';
  controls = new RunControls(document, {
    restart: () => keyboard.stop(),
    again: () => run(program, display, keyboard, false),
    save: () => reading.save(),
  });
  keepSiteOffline(status);
  run(program, display, keyboard, true);
}

// What the program calls (web/page_backend.cpp, web/main.cpp); `display` is set before it runs.
function programSide(keyboard) {
  let calls = 0;
  const side = { display: null };
  // The run waits for a key: once its screen is drawn and no key came meanwhile, say so.
  const markWaiting = async (call) => {
    await side.display.settled();
    if (call === calls && keyboard.chunks.length === 0 && status.state === 'running') {
      side.display.announce();
      setState('waiting');
    }
  };
  return Object.assign(side, {
    show: (bytes) => side.display.show(bytes),
    nextInput: async (capacity, timeoutMs) => {
      const call = ++calls;
      if (timeoutMs < 0 && keyboard.chunks.length === 0) markWaiting(call);
      const bytes = await keyboard.take(capacity, timeoutMs);
      ++calls;
      if (bytes !== null) setState('running');
      return bytes;
    },
    report: (what) => { status.report = what; },
    reading: (text, name) => reading.keep(text, name),
  });
}

// One run after another while the visitor stops them for a fresh one. Keys typed while the page
// loaded are the first run's; any other key typed before a run starts is not for it.
async function run(program, display, keyboard, typedAhead) {
  let exitStatus = STOPPED;
  for (let first = true; exitStatus === STOPPED; first = false) {
    if (!(first && typedAhead)) keyboard.clear();
    exitStatus = await playOnce(program, display);
  }
  if (exitStatus === null) return;
  if (exitStatus !== 0) {
    fail(MESSAGES.failed, status.report || `estado ${exitStatus}`);
    return;
  }
  await display.settled();
  display.announce();
  setState('ended');
  controls.ended(reading.present);
}

// One run from its title screen; its exit status, or null when it failed and the page says so.
async function playOnce(program, display) {
  controls.running();
  reading.forget();
  display.keyAt = null;  // a key typed ahead is not timed
  display.terminal.reset();
  display.terminal.focus();
  setState('running');
  status.report = null;
  try {
    return await program.ccall('vidorazo_run', 'number', [], [], { async: true });
  } catch (error) {
    fail(MESSAGES.failed, describe(error));
    return null;
  }
}

start();
