// The screen as text, for those who do not see the canvas: a list of its 25 rows for screen
// readers, updated with each frame; the words of its rows set in readable type where the console
// is too small to read, as paragraphs; and, each time the run waits for a key, the words of the rows that
// changed since the last wait, said through a live region.

import { ROWS } from './layout.mjs';

// Box and block glyphs say nothing in words.
export function rowWords(row) {
  return row.replace(/[\u2500-\u259f\u25a0]/g, ' ').replace(/\s+/g, ' ').trim();
}

// The screen's words as paragraphs: rows with words one after another make one, a word cut at
// a row's end with a hyphen joined again.
export function paragraphs(rows) {
  const found = [];
  let open = false;
  for (const words of rows.map(rowWords)) {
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

// The rows that changed from `before` to `after`, in words, empty ones left out; nothing where
// only a typed character's echo changed, which a screen reader's own key echo says.
export function newWords(before, after, typedCharacter) {
  const changed = after.filter((row, i) => row !== before[i]);
  if (changed.length === 0 || (typedCharacter && changed.length === 1)) return null;
  return changed.map(rowWords).filter((line) => line !== '');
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
    // The readable words shown, a paragraph a line: at first the first screen's, from the HTML.
    this.lines = Array.from(words.children, (p) => p.textContent).join('\n');
    this.said = [];
  }

  // With every frame, in the same task as the canvas.
  update(rows) {
    let changed = false;
    rows.forEach((row, i) => {
      if (row === this.rows[i]) return;
      changed = true;
      // No-break spaces keep the columns, which the accessibility tree would collapse.
      this.items[i].textContent = row.trimEnd().replace(/ /g, '\u00a0');
    });
    if (!changed) return;  // the cursor alone moved
    this.rows = rows;
    const lines = paragraphs(rows);
    if (lines.join('\n') === this.lines) return;  // only a box or a blank changed
    this.lines = lines.join('\n');
    this.words.replaceChildren(...lines.map((line) => {
      const p = document.createElement('p');
      p.textContent = line;
      return p;
    }));
  }

  announce(typedCharacter) {
    const words = newWords(this.said, this.rows, typedCharacter);
    this.said = this.rows;
    if (words !== null) this.spoken.textContent = words.join('\n');
  }
}
