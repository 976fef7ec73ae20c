// The console's keyboard: one text input, focused, whose keys and inserted text go to the run
// as they came, queued until the run next waits for a key.
import { runKey, typedCharacter } from './keys.mjs';

const encoder = new TextEncoder();
// Characters in one record at most, so that a record always fits the run's buffer.
const TEXT_CHUNK = 1000;

// The records the run reads (web/key_events.h) for what the keyboard gives: a key down
// {key, modifiers}, text {text, pasted}, or a key as the PC gives it {ch, scan}.
export function recordsFor(entry) {
  if ('ch' in entry) return [Uint8Array.of(0x63, entry.ch, entry.scan)];
  if ('key' in entry) return [encoder.encode(`k${entry.modifiers}${entry.key}\0`)];
  const kind = entry.pasted ? 'p' : 't';
  const characters = [...entry.text.replace(/\0/g, '')];
  const records = [];
  for (let at = 0; at < characters.length; at += TEXT_CHUNK) {
    records.push(encoder.encode(`${kind}${characters.slice(at, at + TEXT_CHUNK).join('')}\0`));
  }
  return records;
}

// Records waiting for the run; the run takes them when it next waits for a key.
export class KeyboardQueue {
  constructor() {
    this.records = [];
    this.wake = null;
    this.stopping = false;
  }

  get empty() {
    return this.records.length === 0;
  }

  push(records) {
    this.records.push(...records);
    if (this.wake) this.wake();
  }

  // Empty, and no longer stopping the run.
  clear() {
    this.records = [];
    this.stopping = false;
  }

  // The run's next take, or the one it waits in, ends it (web/page_backend.cpp throws).
  stop() {
    this.stopping = true;
    if (this.wake) this.wake();
  }

  // Whole records, as many as fit in `capacity` bytes, once there are any; null, whatever is
  // queued, once the run is to stop.
  async take(capacity) {
    if (this.records.length === 0 && !this.stopping) {
      await new Promise((resolve) => {
        this.wake = () => {
          this.wake = null;
          resolve();
        };
      });
    }
    if (this.stopping) return null;
    let count = 0;
    let length = 0;
    while (count < this.records.length && length + this.records[count].length <= capacity) {
      length += this.records[count++].length;
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const record of this.records.splice(0, count)) {
      bytes.set(record, at);
      at += record.length;
    }
    return bytes;
  }
}

// Keys without a character come from key downs, and so do characters typed straight from a
// keyboard (typedCharacter), which then land nowhere; other characters from what lands in the
// input (picked from a phone keyboard's suggestions, composed by an input method, typed with a
// dead key or AltGr, pasted), which is then emptied, so each character is passed on once whatever
// way it came. A paste is the browser's own, never cancelled: it is read from the input as it
// lands there.
// `send(entry, timeStamp)` gets each, as recordsFor takes it.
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
    // What was typed into the input before this script ran.
    if (input.value !== '') this.inserted({ isComposing: false, timeStamp: performance.now() });
  }

  keyDown(event) {
    const text = typedCharacter(event);
    if (text !== null) {
      event.preventDefault();
      this.downAt = null;
      this.send({ text, pasted: false }, event.timeStamp);
      return;
    }
    this.downAt = event.timeStamp;
    const key = runKey(event);
    if (key === null) return;
    event.preventDefault();
    this.send(key, event.timeStamp);
  }

  inserted(event) {
    if (this.composing || event.isComposing) return;
    const text = this.input.value;
    this.input.value = '';
    const pasted = event.inputType === 'insertFromPaste' || event.inputType === 'insertFromDrop';
    if (text !== '') this.send({ text, pasted }, this.downAt ?? event.timeStamp);
    this.downAt = null;
  }
}
