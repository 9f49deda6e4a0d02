#!/usr/bin/env node
// The web page end to end. Under node, its engine makes the layouts lexigrid-cli makes from the
// same seed and trials, for both searches, the compact one split over workers as the page splits
// it. In headless Chromium, from a file: a list typed with a clue, Make, the grid compared with the
// tool's; a fault said in the page with the tool's words; the list kept over a reload, and the
// page working with storage blocked; Print read back from a PDF with poppler; the ipuz downloaded
// and read by a reader this project did not write, and the clue list beside the view checked
// against it; lists, files, a shape picture and a message that the tool refuses refused in the
// page in its words, with nothing typed lost and no search on the page's thread; and the page
// on a phone's width with no sideways scroll. Screenshots go to --out.
//
// Usage: node page_test.js --page FILE --engine FILE --cli FILE --readers DIR --chromium FILE
//   --samples DIR --out DIR
// Exits 77 (skipped) when Chromium or the readers are missing.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const { createRequire } = require('node:module');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const zlib = require('node:zlib');

const Skipped = 77;
const options = {};
for (let k = 2; k + 1 < process.argv.length; k += 2)
  options[process.argv[k].replace(/^--/, '')] = process.argv[k + 1];
for (const name of ['page', 'engine', 'cli', 'readers', 'chromium', 'samples', 'out'])
  if (options[name] === undefined) throw new Error(`--${name} is missing`);
fs.rmSync(options.out, { recursive: true, force: true });
fs.mkdirSync(options.out, { recursive: true });

const Words = ['lantern', 'orbit', 'meadow', 'candle', 'pepper', 'garden', 'river', 'toast',
  'note', 'almond', 'violin', 'harbour', 'crème', 'Ærø'];
const Clue = 'Light in a case';
const listFile = path.join(options.out, 'words.txt');
fs.writeFileSync(listFile, Words.map((w) => (w === 'lantern' ? `${w}\t${Clue}` : w)).join('\n') + '\n');

function cliJson(args) {
  return JSON.parse(execFileSync(options.cli, [...args, '--format', 'json', listFile], { encoding: 'utf8' }));
}

function sameLayout(got, want, what) {
  for (const member of ['grid', 'placements', 'score', 'area', 'bounds'])
    assert.deepEqual(got[member], want[member], `${what}: ${member}`);
}

// ---- The engine under node ------------------------------------------------------------------

// Runs the engine's share k of n to its end; the status and the finished JSON.
function runShare(engine, form, list, seed, trials, k, n) {
  const faults = JSON.parse(engine.ccall('lexi_begin', 'string',
    ['string', 'string', 'number', 'number', 'number', 'number'],
    [JSON.stringify(form), list, seed, trials, k, n]));
  assert.deepEqual(faults, []);
  while (!engine.ccall('lexi_done', 'number', [], [])) engine.ccall('lexi_step', 'number', ['number'], [1]);
  const status = JSON.parse(engine.ccall('lexi_status', 'string', [], []));
  engine.ccall('lexi_finish', 'string', [], []);
  return { engine, status, json: JSON.parse(engine.ccall('lexi_output', 'string', ['string', 'number'], ['json', 0])) };
}

// The engine's files byte for byte as the tool writes them, through the WebAssembly build's own
// number formatting and Unicode layer.
function sameFiles(engine, args, what) {
  for (const format of ['svg', 'sheet-svg', 'html', 'ipuz', 'puz', 'text']) {
    const at = engine.ccall('lexi_output', 'number', ['string', 'number'], [format, 0]);
    const bytes = Buffer.from(engine.HEAPU8.slice(at, at + engine.ccall('lexi_size', 'number', [], [])));
    const tool = execFileSync(options.cli, [...args, '--format', format, '--output', '-', listFile],
      { env: { ...process.env, LC_ALL: 'C', LC_PAPER: '', LANG: 'C' } });
    assert.ok(bytes.equals(tool), `${what}: --format ${format} differs from the tool's`);
  }
  console.log(`engine under node: ${what}: svg, sheet-svg, html, ipuz, puz and text are the tool's bytes`);
}

