// The run's reading, offered to the visitor at its end: saved as a UTF-8 text file, and printed
// in place of the console (page.css prints #reading once the html element has the class
// has-reading).

// The saved file's name: the person's name in lower-case letters and digits without accents,
// words joined by hyphens, or only "lectura" when nothing of it is left.
export function readingFileName(name) {
  const plain = name.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
  const stem = (plain.match(/[a-z0-9]+/g) || []).join('-').slice(0, 40).replace(/-+$/, '');
  return stem ? `lectura-${stem}.txt` : 'lectura.txt';
}

export class OfferedReading {
  constructor(printed) {
    this.printed = printed;
    this.url = null;
    this.fileName = null;
  }

  get present() {
    return this.url !== null;
  }

  offer(text, name) {
    this.forget();
    // A string in a Blob is written as UTF-8, with no byte order mark.
    this.url = URL.createObjectURL(new Blob([text], { type: 'text/plain;charset=utf-8' }));
    this.fileName = readingFileName(name);
    this.printed.textContent = text;
    document.documentElement.classList.add('has-reading');
  }

  forget() {
    if (this.url) URL.revokeObjectURL(this.url);
    this.url = null;
    this.printed.textContent = '';
    document.documentElement.classList.remove('has-reading');
  }

  save() {
    if (!this.url) return;
    const link = document.createElement('a');
    link.href = this.url;
    link.download = this.fileName;
    link.click();
  }
}
