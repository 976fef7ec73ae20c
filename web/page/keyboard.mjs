// The console's keyboard: one text input, focused, whose keys and inserted text become the bytes
// a terminal sends, queued until the run next waits for a key.
import { isBrowserKey, keyBytes } from './keys.mjs';

const PASTE_START = '\x1b[200~';
const PASTE_END = '\x1b[201~';

// Bytes typed, waiting for the run; the run takes them when it next waits for a key.
export class KeyboardQueue {
  constructor() {
    this.chunks = [];
    this.wake = null;
    this.stopping = false;
    this.encoder = new TextEncoder();
  }

  get empty() {
    return this.chunks.length === 0;
  }

  push(text) {
    this.chunks.push(this.encoder.encode(text));
    if (this.wake) this.wake();
  }

  // Empty, and no longer stopping the run.
  clear() {
    this.chunks = [];
    this.stopping = false;
  }

  // The run's next take, or the one it waits in, ends it (web/page_backend.cpp throws).
  stop() {
    this.stopping = true;
    if (this.wake) this.wake();
  }

  // Up to `capacity` bytes, once there are any or after `timeoutMs` (never, when negative);
  // null, whatever is queued, once the run is to stop.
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

// Keys without a character come from key downs; characters from what lands in the input (typed,
// picked from a phone keyboard's suggestions, composed by an input method), which is then
// emptied, so each character is passed on once whatever way it came. A paste comes marked, as a
// terminal with bracketed paste marks it. `send(text, timeStamp)` gets each.
export class KeyboardInput {
  constructor(input, send) {
    this.input = input;
    this.send = send;
    this.downAt = null;  // the time of the key down whose text is still to come
    this.composing = false;
    input.addEventListener('keydown', (event) => this.keyDown(event));
    input.addEventListener('input', (event) => this.inserted(event));
    input.addEventListener('compositionstart', () => { this.composing = true; });
    input.addEventListener('compositionend', (event) => {
      this.composing = false;
      this.inserted(event);
    });
    input.addEventListener('paste', (event) => this.paste(event));
    // What was typed into the input before this script ran.
    if (input.value !== '') this.inserted({ isComposing: false, timeStamp: performance.now() });
  }

  keyDown(event) {
    this.downAt = event.timeStamp;
    if (isBrowserKey(event)) return;
    const bytes = keyBytes(event);
    if (bytes === null) return;
    event.preventDefault();
    this.send(bytes, event.timeStamp);
  }

  inserted(event) {
    if (this.composing || event.isComposing) return;
    const text = this.input.value.replace(/\r?\n/g, '\r');
    this.input.value = '';
    if (text !== '') this.send(text, this.downAt ?? event.timeStamp);
    this.downAt = null;
  }

  paste(event) {
    event.preventDefault();
    const text = event.clipboardData?.getData('text/plain') ?? '';
    if (text !== '') this.send(PASTE_START + text + PASTE_END, event.timeStamp);
  }
}
