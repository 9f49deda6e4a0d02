// One worker of the page: its own instance of the engine, stepping its share of the trials in
// short slices, so that a message (Stop, an output asked for) is taken between two of them.
const ready = LexigridEngine();
let engine = null;
let running = false;
// The search these messages are of, so that the page, giving this worker to its next search, can
// tell a message of the last one that was on its way.
let runId = 0;
function tell(m) {
  postMessage({ ...m, run: runId });
}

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

// What the view shows, then every file the page offers, made at each better layout: a worker
// busy in a long trial hears nothing, so a Stop then keeps the files it last sent.
const ViewFormats = ['svg', 'clues'];
const FileFormats = ['sheet-svg', 'html', 'ipuz', 'puz', 'book', 'json'];
function bundle(names, made = {}) {
  for (const name of names) {
    const answer = output(name, 0);
    if (answer.bytes) made[name] = answer.bytes;
  }
  return made;
}

// The view is sent before the files are made, which take several times as long, so that the
// page shows a better layout at once.
function news() {
  const now = status();
  const view = bundle(ViewFormats);
  tell({ type: 'better', status: now, view });
  tell({ type: 'files', status: now, bundle: bundle(FileFormats, { ...view }) });
}

function status() {
  return JSON.parse(call('lexi_status', [], []));
}

function finish() {
  running = false;
  const notes = JSON.parse(call('lexi_finish', [], []));
  tell({ type: 'finished', status: status(), notes, bundle: bundle([...ViewFormats, ...FileFormats]) });
}

// A classic step is a trial of a few microseconds, of which a call from here would be a tenth:
// they are taken many to a call. A compact step is a whole trial.
let stepsPerCall = 1;

function slice() {
  if (!running) return;
  const start = performance.now();
  while (performance.now() - start < 40 && !engine.ccall('lexi_done', 'number', [], []))
    engine.ccall('lexi_step', 'number', ['number'], [stepsPerCall]);
  tell({ type: 'progress', status: status() });
  if (engine.ccall('lexi_done', 'number', [], [])) finish();
  else setTimeout(slice, 0);
}

// The files given ({path: File}) under /in, read in place: the engine opens them by the paths the
// page names them by, their own names, so that a message names them as the tool names a file.
let mounted = false;
function mount(files) {
  const fs = engine.FS;
  if (mounted) {
    fs.chdir('/');
    fs.unmount('/in');
    mounted = false;
  }
  const blobs = Object.entries(files || {}).map(([name, data]) => ({ name, data }));
  if (!blobs.length) return;
  try { fs.mkdir('/in'); } catch (e) { /* there from an earlier run */ }
  fs.mount(fs.filesystems.WORKERFS, { blobs }, '/in');
  fs.chdir('/in');
  mounted = true;
}

onmessage = async (event) => {
  if (!engine) {
    engine = await ready;
    engine.onNews = news;
  }
  const m = event.data;
  if (m.type === 'make') {
    runId = m.run;
    engine.ccall('lexi_locale', null, ['string'], [m.locale || '']);
    mount(m.files);
    const faults = JSON.parse(call('lexi_begin',
      ['string', 'string', 'number', 'number', 'number', 'number'],
      [JSON.stringify(m.form), m.list, m.seed, m.trials, m.first, m.stride]));
    if (faults.length) { tell({ type: 'faults', faults }); return; }
    running = true;
    stepsPerCall = status().search === 'classic' ? 64 : 1;
    slice();
  } else if (m.type === 'ready') {
    postMessage({ type: 'ready' });
  } else if (m.type === 'read-list') {
    mount({ [m.file.name]: m.file });
    const text = call('lexi_read_list', ['string'], [m.file.name]);
    mount({});
    postMessage(text[0] === '=' ? { type: 'list', text: text.slice(1) } : { type: 'list', fault: text.slice(1) });
  } else if (m.type === 'stop') {
    if (running) finish();
  } else if (m.type === 'output') {
    const made = output(m.name, m.part || 0);
    postMessage({ type: 'output', ask: m.ask, ...made });
  }
};
