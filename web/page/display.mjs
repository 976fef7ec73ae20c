// The console drawn on a canvas at the device's own pixels: each cell a whole number of device
// pixels, its background, then its glyph (box and block glyphs as rectangles, the others from
// the console font), and the cursor, an underline that blinks as a PC's text cursor does, or
// stays lit when the visitor asks for reduced motion.
import { glyphRects } from './boxes.mjs';
import { COLUMNS, ROWS } from './layout.mjs';

export const FONT_FAMILY = 'Vidorazo Mono';
// The canvas's font: where the page's own is refused (a visitor's "use my fonts" setting), a
// monospace one still gives every glyph the same advance.
export const FONT = `"${FONT_FAMILY}", monospace`;
// The glyphs are set this much narrower than their cells and centred in them, spaced a cell
// apart: a glyph whose ink reaches its advance (R, W, _) would otherwise show a fraction of a
// pixel in the next cell wherever an engine rounds font sizes or advances.
const GLYPH_SHARE = 0.98;

// The 16 colours of the PC text palette, by colour number (blue is 1, yellow 14).
export const PALETTE = [
  '#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500', '#aaaaaa',
  '#555555', '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff', '#ffff55', '#ffffff',
];
// On, then off, for 16 of a VGA's 70 frames a second each.
const BLINK_MS = 229;

export class Display {
  constructor(canvas) {
    this.canvas = canvas;
    // Desynchronized: the canvas reaches the screen without waiting on the page's next frame,
    // which about halves a key's time to its frame presented in Chromium; the others ignore it.
    this.context = canvas.getContext('2d', { alpha: false, desynchronized: true });
    this.glyphs = Array(256).fill(' ');
    this.cells = null;     // the cells drawn: code page byte, colour, row by row
    this.cursor = [1, 1];  // 1-based column, row
    this.pending = new Set();  // rows shown but not drawn yet
    this.cell = null;      // {width, height, fontSize, baseline} in device pixels
    this.textInset = 0;    // from a cell's left to its glyph's
    this.shapes = new Map();  // glyph -> its rectangles at this cell size, or null
    this.lit = true;
    this.resting = false;  // the run is over: no cursor
    this.timer = null;
    this.steady = matchMedia('(prefers-reduced-motion: reduce)');
    this.steady.addEventListener('change', () => this.restartBlink());
  }

  // The code page's 256 glyphs, in byte order.
  setGlyphs(text) {
    this.glyphs = Array.from(text);
  }

  // The cell size in device pixels (see layout.mjs); the whole console is drawn again.
  setCell(cell) {
    this.cell = cell;
    this.shapes = new Map();
    this.canvas.width = cell.width * COLUMNS;
    this.canvas.height = cell.height * ROWS;
    // Resizing the canvas reset its context: the text's settings are made once here.
    const context = this.context;
    context.font = `${cell.fontSize * GLYPH_SHARE}px ${FONT}`;
    context.textBaseline = 'alphabetic';
    context.letterSpacing = '0px';
    const advance = context.measureText('M').width;
    context.letterSpacing = `${cell.width - advance}px`;
    this.textInset = (cell.width - advance) / 2;
    if (this.cells) this.drawAll();
  }

  // A new frame: the rows that changed, each [row from 0, its cells], and the cursor. The cells
  // are taken at once; those rows, and those the cursor left and went to, are drawn by draw(),
  // so that several frames before the browser's next one are drawn once. A row handed as it
  // stands (the run's first frame over the one drawn from the build's cells) is not drawn again.
  show(changed, column, row) {
    if (!this.cells) this.cells = new Uint8Array(2 * COLUMNS * ROWS);
    for (const [r, cells] of changed) {
      const at = 2 * r * COLUMNS;
      if (cells.every((byte, i) => byte === this.cells[at + i])) continue;
      this.cells.set(cells, at);
      this.pending.add(r);
    }
    this.pending.add(this.cursor[1] - 1);
    this.pending.add(row - 1);
    this.cursor = [column, row];
  }

  // The rows show() left to draw.
  draw() {
    if (!this.cell || this.pending.size === 0) return;
    this.lit = !this.resting;
    for (const r of this.pending) this.drawRow(r);
    this.pending.clear();
    this.restartBlink();
  }

  drawAll() {
    this.pending.clear();
    this.lit = !this.resting;
    for (let r = 0; r < ROWS; r++) this.drawRow(r);
    this.restartBlink();
  }

