// Fetching what the run needs, each failure told in Spanish with what did not come.

export const MESSAGES = {
  noWasm: 'Este navegador no puede ejecutar WebAssembly, que el programa necesita. ' +
    'Ábralo con un navegador actual (Firefox, Chrome, Edge o Safari).',
  program: 'No se pudo cargar el programa (%s). Compruebe la conexión y recargue la página.',
  font: 'No se pudo cargar el tipo de letra de la consola (%s). Compruebe la conexión y recargue la página.',
  failed: 'El programa se detuvo por un error interno (%s). Recargue la página para empezar de nuevo.',
};

export function describe(error) {
  return error instanceof Error ? error.message : String(error);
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
