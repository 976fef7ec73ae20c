// The queue of the keyboard's records between the page and the run.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { KeyboardQueue, recordsFor } from '../../../web/page/keyboard.mjs';

const text = (bytes) => new TextDecoder().decode(bytes);

test('each entry is the records the run reads', () => {
  const cases = [
    [{ key: 'ArrowUp', modifiers: 4 }, ['k4ArrowUp\0']],
    [{ text: 'ñA', pasted: false }, ['tñA\0']],
    [{ text: 'X\0Y', pasted: true }, ['pXY\0']],
  ];
  for (const [entry, records] of cases) {
    assert.deepEqual(recordsFor(entry).map(text), records, JSON.stringify(entry));
  }
  assert.deepEqual([...recordsFor({ ch: 0, scan: 59 })[0]], [0x63, 0, 59]);
  // A long paste in records that each fit the run's buffer, whole characters in each.
  const paste = recordsFor({ text: 'é'.repeat(2500), pasted: true });
  assert.deepEqual(paste.map((r) => [...text(r)].length), [1002, 1002, 502]);
  assert.ok(paste.every((r) => r.length <= 4096));
});

test('records come out whole and in order, no more than fit at a time', async () => {
  const queue = new KeyboardQueue();
  queue.push(recordsFor({ text: 'AB', pasted: false }));
  queue.push(recordsFor({ key: 'Escape', modifiers: 0 }));
  queue.push(recordsFor({ text: 'J', pasted: false }));
  assert.equal(text(await queue.take(13)), 'tAB\0k0Escape\0');
  assert.equal(text(await queue.take(12)), 'tJ\0');
  assert.ok(queue.empty);
});

test('a wait ends with the next key; a stop ends it and every take after it until a clear', async () => {
  const queue = new KeyboardQueue();
  const waiting = queue.take(10);
  setTimeout(() => queue.push(recordsFor({ text: 'x', pasted: false })), 5);
  assert.equal(text(await waiting), 'tx\0');
  const stopped = queue.take(10);
  queue.stop();
  assert.equal(await stopped, null);
  queue.push(recordsFor({ text: 'y', pasted: false }));
  assert.equal(await queue.take(10), null);
  queue.clear();
  assert.ok(queue.empty);
  queue.push(recordsFor({ text: 'z', pasted: false }));
  assert.equal(text(await queue.take(10)), 'tz\0');
});
