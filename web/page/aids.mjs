// What the page does around the console for what the run says it waits for (status.told.wait):
// where any key passes a page, a tap on the console passes it too and no on-screen keyboard is
// asked for; at the question, its two answers are buttons; at a prompt, the phone's keyboard,
// and the prompt and what is typed after it repeated in readable type where the console is
// small, with letters that count for nothing pointed out in a name. At the end of a run the
// cursor goes and the help line says what is left.
import { COLUMNS } from './layout.mjs';
import { status } from './status.mjs';

// The key a tap stands for: any key passes a page.
const TAP_KEY = ' ';

// The page's name for a wait (body's data-wait): 'page', 'question', 'name' (a person's name,
// one's or either of a couple's), 'date', or null when the run waits for nothing.
export function waitName(wait) {
  switch (wait?.kind) {
    case 'key': return 'page';
    case 'answer': return 'question';
    case 'line': return wait.field === 'date' ? 'date' : 'name';
    default: return null;
  }
}

// The line being typed at a line's wait: its prompt's words and what the cells hold from where
// its echo starts to the cursor ([column, row] from 1), a long line going on into the next row.
export function typedLine(rows, wait, cursor) {
  const cell = ([column, row]) => (row - 1) * COLUMNS + column - 1;
  const start = cell(wait.at);
  const text = rows.map((row) => row.padEnd(COLUMNS)).join('');
  return { prompt: wait.prompt.trimEnd(), typed: text.slice(start, Math.max(start, cell(cursor))) };
}

// Whether the name typed so far holds a letter that counts for nothing: only the capitals A to Z
// have values.
export function hasUncountedLetters(typed) {
  return /(?![A-Z])\p{L}/u.test(typed);
}

export class VisitorAids {
  // `elements`: {screen, keys, answers, entry, uncounted, help, ended, controls};
  // `handKey(text, at)` gives a key to the run.
  constructor(elements, display, handKey) {
    this.elements = elements;
    this.display = display;
    this.handKey = handKey;
    this.kind = null;
    this.wasFocused = false;
    const { screen, keys, answers } = elements;
    screen.addEventListener('pointerdown', () => { this.wasFocused = document.activeElement === keys; });
    screen.addEventListener('click', (event) => this.tapped(event));
    for (const button of answers.querySelectorAll('button')) {
      button.addEventListener('click', () => this.answer(button.dataset.key, keys));
    }
    window.addEventListener('vidorazostate', () => this.follow());
  }

  // A tap that brought the keys back to the console only does that.
  tapped(event) {
    if (event.target.closest('button') || !this.wasFocused) return;
    if (status.state === 'waiting' && this.kind === 'page') this.handKey(TAP_KEY, event.timeStamp);
  }

  answer(key, keys) {
    if (status.state !== 'waiting' || this.kind !== 'question') return;
    keys.focus({ preventScroll: true });
    this.handKey(key, performance.now());
  }

  follow() {
    const { keys, help, ended } = this.elements;
    const over = status.state === 'ended' || status.state === 'failed';
    this.display.rest(over);
    help.hidden = over;
    ended.hidden = status.state !== 'ended';
    document.body.classList.toggle('ended', status.state === 'ended');
    // The notice's buttons, once shown, into view wherever the console left them below it.
    if (status.state === 'ended') requestAnimationFrame(() => this.elements.controls.scrollIntoView({ block: 'nearest' }));
    if (status.state === 'waiting') this.setKind(waitName(status.told?.wait));
    else if (over) this.setKind(null);
    const typing = this.kind === 'name' || this.kind === 'date';
    if (typing) this.showEntry(status.told.wait);
    // No on-screen keyboard where nothing is typed; the keys still reach the run.
    if (typing) keys.removeAttribute('inputmode');
    else keys.setAttribute('inputmode', 'none');
  }

  setKind(kind) {
    if (kind === this.kind) return;
    this.kind = kind;
    const { answers, uncounted } = this.elements;
    answers.hidden = kind !== 'question';
    if (kind !== 'name') uncounted.hidden = true;
    if (kind === null) delete document.body.dataset.wait;
    else document.body.dataset.wait = kind;
    window.dispatchEvent(new Event('vidorazowait'));
  }

  showEntry(wait) {
    const { entry, uncounted } = this.elements;
    const line = typedLine(status.rows(), wait, status.cursor());
    entry.firstElementChild.textContent = `${line.prompt} `;
    entry.lastElementChild.textContent = line.typed;
    if (this.kind === 'name') uncounted.hidden = !hasUncountedLetters(line.typed);
  }
}
