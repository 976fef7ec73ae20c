// Box and block glyphs as rectangles: the strokes that reach a cell's edge are where the
// neighbour's strokes reach its own, at every cell size, so joins have no seam or step.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { glyphRects } from '../../../web/page/boxes.mjs';

const BOXES = '─│┌┐└┘├┤┬┴┼═║╒╓╔╕╖╗╘╙╚╛╜╝╞╟╠╡╢╣╤╥╦╧╨╩╪╫╬';
const SIZES = [[5, 10], [9, 16], [14, 27]];

// The [start, end) spans of the strokes that touch one edge ('left', 'right', 'top', 'bottom').
function edgeSpans(glyph, width, height, edge) {
  const spans = [];
  for (const r of glyphRects(glyph.codePointAt(0), width, height)) {
    const touches = { left: r.x === 0, right: r.x + r.w === width, top: r.y === 0, bottom: r.y + r.h === height }[edge];
    if (touches) spans.push(edge === 'left' || edge === 'right' ? [r.y, r.y + r.h] : [r.x, r.x + r.w]);
  }
  return spans.sort((a, b) => a[0] - b[0]);
}

// The glyph drawn as text, '#' where a rectangle covers a pixel; overlaps counted as faults.
function picture(glyph, width, height) {
  const grid = Array.from({ length: height }, () => Array(width).fill('.'));
  for (const r of glyphRects(glyph.codePointAt(0), width, height)) {
    for (let y = r.y; y < r.y + r.h; y++) for (let x = r.x; x < r.x + r.w; x++) grid[y][x] = '#';
  }
  return grid.map((row) => row.join(''));
}

test('a stroke reaching an edge meets the neighbour\'s at the same place, or the neighbour has none there', () => {
  for (const [width, height] of SIZES) {
    const plain = { vertical: edgeSpans('│', width, height, 'top'), horizontal: edgeSpans('─', width, height, 'left'),
      doubleVertical: edgeSpans('║', width, height, 'top'), doubleHorizontal: edgeSpans('═', width, height, 'left') };
    for (const glyph of BOXES) {
      const label = `${glyph} in ${width}x${height}`;
      for (const [edge, light, double] of [['left', 'horizontal', 'doubleHorizontal'], ['right', 'horizontal', 'doubleHorizontal'],
        ['top', 'vertical', 'doubleVertical'], ['bottom', 'vertical', 'doubleVertical']]) {
        const spans = edgeSpans(glyph, width, height, edge);
        const allowed = [[], plain[light], plain[double]].map((s) => JSON.stringify(s));
        assert.ok(allowed.includes(JSON.stringify(spans)), `${label}: ${edge} edge strokes ${JSON.stringify(spans)}`);
      }
    }
    // A double line is two strokes with a gap of one stroke.
    const [[a0, a1], [b0, b1]] = plain.doubleHorizontal;
    assert.equal(b0 - a1, a1 - a0, `the double line's gap in ${width}x${height}`);
  }
});

test('double corners and crossings join as the line pairs they continue', () => {
  const drawn = ['╔', '╦', '╬', '╟', '╒', '╓'].map((g) => picture(g, 9, 12));
  const rows = drawn[0].map((_, y) => drawn.map((p) => p[y]).join(' '));
  assert.deepEqual(rows, [
    '......... ......... ...#.#... ...#.#... ......... .........',
    '......... ......... ...#.#... ...#.#... ......... .........',
    '......... ......... ...#.#... ...#.#... ......... .........',
    '......... ......... ...#.#... ...#.#... ......... .........',
    '......... ......... ...#.#... ...#.#... ......... .........',
    '...###### ######### ####.#### ...#.#... ....##### .........',
    '...#..... ......... ......... ...#.#### ....#.... ...######',
    '...#.#### ####.#### ####.#### ...#.#... ....##### ...#.#...',
    '...#.#... ...#.#... ...#.#... ...#.#... ....#.... ...#.#...',
    '...#.#... ...#.#... ...#.#... ...#.#... ....#.... ...#.#...',
    '...#.#... ...#.#... ...#.#... ...#.#... ....#.... ...#.#...',
    '...#.#... ...#.#... ...#.#... ...#.#... ....#.... ...#.#...',
  ]);
});

test('blocks fill their part of the cell exactly, and shades the whole cell at their share', () => {
  const cases = [
    ['█', 9, 16, [{ x: 0, y: 0, w: 9, h: 16 }]],
    ['▀', 9, 15, [{ x: 0, y: 0, w: 9, h: 7 }]],
    ['▄', 9, 15, [{ x: 0, y: 7, w: 9, h: 8 }]],
    ['▌', 9, 16, [{ x: 0, y: 0, w: 4, h: 16 }]],
    ['▐', 9, 16, [{ x: 4, y: 0, w: 5, h: 16 }]],
    ['░', 8, 16, [{ x: 0, y: 0, w: 8, h: 16, alpha: 0.25 }]],
    ['▓', 8, 16, [{ x: 0, y: 0, w: 8, h: 16, alpha: 0.75 }]],
  ];
  for (const [glyph, width, height, rects] of cases) assert.deepEqual(glyphRects(glyph.codePointAt(0), width, height), rects, glyph);
  for (const glyph of 'A■é ') assert.equal(glyphRects(glyph.codePointAt(0), 9, 16), null, glyph);
});
