// The console drawn on a canvas at the device's own pixels: each cell a whole number of device
// pixels, its background, then its glyph (box and block glyphs as rectangles, the others from
// the console font), and the cursor, an underline that blinks as a PC's text cursor does, or
// stays lit when the visitor asks for reduced motion.
import { glyphRects } from './boxes.mjs';

export const COLUMNS = 80;
export const ROWS = 25;
export const FONT_FAMILY = 'Vidorazo Mono';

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
    this.context = canvas.getContext('2d', { alpha: false });
    this.glyphs = Array(256).fill(' ');
    this.cells = null;     // the cells drawn: code page byte, colour, row by row
    this.cursor = [1, 1];  // 1-based column, row
    this.cell = null;      // {width, height, fontSize, baseline} in device pixels
    this.lit = true;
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
    this.canvas.width = cell.width * COLUMNS;
    this.canvas.height = cell.height * ROWS;
    if (this.cells) this.drawAll(this.cells);
  }

  // A new frame: the cells that changed, then the cursor.
  show(cells, column, row) {
    const before = this.cells;
    this.cells = cells;
    if (!this.cell) return;
    this.context.font = `${this.cell.fontSize}px "${FONT_FAMILY}"`;
    this.context.textBaseline = 'alphabetic';
    const [oldColumn, oldRow] = this.cursor;
    this.cursor = [column, row];
    for (let i = 0; i < COLUMNS * ROWS; i++) {
      if (!before || before[2 * i] !== cells[2 * i] || before[2 * i + 1] !== cells[2 * i + 1]) this.drawCell(i);
    }
    this.drawCell((oldRow - 1) * COLUMNS + oldColumn - 1);
    this.restartBlink();
  }

  drawAll(cells) {
    this.cells = null;
    this.show(cells, ...this.cursor);
  }

  drawCell(index) {
    const { width, height, baseline } = this.cell;
    const x = (index % COLUMNS) * width;
    const y = Math.floor(index / COLUMNS) * height;
    const byte = this.cells[2 * index];
    const colour = this.cells[2 * index + 1];
    const context = this.context;
    context.globalAlpha = 1;
    context.fillStyle = PALETTE[(colour >> 4) & 7];
    context.fillRect(x, y, width, height);
    context.fillStyle = PALETTE[colour & 15];
    const glyph = this.glyphs[byte];
    const rects = glyphRects(glyph.codePointAt(0), width, height);
    if (rects) {
      for (const r of rects) {
        context.globalAlpha = r.alpha ?? 1;
        context.fillRect(x + r.x, y + r.y, r.w, r.h);
      }
      context.globalAlpha = 1;
    } else if (glyph !== ' ') {
      context.fillText(glyph, x, y + baseline);
    }
    if (this.lit && index === (this.cursor[1] - 1) * COLUMNS + this.cursor[0] - 1) {
      const thickness = Math.max(1, Math.round(height / 8));
      context.fillRect(x, y + height - thickness, width, thickness);
    }
  }

  // The cursor lit at once after each frame, as a PC's is while it is written to.
  restartBlink() {
    clearInterval(this.timer);
    this.timer = null;
    this.setLit(true);
    if (!this.steady.matches) this.timer = setInterval(() => this.setLit(!this.lit), BLINK_MS);
  }

  setLit(lit) {
    if (lit === this.lit || !this.cells || !this.cell) {
      this.lit = lit;
      return;
    }
    this.lit = lit;
    this.drawCell((this.cursor[1] - 1) * COLUMNS + this.cursor[0] - 1);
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
