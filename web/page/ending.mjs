// The buttons around a run: "Empezar de nuevo" while it goes on, "Guardar la lectura",
// "Otra persona" and "Cuadrado de la pareja" at its closing notice. None takes the focus when it appears, and none acts on
// a key held down from before, so the keys meant for the run never press one: each is pressed
// on purpose, by a click, a tap, or a key pressed while it has the focus.

function pressedOnPurpose(button, action) {
  // A held key's repeats would click the button the focus came to; only a fresh press does.
  button.addEventListener('keydown', (event) => {
    if (event.repeat && (event.key === 'Enter' || event.key === ' ')) event.preventDefault();
  });
  button.addEventListener('click', action);
}

export class RunControls {
  // `actions`: restart() and again() start a fresh run, save() saves the reading as a file,
  // couple() starts the couple's run.
  constructor(document, actions) {
    this.group = document.getElementById('controls');
    this.restart = document.getElementById('restart');
    this.save = document.getElementById('save');
    this.again = document.getElementById('again');
    this.couple = document.getElementById('couple');
    pressedOnPurpose(this.restart, actions.restart);
    pressedOnPurpose(this.save, actions.save);
    pressedOnPurpose(this.again, actions.again);
    pressedOnPurpose(this.couple, actions.couple);
  }

  show(restart, save, again) {
    this.restart.hidden = !restart;
    this.save.hidden = !save;
    this.again.hidden = !again;
    this.couple.hidden = !again;
  }

  running() {
    this.show(true, false, false);
  }

  // The focus goes to the group, where no key does anything; Tab then reaches the buttons.
  ended(withReading) {
    this.show(false, withReading, true);
    this.group.focus();
  }

  failed() {
    this.show(false, false, false);
  }
}