async function engineMatchesTheTool() {
  const LexigridEngine = require(path.resolve(options.engine));
  const list = fs.readFileSync(listFile, 'utf8');
  const cases = [
    { name: 'classic, 20 trials', form: { search: 'classic' }, args: ['--search', 'classic'], trials: 20, workers: 1, files: true },
    { name: 'compact, 8 trials, 3 workers', form: { search: 'compact' }, args: ['--search', 'compact'], trials: 8, workers: 3 },
    { name: 'compact word search, 6 trials, 2 workers', form: { search: 'compact', kind: 'superword' },
      args: ['--search', 'compact', '--kind', 'superword'], trials: 6, workers: 2 },
  ];
  for (const c of cases) {
    const shares = [];
    for (let k = 0; k < c.workers; ++k) shares.push(runShare(await LexigridEngine(), c.form, list, 41, c.trials, k, c.workers));
    const ranker = await LexigridEngine();
    let best = shares[0];
    for (const s of shares.slice(1)) {
      if (!s.status.key) continue;
      const [a, b] = [JSON.stringify(s.status.key), JSON.stringify(best.status.key)];
      const better = (x, y) => ranker.ccall('lexi_better', 'number', ['string', 'string', 'number'], [x, y, 1]);
      if (better(a, b) || (!better(b, a) && s.status.trial < best.status.trial)) best = s;
    }
    const want = cliJson([...c.args, '--seed', '41', '--trials', String(c.trials), '--threads', String(c.workers)]);
    sameLayout(best.json, want, c.name);
    console.log(`engine under node: ${c.name}: the tool's layout`);
    if (c.files) sameFiles(best.engine, [...c.args, '--seed', '41', '--trials', String(c.trials)], c.name);
  }
}

// ---- The page in Chromium -------------------------------------------------------------------

function loadPuppeteer() {
  if (!options.chromium || !fs.existsSync(options.chromium)) return null;
  try {
    return createRequire(path.join(path.resolve(options.readers), 'package.json'))('puppeteer-core');
  } catch {
    return null;
  }
}

