// The couple's square from the closing notice: the run web/main.cpp's vidorazo_run_couple
// plays, with the name of the run just ended already typed as the first person's.

export class CoupleRun {
  constructor() {
    this.firstName = '';
  }

  // The name a run ended with: the person's, or the first person's of a couple's run.
  remember(name) {
    this.firstName = name;
  }

  // The couple's run on `program`; its exit status, as vidorazo_run's.
  play(program) {
    return program.ccall('vidorazo_run_couple', 'number', ['string'], [this.firstName], { async: true });
  }
}
