// The page: the form built from the engine's table of the request, the search run in workers
// (never on this thread, so the page stays responsive), the view drawn by the engine's own SVG,
// printing, downloads, and what the browser keeps between visits.
'use strict';

const $ = (id) => document.getElementById(id);
const engineSource = $('engine-source').textContent;
const workerSource = $('worker-source').textContent;
const params = new URLSearchParams(location.search);
// Far past any list or message a person types; refused at once rather than read slowly.
const MaxListBytes = 1 << 20;

let engine = null;        // this page's instance, for the form and its checks
let fields = [];          // the request table's rows for a form
let pool = [];            // idle workers, each with its engine started, for the next search
let run = null;           // the search running: its workers' states
let made = null;          // {worker, status} of the best, once a search has run
const files = {};         // key -> File: the files chosen for file fields, read by the workers
let storage = null;

function call(name, types, args) {
  return engine.ccall(name, 'string', types, args);
}

// ---- storage: works without it, saying so -------------------------------------------------

function openStorage() {
  try {
    const s = window.localStorage;
    s.setItem('lexigrid-probe', '1');
    s.removeItem('lexigrid-probe');
    return s;
  } catch (e) {
    const note = $('storage-note');
    note.textContent = 'This browser keeps nothing for this page: the list and the puzzle will be lost when it closes.';
    note.hidden = false;
    return null;
  }
}

function keep(key, value) {
  if (!storage) return;
  try { storage.setItem('lexigrid-' + key, value); } catch (e) { /* full: keep nothing more */ }
}

function kept(key) {
  if (!storage) return null;
  try { return storage.getItem('lexigrid-' + key); } catch (e) { return null; }
}

// ---- the form, from the table --------------------------------------------------------------

function control(field) {
  const id = 'field-' + field.key;
  let input;
  if (field.type === 'choice') {
    input = document.createElement('select');
    if (!field.choices.includes(field.value)) input.append(new Option('(default)', ''));
    for (const c of field.choices) input.append(new Option(c, c));
  } else if (field.type === 'flag') {
    input = document.createElement('input');
    input.type = 'checkbox';
  } else if (field.type === 'file') {
    input = document.createElement('input');
    input.type = 'file';
    input.addEventListener('change', () => takeFile(field.key, input.files[0]));
  } else {
    input = document.createElement('input');
    input.type = 'text';
    if (field.type === 'number') input.inputMode = 'numeric';
    if (field.valueName) input.placeholder = field.valueName;
  }
  input.id = id;
  input.name = field.key;
  const label = document.createElement('label');
  label.htmlFor = id;
  label.textContent = field.label;
  return [label, input];
}

function buildForm() {
  fields = JSON.parse(call('lexi_form', [], []));
  const form = $('choices');
  for (const field of fields) form.append(...control(field));
  setForm(JSON.parse(kept('choices') || '{}'));
  form.addEventListener('change', () => keep('choices', JSON.stringify(formValues())));
}

function formValues() {
  const values = {};
  for (const field of fields) {
    const input = $('field-' + field.key);
    if (field.type === 'flag') values[field.key] = input.checked ? 'true' : '';
    else if (field.type === 'file') values[field.key] = filePaths().paths[field.key] || '';
    else values[field.key] = input.value.trim();
  }
  return values;
}

function setForm(values) {
  for (const field of fields) {
    const input = $('field-' + field.key);
    const value = values[field.key] ?? (field.type === 'choice' ? field.value : '');
    if (field.type === 'flag') input.checked = value === 'true';
    else if (field.type !== 'file') input.value = value;
  }
}

// A file is read by the workers where it lies, whatever its size, so that they refuse it as the
// tool refuses it.
function takeFile(key, file) {
  if (file) files[key] = file;
  else delete files[key];
}