async function launch(puppeteer, profile) {
  return puppeteer.launch({
    executablePath: options.chromium,
    pipe: true,
    ignoreDefaultArgs: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`, 'about:blank'],
  });
}

const problems = [];
const url = pathToFileURL(path.resolve(options.page)).href;

async function open(browser, query, before) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warn') problems.push(`console: ${m.text()}`); });
  page.on('dialog', (d) => { problems.push(`dialog: ${d.message()}`); d.dismiss(); });
  page.on('request', (r) => { if (!/^(file|blob|data):/.test(r.url())) problems.push(`request off the disk: ${r.url()}`); });
  if (before) await before(page);
  await page.goto(url + (query || ''));
  await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
  return page;
}

async function typeList(page) {
  await page.click('#words');
  for (const w of Words) {
    await page.keyboard.type(w);
    if (w === 'lantern') {
      await page.keyboard.press('Tab');
      await page.keyboard.type(Clue);
    }
    await page.keyboard.press('Enter');
  }
}

async function makeAndWait(page, count) {
  await page.click('#make');
  await page.waitForSelector(`body[data-made="${count}"]`, { timeout: 60000 });
}

async function pageJson(page) {
  return page.evaluate(() => JSON.parse(new TextDecoder().decode(made.bundle.json)));
}

async function pageMatchesTheTool(page) {
  await typeList(page);
  assert.equal(await page.$eval('#words', (t) => t.value.split('\n')[0]), `lantern\t${Clue}`, 'TAB starts a clue');
  await page.select('#field-search', 'compact');
  await page.type('#seed', '41');
  await page.type('#trials', '8');
  await makeAndWait(page, 1);
  sameLayout(await pageJson(page), cliJson(['--search', 'compact', '--seed', '41', '--trials', '8', '--threads', '2']),
    'the page with 2 workers');
  assert.match(await page.$eval('#view', (v) => v.innerHTML), /^<\?xml|<svg/, 'the view is the engine\'s SVG');
  console.log('page: the compact layout of 2 workers is the tool\'s with 2 threads');
}

async function faultIsSaidInThePage(page) {
  await page.$eval('#field-size', (i) => { i.value = 'abc'; });
  await page.click('#make');
  const said = await page.$eval('#messages', (m) => m.textContent);
  let tool = '';
  try { execFileSync(options.cli, ['--size', 'abc', listFile], { stdio: 'pipe' }); } catch (e) { tool = e.stderr.toString(); }
  const words = tool.split('\n')[0].replace(/^lexigrid-cli: --size: /, '');
  assert.equal(said, `Size: ${words}`);
  await page.$eval('#field-size', (i) => { i.value = ''; });
  console.log('page: a bad size is refused in the page with the tool\'s words');
  // A list the intake refuses is refused by a worker, in the tool's words, and the list typed
  // and the puzzle shown stay.
  const shown = await page.$eval('#view', (v) => v.innerHTML);
  const typed = await page.$eval('#words', (t) => t.value);
  const many = Array.from({ length: 10000 }, (_, i) => 'w' + i.toString(36).replace(/[0-9]/g, (d) => 'abcdefghij'[d])).join('\n');
  await page.$eval('#words', (t, text) => { t.value = text; }, many);
  await page.click('#make');
  await page.waitForFunction(() => document.getElementById('messages').textContent !== '' &&
    !document.getElementById('make').disabled, { timeout: 20000 });
  let refused = '';
  try { execFileSync(options.cli, ['--trials', '1', '-'], { input: many, stdio: 'pipe' }); } catch (e) { refused = e.stderr.toString(); }
  assert.equal(await page.$eval('#messages', (m) => m.textContent), refused.split('\n')[0].replace(/^lexigrid-cli: /, ''));
  assert.equal(await page.$eval('#view', (v) => v.innerHTML), shown, 'the puzzle shown stays');
  await page.$eval('#words', (t, text) => { t.value = text; t.dispatchEvent(new Event('input')); }, typed);
  console.log('page: a list of 10,000 words is refused with the tool\'s words, the puzzle kept');
}

// ---- Bad input ------------------------------------------------------------------------------

// A grey PNG of w × h pixels, dark where dark(x, y).
function png(w, h, dark) {
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const b of bytes) {
      c ^= b;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    }
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type), data]);
    const out = Buffer.alloc(body.length + 8);
    out.writeUInt32BE(data.length, 0);
    body.copy(out, 4);
    out.writeUInt32BE(crc(body), body.length + 4);
    return out;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(w, 0);
  header.writeUInt32BE(h, 4);
  header[8] = 8; // 8-bit grey
  const rows = [];
  for (let y = 0; y < h; ++y) {
    const row = Buffer.alloc(w + 1);
    for (let x = 0; x < w; ++x) row[x + 1] = dark(x, y) ? 0 : 255;
    rows.push(row);
  }
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(Buffer.concat(rows))), chunk('IEND', Buffer.alloc(0))]);
}

// What the tool says first, without its name, when it refuses args (its files in the test's folder).
function toolRefuses(args, input) {
  try {
    execFileSync(path.resolve(options.cli), ['--trials', '1', ...args], { cwd: options.out, input, stdio: 'pipe' });
  } catch (e) {
    return e.stderr.toString().split('\n')[0].replace(/^lexigrid-cli: /, '');
  }
  throw new Error(`the tool took ${args.join(' ')}`);
}

// A file dropped on the word list, made in the page as the browser makes a dropped one.
async function dropOnTheList(page, name, bytes) {
  await page.$eval('#words', (t, fileName, data) => {
    const transfer = new DataTransfer();
    const content = typeof data === 'string' ? data : new Uint8Array(data);
    transfer.items.add(new File([content], fileName, { type: 'text/plain' }));
    t.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, name, bytes);
}

// The longest the page's own thread is kept from its timer while fn runs: a search or a reading
// on that thread would hold it for as long as the work takes.
async function longestPause(page, fn) {
  await page.evaluate(() => {
    window.pauses = { last: performance.now(), most: 0 };
    window.pauses.timer = setInterval(() => {
      const now = performance.now();
      window.pauses.most = Math.max(window.pauses.most, now - window.pauses.last);
      window.pauses.last = now;
    }, 10);
  });
  await fn();
  return page.evaluate(() => { clearInterval(window.pauses.timer); return Math.round(window.pauses.most); });
}

// Each input the tool refuses is refused in the page, with the tool's words, in the page's
// message area (a dialog would be a problem of the run), leaving the list typed, the choices
// and the puzzle shown as they were; the page's own engine never runs a search or reads a file.
async function badInputIsRefused(browser) {
  const page = await open(browser, '?workers=2');
  await page.evaluate(() => {
    window.pageCalls = new Set();
    const call = engine.ccall;
    engine.ccall = function (name, ...rest) { window.pageCalls.add(name); return call.call(this, name, ...rest); };
  });
  await page.type('#words', 'cat\tA pet\ndog\nmouse\nhorse\n');
  await page.type('#field-title', 'Kept title');
  await page.type('#trials', '2');
  await makeAndWait(page, 1);
  const before = {
    words: await page.$eval('#words', (t) => t.value),
    title: await page.$eval('#field-title', (i) => i.value),
    view: await page.$eval('#view', (v) => v.innerHTML),
  };
  const folder = options.out;
  const write = (name, bytes) => fs.writeFileSync(path.join(folder, name), bytes);
  const many = Array.from({ length: 10000 }, (_, i) => 'w' + i.toString(36).replace(/[0-9]/g, (d) => 'abcdefghij'[d])).join('\n') + '\n';
  write('many.txt', many);
  write('latin1.txt', Buffer.from('caf\xe9\nthé\n', 'latin1'));
  write('big.txt', Buffer.alloc(20 << 20, 'a'));
  write('wide.png', png(300, 300, (x, y) => ((x >> 2) + (y >> 2)) % 2 === 0));
  write('list.txt', 'cat\ndog\nmouse\nhorse\n');
  const message = 'x'.repeat(100000);
  const fileField = async (key, name) => {
    const input = await page.$(`#field-${key}`);
    await input.uploadFile(path.join(folder, name));
  };
  const clearFile = (key) => page.$eval(`#field-${key}`, (i) => { i.value = ''; i.dispatchEvent(new Event('change')); });
  const cases = [
    { what: 'a dropped list of 10,000 words', args: ['many.txt'], act: () => dropOnTheList(page, 'many.txt', many) },
    { what: 'a dropped list that is not UTF-8', args: ['latin1.txt'],
      act: () => dropOnTheList(page, 'latin1.txt', [...fs.readFileSync(path.join(folder, 'latin1.txt'))]) },
    { what: 'a dropped file of 20 MB', args: ['big.txt'],
      act: () => page.$eval('#words', (t) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([new Uint8Array(20 << 20).fill(97)], 'big.txt'));
        t.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
      }) },
    { what: 'a shape picture of 300 × 300 pixels', args: ['--shape', 'wide.png', 'list.txt'],
      act: async () => { await fileField('shape_file', 'wide.png'); await page.click('#make'); },
      after: () => clearFile('shape_file') },
    { what: 'a shape file of 20 MB', args: ['--shape', 'big.txt', 'list.txt'],
      act: async () => { await fileField('shape_file', 'big.txt'); await page.click('#make'); },
      after: () => clearFile('shape_file') },
    { what: 'words to avoid that are not UTF-8', args: ['--kind', 'superword', '--avoid', 'latin1.txt', 'list.txt'],
      act: async () => {
        await page.select('#field-kind', 'superword');
        await fileField('avoid_file', 'latin1.txt');
        await page.click('#make');
      },
      after: async () => { await clearFile('avoid_file'); await page.select('#field-kind', 'crossword'); } },
    { what: 'a hidden message of 100,000 letters', args: ['--kind', 'superword', '--message', message, 'list.txt'],
      act: async () => {
        await page.select('#field-kind', 'superword');
        await page.$eval('#field-message', (i, text) => { i.value = text; }, message);
        await page.click('#make');
      },
      after: async () => {
        await page.$eval('#field-message', (i) => { i.value = ''; });
        await page.select('#field-kind', 'crossword');
      } },
  ];
  for (const c of cases) {
    const want = toolRefuses(c.args);
    await page.$eval('#messages', (m) => { m.textContent = ''; });
    const started = Date.now();
    const pause = await longestPause(page, async () => {
      await c.act();
      await page.waitForFunction(() => document.getElementById('messages').textContent !== '' &&
        !document.getElementById('make').disabled, { timeout: 20000 });
    });
    const took = Date.now() - started;
    assert.equal(await page.$eval('#messages', (m) => m.textContent), want, c.what);
    assert.equal(await page.$eval('#words', (t) => t.value), before.words, `${c.what}: the list typed stays`);
    assert.equal(await page.$eval('#field-title', (i) => i.value), before.title, `${c.what}: the choices stay`);
    assert.equal(await page.$eval('#view', (v) => v.innerHTML), before.view, `${c.what}: the puzzle shown stays`);
    console.log(`page: ${c.what} is refused in the page with the tool's words (${took} ms, the page's longest pause ${pause} ms)`);
    if (c.after) await c.after();
  }
  const calls = await page.evaluate(() => [...window.pageCalls]);
  for (const name of ['lexi_begin', 'lexi_step', 'lexi_read_list'])
    assert.ok(!calls.includes(name), `the page's own thread never calls ${name}`);
  // A list the tool takes, dropped, replaces the one typed.
  await dropOnTheList(page, 'list.txt', 'cat\ndog\nmouse\nhorse\n');
  await page.waitForFunction(() => document.getElementById('words').value === 'cat\ndog\nmouse\nhorse\n', { timeout: 20000 });
  assert.equal(await page.$eval('#messages', (m) => m.textContent), '');
  console.log('page: a list the tool takes, dropped, replaces the list');
  await page.close();
}