  // One row: its backgrounds in runs of a colour, then each colour's glyphs at once: its box and
  // block glyphs' rectangles, its text as one string from its first cell, spaced so that each
  // character advances exactly a cell; then the cursor if it is there and lit.
  drawRow(row) {
    const { width, height, baseline } = this.cell;
    const context = this.context;
    const y = row * height;
    const first = row * COLUMNS;
    const colourAt = (column) => this.cells[2 * (first + column) + 1];
    context.globalAlpha = 1;
    for (let column = 0; column < COLUMNS;) {
      const background = colourAt(column) >> 4 & 7;
      let end = column + 1;
      while (end < COLUMNS && (colourAt(end) >> 4 & 7) === background) end++;
      context.fillStyle = PALETTE[background];
      context.fillRect(column * width, y, (end - column) * width, height);
      column = end;
    }
    const shapes = new Map();  // colour -> its rectangles [x, y, w, h]
    const shades = [];         // [colour, rectangle] drawn with their own alpha
    const texts = new Map();   // colour -> {column, text}
    for (let column = 0; column < COLUMNS; column++) {
      const glyph = this.glyphs[this.cells[2 * (first + column)]];
      const foreground = colourAt(column) & 15;
      const rects = this.shapesOf(glyph);
      if (rects) {
        if (!shapes.has(foreground)) shapes.set(foreground, []);
        for (const r of rects) {
          if (r.alpha === undefined) shapes.get(foreground).push(column * width + r.x, y + r.y, r.w, r.h);
          else shades.push([foreground, r, column]);
        }
      } else if (glyph !== ' ') {
        const run = texts.get(foreground);
        if (run) run.text += ' '.repeat(column - run.column - run.text.length) + glyph;
        else texts.set(foreground, { column, text: glyph });
      }
    }
    // One fillRect a rectangle: a path of them all is slower to raster.
    for (const [foreground, r] of shapes) {
      context.fillStyle = PALETTE[foreground];
      for (let i = 0; i < r.length; i += 4) context.fillRect(r[i], r[i + 1], r[i + 2], r[i + 3]);
    }
    for (const [foreground, r, column] of shades) {
      context.fillStyle = PALETTE[foreground];
      context.globalAlpha = r.alpha;
      context.fillRect(column * width + r.x, y + r.y, r.w, r.h);
    }
    context.globalAlpha = 1;
    for (const [foreground, { column, text }] of texts) {
      context.fillStyle = PALETTE[foreground];
      context.fillText(text, column * width + this.textInset, y + baseline);
    }
    if (this.lit && row === this.cursor[1] - 1) {
      const thickness = Math.max(1, Math.round(height / 8));
      context.fillStyle = PALETTE[colourAt(this.cursor[0] - 1) & 15];
      context.fillRect((this.cursor[0] - 1) * width, y + height - thickness, width, thickness);
    }
  }

  // A glyph's rectangles at this cell size (null for one drawn from the font), worked out once.
  shapesOf(glyph) {
    if (!this.shapes.has(glyph)) this.shapes.set(glyph, glyphRects(glyph.codePointAt(0), this.cell.width, this.cell.height));
    return this.shapes.get(glyph);
  }

  // The cursor lit at once after each frame, as a PC's is while it is written to.
  restartBlink() {
    clearInterval(this.timer);
    this.timer = null;
    if (this.resting) return;
    this.setLit(true);
    if (!this.steady.matches) this.timer = setInterval(() => this.setLit(!this.lit), BLINK_MS);
  }

  // Once a run is over its cursor goes, as a program that has ended leaves none.
  rest(resting) {
    if (resting === this.resting) return;
    this.resting = resting;
    this.restartBlink();
    if (resting) this.setLit(false);
  }

  setLit(lit) {
    if (lit === this.lit) return;
    this.lit = lit;
    if (this.cells && this.cell) this.drawRow(this.cursor[1] - 1);
  }

  // The 25 rows as text, 80 characters each.
  rows() {
    const rows = [];
    if (!this.cells) return rows;
    for (let row = 0; row < ROWS; row++) {
      let text = '';
      for (let column = 0; column < COLUMNS; column++) text += this.glyphs[this.cells[2 * (row * COLUMNS + column)]];
      rows.push(text);
    }
    return rows;
  }
}
