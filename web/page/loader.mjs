// Fetching what the run needs, each failure told in Spanish with what did not come.

export const MESSAGES = {
  noWasm: 'Este navegador no puede ejecutar WebAssembly, que el programa necesita. ' +
    'Ábralo con un navegador actual (Firefox, Chrome, Edge o Safari).',
  noCompiler: 'Este navegador no puede ejecutar el programa: tiene WebAssembly, pero no puede compilarlo ' +
    '(quizá lo impida su configuración o un modo de seguridad). Ábralo con otro navegador.',
  program: 'No se pudo cargar el programa (%s). Compruebe la conexión y recargue la página.',
  font: 'No se pudo cargar el tipo de letra de la consola (%s). Compruebe la conexión y recargue la página.',
  failed: 'El programa se detuvo por un error interno (%s). Recargue la página para empezar de nuevo.',
};

// What an error says, without the advice emscripten adds for whoever built the program.
export function describe(error) {
  const text = error instanceof Error ? error.message : String(error);
  return text.replace(/\.?\s*Build with -s ASSERTIONS=1 for more info\.?/, '');
}

// The smallest module there is (its header alone): a browser that has WebAssembly but no compiler
// for it (its compilers turned off) refuses even that.
const EMPTY_MODULE = Uint8Array.of(0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00);

export function canCompileWasm() {
  try {
    new WebAssembly.Module(EMPTY_MODULE);
    return true;
  } catch (error) {
    return false;
  }
}

// A part of the page that did not load: which message to show, and what it names.
export class LoadFailure extends Error {
  constructor(template, detail) {
    super(detail);
    this.template = template;
  }
}

export async function loadFont(family) {
  const face = new FontFace(family, 'url(vidorazo-mono.woff2) format("woff2")');
  try {
    document.fonts.add(await face.load());
  } catch (error) {
    throw new LoadFailure(MESSAGES.font, 'vidorazo-mono.woff2');
  }
}

export async function loadProgramBytes() {
  let response;
  try {
    response = await fetch('vidorazo.wasm');
  } catch (error) {
    throw new LoadFailure(MESSAGES.program, 'vidorazo.wasm: ' + describe(error));
  }
  if (!response.ok) throw new LoadFailure(MESSAGES.program, `vidorazo.wasm: ${response.status}`);
  return response.arrayBuffer();
}

// The program's glue, named as it is so that the bundle takes it in with the page's modules.
export async function importProgram() {
  try {
    return await import('./vidorazo.mjs');
  } catch (error) {
    throw new LoadFailure(MESSAGES.program, 'vidorazo.mjs');
  }
}