async function printReadBack(page) {
  await page.evaluate(() => { window.print = () => { document.body.dataset.printed = 'true'; }; });
  await page.click('#print');
  await page.waitForSelector('body[data-printed="true"]');
  await page.emulateMediaType('print');
  const pdf = path.join(options.out, 'print.pdf');
  fs.writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
  await page.emulateMediaType(null);
  const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
  assert.equal(Number(/Pages:\s+(\d+)/.exec(info)[1]), 2, 'the puzzle and its key');
  const key = execFileSync('pdftotext', ['-f', '2', '-l', '2', '-layout', pdf, '-'], { encoding: 'utf8' });
  const letters = key.toUpperCase().replace(/[^A-Z]/g, '');
  for (const w of ['LANTERN', 'HARBOUR'])
    assert.ok([...w].every((ch) => letters.includes(ch)), `the key shows the letters of ${w}`);
  const puzzle = execFileSync('pdftotext', ['-f', '1', '-l', '1', pdf, '-'], { encoding: 'utf8' });
  assert.ok(puzzle.includes(Clue), 'the puzzle page has the clue');
  console.log('page: Print gives the puzzle and its key, read back with poppler');
}

async function ipuzReadBack(page) {
  const session = await page.createCDPSession();
  const downloads = path.join(options.out, 'downloads');
  fs.mkdirSync(downloads, { recursive: true });
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.click('[data-download="ipuz"]');
  const file = path.join(downloads, 'puzzle.ipuz');
  for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 100));
  const text = fs.readFileSync(file, 'utf8');
  const readers = createRequire(path.join(path.resolve(options.readers), 'package.json'));
  // Its ES module, as its package names it for import.
  const manifest = readers.resolve('@xwordly/xword-parser/package.json');
  const entry = JSON.parse(fs.readFileSync(manifest, 'utf8')).exports['.'].import;
  const { parse } = await import(pathToFileURL(path.join(path.dirname(manifest), entry)).href);
  const read = parse(text, { filename: 'puzzle.ipuz' });
  const clues = JSON.stringify(read);
  assert.ok(clues.includes(Clue), 'the reader finds the clue');
  const grid = (await pageJson(page)).grid;
  assert.deepEqual([read.grid.width, read.grid.height], [grid[0].length, grid.length]);
  read.grid.cells.forEach((row, y) => row.forEach((cell, x) => {
    const letter = grid[y][x] === ' ' ? undefined : grid[y][x].toUpperCase();
    assert.equal(cell.solution, letter, `the reader's cell ${x},${y}`);
  }));
  console.log('page: the ipuz downloaded is read by @xwordly/xword-parser');
}

