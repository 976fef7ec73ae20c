// Box-drawing and block glyphs as rectangles in a cell of whole device pixels, so that lines and
// blocks meet their neighbours' exactly, with no seam or overlap at any size.

// The arms from the cell's centre: up, right, down, left; 0 none, 1 light, 2 double.
const ARMS = {
  0x2500: '0101', 0x2502: '1010', 0x250c: '0110', 0x2510: '0011', 0x2514: '1100', 0x2518: '1001',
  0x251c: '1110', 0x2524: '1011', 0x252c: '0111', 0x2534: '1101', 0x253c: '1111',
  0x2550: '0202', 0x2551: '2020', 0x2552: '0210', 0x2553: '0120', 0x2554: '0220', 0x2555: '0012',
  0x2556: '0021', 0x2557: '0022', 0x2558: '1200', 0x2559: '2100', 0x255a: '2200', 0x255b: '1002',
  0x255c: '2001', 0x255d: '2002', 0x255e: '1210', 0x255f: '2120', 0x2560: '2220', 0x2561: '1012',
  0x2562: '2021', 0x2563: '2022', 0x2564: '0212', 0x2565: '0121', 0x2566: '0222', 0x2567: '1202',
  0x2568: '2101', 0x2569: '2202', 0x256a: '1212', 0x256b: '2121', 0x256c: '2222',
};
const SHADES = { 0x2591: 0.25, 0x2592: 0.5, 0x2593: 0.75 };

export function isGeometry(codePoint) {
  return codePoint in ARMS || codePoint in SHADES || [0x2580, 0x2584, 0x2588, 0x258c, 0x2590].includes(codePoint);
}

function blockRects(codePoint, width, height) {
  const midX = Math.floor(width / 2);
  const midY = Math.floor(height / 2);
  switch (codePoint) {
    case 0x2580: return [{ x: 0, y: 0, w: width, h: midY }];
    case 0x2584: return [{ x: 0, y: midY, w: width, h: height - midY }];
    case 0x2588: return [{ x: 0, y: 0, w: width, h: height }];
    case 0x258c: return [{ x: 0, y: 0, w: midX, h: height }];
    case 0x2590: return [{ x: midX, y: 0, w: width - midX, h: height }];
    default: return [{ x: 0, y: 0, w: width, h: height, alpha: SHADES[codePoint] }];
  }
}

// One axis of the cell: where a stroke of thickness `t` lies whose centre is `offset` from the
// cell's middle.
function axis(size, t) {
  const middle = Math.floor(size / 2);
  const low = (offset) => middle + offset - Math.floor(t / 2);
  return { size, low, high: (offset) => low(offset) + t };
}

// How far past the middle an arm reaches, as the offset of the stroke it stops at: a light arm
// across a double pair stops at the near line when the pair runs through, at the far line when
// the pair ends here; each line of a double arm stops at the inner line on its own side when a
// double arm is there, and at the outer one when the double arm is on the other side.
function reach(weight, sideArm, otherArm, d) {
  if (weight === 1) {
    if (sideArm === 2 && otherArm === 2) return d;
    return sideArm === 2 || otherArm === 2 ? -d : 0;
  }
  if (sideArm === 2) return d;
  return otherArm === 2 ? -d : 0;
}

// The strokes of the arms along one axis (`along`), each a [start, end) there and a [start, end)
// across; `arms` are this axis' two (towards 0, towards the end) and `across` the other two.
function strokes(arms, across, along, over, d) {
  const found = [];
  arms.forEach((weight, direction) => {
    if (weight === 0) return;
    const lines = weight === 1 ? [0] : [-d, d];
    for (const line of lines) {
      const [sideArm, otherArm] = line < 0 ? across : line > 0 ? [across[1], across[0]] : across;
      const stop = reach(weight, sideArm, otherArm, d);
      const span = direction === 1 ? [along.low(stop), along.size] : [0, along.high(-stop)];
      found.push({ along: span, over: [over.low(line), over.high(line)] });
    }
  });
  return found;
}

// The rectangles ({x, y, w, h, alpha?}) that draw the glyph in a cell of width x height device
// pixels, or null for a glyph drawn from the font.
export function glyphRects(codePoint, width, height) {
  if (!(codePoint in ARMS)) return isGeometry(codePoint) ? blockRects(codePoint, width, height) : null;
  const [up, right, down, left] = [...ARMS[codePoint]].map(Number);
  const t = Math.max(1, Math.round(width / 8));
  const x = axis(width, t);
  const y = axis(height, t);
  const rects = [];
  for (const s of strokes([left, right], [up, down], x, y, t)) {
    rects.push({ x: s.along[0], y: s.over[0], w: s.along[1] - s.along[0], h: s.over[1] - s.over[0] });
  }
  for (const s of strokes([up, down], [left, right], y, x, t)) {
    rects.push({ x: s.over[0], y: s.along[0], w: s.over[1] - s.over[0], h: s.along[1] - s.along[0] });
  }
  return rects;
}
