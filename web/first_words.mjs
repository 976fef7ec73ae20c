// Sets the first screen's words (its 25 rows in a UTF-8 file) in the site's index.html, as the
// page itself sets them below the console, so that they are read before the program runs.
//     node first_words.mjs ROWS INDEX_HTML
import { readFileSync, writeFileSync } from 'node:fs';

import { screenOf, wordsHtml } from './page/screen_text.mjs';

const PLACE = '<div id="words" aria-hidden="true"></div>';
const [rowsFile, page] = process.argv.slice(2);
const rows = readFileSync(rowsFile, 'utf8').split('\n').slice(0, 25);
const html = readFileSync(page, 'utf8');
if (!html.includes(PLACE)) throw new Error(`${page} has no ${PLACE}`);
const words = wordsHtml(screenOf(rows).blocks);
writeFileSync(page, html.replace(PLACE, PLACE.replace('></div>', `>${words}</div>`)));
