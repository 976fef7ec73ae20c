// What the run waits for, read from the screen it shows: the name or the date being typed after
// its prompt, the answer to the question of the missing numbers, or any key to pass a page.

import { rowWords } from './screen_boxes.mjs';

export const NAME_PROMPT = 'NOMBRE Y APELLIDOS = ';
export const DATE_PROMPT = 'FECHA DE NACIMIENTO dd/mm/aaaa = ';
export const QUESTION = '¿Quiere ver las cualidades que cada uno de esos números representa? S/N';

// 'name', 'date', 'question' or 'page'. The prompts stand on the introduction screen, which
// waits for nothing but the two lines typed on it.
export function waitKind(rows) {
  if (rows.some((row) => row.includes(DATE_PROMPT))) return 'date';
  if (rows.some((row) => row.includes(NAME_PROMPT))) return 'name';
  if (rows.some((row) => row.includes(QUESTION))) return 'question';
  return 'page';
}

// The prompt being answered and what has been typed after it, from the prompt's row to the
// cursor's ([column, row] from 1), where a long line goes on: {prompt, typed}, or null.
export function entryLine(rows, cursor) {
  const prompt = waitKind(rows) === 'date' ? DATE_PROMPT : NAME_PROMPT;
  const last = Math.min(rows.length, cursor[1]) - 1;
  let first = last;
  while (first >= 0 && !rows[first].includes(prompt)) first--;
  if (first < 0) return null;
  const start = rows[first].indexOf(prompt) + prompt.length;
  const text = rows.slice(first, last + 1).map((row, i) => (i === 0 ? row.slice(start) : row)).join('');
  return { prompt: prompt.trimEnd(), typed: rowWords(text) };
}

// Whether the name typed so far holds a letter that counts for nothing: only the capitals A to Z
// have values.
export function hasUncountedLetters(typed) {
  return /(?![A-Z])\p{L}/u.test(typed);
}
