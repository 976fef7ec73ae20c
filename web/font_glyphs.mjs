// Leaves out of the console's glyphs (a UTF-8 file) those the page draws as rectangles, which
// the font therefore need not carry, and writes the rest for the font's cut.
//     node font_glyphs.mjs ALL_GLYPHS FONT_GLYPHS
import { readFileSync, writeFileSync } from 'node:fs';

import { isGeometry } from './page/boxes.mjs';

const [input, output] = process.argv.slice(2);
const glyphs = Array.from(readFileSync(input, 'utf8'));
writeFileSync(output, glyphs.filter((glyph) => !isGeometry(glyph.codePointAt(0))).join(''));
