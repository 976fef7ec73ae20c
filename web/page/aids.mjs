// What the page does around the console for the kind of wait the run is in (waits.mjs): where
// any key passes a page, a tap on the console passes it too and no on-screen keyboard is asked
// for; at the question, its two answers are buttons; at the prompts, what is typed is repeated
// in readable type where the console is small, and letters that count for nothing are pointed
// out at the name. At the end of a run the cursor goes and the help line says what is left.
import { entryLine, hasUncountedLetters, waitKind } from './waits.mjs';
import { status } from './status.mjs';

// The key a tap stands for: any key passes a page.
const TAP_KEY = ' ';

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
    if (status.state === 'waiting') this.setKind(waitKind(status.rows()));
    else if (over) this.setKind(null);
    if (this.kind === 'name' || this.kind === 'date') this.showEntry();
    // No on-screen keyboard where nothing is typed; the keys still reach the run.
    if (this.kind === 'name' || this.kind === 'date') keys.removeAttribute('inputmode');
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

  showEntry() {
    const { entry, uncounted } = this.elements;
    const line = entryLine(status.rows(), status.cursor());
    if (!line) return;
    entry.firstElementChild.textContent = `${line.prompt} `;
    entry.lastElementChild.textContent = line.typed;
    if (this.kind === 'name') uncounted.hidden = !hasUncountedLetters(line.typed);
  }
}
