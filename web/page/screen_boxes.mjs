// The screen's words box by box, as the screen itself draws them with its frame lines and blocks:
// each stretch of cells that those glyphs enclose is read on its own, its rows joined into
// paragraphs; the stretches follow each other in reading order (top to bottom, and left to right
// where boxes stand side by side); a grid of equal cells is given as a table, empty cells kept;
// a picture drawn with a letter (the title's diamond of x's) is left out.

export function isWall(character) {
  const code = character.codePointAt(0);
  return (code >= 0x2500 && code <= 0x259f) || code === 0x25a0;
}

// The stretches of cells not drawn with a box or block glyph, each {cells: [[row, column]...],
// top, bottom, left, right}, cells in row order; `grid` holds each row's characters, 0-based.
// Cells are numbered row by row, so that the fill, done with every frame's words, allocates
// nothing but its stack.
export function regions(grid) {
  const width = Math.max(...grid.map((row) => row.length));
  const size = grid.length * width;
  const WALL = -2;  // a box or block glyph, or past its row's end: in no region
  const owner = new Int32Array(size).fill(-1);
  grid.forEach((row, r) => {
    for (let c = 0; c < width; c++) if (c >= row.length || isWall(row[c])) owner[r * width + c] = WALL;
  });
  const found = [];
  const stack = [];
  const reach = (at, id) => {
    if (owner[at] !== -1) return;
    owner[at] = id;
    stack.push(at);
  };
  for (let seed = 0; seed < size; seed++) {
    if (owner[seed] !== -1) continue;
    const id = found.length;
    found.push({ cells: [], top: 0, bottom: 0, left: width, right: -1 });
    reach(seed, id);
    while (stack.length > 0) {
      const at = stack.pop();
      const column = at % width;
      if (at >= width) reach(at - width, id);
      if (at + width < size) reach(at + width, id);
      if (column > 0) reach(at - 1, id);
      if (column < width - 1) reach(at + 1, id);
    }
  }
  // Each region's cells, gathered in row order.
  for (let at = 0; at < size; at++) {
    const id = owner[at];
    if (id < 0) continue;
    const region = found[id];
    const r = Math.floor(at / width);
    const c = at % width;
    if (region.cells.length === 0) region.top = r;
    region.cells.push([r, c]);
    region.bottom = r;
    region.left = Math.min(region.left, c);
    region.right = Math.max(region.right, c);
  }
  return found;
}

// Blanks in a row collapse; box and block glyphs say nothing in words.
export function rowWords(row) {
  return row.replace(/[\u2500-\u259f\u25a0]/gu, ' ').replace(/\s+/gu, ' ').trim();
}

// A region's rows as text: its own cells of each row, left to right, with a blank where other
// cells come between.
function regionRows(grid, region) {
  const lines = [];
  let last = null;
  for (const [r, c] of region.cells) {
    const i = r - region.top;
    lines[i] ??= '';
    if (last && last[0] === r && last[1] !== c - 1) lines[i] += ' ';
    lines[i] += grid[r][c];
    last = [r, c];
  }
  return Array.from(lines, (line) => rowWords(line ?? ''));
}

// Rows with words one after another make a paragraph, a word cut with a hyphen at a row's end
// joined again (a lower-case letter goes on from it on the next row).
export function joinRows(lines) {
  const found = [];
  let open = false;
  for (const words of lines) {
    if (words === '') {
      open = false;
    } else if (!open) {
      found.push(words);
      open = true;
    } else {
      const last = found[found.length - 1];
      const cut = /\p{L}-$/u.test(last) && /^\p{Ll}/u.test(words);
      found[found.length - 1] = cut ? last.slice(0, -1) + words : `${last} ${words}`;
    }
  }
  return found;
}

// A paragraph of one letter over and over, in rows of it: a picture, not words.
export function isPicture(paragraph) {
  return /^(\p{L})(?:\1| )*$/u.test(paragraph) && paragraph.replace(/ /g, '').length >= 3;
}

function isRectangle(region) {
  return region.cells.length === (region.bottom - region.top + 1) * (region.right - region.left + 1);
}

