// One worker of the page: its own instance of the engine, stepping its share of the trials in
// short slices, so that a message (Stop, an output asked for) is taken between two of them.
const ready = LexigridEngine();
let engine = null;
let running = false;

function call(name, types, args) {
  return engine.ccall(name, 'string', types, args);
}

function output(name, part) {
  const at = engine.ccall('lexi_output', 'number', ['string', 'number'], [name, part]);
  const size = engine.ccall('lexi_size', 'number', [], []);
  const bytes = engine.HEAPU8.slice(at, at + size);
  if (bytes[0] === 0x21) return { error: new TextDecoder().decode(bytes.subarray(1)) };
  return { bytes };
}

// Every file the page offers, made at each better layout: a worker busy in a long trial hears
// nothing, so a Stop then keeps what it last sent.
const Formats = ['svg', 'clues', 'sheet-svg', 'html', 'ipuz', 'puz', 'book', 'json'];
function bundle() {
  const made = {};
  for (const name of Formats) {
    const answer = output(name, 0);
    if (answer.bytes) made[name] = answer.bytes;
  }
  return made;
}

function news() {
  postMessage({ type: 'better', status: status(), bundle: bundle() });
}

function status() {
  return JSON.parse(call('lexi_status', [], []));
}

function finish() {
  running = false;
  const notes = JSON.parse(call('lexi_finish', [], []));
  postMessage({ type: 'finished', status: status(), notes, bundle: bundle() });
}

function slice() {
  if (!running) return;
  const start = performance.now();
  while (performance.now() - start < 40 && !engine.ccall('lexi_done', 'number', [], []))
    engine.ccall('lexi_step', 'number', ['number'], [1]);
  postMessage({ type: 'progress', status: status() });
  if (engine.ccall('lexi_done', 'number', [], [])) finish();
  else setTimeout(slice, 0);
}

onmessage = async (event) => {
  if (!engine) {
    engine = await ready;
    engine.onNews = news;
  }
  const m = event.data;
  if (m.type === 'make') {
    engine.ccall('lexi_locale', null, ['string'], [m.locale || '']);
    for (const [path, bytes] of Object.entries(m.files || {})) {
      engine.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      engine.FS.writeFile(path, bytes);
    }
    const faults = JSON.parse(call('lexi_begin',
      ['string', 'string', 'number', 'number', 'number', 'number'],
      [JSON.stringify(m.form), m.list, m.seed, m.trials, m.first, m.stride]));
    if (faults.length) { postMessage({ type: 'faults', faults }); return; }
    running = true;
    slice();
  } else if (m.type === 'stop') {
    if (running) finish();
  } else if (m.type === 'output') {
    const made = output(m.name, m.part || 0);
    postMessage({ type: 'output', ask: m.ask, ...made });
  }
};
