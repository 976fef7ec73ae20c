// What the program calls (web/page_backend.cpp, web/main.cpp): the code page's glyphs, each
// frame's changed rows and cursor, what the run tells with its frames (its words and what it
// waits for), the next keys (null when the run is to stop), a failure's report, and the reading
// at the end. The run's frames are drawn at the browser's next frame, so a key's handler only
// runs the run; the first screen, or a key's screen, is timed once that frame is drawn. The screen's
// text (its words, its rows, what is said) follows in a task after that frame, so it never
// holds the frame up and is never more than a frame behind it; the run is marked as waiting
// only once its text is there.
import { recordsFor } from './keyboard.mjs';
import { toldOf } from './screen_text.mjs';
import { setState, status } from './status.mjs';

// Runs `task` as a task of its own, after the frame being made.
const afterFrame = (() => {
  const channel = new MessageChannel();
  const tasks = [];
  channel.port1.onmessage = () => tasks.shift()();
  return (task) => {
    tasks.push(task);
    channel.port2.postMessage(null);
  };
})();

export class ProgramSide {
  // `reading(text, name, first)` gets a run's reading at its closing screen, with the name it
  // is kept by and the name of its (first) person.
  constructor(display, screenText, queue, reading) {
    this.display = display;
    this.screenText = screenText;
    this.queue = queue;
    this.reading = reading;
    this.calls = 0;
    this.keyAt = null;     // time of the last key that has not yet led to a frame
    this.keysDrawn = [];   // times of the keys whose frames are still to be drawn
    this.drawing = false;  // a browser frame is asked for to draw the run's
    this.told = null;      // what the run told last, as it told it, and not yet given to the text
  }

  // Hands the run what the keyboard gave (see recordsFor); `at` is its event's time, or null for
  // what is not to be timed.
  send(entry, at) {
    if (status.state === 'waiting') setState('running');
    if (at !== null) this.keyAt = at;
    this.queue.push(recordsFor(entry));
  }

  // A key as the PC keyboard gives it: a character code, or 0 and a scan code.
  sendKey(ch, scan = 0, at = performance.now()) {
    this.send({ ch, scan }, at);
  }

  // The object the program's Module.page is.
  forProgram() {
    return {
      glyphs: (text) => this.display.setGlyphs(text),
      show: (changed, column, row) => this.show(changed, column, row),
      tell: (text) => this.tell(text),
      nextInput: (capacity) => this.nextInput(capacity),
      report: (what) => { status.report = what; },
      reading: (text, name, first) => this.reading(text, name, first),
    };
  }

  show(changed, column, row) {
    this.display.show(changed, column, row);
    if (this.keyAt !== null) this.keysDrawn.push(this.keyAt);
    this.keyAt = null;
    this.schedule();
  }

  // What the run tells goes with the next frame, drawn or not.
  tell(text) {
    this.told = text;
    this.schedule();
  }

  schedule() {
    if (this.drawing) return;
    this.drawing = true;
    requestAnimationFrame(() => {
      const keys = this.keysDrawn.splice(0);
      this.flush();
      const now = performance.now();
      if (status.timing.firstScreen === null) status.timing.firstScreen = now;
      if (status.timing.runScreen === null && status.state !== 'loading') status.timing.runScreen = now;
      for (const keyAt of keys) status.timing.keyToScreen.push(now - keyAt);
    });
  }

  // Draws what the run has shown and is not drawn yet; its text follows in a task of its own.
  // Resolves once the text is there.
  flush() {
    if (!this.drawing) return new Promise((resolve) => afterFrame(resolve));
    this.drawing = false;
    this.display.draw();
    const told = this.told;
    this.told = null;
    return new Promise((resolve) => afterFrame(() => {
      this.screenText.update(this.display.rows(), told === null ? null : toldOf(told));
      status.told = this.screenText.told;
      resolve();
    }));
  }

  async nextInput(capacity) {
    const call = ++this.calls;
    if (this.queue.empty) this.markWaiting(call);
    const bytes = await this.queue.take(capacity);
    ++this.calls;
    if (bytes !== null) setState('running');
    return bytes;
  }

  // The run waits for a key: once its screen and its text are on show and no key came
  // meanwhile, say so.
  markWaiting(call) {
    requestAnimationFrame(() => afterFrame(() => {
      if (call !== this.calls || !this.queue.empty || status.state !== 'running') return;
      this.screenText.announce();
      setState('waiting');
    }));
  }

  // A new run's frames and keys start afresh; keys typed ahead are not timed.
  reset() {
    this.keyAt = null;
    this.keysDrawn = [];
  }
}