// The paths the engine reads the files by: their own names, as the tool is given them; a name
// that two fields share is told apart by its field.
function filePaths() {
  const paths = {}, byPath = {};
  for (const field of fields) {
    const file = files[field.key];
    if (!file || field.type !== 'file') continue;
    const name = file.name.replace(/\//g, '_');
    const path = byPath[name] ? field.key + '/' + name : name;
    byPath[path] = file;
    paths[field.key] = path;
  }
  return { paths, byPath };
}

// ---- the word list -------------------------------------------------------------------------

function setupList() {
  const words = $('words');
  words.value = kept('list') || '';
  words.addEventListener('input', () => keep('list', words.value));
  // A TAB after a word starts its clue, as in the word-list files; on a line that has its clue
  // already, TAB leaves the list as it leaves any field.
  words.addEventListener('keydown', (e) => {
    if (e.key !== 'Tab' || e.shiftKey || e.ctrlKey || e.altKey) return;
    const start = words.selectionStart;
    const lineStart = words.value.lastIndexOf('\n', start - 1) + 1;
    const lineEnd = words.value.indexOf('\n', start);
    const line = words.value.slice(lineStart, lineEnd < 0 ? undefined : lineEnd);
    if (line.trim() === '' || line.includes('\t')) return;
    e.preventDefault();
    words.setRangeText('\t', start, words.selectionEnd, 'end');
    keep('list', words.value);
  });
  words.addEventListener('dragover', (e) => { e.preventDefault(); words.classList.add('dropping'); });
  words.addEventListener('dragleave', () => words.classList.remove('dropping'));
  words.addEventListener('drop', async (e) => {
    e.preventDefault();
    words.classList.remove('dropping');
    const file = e.dataTransfer.files[0];
    if (!file) return;
    // Read by a worker as the tool reads a list; one it refuses leaves the list typed as it is.
    const answer = await readList(file);
    if (answer.fault !== undefined) { say([answer.fault]); return; }
    say([]);
    words.value = answer.text;
    keep('list', words.value);
  });
}

function readList(file) {
  const worker = takeWorker();
  return new Promise((resolve) => {
    worker.onmessage = (e) => {
      if (e.data.type !== 'list') return;
      worker.onmessage = null;
      pool.push(worker);
      resolve(e.data);
    };
    worker.postMessage({ type: 'read-list', file });
  });
}

// ---- messages and status -------------------------------------------------------------------

function say(lines) {
  $('messages').textContent = lines.join('\n');
}

function setStatus(text) {
  $('status').textContent = text;
}

function describe(status, seconds) {
  if (!status || status.score === undefined || status.score < 0) return 'Searching…';
  const size = status.side ? status.side + '×' + status.side + ' at most' : '';
  return status.placed + ' of ' + status.words + ' words, ' + size + ', ' + status.trials +
    ' trials, ' + seconds.toFixed(1) + ' s';
}

// ---- the search in workers -----------------------------------------------------------------

function newWorker() {
  const blob = new Blob([engineSource, '\n', workerSource], { type: 'text/javascript' });
  const url = URL.createObjectURL(blob);
  const w = new Worker(url);
  URL.revokeObjectURL(url);
  // Asked at once, so that its engine starts now, not when it is first given work.
  w.postMessage({ type: 'ready' });
  return w;
}

// Workers are started before Make, while the page waits for the user: a search then begins
// without waiting for a module to load. One that a Stop ended is replaced once the search ends.
function takeWorker() {
  return pool.pop() || newWorker();
}

function fillPool() {
  const n = workerCount('compact');
  while (pool.length < n) pool.push(newWorker());
}

function workerCount(search) {
  if (search !== 'compact') return 1;
  const asked = parseInt(params.get('workers') || '', 10);
  return asked > 0 ? asked : Math.max(1, Math.min(16, navigator.hardwareConcurrency || 2));
}

// Whether worker a's best ranks before worker b's: the search's key, then the lower trial.
function better(a, b) {
  if (!b || b.score === undefined || b.score < 0) return a.score !== undefined && a.score >= 0;
  if (a.score === undefined || a.score < 0) return false;
  if (!a.key || !b.key) return false;
  const ka = JSON.stringify(a.key), kb = JSON.stringify(b.key);
  const goal = a.sizeGoal ? 1 : 0;
  if (engine.ccall('lexi_better', 'number', ['string', 'string', 'number'], [ka, kb, goal])) return true;
  if (engine.ccall('lexi_better', 'number', ['string', 'string', 'number'], [kb, ka, goal])) return false;
  return a.trial < b.trial;
}

function best() {
  let top = null;
  for (const state of run.states)
    if (state.status && (top === null || better(state.status, top.status))) top = state;
  return top;
}

// ---- the clue list beside the view ---------------------------------------------------------

// One table a group, so that a screen reader names each cell by its column: a crossword by
// number has its Across and Down tables, any other puzzle one of its words in the list's order.
function clueTable(caption, rows, crossword, numbers, markLeftOut = true) {
  const table = document.createElement('table');
  table.append(Object.assign(document.createElement('caption'), { textContent: caption }));
  const columns = crossword ? [numbers ? 'Number' : 'Label', 'Word', 'Clue'] : ['Word'];
  const head = table.createTHead().insertRow();
  for (const name of columns) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = name;
    head.append(th);
  }
  const body = table.createTBody();
  for (const row of rows) {
    const tr = body.insertRow();
    if (!row.placed) tr.className = 'left-out';
    const cells = crossword ? [numbers && row.placed ? String(row.number) : row.label, row.word, row.clue] : [row.word];
    cells.forEach((text, i) => {
      const cell = i === 0 && crossword ? document.createElement('th') : tr.insertCell();
      if (cell.tagName === 'TH') { cell.scope = 'row'; tr.append(cell); }
      cell.textContent = text;
      if (markLeftOut && i === (crossword ? 1 : 0) && !row.placed) {
        const note = document.createElement('span');
        note.className = 'note-left-out';
        note.textContent = ' (not placed)';
        cell.append(note);
      }
    });
  }
  return table;
}

