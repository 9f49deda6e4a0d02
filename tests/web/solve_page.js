#!/usr/bin/env node
// Solves the web pages that lexigrid-cli writes in headless Chromium, as a person would: typing
// and checking a crossword, revealing a word, the keyboard alone, dragging across a word search
// with a mouse and with a finger, and the progress found again in a new browser on the same
// profile. Every page is opened from a file and must ask for nothing from the network, open no
// dialog and log no error or warning. The answers come from the tool's JSON for the same seed,
// not from the page. Screenshots go to --out.
//
// Usage: node solve_page.js --cli FILE --readers DIR --chromium FILE --samples DIR --out DIR
// Exits 77 (skipped) when Chromium or the readers are missing.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const { createRequire } = require('node:module');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const Skipped = 77;

function parseArguments() {
  const given = {};
  const argv = process.argv.slice(2);
  for (let k = 0; k + 1 < argv.length; k += 2) given[argv[k].replace(/^--/, '')] = argv[k + 1];
  for (const name of ['cli', 'readers', 'chromium', 'samples', 'out'])
    if (given[name] === undefined) throw new Error(`--${name} is missing`);
  return given;
}

const options = parseArguments();

function skip(why) {
  console.log(`skipped: ${why}`);
  process.exit(Skipped);
}

if (!options.chromium || !fs.existsSync(options.chromium))
  skip('Chromium is missing: install chromium (scripts/setup does)');
let puppeteer;
try {
  const readers = createRequire(path.join(path.resolve(options.readers), 'package.json'));
  puppeteer = readers('puppeteer-core');
} catch {
  skip(`puppeteer-core is missing: run npm ci --prefix ${options.readers} (scripts/setup does)`);
}

fs.rmSync(options.out, { recursive: true, force: true });
fs.mkdirSync(options.out, { recursive: true });
const profile = path.join(options.out, 'profile');

// ---- Puzzles made by the tool, and their answers read from its JSON

const HostileClue = '<script>alert(1)</script> & "quotes"';

// The sample animals with their clues, one of them markup, and a word typed with an accent; and
// the same words without clues for the word search.
function writeWordLists() {
  const lines = fs
    .readFileSync(path.join(options.samples, 'animals-clues.txt'), 'utf8')
    .split('\n')
    .filter((line) => line.includes('\t'))
    .map((line) => (line.startsWith('cat\t') ? `cat\t${HostileClue}` : line));
  lines.push('émeu\tFlightless bird, spelt the French way');
  const clued = path.join(options.out, 'animals-clued.txt');
  fs.writeFileSync(clued, lines.join('\n') + '\n');
  const words = path.join(options.out, 'animals.txt');
  fs.writeFileSync(words, lines.map((line) => line.split('\t')[0]).join('\n') + '\n');
  return { clued, words, clues: new Map(lines.map((line) => line.split('\t'))) };
}

function make(name, args) {
  const html = path.join(options.out, `${name}.html`);
  execFileSync(options.cli, [...args, '--format', 'html', '--output', html]);
  const json = execFileSync(options.cli, [...args, '--format', 'json'], { encoding: 'utf8' });
  const crossword = !args.includes('superword');
  return { url: pathToFileURL(html).href, answers: answersOf(JSON.parse(json), crossword) };
}

// Word-search directions clockwise from north, as the JSON numbers them.
const SuperDelta = [[0, -1], [1, -1], [1, 0], [1, 1], [0, 1], [-1, 1], [-1, 0], [-1, -1]];

// The placed words with their cells counted from the grid's top-left corner, and the grid's
// letters as capitals.
function answersOf(json, crossword) {
  const [minX, minY, maxX, maxY] = json.bounds;
  const words = [];
  json.words.forEach((text, k) => {
    const place = json.placements[k];
    if (place.x === 0 && place.y === 0) return; // left out
    const [dx, dy] = crossword ? [[1, 0], [0, 1]][place.dir] : SuperDelta[place.dir];
    const [x, y] = [place.x - minX, place.y - minY];
    const cells = [...text].map((_, i) => ({ x: x + i * dx, y: y + i * dy }));
    words.push({ text, answer: [...text.toUpperCase()], cells, across: dy === 0 });
  });
  const rows = json.grid.map((row) => [...row].map((c) => (c === ' ' ? '' : c.toUpperCase())));
  const answers = { width: maxX - minX + 1, height: maxY - minY + 1, words, rows };
  if (crossword) number(answers);
  return answers;
}

