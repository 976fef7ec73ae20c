// The screen as text, for those who do not see the canvas, from what the run tells of it
// (web/told_text.h): its words set below the console in readable type (#words), which are also
// the console's text for screen readers; at each wait, the words of a new screen in full, or
// what came onto the same screen, said through a live region; and its 25 rows as the cells
// have them, on offer in a list for whoever asks for them.

import { ROWS } from './layout.mjs';

const FIELD = '\x1f';
const BLOCK = '\x1e';

// A block of the words as told: {h: heading}, {p: paragraph} or {t: rows of cells}.
function blockOf(text) {
  if (text[0] !== 't') return { [text[0]]: text.slice(1) };
  const [columns, ...cells] = text.slice(1).split(FIELD);
  const rows = [];
  for (let i = 0; i < cells.length; i += +columns) rows.push(cells.slice(i, i + +columns));
  return { t: rows };
}

// The words' blocks in what the run tells (or in the first screen's words alone).
export const wordsOf = (text) => text.split(BLOCK).slice(1).map(blockOf);

// What the run tells, as the page keeps it: {screen, run, wait: {kind, and for a line its field,
// its prompt and where its echo starts, at: [column, row]}, words}.
export function toldOf(text) {
  const [screen, run, kind, field, column, row, prompt] = text.split(BLOCK, 1)[0].split(FIELD);
  const wait = kind === 'line' ? { kind, field, prompt, at: [+column, +row] } : { kind };
  return { screen: +screen, run, wait, words: wordsOf(text) };
}

// A block's words as lines to be said: a table row by row, an empty cell said as such.
function blockLines(block) {
  if (block.t) return block.t.map((row) => row.map((cell) => cell || 'vacía').join(', '));
  return [block.h ?? block.p];
}

const sameBlock = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// What the live region says going from told `before` to told `after` ({screen, words}): every
// word of a new screen, even what the one before had too; on the same screen, the blocks that
// are new or changed; null for nothing new (a typed character, which a screen reader's own
// key echo says).
export function newWords(before, after) {
  const fresh = before === null || before.screen !== after.screen
    ? after.words
    : after.words.filter((block, i) => !sameBlock(block, before.words[i]));
  if (fresh.length === 0) return null;
  return fresh.flatMap(blockLines);
}

const escaped = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

// The words as HTML: a heading, a paragraph, or a table with its empty cells. The site's
// index.html carries the first screen's, made by the same function.
export function wordsHtml(words) {
  return words.map((block) => {
    if (block.h !== undefined) return `<h2>${escaped(block.h)}</h2>`;
    if (block.p !== undefined) return `<p>${escaped(block.p)}</p>`;
    const rows = block.t.map((row) => `<tr>${row.map((cell) => `<td>${escaped(cell)}</td>`).join('')}</tr>`);
    return `<table><tbody>${rows.join('')}</tbody></table>`;
  }).join('');
}

export class ScreenText {
  constructor(list, words, spoken) {
    this.items = [];
    for (let i = 0; i < ROWS; i++) {
      const item = document.createElement('li');
      list.append(item);
      this.items.push(item);
    }
    this.words = words;
    this.spoken = spoken;
    this.rows = [];
    this.told = null;  // what the run last told, as given to update()
    this.said = null;  // what the live region last said it from
    // The readable words shown: at first the first screen's, from the HTML.
    this.html = words.innerHTML;
  }

  // After each frame: its rows and what the run tells with it (null where it told nothing).
  update(rows, told) {
    rows.forEach((row, i) => {
      if (row === this.rows[i]) return;
      // No-break spaces keep the columns, which the accessibility tree would collapse.
      this.items[i].textContent = row.trimEnd().replace(/ /g, '\u00a0');
    });
    this.rows = rows;
    if (told === null) return;
    this.told = told;
    const html = wordsHtml(told.words);
    if (html === this.html) return;
    this.html = html;
    this.words.innerHTML = html;
  }

  announce() {
    if (this.told === null) return;
    const words = newWords(this.said, this.told);
    this.said = this.told;
    if (words !== null) this.spoken.textContent = words.join('\n');
  }
}
