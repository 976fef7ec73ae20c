// Puts the layout (layout.mjs) into the page: the console's cell and CSS size, and which
// arrangement the page takes, worked out again when the viewport changes (a resize, the phone's
// keyboard, a turn, another screen). Browser zoom is kept: zoomed, the console keeps the CSS size
// it had unzoomed in a window of that size, so zooming in enlarges it as it does the rest of the
// page. A pixel ratio that changes while the window's CSS size stays (the window moved to a
// screen of another density) is no zoom: the console is fitted as if the page had been opened
// there.
import { READABLE_PX, chooseLayout, fitCell, roomFor } from './layout.mjs';
import { status } from './status.mjs';

const GAP = 8;  // the page's padding, as in page.css
const SIDE_NOTE_PX = 96;  // the narrowest margin a note beside the console is set in

export class Arrangement {
  constructor(display, metrics, elements) {
    this.display = display;
    this.metrics = metrics;
    this.elements = elements;  // {main, canvas, lines}
    this.baseRatio = devicePixelRatio;
    this.unzoomed = [];  // [the viewport's size in device pixels, its layout and room] unzoomed
    this.seen = null;    // the viewport (CSS pixels) and pixel ratio at the last update
    this.last = null;
    this.pending = false;
    const later = () => this.schedule();
    addEventListener('resize', later);
    addEventListener('vidorazowait', later);
    window.visualViewport?.addEventListener('resize', later);
    this.watchRatio();
    this.update();
    status.arranged = () => !this.pending && this.arrangedFor(this.viewport(), devicePixelRatio);
  }

  arrangedFor(viewport, ratio) {
    const { seen } = this;
    return seen.width === viewport.width && seen.height === viewport.height && seen.ratio === ratio;
  }

  // A change of pixel ratio need not come with a resize.
  watchRatio() {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => {
      this.schedule();
      this.watchRatio();
    }, { once: true });
  }

  schedule() {
    if (this.pending) return;
    this.pending = true;
    requestAnimationFrame(() => {
      this.pending = false;
      this.update();
    });
  }

  // The viewport in CSS pixels: what the phone's keyboard leaves, pinch zoom undone.
  viewport() {
    const v = window.visualViewport;
    if (!v) return { width: innerWidth, height: innerHeight };
    return { width: Math.min(innerWidth, v.width * v.scale), height: Math.min(innerHeight, v.height * v.scale) };
  }

  update() {
    const { main, canvas } = this.elements;
    const ratio = devicePixelRatio;
    const seen = this.viewport();
    // Measuring the layouts (choose) lays the page out in each, which pulls main's scroll back:
    // what the visitor had scrolled to comes back where the layout stays.
    const before = { layout: document.body.dataset.layout, top: main.scrollTop, left: main.scrollLeft };
    let measured = false;
    this.followScreen(seen, ratio);
    main.style.height = `${seen.height}px`;
    const device = [seen.width * ratio, seen.height * ratio];
    const typing = ['name', 'date'].includes(document.body.dataset.wait);
    // Zoomed, a CSS pixel's rounding may move the viewport's device size by a pixel or so.
    const near = ([size, typed]) => typed === typing && size.every((side, i) => Math.abs(side - device[i]) <= ratio);
    let chosen = ratio === this.baseRatio ? null : this.unzoomed.find(near)?.[2];
    if (!chosen) {
      // The viewport as it would be unzoomed, where no size for it was seen.
      const zoom = ratio / this.baseRatio;
      chosen = this.choose({ width: seen.width * zoom, height: seen.height * zoom }, typing);
      measured = true;
      if (ratio === this.baseRatio && !this.unzoomed.some(near)) this.unzoomed.push([device, typing, chosen]);
    }
    const { layout } = chosen;
    const cell = fitCell(chosen.room, this.metrics, ratio);
    document.body.dataset.layout = layout;
    // Letters too small to read: the words are offered in readable type too.
    document.body.classList.toggle('small', cell.cssFont < READABLE_PX);
    // Room beside the console for a line that says where those words are.
    document.body.classList.toggle('margins', (seen.width - cell.cssWidth) / 2 >= SIDE_NOTE_PX);
    main.style.setProperty('--console-width', `${cell.cssWidth}px`);
    canvas.style.width = `${cell.cssWidth}px`;
    canvas.style.height = `${cell.cssHeight}px`;
    const key = [cell.width, cell.height, cell.fontSize].join();
    if (key !== this.last) {
      this.last = key;
      this.display.setCell(cell);
    }
    if (measured && layout === before.layout) {
      main.scrollTop = before.top;
      main.scrollLeft = before.left;
    }
    window.dispatchEvent(new Event('vidorazoarranged'));
  }

  // Zoom changes the viewport's CSS size with its ratio; another screen only the ratio: the
  // ratio unzoomed moves with it, and the sizes seen unzoomed no longer hold.
  followScreen(seen, ratio) {
    const before = this.seen;
    this.seen = { width: seen.width, height: seen.height, ratio };
    if (!before || before.ratio === ratio) return;
    if (Math.abs(seen.width - before.width) > 1 || Math.abs(seen.height - before.height) > 1) return;
    this.baseRatio *= ratio / before.ratio;
    this.unzoomed = [];
  }

  // The layout for an unzoomed viewport, and the room it gives the console.
  choose(viewport, typing) {
    const { lines, entry } = this.elements;
    document.body.dataset.layout = 'desk';
    const lineHeight = lines.offsetHeight;
    document.body.dataset.layout = 'upright';
    document.body.classList.add('small');
    const entryHeight = typing ? entry.offsetHeight : 0;
    const room = (layout) => roomFor(layout, viewport, lineHeight, GAP, entryHeight);
    const fit = (layout) => fitCell(room(layout), this.metrics, this.baseRatio);
    const layout = chooseLayout(viewport, fit('desk'), typing, fit('sideways'));
    return { layout, room: room(layout) };
  }
}