// Numbers the crossword as crosswords are numbered: start cells in reading order, one number
// for a cell where an across and a down word start; the clues across first, then down.
function number(answers) {
  const key = (cell) => `${cell.x},${cell.y}`;
  const starts = answers.words
    .map((w) => w.cells[0])
    .sort((a, b) => a.y - b.y || a.x - b.x)
    .map(key);
  answers.numberAt = new Map([...new Set(starts)].map((cell, k) => [cell, k + 1]));
  for (const w of answers.words) {
    w.number = answers.numberAt.get(key(w.cells[0]));
    w.name = `${w.number} ${w.across ? 'Across' : 'Down'}`;
  }
  answers.clues = [...answers.words].sort(
    (a, b) => Number(b.across) - Number(a.across) || a.number - b.number
  );
}

function sameCell(a, b) {
  return a.x === b.x && a.y === b.y;
}

function shares(a, b) {
  return a.cells.some((c) => b.cells.some((d) => sameCell(c, d)));
}

// ---- The browser

async function launch() {
  return puppeteer.launch({
    executablePath: options.chromium,
    pipe: true,
    ignoreDefaultArgs: true,
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      `--user-data-dir=${profile}`,
      'about:blank',
    ],
  });
}

const problems = [];

// A page that fails the run on any request off the disk, any dialog, and any error or warning
// that the page logs.
async function open(browser, url, touch = false) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1100, height: 860, hasTouch: touch });
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const address = request.url();
    if (address.startsWith('file:') || address.startsWith('data:')) return request.continue();
    problems.push(`${url}: asked the network for ${address}`);
    return request.abort();
  });
  page.on('dialog', (dialog) => {
    problems.push(`${url}: opened a ${dialog.type()} dialog: ${dialog.message()}`);
    return dialog.dismiss();
  });
  page.on('console', (message) => {
    if (['error', 'warn', 'warning'].includes(message.type()))
      problems.push(`${url}: console ${message.type()}: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`${url}: ${error.message}`));
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

function cellSelector(cell) {
  return `table.grid tr:nth-child(${cell.y + 1}) > td:nth-child(${cell.x + 1})`;
}

async function centre(page, cell) {
  const box = await (await page.$(cellSelector(cell))).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

async function text(page, selector) {
  return page.$eval(selector, (node) => node.textContent);
}

async function press(page, key, times = 1, shift = false) {
  if (shift) await page.keyboard.down('Shift');
  for (let k = 0; k < times; ++k) await page.keyboard.press(key);
  if (shift) await page.keyboard.up('Shift');
}

async function pressButton(page, label) {
  const [button] = await page.$$(`xpath/.//button[normalize-space()="${label}"]`);
  assert.ok(button, `a button named ${label}`);
  await button.click();
}

async function screenshot(page, name) {
  const file = path.join(options.out, `${name}.png`);
  await page.screenshot({ path: file, fullPage: true });
  console.log(`screenshot: ${file}`);
}

// The page as it looks, then as it prints.
async function screenshots(page, name) {
  await screenshot(page, `${name}-solving`);
  await page.emulateMediaType('print');
  await screenshot(page, `${name}-print`);
  await page.emulateMediaType(null);
}

async function step(name, body) {
  await body();
  console.log(`ok: ${name}`);
}

// ---- Crossword

// The grid as the page shows it: for each letter cell its value, number, classes and label.
async function crosswordCells(page) {
  return page.$$eval('table.grid tr', (rows) =>
    rows.map((row) =>
      [...row.children].map((td) => {
        const input = td.querySelector('input');
        if (!input) return null;
        return {
          value: input.value,
          number: td.querySelector('.number')?.textContent ?? '',
          classes: [...td.classList],
          label: input.getAttribute('aria-label'),
        };
      })
    )
  );
}

function values(cells) {
  return cells.map((row) => row.map((cell) => cell && cell.value));
}

async function focusedCell(page) {
  return page.evaluate(() => {
    const td = document.activeElement.closest('td');
    return td ? { x: td.cellIndex, y: td.parentElement.rowIndex } : null;
  });
}

// The clue list as the page shows it: "Across 1 Its clue (5)".
async function clueList(page) {
  return page.$$eval('.clues li', (items) =>
    items.map((li) => {
      const [heading, number, clue] = [
        li.closest('ol').previousElementSibling,
        li.querySelector('.number'),
        li.querySelector('.text'),
      ].map((node) => node.textContent);
      return `${heading} ${number} ${clue}`;
    })
  );
}

// How the clue list names a clue: "Across 1".
function listName(clue) {
  return `${clue.across ? 'Across' : 'Down'} ${clue.number}`;
}

async function clickClue(page, clue) {
  const listed = await clueList(page);
  const at = listed.findIndex((line) => line.startsWith(`${listName(clue)} `));
  assert.ok(at >= 0, `${clue.name} in the list`);
  await (await page.$$('.clues li'))[at].click();
}

async function expectCurrentClue(page, clue) {
  const shown = await text(page, '.current-clue');
  assert.ok(shown.startsWith(`${clue.name}: `), `the current clue is ${clue.name}, not "${shown}"`);
}

async function expectMarks(page, clue, mark, letters = clue.answer) {
  const cells = await crosswordCells(page);
  clue.cells.forEach((c, i) => {
    assert.equal(cells[c.y][c.x].value, letters[i], `${clue.name}, letter ${i + 1}`);
    assert.ok(cells[c.y][c.x].classes.includes(mark), `${clue.name}, letter ${i + 1} is ${mark}`);
  });
}

async function numbersAndClues(page, answers, clues) {
  assert.equal(await page.title(), 'Animals');
  assert.equal(await text(page, 'h1'), 'Animals');
  const cells = await crosswordCells(page);
  for (let y = 0; y < answers.height; ++y)
    for (let x = 0; x < answers.width; ++x) {
      const shown = cells[y][x];
      const where = `${x},${y}`;
      assert.equal(shown !== null, answers.rows[y][x] !== '', `a square at ${where} for a letter`);
      if (shown) assert.equal(shown.number, String(answers.numberAt.get(where) ?? ''), where);
    }
  const expected = answers.clues.map((c) => {
    const length = `(${c.answer.length})`;
    const clue = clues.get(c.text);
    return `${listName(c)} ${clue ? `${clue} ${length}` : length}`;
  });
  assert.deepEqual(await clueList(page), expected);
}

async function markupAsText(page, answers) {
  const cat = answers.words.find((w) => w.text === 'cat');
  assert.ok(cat, 'cat is placed');
  assert.ok((await clueList(page)).includes(`${listName(cat)} ${HostileClue} (3)`));
  assert.equal(await page.$$eval('main script, main img', (nodes) => nodes.length), 0);
  await clickClue(page, cat);
  assert.equal(await text(page, '.current-clue'), `${cat.name}: ${HostileClue} (3)`);
}

// From the top of a fresh page: Tab into the grid, to the next clue and back, along the first
// clue to a crossing, Enter to turn and back, type, Backspace, and Check word from the keyboard.
async function keyboardAlone(page, answers) {
  const [first, second] = answers.clues;
  await page.reload({ waitUntil: 'load' });
  for (let k = 0; k < 20 && !(await focusedCell(page)); ++k) await press(page, 'Tab');
  assert.deepEqual(await focusedCell(page), first.cells[0], 'Tab reaches the first clue');
  await expectCurrentClue(page, first);
  await press(page, 'Tab');
  assert.deepEqual(await focusedCell(page), second.cells[0]);
  await expectCurrentClue(page, second);
  await press(page, 'Tab', 1, true);
  assert.deepEqual(await focusedCell(page), first.cells[0]);

  const crossingAt = (c) => answers.clues.find((o) => o !== first && shares(o, { cells: [c] }));
  const k = first.cells.findIndex(crossingAt);
  assert.ok(k >= 0, 'another clue crosses the first');
  const crossing = crossingAt(first.cells[k]);
  await press(page, first.across ? 'ArrowRight' : 'ArrowDown', k);
  assert.deepEqual(await focusedCell(page), first.cells[k]);
  await expectCurrentClue(page, first);
  await press(page, 'Enter');
  await expectCurrentClue(page, crossing);
  const there = (await crosswordCells(page))[first.cells[k].y][first.cells[k].x];
  const letter = crossing.cells.findIndex((c) => sameCell(c, first.cells[k])) + 1;
  assert.equal(
    there.label,
    `${crossing.name}, letter ${letter} of ${crossing.cells.length}; ` +
      `${first.name}, letter ${k + 1} of ${first.cells.length}`
  );
  await press(page, 'Enter');
  await expectCurrentClue(page, first);
  await press(page, first.across ? 'ArrowLeft' : 'ArrowUp', k);
  assert.deepEqual(await focusedCell(page), first.cells[0]);

  // In lower case: the grid shows capitals. Backspace clears the last square, then steps back.
  await page.keyboard.type(first.text);
  await press(page, 'Backspace', 2);
  const cells = await crosswordCells(page);
  const [beforeLast, last] = first.cells.slice(-2);
  assert.deepEqual([beforeLast, last].map((c) => cells[c.y][c.x].value), ['', '']);
  assert.deepEqual(await focusedCell(page), beforeLast);
  await page.keyboard.type(first.text.slice(-2));
  // Shift+Tab from the first clue leaves the grid for the buttons before it.
  const onCheck = () => page.evaluate(() => document.activeElement.textContent === 'Check word');
  for (let m = 0; m < 12 && !(await onCheck()); ++m) await press(page, 'Tab', 1, true);
  await press(page, 'Enter');
  await expectMarks(page, first, 'right');
  const status = `${first.name}: ${first.cells.length} right, 0 wrong, 0 empty.`;
  assert.equal(await text(page, '.status'), status);
}

// Clues that share no square with one another, so that each keeps its own marks; the first
// that starts with é.
function cluesApart(answers) {
  const chosen = [answers.clues[0]];
  const apart = (c) => !chosen.includes(c) && chosen.every((o) => !shares(c, o));
  chosen.push(answers.clues.find((c) => apart(c) && c.text.startsWith('é')));
  chosen.push(answers.clues.find((c) => apart(c)));
  chosen.push(answers.clues.find((c) => apart(c)));
  assert.ok(chosen.every(Boolean), 'the list lays four clues apart, émeu among them');
  return chosen.slice(1);
}

async function typeAndCheck(page, accented, wrong) {
  await page.click(cellSelector(accented.cells[0]));
  if (!(await text(page, '.current-clue')).startsWith(accented.name))
    await page.click(cellSelector(accented.cells[0])); // the current square: turn
  await expectCurrentClue(page, accented);
  await page.keyboard.type(accented.text);
  await pressButton(page, 'Check word');
  await expectMarks(page, accented, 'right');

  await clickClue(page, wrong);
  await expectCurrentClue(page, wrong);
  const letter = wrong.answer[0] === 'Q' ? 'z' : 'q';
  await page.keyboard.type(letter);
  await pressButton(page, 'Check word');
  const cells = await crosswordCells(page);
  const [typed, empty] = wrong.cells;
  assert.equal(cells[typed.y][typed.x].value, letter.toUpperCase());
  assert.ok(cells[typed.y][typed.x].classes.includes('wrong'), 'the wrong letter is marked');
  assert.ok(!cells[empty.y][empty.x].classes.includes('wrong'), 'an empty square is not');
  const status = `${wrong.name}: 0 right, 1 wrong, ${wrong.cells.length - 1} empty.`;
  assert.equal(await text(page, '.status'), status);
}

async function revealWord(page, clue) {
  await clickClue(page, clue);
  await pressButton(page, 'Reveal word');
  await expectMarks(page, clue, 'revealed');
  const cells = await crosswordCells(page);
  for (const c of clue.cells) assert.match(cells[c.y][c.x].label, /, revealed$/);
}

async function solveCrossword(browser, puzzle, clues) {
  const { answers } = puzzle;
  const page = await open(browser, puzzle.url);
  await step("the title, the numbers and the clues are the tool's", () =>
    numbersAndClues(page, answers, clues)
  );
  await step('a clue with markup shows as text, and nothing of it runs', () =>
    markupAsText(page, answers)
  );
  await step('the keyboard alone: into the grid, between clues, arrows, Enter, typing, Check', () =>
    keyboardAlone(page, answers)
  );
  const [accented, wrong, revealed] = cluesApart(answers);
  await step('typing after a click: é is checked as É, a wrong letter is marked wrong', () =>
    typeAndCheck(page, accented, wrong)
  );
  await step('Reveal word fills the word and marks it revealed', () => revealWord(page, revealed));
  await screenshots(page, 'crossword');
  const left = await crosswordCells(page);
  await page.close();
  return { left, accented, revealed };
}

async function crosswordKept(browser, puzzle, other, solved) {
  await step('a new browser on the same profile finds the crossword as it was left', async () => {
    const page = await open(browser, puzzle.url);
    const cells = await crosswordCells(page);
    assert.deepEqual(values(cells), values(solved.left));
    for (const c of solved.revealed.cells) assert.ok(cells[c.y][c.x].classes.includes('revealed'));
    assert.equal(cells[solved.accented.cells[0].y][solved.accented.cells[0].x].value, 'É');
    await page.close();
  });
  await step('Clear all asks once more, then empties every square for good', async () => {
    const page = await open(browser, puzzle.url);
    await pressButton(page, 'Clear all');
    assert.match(await text(page, '.status'), /^Press "Clear every square\?" to go on/);
    const kept = values(await crosswordCells(page));
    assert.deepEqual(kept, values(solved.left), 'the first press keeps every square');
    await pressButton(page, 'Clear every square?');
    await page.reload({ waitUntil: 'load' });
    const cells = (await crosswordCells(page)).flat().filter(Boolean);
    assert.ok(cells.every((cell) => cell.value === '' && !cell.classes.includes('revealed')));
    await page.close();
  });
  await step('the last answer typed solves the puzzle, and the page says so', async () => {
    const page = await open(browser, puzzle.url);
    for (const clue of puzzle.answers.clues) {
      await clickClue(page, clue);
      await press(page, 'Home'); // the word's first square, filled or not
      await page.keyboard.type(clue.text);
    }
    assert.equal(await text(page, '.status'), 'Solved: every square is right.');
    await page.close();
  });
  await step('another puzzle keeps progress of its own', async () => {
    const page = await open(browser, other.url);
    const cells = (await crosswordCells(page)).flat().filter(Boolean);
    assert.ok(cells.length > 0);
    assert.ok(cells.every((cell) => cell.value === ''), 'the other puzzle starts empty');
    await page.close();
  });
}

// ---- Word search

async function foundWords(page) {
  return page.$$eval('.words li.found', (items) => items.map((li) => li.firstChild.textContent));
}

async function drag(page, word, pointer) {
  const from = await centre(page, word.cells[0]);
  const to = await centre(page, word.cells.at(-1));
  if (pointer === 'mouse') {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, { steps: 8 });
    await page.mouse.up();
    return;
  }
  await page.touchscreen.touchStart(from.x, from.y);
  for (let k = 1; k <= 8; ++k) {
    const [x, y] = [from.x + ((to.x - from.x) * k) / 8, from.y + ((to.y - from.y) * k) / 8];
    await page.touchscreen.touchMove(x, y);
  }
  await page.touchscreen.touchEnd();
}

// The band that marks a found word covers the centres of its first and last letters.
async function expectMarked(page, word) {
  const ends = [await centre(page, word.cells[0]), await centre(page, word.cells.at(-1))];
  const boxes = await page.$$eval('.band.found, .band.revealed', (bands) =>
    bands.map((b) => b.getBoundingClientRect().toJSON())
  );
  const covers = (box, p) =>
    p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
  assert.ok(boxes.some((box) => ends.every((p) => covers(box, p))), `${word.text} is marked`);
}

async function lettersAndWords(page, answers, listed) {
  assert.equal(await text(page, 'h1'), 'Word Search');
  const letters = await page.$$eval('table.grid tr', (rows) =>
    rows.map((row) => [...row.children].map((td) => td.textContent))
  );
  assert.deepEqual(letters, answers.rows);
  const words = await page.$$eval('.words li', (items) =>
    items.map((li) => li.firstChild.textContent)
  );
  assert.deepEqual([...words].sort(), [...listed].sort());
}

async function findByMouse(page, word) {
  await drag(page, word, 'mouse');
  assert.deepEqual(await foundWords(page), [word.text]);
  await expectMarked(page, word);
  const struck = await page.$eval('.words li.found', (li) =>
    getComputedStyle(li).getPropertyValue('text-decoration-line')
  );
  assert.match(struck, /line-through/);
}

async function findByFinger(page, word) {
  await page.evaluate(() => {
    window.pointerKinds = [];
    const kind = (event) => window.pointerKinds.push(event.pointerType);
    document.addEventListener('pointerdown', kind, true);
  });
  await drag(page, { ...word, cells: [...word.cells].reverse() }, 'touch');
  await page.waitForFunction(
    (text) => {
      const found = document.querySelectorAll('.words li.found');
      return [...found].some((li) => li.firstChild.textContent === text);
    },
    {},
    word.text
  );
  assert.deepEqual(await page.evaluate(() => window.pointerKinds), ['touch']);
  await expectMarked(page, word);
}

async function findByKeys(page, word, count, listed) {
  const walk = async (from, to) => {
    await press(page, to.x > from.x ? 'ArrowRight' : 'ArrowLeft', Math.abs(to.x - from.x));
    await press(page, to.y > from.y ? 'ArrowDown' : 'ArrowUp', Math.abs(to.y - from.y));
  };
  await page.focus(cellSelector({ x: 0, y: 0 }));
  await walk({ x: 0, y: 0 }, word.cells[0]);
  await press(page, 'Enter');
  await walk(word.cells[0], word.cells.at(-1));
  await press(page, 'Enter');
  assert.ok((await foundWords(page)).includes(word.text));
  assert.equal(await text(page, '.status'), `Found ${word.text}: ${count} of ${listed.length}.`);
}

async function solveWordSearch(browser, puzzle) {
  const { answers } = puzzle;
  const page = await open(browser, puzzle.url, true);
  const listed = [...new Set(answers.words.map((w) => w.text))];
  const found = listed.slice(0, 3).map((text) => answers.words.find((w) => w.text === text));
  await step("the word search shows the tool's letters and each placed word once", () =>
    lettersAndWords(page, answers, listed)
  );
  await step('a mouse drag across a word marks it and strikes it from the list', () =>
    findByMouse(page, found[0])
  );
  await step('a finger drag, from the last letter back to the first, finds a word too', () =>
    findByFinger(page, found[1])
  );
  await step('the keyboard finds a word: Enter on its first and on its last letter', () =>
    findByKeys(page, found[2], 3, listed)
  );
  await screenshots(page, 'wordsearch');
  await page.close();
  return found;
}

async function wordSearchKept(browser, puzzle, found) {
  const page = await open(browser, puzzle.url, true);
  await step('a new browser finds the words found before', async () => {
    assert.deepEqual((await foundWords(page)).sort(), found.map((w) => w.text).sort());
    for (const word of found) await expectMarked(page, word);
  });
  await step('Reveal marks every word', async () => {
    await pressButton(page, 'Reveal all');
    const listed = await page.$$eval('.words li', (items) => items.length);
    assert.equal((await foundWords(page)).length, listed, 'every word struck');
    assert.equal(await page.$$eval('.band.found, .band.revealed', (bands) => bands.length), listed);
  });
  await page.close();
}

// ---- The run

async function main() {
  const lists = writeWordLists();
  const crossword = make('crossword', ['--seed', '1', '--title', 'Animals', lists.clued]);
  const other = make('crossword-other', ['--seed', '2', '--title', 'Animals', lists.clued]);
  const wordSearch = make('wordsearch', ['--seed', '1', '--kind', 'superword', lists.words]);

  let browser = await launch();
  let solved, found;
  try {
    solved = await solveCrossword(browser, crossword, lists.clues);
    found = await solveWordSearch(browser, wordSearch);
  } finally {
    await browser.close();
  }
  browser = await launch();
  try {
    await crosswordKept(browser, crossword, other, solved);
    await wordSearchKept(browser, wordSearch, found);
  } finally {
    await browser.close();
  }
  assert.deepEqual(problems, [], 'no network, no dialog, no error or warning');
  console.log('ok: no network request, no dialog, no error or warning');
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