function showClues(text) {
  const section = $('clue-list');
  const holder = $('clues');
  holder.textContent = '';
  let list = null;
  try { list = text ? JSON.parse(text) : null; } catch (e) { list = null; }
  if (!list || !list.rows || !list.rows.length) { section.hidden = true; return; }
  $('clues-heading').textContent = list.crossword ? 'Clues' : 'Words to find';
  if (list.crossword && list.numbers) {
    const across = list.rows.filter((r) => r.placed && r.across);
    const down = list.rows.filter((r) => r.placed && !r.across);
    const out = list.rows.filter((r) => !r.placed);
    holder.append(clueTable('Across', across, true, true), clueTable('Down', down, true, true));
    if (out.length) holder.append(clueTable('Not placed', out, true, true, false));
  } else {
    holder.append(clueTable(list.crossword ? 'By label' : 'In the list\'s order', list.rows, list.crossword, false));
  }
  section.hidden = false;
}

function showBest(final) {
  const top = best();
  const shown = top && (final ? top.bundle : top.view);
  if (!shown || !shown.svg) return;
  const svg = new TextDecoder().decode(shown.svg);
  $('view').innerHTML = svg;
  $('view').setAttribute('aria-label', 'The puzzle: ' + describe(top.status, run.seconds()));
  const clues = shown.clues ? new TextDecoder().decode(shown.clues) : '';
  showClues(clues);
  if (final) {
    made = top;
    keep('puzzle', svg);
    keep('clues', clues);
    for (const b of document.querySelectorAll('.downloads button, #print')) b.disabled = false;
  }
}