// The clue list beside the view, by number, is the one the ipuz downloaded holds: the same
// numbers in each direction, the clue typed at its word's number.
async function clueListIsTheIpuzs(page) {
  const grid = (await pageJson(page)).grid;
  await page.select('#field-labels', 'numbers');
  await makeAndWait(page, 2);
  assert.deepEqual((await pageJson(page)).grid, grid, 'the same seed and trials make the same layout again');
  const text = fs.readFileSync(path.join(options.out, 'downloads', 'puzzle.ipuz'), 'utf8');
  const ipuz = JSON.parse(text);
  const tables = await page.$$eval('#clues table', (ts) => ts.map((t) => ({
    caption: t.caption.textContent,
    rows: [...t.tBodies[0].rows].map((r) => [...r.cells].map((c) => c.textContent)),
  })));
  assert.deepEqual(tables.map((t) => t.caption), ['Across', 'Down']);
  for (const [k, direction] of [[0, 'Across'], [1, 'Down']]) {
    const want = ipuz.clues[direction].map((c) => (Array.isArray(c) ? c[0] : c.number));
    assert.deepEqual(tables[k].rows.map((r) => Number(r[0])), want.map(Number), `${direction} numbers`);
  }
  const lantern = tables.flatMap((t) => t.rows).find((r) => r[1] === 'lantern');
  assert.equal(lantern[2], Clue, 'the clue stands beside its word');
  const headers = await page.$$eval('#clues thead th', (ths) => ths.map((th) => th.scope));
  assert.ok(headers.length && headers.every((scope) => scope === 'col'), 'a screen reader names each column');
  console.log('page: the clue list beside the view is the ipuz\'s, number for number');
}

