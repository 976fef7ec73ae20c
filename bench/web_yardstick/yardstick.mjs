// The yardstick for the web edition's times: a bare page that draws 25 rows of 80 characters
// as text and draws them again at each key, timing itself as the edition's page does and with
// the hooks the browser harness waits on (window.vidorazo: state, waits, timing).
const status = { state: 'loading', waits: 0, timing: { firstScreen: null, keyToScreen: [] } };
window.vidorazo = status;
const screen = document.getElementById('screen');
let drawn = 0;

function draw() {
  const row = String.fromCharCode(65 + (drawn++ % 26)).repeat(80);
  screen.textContent = Array(25).fill(row).join('\n');
}

// Called in the frame that shows the new text, as the edition's times are taken when its
// terminal has drawn.
function waitAgain(done) {
  requestAnimationFrame(() => {
    done(performance.now());
    status.waits++;
    status.state = 'waiting';
    window.dispatchEvent(new Event('vidorazostate'));
  });
}

draw();
waitAgain((now) => { status.timing.firstScreen = now; });
document.addEventListener('keydown', (event) => {
  status.state = 'running';
  draw();
  waitAgain((now) => status.timing.keyToScreen.push(now - event.timeStamp));
});