function make() {
  say([]);
  const values = formValues();
  const list = $('words').value;
  if (new Blob([list]).size > MaxListBytes) {
    say(['the word list is too long for a puzzle (over 1 MB of text)']);
    return;
  }
  const faults = JSON.parse(call('lexi_check', ['string'], [JSON.stringify(values)]));
  if (faults.length) { say(faults); return; }
  keep('choices', JSON.stringify(values));
  keep('list', list);
  const seedText = $('seed').value.trim();
  const seed = /^\d+$/.test(seedText) ? Number(seedText) % 4294967296 : Math.floor(Math.random() * 4294967296);
  const trialsText = $('trials').value.trim();
  const trials = /^\d+$/.test(trialsText) ? Number(trialsText) : -1;
  if (trials === 0) { say(['Trials: give 1 or more, or nothing to search until Stop']); return; }
  // The classic search runs in one worker; the compact one shares its trials between several.
  const search = call('lexi_search', ['string'], [JSON.stringify(values)]);
  const n = workerCount(search);
  // Only a search that can start replaces the puzzle shown.
  stopWorkers();
  const started = performance.now();
  run = { id: ++runs, states: [], started, seconds: () => (performance.now() - started) / 1000, seed };
  const given = filePaths().byPath;
  for (let k = 0; k < n; ++k) {
    const worker = takeWorker();
    const state = { worker, status: null, finished: false };
    run.states.push(state);
    worker.onmessage = (e) => onWorker(state, e.data);
    worker.postMessage({ type: 'make', run: run.id, locale: navigator.language, form: values, list, seed, trials, first: k, stride: n, files: given });
  }
  $('make').disabled = true;
  $('stop').disabled = false;
  setStatus('Searching…');
}

function onWorker(state, m) {
  if (!run || !run.states.includes(state) || m.run !== run.id) return;
  if (m.type === 'faults') {
    say(m.faults);
    endRun();
    return;
  }
  // The view of the latest best, and the files of the latest best they came with, which a worker
  // sends a little later: a Stop keeps the files and the view they were made with.
  if (m.status) state.status = m.status;
  if (m.view) state.view = m.view;
  if (m.bundle) {
    state.bundle = m.bundle;
    state.filesStatus = m.status;
  }
  if (m.type === 'better') {
    const top = best();
    if (top === state) showBest(false);
    setStatus(describe(top && top.status, run.seconds()));
    if (run.firstMs === undefined && top && top.status.score >= 0) {
      // Once the frame that shows it is drawn.
      const shown = run;
      shown.firstMs = -1;
      requestAnimationFrame(() => setTimeout(() => {
        document.body.dataset.firstLayoutMs = (performance.now() - shown.started).toFixed(0);
      }, 0));
    }
  } else if (m.type === 'progress') {
    const top = best();
    const trials = run.states.reduce((t, s) => t + (s.status ? s.status.trials : 0), 0);
    if (top) setStatus(describe({ ...top.status, trials }, run.seconds()));
  } else if (m.type === 'finished') {
    state.finished = true;
    state.notes = m.notes;
    state.view = m.bundle;
    allFinished();
  }
}

function allFinished() {
  if (!run || !run.states.every((s) => s.finished)) return;
  const top = best();
  const trials = run.states.reduce((t, s) => t + (s.status ? s.status.trials : 0), 0);
  if (top) {
    say(top.notes || []);
    setStatus(describe({ ...top.status, trials }, run.seconds()) + ' — done');
    showBest(true);
    document.body.dataset.made = String(++makes);
  }
  endRun();
}
let makes = 0, runs = 0;

function endRun() {
  stopWorkers();
  $('make').disabled = false;
  $('stop').disabled = true;
  setTimeout(fillPool, 0);
}

// A worker between two slices finishes at once; one inside a long trial cannot hear Stop, so it
// is ended, and what it last sent is kept.
function stop() {
  if (!run) return;
  const stopping = run;
  for (const s of stopping.states) s.worker.postMessage({ type: 'stop' });
  setTimeout(() => {
    if (run !== stopping) return;
    for (const s of stopping.states)
      if (!s.finished) {
        s.worker.terminate();
        s.finished = true;
        s.ended = true;
        s.notes = [];
        // What it last sent whole: the view may be of a later best whose files never came.
        s.status = s.bundle ? s.filesStatus : null;
      }
    allFinished();
  }, 500);
}

// The puzzle made last stays, for printing and downloads, until another search ends. A worker
// that has finished waits for the next search; one still inside a trial is ended.
function stopWorkers() {
  if (!run) return;
  for (const s of run.states) {
    s.worker.onmessage = null;
    // One that has sent its last message waits for the next search; messages of this one still on
    // their way are told apart by the search's id.
    if (!s.ended) pool.push(s.worker);
    else s.worker.terminate();
  }
  run = null;
}