async function keptOverAReload(page) {
  const before = await page.$eval('#words', (t) => t.value);
  const clues = await page.$eval('#clues', (c) => c.innerHTML);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.$eval('#words', (t) => t.value), before, 'the list is kept');
  assert.equal(await page.$eval('#field-search', (s) => s.value), 'compact', 'the choices are kept');
  assert.match(await page.$eval('#view', (v) => v.innerHTML), /<svg/, 'the puzzle is kept');
  assert.equal(await page.$eval('#clues', (c) => c.innerHTML), clues, 'the clue list is kept');
  console.log('page: the list, the choices, the puzzle and its clue list are kept over a reload');
}

async function phoneWidth(page) {
  await page.setViewport({ width: 360, height: 640, isMobile: true, hasTouch: true });
  await page.screenshot({ path: path.join(options.out, 'page-360.png'), fullPage: true });
  const wide = await page.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(wide <= 360, `no sideways scroll at 360 px (${wide})`);
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await page.screenshot({ path: path.join(options.out, 'page-390.png'), fullPage: true });
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= 390, 'no sideways scroll at 390 px');
  await page.setViewport({ width: 1280, height: 900 });
  await page.screenshot({ path: path.join(options.out, 'page-1280.png') });
  console.log('page: fits 360 px without sideways scroll');
}

