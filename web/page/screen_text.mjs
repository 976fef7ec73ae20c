// The screen as text, for those who do not see the canvas: a list of its 25 rows for screen
// readers, updated with each frame; its words box by box (screen_boxes.mjs) set in readable type
// where the console is too small to read; and, each time the run waits for a key, the words of
// the boxes that changed since the last wait, said through a live region.

import { ROWS } from './layout.mjs';
import { screenBlocks } from './screen_boxes.mjs';

// A table's rows as lines to be said, an empty cell said as such.
function tableLines(table) {
  return table.map((row) => row.map((cell) => cell || 'vacía').join(', '));
}

function blockKey(block) {
  return block.text ?? JSON.stringify(block.table);
}

// A screen's rows and its words box by box, worked out once.
export function screenOf(rows) {
  return { rows, blocks: screenBlocks(rows) };
}

// The words of what changed from screen `before` to `after` (screenOf), box by box: the
// paragraphs and tables of `after` that `before` did not have; nothing where only a typed
// character's echo changed, which a screen reader's own key echo says.
export function newWords(before, after, typedCharacter) {
  const changed = after.rows.filter((row, i) => row !== before.rows[i]);
  if (changed.length === 0 || (typedCharacter && changed.length === 1)) return null;
  const had = new Set(before.blocks.map(blockKey));
  const fresh = after.blocks.filter((block) => !had.has(blockKey(block)));
  if (fresh.length === 0) return null;
  return fresh.flatMap((block) => (block.text === undefined ? tableLines(block.table) : [block.text]));
}

const escaped = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

// The words of a screen's boxes (screenOf's blocks) as HTML: a paragraph each, a grid a table.
// The site's index.html carries the first screen's, made by the same function.
export function wordsHtml(blocks) {
  return blocks.map((block) => {
    if (!block.table) return `<p>${escaped(block.text)}</p>`;
    const rows = block.table.map((row) => `<tr>${row.map((cell) => `<td>${escaped(cell)}</td>`).join('')}</tr>`);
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
    this.screen = screenOf([]);
    this.said = this.screen;
    // The readable words shown: at first the first screen's, from the HTML.
    this.html = words.innerHTML;
  }

  // With every frame, in the same task as the canvas.
  update(rows) {
    let changed = false;
    rows.forEach((row, i) => {
      if (row === this.screen.rows[i]) return;
      changed = true;
      // No-break spaces keep the columns, which the accessibility tree would collapse.
      this.items[i].textContent = row.trimEnd().replace(/ /g, '\u00a0');
    });
    if (!changed) return;  // the cursor alone moved
    this.screen = screenOf(rows);
    const html = wordsHtml(this.screen.blocks);
    if (html === this.html) return;  // only a frame line or a blank changed
    this.html = html;
    this.words.innerHTML = html;
  }

  announce(typedCharacter) {
    const words = newWords(this.said, this.screen, typedCharacter);
    this.said = this.screen;
    if (words !== null) this.spoken.textContent = words.join('\n');
  }
}
