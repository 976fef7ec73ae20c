// The screen's text follows each frame in a task of its own: not in the frame's own callback,
// never before it, and before the browser's next frame; the run is marked as waiting only once
// its text is there.
import assert from 'node:assert/strict';
import { test } from 'node:test';

const frames = [];
globalThis.requestAnimationFrame = (callback) => frames.push(callback);
globalThis.window = new EventTarget();
// Tasks as the page posts them, each run by the event loop after what is queued before it.
globalThis.MessageChannel = class {
  constructor() {
    this.port1 = {};
    this.port2 = { postMessage: () => setTimeout(() => this.port1.onmessage()) };
  }
};

const { ProgramSide } = await import('../../../web/page/program.mjs');
const { status } = await import('../../../web/page/status.mjs');

// The browser's next frame: the callbacks asked for so far.
const frame = () => frames.splice(0).forEach((callback) => callback());
// The tasks queued so far, as the event loop takes them after a frame.
const tasks = () => new Promise((resolve) => setTimeout(resolve, 0));

test('a frame is drawn at the next browser frame and its text in a task after it', async () => {
  const seen = [];
  const display = { show: () => seen.push('show'), draw: () => seen.push('draw'), rows: () => ['ROW'] };
  const text = { told: null, update(rows, told) { seen.push(`text ${rows} ${told?.screen}`); this.told = told; }, announce: () => seen.push('said') };
  const queue = { empty: true, take: () => new Promise(() => {}) };
  const side = new ProgramSide(display, text, queue, () => {});
  status.state = 'running';
  const page = side.forProgram();
  page.tell('1\x1fone\x1fkey');
  page.show([], 1, 1);
  page.nextInput(10);
  assert.deepEqual(seen, ['show']);
  frame();
  assert.deepEqual(seen, ['show', 'draw'], 'the text waits for a task after the frame');
  await tasks();
  assert.deepEqual(seen, ['show', 'draw', 'text ROW 1', 'said']);
  assert.equal(status.state, 'waiting');
  assert.equal(status.told.screen, 1);
});