// Storage refused as private windows refuse it: the object itself (a blocked site), or every
// write (a quota of nothing). The page says it will not remember, and makes puzzles still.
async function storageBlocked(browser) {
  const blocks = [
    { how: 'localStorage throws', block: () => {
      Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('blocked', 'SecurityError'); } });
    } },
    { how: 'every write is refused', block: () => {
      Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
    } },
  ];
  for (const { how, block } of blocks) {
    const page = await open(browser, '?workers=2', (p) => p.evaluateOnNewDocument(block));
    assert.match(await page.$eval('#storage-note', (n) => (n.hidden ? '' : n.textContent)), /keeps nothing/, how);
    await page.type('#words', 'cat\ndog\nmouse\n');
    await page.type('#trials', '3');
    await makeAndWait(page, 1);
    assert.match(await page.$eval('#view', (v) => v.innerHTML), /<svg/, how);
    console.log(`page: with storage blocked (${how}) it says so and still makes puzzles`);
    await page.close();
  }
}

// A long search of 100 words: the first layout shows while the first trial still runs, and Stop
// keeps the best shown, ready to print.
async function stopKeepsTheBest(browser) {
  const page = await open(browser, '?workers=2');
  const list = fs.readFileSync(path.join(options.samples, 'words100.txt'), 'utf8');
  await page.$eval('#words', (t, text) => { t.value = text; }, list);
  await page.select('#field-search', 'compact');
  await page.$eval('#trials', (t) => { t.value = ''; });
  const started = Date.now();
  await page.click('#make');
  await page.waitForFunction(() => / of 100 words/.test(document.getElementById('status').textContent),
    { timeout: 20000, polling: 10 });
  await page.waitForSelector('body[data-first-layout-ms]', { timeout: 5000 });
  const drawn = await page.$eval('body', (b) => b.dataset.firstLayoutMs);
  console.log(`page: the first layout of 100 words showed after ${Date.now() - started} ms (drawn ${drawn} ms after Make)`);
  await page.click('#stop');
  await page.waitForSelector('body[data-made="1"]', { timeout: 5000 });
  assert.equal(await page.$eval('#print', (b) => b.disabled), false, 'Stop keeps a puzzle to print');
  assert.equal(await page.$eval('#make', (b) => b.disabled), false);
  console.log('page: Stop keeps the best layout');
  await page.close();
}

async function main() {
  await engineMatchesTheTool();
  const puppeteer = loadPuppeteer();
  if (!puppeteer) {
    console.log('skipped the browser: Chromium or puppeteer-core is missing (scripts/setup installs them)');
    process.exit(Skipped);
  }
  const browser = await launch(puppeteer, path.join(options.out, 'profile'));
  try {
    const page = await open(browser, '?workers=2');
    await pageMatchesTheTool(page);
    await faultIsSaidInThePage(page);
    await printReadBack(page);
    await ipuzReadBack(page);
    await clueListIsTheIpuzs(page);
    await keptOverAReload(page);
    await phoneWidth(page);
    await page.close();
    await storageBlocked(browser);
    await badInputIsRefused(browser);
    await stopKeepsTheBest(browser);
  } finally {
    await browser.close();
  }
  assert.deepEqual(problems, [], 'no error, warning, dialog or request off the disk');
  console.log('the web page passed');
}

main().catch((e) => { console.error(e); process.exit(1); });