// ---- print and downloads -------------------------------------------------------------------

function save(name, bytes, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// The pages of sheet-svg stand one under another in one picture; each is printed on a sheet
// of its own, through a view box of its height.
async function print() {
  if (!made) return;
  if (!made.bundle['sheet-svg']) return;
  const text = new TextDecoder().decode(made.bundle['sheet-svg']);
  const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
  const whole = doc.documentElement;
  const pages = [...whole.querySelectorAll(':scope > g[id^="page-"]')];
  const first = pages[0] && pages[0].querySelector('rect');
  const width = Number(first.getAttribute('width')), height = Number(first.getAttribute('height'));
  const holder = $('print-pages');
  holder.textContent = '';
  pages.forEach((page, i) => {
    const svg = whole.cloneNode(false);
    const y = Number((page.getAttribute('transform') || '').split(/[ ()]+/)[2] || 0);
    svg.setAttribute('viewBox', '0 ' + y + ' ' + width + ' ' + height);
    svg.setAttribute('width', width / 100 + 'mm');
    svg.setAttribute('height', height / 100 + 'mm');
    for (const child of whole.children) if (!child.id || !child.id.startsWith('page-') || child === page) svg.append(child.cloneNode(true));
    holder.append(document.importNode(svg, true));
    void i;
  });
  const style = document.createElement('style');
  style.id = 'page-size';
  $('page-size')?.remove();
  style.textContent = '@page { size: ' + width / 100 + 'mm ' + height / 100 + 'mm; margin: 0; }';
  document.head.append(style);
  window.print();
}

function png() {
  const url = URL.createObjectURL(new Blob([made.bundle.svg], { type: 'image/svg+xml' }));
  const image = new Image();
  image.onload = () => {
    const scale = 2;
    const canvas = document.createElement('canvas');
    canvas.width = image.naturalWidth * scale;
    canvas.height = image.naturalHeight * scale;
    const g = canvas.getContext('2d');
    g.fillStyle = '#fff';
    g.fillRect(0, 0, canvas.width, canvas.height);
    g.drawImage(image, 0, 0, canvas.width, canvas.height);
    URL.revokeObjectURL(url);
    canvas.toBlob((blob) => save('puzzle.png', blob, 'image/png'), 'image/png');
  };
  image.src = url;
}

const Downloads = {
  html: ['puzzle.html', 'text/html'],
  ipuz: ['puzzle.ipuz', 'application/json'],
  puz: ['puzzle.puz', 'application/octet-stream'],
  svg: ['puzzle.svg', 'image/svg+xml'],
  book: ['puzzle.lexibook', 'application/json'],
};

async function download(kind) {
  if (kind === 'list') { save('words.txt', $('words').value, 'text/plain'); return; }
  if (!made) return;
  if (kind === 'png') { png(); return; }
  const [name, type] = Downloads[kind];
  if (!made.bundle[kind]) { say(['this puzzle cannot be written as ' + name.split('.').pop()]); return; }
  save(name, made.bundle[kind], type);
}

// ---- start ---------------------------------------------------------------------------------

function loadEngine() {
  return new Promise((resolve) => {
    const script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([engineSource], { type: 'text/javascript' }));
    script.onload = () => resolve(LexigridEngine());
    document.head.append(script);
  });
}

async function start() {
  storage = openStorage();
  setupList();
  // The workers start their engines beside the page's own.
  fillPool();
  engine = await loadEngine();
  buildForm();
  const puzzle = kept('puzzle');
  if (puzzle) {
    $('view').innerHTML = puzzle;
    $('view').setAttribute('aria-label', 'The puzzle made last');
    showClues(kept('clues'));
  }
  $('make').addEventListener('click', make);
  $('stop').addEventListener('click', stop);
  $('print').addEventListener('click', print);
  for (const b of document.querySelectorAll('[data-download]'))
    b.addEventListener('click', () => download(b.dataset.download));
  document.body.dataset.ready = 'true';
}

start();
