// Sets the first screen's words, as the run tells them (a file that first_screen writes),
// in the site's index.html, as the page itself sets them below the console, so that they are
// read before the program runs.
//     node first_words.mjs WORDS INDEX_HTML
import { readFileSync, writeFileSync } from 'node:fs';

import { wordsHtml, wordsOf } from './page/screen_text.mjs';

const PLACE = '<div id="words" role="region" aria-label="Lo que dice la consola"></div>';
const [wordsFile, page] = process.argv.slice(2);
const html = readFileSync(page, 'utf8');
if (!html.includes(PLACE)) throw new Error(`${page} has no ${PLACE}`);
const words = wordsHtml(wordsOf(readFileSync(wordsFile, 'utf8')));
writeFileSync(page, html.replace(PLACE, PLACE.replace('></div>', `>${words}</div>`)));
