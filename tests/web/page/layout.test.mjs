// The console's size from the font's metrics, and the layout a viewport gets.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { chooseLayout, fitCell, roomFor } from '../../../web/page/layout.mjs';

// DejaVu Sans Mono's: advance 1233, ascent 1901, descent 483 of 2048 units.
const MONO = { advance: 1233 / 2048, ascent: 1901 / 2048, descent: 483 / 2048 };

test('the console fits its room in whole device pixels, as large as the font\'s proportions allow', () => {
  const cases = [
    // room (CSS px), device pixel ratio
    [{ width: 1264, height: 683 }, 1], [{ width: 1264, height: 300 }, 1], [{ width: 396, height: 494 }, 2.625],
    [{ width: 828, height: 374 }, 3], [{ width: 500, height: 2000 }, 1.5],
  ];
  for (const [room, ratio] of cases) {
    const cell = fitCell(room, MONO, ratio);
    const label = `${JSON.stringify(room)} at ${ratio}`;
    assert.ok(Number.isInteger(cell.width) && Number.isInteger(cell.height), label);
    assert.ok(cell.width * 80 <= room.width * ratio && cell.height * 25 <= room.height * ratio, `${label}: ${JSON.stringify(cell)}`);
    // One side is as large as it can be: a cell one pixel wider or taller would not fit.
    const wider = (cell.width + 1) * 80 > room.width * ratio;
    const taller = (cell.height + 1) * 25 > room.height * ratio;
    assert.ok(wider || taller, `${label}: room left on both sides (${JSON.stringify(cell)})`);
    // The glyphs fit in the cell, and the cell keeps the font's proportions to a pixel.
    assert.ok(Math.abs(cell.fontSize * MONO.advance - cell.width) < 1e-9, label);
    assert.ok(cell.fontSize * (MONO.ascent + MONO.descent) <= cell.height + 1, label);
    assert.ok(cell.baseline > 0 && cell.baseline < cell.height, label);
    assert.equal(cell.cssWidth, (cell.width * 80) / ratio, label);
  }
});

test('each viewport takes the layout in which the console\'s words can be read', () => {
  const lines = 90;
  const cases = [
    [{ width: 1280, height: 757 }, 'desk'], [{ width: 1600, height: 500 }, 'desk'], [{ width: 600, height: 1000 }, 'upright'],
    [{ width: 412, height: 823 }, 'upright'], [{ width: 360, height: 740 }, 'upright'], [{ width: 412, height: 450 }, 'upright'],
    [{ width: 844, height: 390 }, 'sideways'], [{ width: 740, height: 360 }, 'sideways'],
  ];
  for (const [viewport, layout] of cases) {
    const desk = fitCell(roomFor('desk', viewport, lines, 8), MONO, 1);
    assert.equal(chooseLayout(viewport, desk), layout, JSON.stringify(viewport));
  }
  // Sideways, the console takes the whole height, and its rows are then at least 13 px.
  const sideways = fitCell(roomFor('sideways', { width: 844, height: 390 }, lines, 8), MONO, 3);
  assert.ok(sideways.cssRow >= 13, JSON.stringify(sideways));
});

test('while a line is typed, a strip the keyboard leaves wider than tall keeps the console upright', () => {
  const lines = 90;
  const entry = 53;
  const cases = [
    // viewport, typing, layout
    [{ width: 360, height: 300 }, true, 'upright'], [{ width: 390, height: 400 }, true, 'upright'],
    [{ width: 360, height: 300 }, false, 'sideways'], [{ width: 844, height: 390 }, true, 'sideways'],
    [{ width: 1280, height: 757 }, true, 'desk'],
  ];
  for (const [viewport, typing, layout] of cases) {
    const fit = (name) => fitCell(roomFor(name, viewport, lines, 8, typing ? entry : 0), MONO, 3);
    assert.equal(chooseLayout(viewport, fit('desk'), typing, fit('sideways')), layout, `${JSON.stringify(viewport)} ${typing}`);
    // Upright, the console and the typed line under it fit the height together.
    const upright = fit('upright');
    if (layout === 'upright') assert.ok(upright.cssHeight + entry + 3 * 8 <= viewport.height, JSON.stringify(upright));
  }
});
