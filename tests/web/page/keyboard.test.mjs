// The queue of typed bytes between the page's keyboard and the run.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { KeyboardQueue } from '../../../web/page/keyboard.mjs';

const text = (bytes) => new TextDecoder().decode(bytes);

test('bytes come out in order, no more than asked for at a time', async () => {
  const queue = new KeyboardQueue();
  queue.push('AB');
  queue.push('ñ\x1b[A');
  assert.equal(text(await queue.take(1, -1)), 'A');
  assert.equal(text(await queue.take(10, -1)), 'B');
  assert.equal(text(await queue.take(10, -1)), 'ñ\x1b[A');
  assert.ok(queue.empty);
});

test('a wait ends with the next key, or with nothing once its time is up', async () => {
  const queue = new KeyboardQueue();
  const waiting = queue.take(10, -1);
  setTimeout(() => queue.push('x'), 5);
  assert.equal(text(await waiting), 'x');
  assert.equal((await queue.take(10, 5)).length, 0);
  queue.push('y');
  queue.clear();
  assert.ok(queue.empty);
});

test('a stop ends the wait under way and every take after it, until the queue is cleared', async () => {
  const queue = new KeyboardQueue();
  const waiting = queue.take(10, -1);
  queue.stop();
  assert.equal(await waiting, null);
  queue.push('x');
  assert.equal(await queue.take(10, 1000), null);
  queue.clear();
  queue.push('y');
  assert.equal(text(await queue.take(10, -1)), 'y');
});