// Grids of at least 2 by 2 rectangular regions of one size, a wall's width apart: each a list of
// rows of regions.
function findGrids(found) {
  const rectangles = found.filter(isRectangle);
  const at = new Map(rectangles.map((region) => [`${region.top},${region.left}`, region]));
  const alike = (a, b) => b && b.bottom - b.top === a.bottom - a.top && b.right - b.left === a.right - a.left;
  const rowFrom = (first) => {
    const row = [first];
    for (let next = at.get(`${first.top},${first.right + 2}`); alike(first, next); next = at.get(`${next.top},${next.right + 2}`)) {
      row.push(next);
    }
    return row;
  };
  const grids = [];
  const used = new Set();
  for (const first of rectangles) {
    if (used.has(first)) continue;
    const rows = [rowFrom(first)];
    for (;;) {
      const last = rows[rows.length - 1];
      const below = at.get(`${last[0].bottom + 2},${first.left}`);
      if (!alike(first, below)) break;
      const row = rowFrom(below);
      if (row.length < rows[0].length) break;
      rows.push(row.slice(0, rows[0].length));
    }
    if (rows.length < 2 || rows[0].length < 2) continue;
    rows.flat().forEach((region) => used.add(region));
    grids.push(rows);
  }
  return { grids, used };
}

function extent(units) {
  return {
    top: Math.min(...units.map((u) => u.top)), bottom: Math.max(...units.map((u) => u.bottom)),
    left: Math.min(...units.map((u) => u.left)), right: Math.max(...units.map((u) => u.right)),
  };
}

// Reading order: split where a row, or failing that a column, separates the boxes, and read each
// side in turn; boxes that no line separates are read top to bottom.
function readingOrder(units) {
  if (units.length <= 1) return units;
  for (const [start, end] of [['top', 'bottom'], ['left', 'right']]) {
    const sorted = [...units].sort((a, b) => a[start] - b[start] || a[end] - b[end]);
    let reach = sorted[0][end];
    for (let i = 1; i < sorted.length; i++) {
      if (sorted[i][start] > reach) return [...readingOrder(sorted.slice(0, i)), ...readingOrder(sorted.slice(i))];
      reach = Math.max(reach, sorted[i][end]);
    }
  }
  return [...units].sort((a, b) => a.top - b.top || a.left - b.left);
}

// The region's words, a unit for each paragraph with where it lies: the paragraphs of one region
// may stand apart around other boxes, as the labels over a row of grids do.
function textUnits(grid, region) {
  const lines = regionRows(grid, region);
  const units = [];
  for (let first = 0; first < lines.length; first++) {
    if (lines[first] === '' || (first > 0 && lines[first - 1] !== '')) continue;
    let last = first;
    while (last + 1 < lines.length && lines[last + 1] !== '') last++;
    const [text] = joinRows(lines.slice(first, last + 1));
    if (isPicture(text)) continue;
    const [top, bottom] = [region.top + first, region.top + last];
    const columns = region.cells.filter(([r, c]) => r >= top && r <= bottom && grid[r][c].trim() !== '').map(([, c]) => c);
    units.push({ blocks: [{ text }], top, bottom, left: Math.min(...columns), right: Math.max(...columns) });
  }
  return units;
}

function tableUnit(grid, rows) {
  const table = rows.map((row) => row.map((region) => joinRows(regionRows(grid, region)).join(' ')));
  return { blocks: [{ table }], ...extent(rows.flat()) };
}

// The screen's words in reading order: a list of {text} paragraphs and {table} grids (rows of
// cells' words, '' for an empty cell).
export function screenBlocks(rows) {
  const grid = rows.map((row) => Array.from(row));
  const found = regions(grid);
  const { grids, used } = findGrids(found);
  const units = [
    ...found.filter((region) => !used.has(region)).flatMap((region) => textUnits(grid, region)),
    ...grids.map((rowsOfGrid) => tableUnit(grid, rowsOfGrid)),
  ];
  return readingOrder(units).flatMap((unit) => unit.blocks);
}
