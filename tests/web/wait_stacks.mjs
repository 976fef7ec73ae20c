// The program is built with ASYNCIFY for the functions of web/wait_stack.txt only: a key wait
// reached through any other function would trap in the visitor's browser. This plays the built
// program through every kind of wait (the title, the name with its editing keys, the date, the
// question answered both ways, each page, the closing notice, the couple's two prompts and page,
// and a run the page stops for a fresh one), takes the wasm functions on the stack at each wait
// from the program's symbol map, and fails naming each function the list lacks, and each listed
// function that no wait has on its stack.
//     node wait_stacks.mjs MODULES_DIR LIST
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [modules, listFile] = process.argv.slice(2);
if (!listFile) throw new Error('usage: node wait_stacks.mjs MODULES_DIR LIST');

// The list as the build reads it: one name a line, less comments and blank lines.
const listed = new Set(readFileSync(listFile, 'utf8').split('\n').map((line) => line.trim())
  .filter((line) => line !== '' && !line.startsWith('#')));

// index:name lines, the names escaped as \XX where they hold a comma, a space or a bracket.
const names = new Map(readFileSync(join(modules, 'vidorazo.mjs.symbols'), 'utf8').split('\n')
  .filter((line) => line.includes(':'))
  .map((line) => {
    const at = line.indexOf(':');
    const name = line.slice(at + 1).replace(/\\([0-9a-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)));
    return [Number(line.slice(0, at)), name];
  }));

Error.stackTraceLimit = Infinity;
// The wasm functions on the stack here, innermost first.
function wasmStack() {
  return [...new Error().stack.matchAll(/wasm-function\[(\d+)\]/g)].map(([, index]) => {
    const name = names.get(Number(index));
    if (name === undefined) throw new Error(`wasm function ${index} has no name in the symbol map`);
    return name;
  });
}

const encoder = new TextEncoder();
const text = (characters) => encoder.encode(`t${characters}\0`);
const keyDown = (key) => encoder.encode(`k0${key}\0`);

// Each wait seen: where it was (the play, and the screen's first words) and its stack.
const waits = [];
let glyphs = [];
let rows = Array.from({ length: 25 }, () => '');
let play = null;  // the play under way (plays, below), with its waits counted

const page = {
  glyphs: (utf8) => { glyphs = Array.from(utf8); },
  show: (changed) => {
    for (const [row, cells] of changed) {
      let line = '';
      for (let i = 0; i < cells.length; i += 2) line += glyphs[cells[i]];
      rows[row] = line;
    }
  },
  nextInput: async () => {
    const heading = rows.map((row) => row.replace(/[^\p{L}\p{N}¿?/= ]/gu, ' ').replace(/ +/g, ' ').trim())
      .find((row) => /\p{L}{3}/u.test(row)) ?? '';
    waits.push({ at: `${play.name}, wait ${play.waits + 1} («${heading.slice(0, 40)}»)`, stack: wasmStack() });
    // A run that goes on past its keys is stopped, and its status says so.
    if (++play.waits > 200) return null;
    return play.inputs.length > 0 ? play.inputs.shift() : play.rest;
  },
  tell: () => {},
  report: (what) => { play.report = what; },
  reading: () => {},
};

const glue = await import(pathToFileURL(join(modules, 'vidorazo.mjs')));
const program = await glue.default({ wasmBinary: readFileSync(join(modules, 'vidorazo.wasm')), page });

const typing = (characters) => Array.from(characters, (c) => text(c));
// The name typed a key a wait, with its editing keys.
const name = [...typing('JUAN PEREZX'), keyDown('Backspace'), ...typing('Q'), keyDown('Escape'), ...typing('JUAN PEREZ'),
  keyDown('Enter')];
const date = [...typing('25/12/1960'), keyDown('Enter')];
const both = text('JUAN PEREZ\n25/12/1960\n');
// Each play: what it calls, its keys one wait each (null stops the run), then `rest` at every
// wait after them, and the status it ends with.
const plays = [
  { name: 'the run answered S', call: ['vidorazo_run'], inputs: [text(' '), ...name, ...date], rest: text('S'), status: 0 },
  { name: 'the run answered N', call: ['vidorazo_run'], inputs: [text(' '), both], rest: text('N'), status: 0 },
  { name: 'the run stopped at the name', call: ['vidorazo_run'], inputs: [text(' '), text('JU'), null], status: -1 },
  { name: 'the run stopped at a page', call: ['vidorazo_run'], inputs: [text(' '), both, text(' '), null], status: -1 },
  { name: 'the couple\'s run', call: ['vidorazo_run_couple', 'JUAN PEREZ'],
    inputs: [text(' '), keyDown('Enter'), ...typing('ANA LOPEZ'), keyDown('Enter')], rest: text(' '), status: 0 },
];

let failure = null;
for (const p of plays) {
  play = { ...p, inputs: [...p.inputs], waits: 0 };
  rows = rows.map(() => '');
  const [entry, ...args] = p.call;
  try {
    const status = await program.ccall(entry, 'number', args.map(() => 'string'), args, { async: true });
    if (status !== p.status) failure = `${p.name} ended with status ${status}, not ${p.status}${play.report ? `: ${play.report}` : ''}`;
  } catch (error) {
    failure = `${p.name} trapped: ${error.message}`;
  }
  if (failure) break;
}

const problems = [];
const seen = new Set();
for (const { at, stack } of waits) {
  for (const fn of stack) {
    if (!listed.has(fn) && !seen.has(fn)) problems.push(`${listFile} lacks ${fn}, on the stack at ${at}`);
    seen.add(fn);
  }
}
if (failure) problems.push(failure);
else for (const fn of listed) if (!seen.has(fn)) problems.push(`no wait has ${fn} on its stack, yet ${listFile} lists it`);
if (waits.length === 0) problems.push('the program never waited for a key');
for (const problem of problems) console.error(problem);
console.log(`${waits.length} waits, ${seen.size} functions on their stacks, ${listed.size} listed`);
process.exit(problems.length === 0 ? 0 : 1);
