// window.vidorazo tells the page's state, for tests and the curious:
//   state   'loading', 'running', 'waiting' (the run waits for a key and its screen is drawn),
//           'ended' (the closing screen stands) or 'failed' (a message says why)
//   waits   how many times the run has waited for a key with its screen drawn
//   keyboard true once keys typed go to the run's queue (the page may still be loading)
//   rows()  the 25 rows shown, 80 characters each; cursor() its cell, [column, row] from 1
//   told    what the run told with the screen whose text is on show (web/told_text.h), or null
//   arranged() true while the console's size and layout are those worked out for the viewport
//           the page has now, with none due again (arrange.mjs); false before the font came
//   timing.firstScreen (ms from navigation to the first screen drawn, from the build's cells
//   while the program loads), timing.runScreen (to the run's first frame drawn) and
//   timing.keyToScreen (ms from each key to its frame drawn)
// The window gets a 'vidorazostate' event at each change of state or waits, and once the
// keyboard is attached, and a 'vidorazokeys' event with what each key sent to the run: a key down
// {key, modifiers}, or text {text, pasted}; and a 'vidorazoarranged' event each time the layout
// has been worked out again.
export const status = {
  state: 'loading', waits: 0, report: null, keyboard: false, rows: () => [], cursor: () => null, told: null,
  arranged: () => false,
  timing: { firstScreen: null, runScreen: null, keyToScreen: [] },
};

export function setState(state) {
  if (state === 'waiting') status.waits++;
  if (state === status.state && state !== 'waiting') return;
  status.state = state;
  window.dispatchEvent(new Event('vidorazostate'));
}

export function announceKeyboard() {
  status.keyboard = true;
  window.dispatchEvent(new Event('vidorazostate'));
}
