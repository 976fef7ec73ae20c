// The console's size, worked out once from the font's metrics for the room it has, with no
// search: each cell a whole number of device pixels as wide as the font's advance allows and as
// tall as its line. Where that leaves the letters too small to read, the layout changes: on an
// upright phone the console takes the width and its words are set below it in readable type;
// on a phone held sideways the console takes the height and the lines under it go out of view.

export const READABLE_PX = 12;  // the smallest letters that can be read without zooming
export const SIDEWAYS_ROW_PX = 13;
export const COLUMNS = 80;
export const ROWS = 25;

// Large enough that an engine's rounding of what it measures (Gecko to 1/60 px, WebKit to whole
// pixels) leaves no glyph a visible fraction of a pixel wider than its cell.
const MEASURED_PX = 1000;

// The font's advance, ascent and descent for a size of 1 px, measured once; `font` is the CSS
// font family list.
export function measureFont(context, font) {
  context.font = `${MEASURED_PX}px ${font}`;
  const m = context.measureText('M');
  return {
    advance: m.width / MEASURED_PX,
    ascent: m.fontBoundingBoxAscent / MEASURED_PX,
    descent: m.fontBoundingBoxDescent / MEASURED_PX,
  };
}

// The largest cell (device pixels) whose 80x25 console fits `room` (CSS pixels) at `ratio`
// device pixels per CSS pixel: its width, height, font size and baseline, and the console's
// CSS size and font size. The font's advance is the cell's width exactly, so a row's text can
// be drawn in one go and still land in its cells.
export function fitCell(room, metrics, ratio) {
  const line = metrics.ascent + metrics.descent;
  const widest = Math.max(1, Math.floor((room.width * ratio) / COLUMNS));
  const tallest = Math.max(2, Math.floor((room.height * ratio) / ROWS));
  let width = widest;
  let fontSize = width / metrics.advance;
  let height = Math.round(fontSize * line);
  if (height > tallest) {
    height = tallest;
    width = Math.min(widest, Math.max(1, Math.floor((height / line) * metrics.advance)));
    fontSize = width / metrics.advance;
  }
  const baseline = Math.round((height - fontSize * line) / 2 + fontSize * metrics.ascent);
  return {
    width, height, fontSize, baseline,
    cssWidth: (width * COLUMNS) / ratio, cssHeight: (height * ROWS) / ratio,
    cssFont: fontSize / ratio, cssRow: height / ratio,
  };
}

// The layout for a viewport (CSS pixels) given the console's fit in the room beside the page's
// lines ('desk'): 'upright' or 'sideways' where that fit is too small to read. While a line is
// typed (`typing`) and even the sideways fit is too small (a phone's keyboard leaves a strip wider
// than tall), the console takes the width as upright, and what is typed is repeated under it.
export function chooseLayout(viewport, deskFit, typing = false, sidewaysFit = null) {
  const upright = viewport.height > viewport.width;
  if (upright && deskFit.cssFont < READABLE_PX) return 'upright';
  if (!upright && deskFit.cssRow < SIDEWAYS_ROW_PX) {
    return typing && sidewaysFit && sidewaysFit.cssFont < READABLE_PX ? 'upright' : 'sideways';
  }
  return 'desk';
}

// The room each layout gives the console: `lines` is the height of the lines under it, `gap`
// the page's padding and gaps, `entry` the height of the typed line repeated under an upright
// console.
export function roomFor(layout, viewport, lines, gap, entry = 0) {
  const width = viewport.width - 2 * gap;
  if (layout === 'upright') return { width, height: Math.min(viewport.height * 0.6, viewport.height - 3 * gap - entry) };
  if (layout === 'sideways') return { width, height: viewport.height - 2 * gap };
  return { width, height: viewport.height - 3 * gap - lines };
}
