#!/usr/bin/env node
// Solves the web pages that lexigrid-cli writes in headless Chromium, as a person would: typing
// and checking a crossword, revealing a word, the keyboard alone, dragging across a word search
// with a mouse and with a finger, the progress found again in a new browser on the same
// profile, printing blank or filled in, and both puzzles on a phone's screen by touch. Every page
// is opened from a file and must ask for nothing from the network, open no dialog and log no
// error or warning. The answers come from the tool's JSON for the same seed, not from the page,
// whose source must not hold them as text. Screenshots go to --out.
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

// A Hindi list, each word in the letters its readers count, one to a square: a consonant with
// its vowel sign, a conjunct.
const HindiLetters = new Map([
  ['बिल्ली', ['बि', 'ल्ली']],
  ['कुत्ता', ['कु', 'त्ता']],
  ['पक्षी', ['प', 'क्षी']],
  ['क्षमा', ['क्ष', 'मा']],
  ['मछली', ['म', 'छ', 'ली']],
]);

function writeHindiList() {
  const file = path.join(options.out, 'hindi.txt');
  fs.writeFileSync(file, [...HindiLetters.keys()].join('\n') + '\n');
  return file;
}

function make(name, givenArgs, split = (text) => [...text]) {
  // The classic search unless the case names a search or its trials: the web page would take the
  // pages' search, whose time bound gives each run its own layout, and the page is checked
  // against the JSON.
  const bound = givenArgs.includes('--search') || givenArgs.includes('--trials');
  const args = bound ? givenArgs : ['--search', 'classic', ...givenArgs];
  const html = path.join(options.out, `${name}.html`);
  execFileSync(options.cli, [...args, '--format', 'html', '--output', html]);
  const json = execFileSync(options.cli, [...args, '--format', 'json'], { encoding: 'utf8' });
  const crossword = !args.includes('superword');
  const answers = answersOf(JSON.parse(json), crossword, split);
  answersNotInSource(fs.readFileSync(html, 'utf8'), answers, crossword);
  return { url: pathToFileURL(html).href, answers };
}

// A child who opens the page's source finds no answer there: neither a crossword's words, nor
// its letters as the grid holds them, nor where a word search hides its words.
function answersNotInSource(source, answers, crossword) {
  const data = source.match(/<script type="application\/json" id="puzzle-data">(.*?)<\/script>/s);
  assert.ok(data, 'the page carries its puzzle');
  const puzzle = JSON.parse(data[1]);
  if (crossword) {
    for (const w of answers.words) {
      assert.ok(!source.includes(w.answer.join('')), `${w.text} is not in the source`);
      const letters = w.answer.map((c) => JSON.stringify(c)).join(',');
      assert.ok(!data[1].includes(letters), `the letters of ${w.text} are not in the data`);
    }
    assert.equal(puzzle.cells, undefined, "the crossword's letters are not shown");
  } else {
    for (const word of puzzle.words)
      assert.deepEqual(Object.keys(word).sort(), ['length', 'text'], `${word.text} has no place`);
  }
}

// Word-search directions clockwise from north, as the JSON numbers them.
const SuperDelta = [[0, -1], [1, -1], [1, 0], [1, 1], [0, 1], [-1, 1], [-1, 0], [-1, -1]];

// The placed words with their cells counted from the grid's top-left corner, and the grid's
// letters as capitals; split gives a word's letters, a square each.
function answersOf(json, crossword, split) {
  const [minX, minY, maxX, maxY] = json.bounds;
  const words = [];
  json.words.forEach((text, k) => {
    const place = json.placements[k];
    if (place.x === 0 && place.y === 0) return; // left out
    const [dx, dy] = crossword ? [[1, 0], [0, 1]][place.dir] : SuperDelta[place.dir];
    const [x, y] = [place.x - minX, place.y - minY];
    const letters = split(text);
    const cells = letters.map((_, i) => ({ x: x + i * dx, y: y + i * dy }));
    const answer = letters.map((letter) => letter.toUpperCase());
    words.push({ text, answer, cells, across: dy === 0 });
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
const Desktop = { width: 1280, height: 900 };
// A phone's screen, held upright, as the page sees it.
const phone = (width, height) => ({ width, height, isMobile: true, hasTouch: true });

async function open(browser, url, touch = false, viewport = { ...Desktop, hasTouch: touch }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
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

async function buttonNamed(page, label) {
  const [button] = await page.$$(`xpath/.//button[normalize-space()="${label}"]`);
  assert.ok(button, `a button named ${label}`);
  return button;
}

async function pressButton(page, label) {
  await (await buttonNamed(page, label)).click();
}

// A finger's tap on the middle of what is named, scrolled first to the middle of the screen as
// a person would, clear of the clue bar at its foot.
async function tap(page, handle) {
  assert.ok(await handle.isVisible(), 'what is tapped is on show');
  await handle.evaluate((node) => node.scrollIntoView({ block: 'center' }));
  await handle.tap();
}

// A button tapped as on a phone, from the menu when it is folded there.
async function tapButton(page, label) {
  const button = await buttonNamed(page, label);
  if (!(await button.isVisible())) await tap(page, await page.$('.menu-toggle'));
  await tap(page, button);
}

async function statusColour(page) {
  return page.$eval('.status', (node) => getComputedStyle(node).color);
}

// The page's own colours, as the browser computes them.
async function colourOf(page, variable) {
  return page.evaluate((name) => {
    const probe = document.createElement('span');
    probe.style.color = `var(${name})`;
    document.body.append(probe);
    const colour = getComputedStyle(probe).color;
    probe.remove();
    return colour;
  }, variable);
}

async function screenshot(page, name, fullPage = true) {
  const file = path.join(options.out, `${name}.png`);
  await page.screenshot({ path: file, fullPage });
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
  assert.equal(await text(page, '.status'), `Revealed ${clue.name}.`);
  assert.equal(await statusColour(page), await colourOf(page, '--revealed'));
}

// A button's message stands until the player does something else: types, or goes to another
// word.
async function messagesGo(page, answers) {
  const [first, second] = answers.clues;
  const next = [
    { name: 'typing in the same word', go: () => page.keyboard.type(first.text[0]) },
    { name: 'another word', go: () => clickClue(page, second) },
  ];
  for (const action of next) {
    await clickClue(page, first);
    await pressButton(page, 'Check word');
    assert.match(await text(page, '.status'), /right/, action.name);
    await action.go();
    assert.equal(await text(page, '.status'), '', `the message goes after ${action.name}`);
  }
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
  await step('Reveal word fills the word and marks it revealed, in a colour of its own', () =>
    revealWord(page, revealed)
  );
  await screenshots(page, 'crossword');
  await step('a message goes at the next action', () => messagesGo(page, answers));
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
  await step('Reveal all asks first, and says what it did in a colour of its own', async () => {
    const page = await open(browser, puzzle.url);
    await revealAllAsks(page, 'Reveal every answer?', 'Revealed the puzzle.');
    const cells = (await crosswordCells(page)).flat().filter(Boolean);
    assert.ok(cells.every((cell) => cell.value !== '' && cell.classes.includes('revealed')));
    await pressButton(page, 'Clear all');
    await pressButton(page, 'Clear every square?');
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
    assert.equal(await statusColour(page), await colourOf(page, '--right'));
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

// Hindi typed a character at a time, as its keyboards send it: a vowel sign, a virama and the
// consonant after it go into the square of the letter before, so that each square holds the
// letter the grid has, and the last word typed solves the puzzle.
async function hindiTypedKeyByKey(browser, puzzle) {
  await step('Hindi typed a character at a time fills a square a letter, conjuncts whole', async () => {
    const page = await open(browser, puzzle.url);
    for (const clue of puzzle.answers.clues) {
      await clickClue(page, clue);
      await press(page, 'Home');
      await page.keyboard.type(clue.text);
    }
    const cells = await crosswordCells(page);
    for (const clue of puzzle.answers.clues)
      clue.cells.forEach((c, i) =>
        assert.equal(cells[c.y][c.x].value, clue.answer[i], `${clue.name}, letter ${i + 1}`)
      );
    assert.equal(await text(page, '.status'), 'Solved: every square is right.');
    await screenshot(page, 'crossword-hindi');
    await page.close();
  });
}

// The first press of Reveal all asks and shows nothing; another button calls it off; asked
// again and pressed twice, it reveals and says so in the revealed letters' colour, not in the
// green of a solved puzzle.
async function revealAllAsks(page, question, done) {
  await pressButton(page, 'Reveal all');
  assert.equal(await text(page, '.status'), `Press "${question}" to go on, or any other ` +
    `button to ${question.includes('word?') ? 'keep looking' : 'keep solving'}.`);
  assert.equal(await page.$$eval('.revealed', (nodes) => nodes.length), 0, 'nothing revealed yet');
  await pressButton(page, 'Clear all');
  assert.ok(await buttonNamed(page, 'Reveal all'), 'another button calls the question off');
  await pressButton(page, 'Reveal all');
  await pressButton(page, question);
  assert.equal(await text(page, '.status'), done);
  const colour = await statusColour(page);
  assert.equal(colour, await colourOf(page, '--revealed'));
  assert.notEqual(colour, await colourOf(page, '--right'));
}

// ---- Printing

// window.print is only recorded: what matters is the page as the print media shows it.
async function stubPrint(page) {
  await page.evaluate(() => {
    window.printedAs = [];
    window.print = () => window.printedAs.push(document.getElementById('puzzle').className);
  });
}

// Under print media: where each list's heading and items stand.
async function printedLists(page) {
  await page.emulateMediaType('print');
  const lists = await page.$$eval('.clue-group', (groups) =>
    groups.map((group) => {
      const box = (node) => node.getBoundingClientRect().toJSON();
      const items = [...group.querySelectorAll('li')].map(box);
      return { heading: box(group.querySelector('h2')), items };
    })
  );
  await page.emulateMediaType(null);
  return lists;
}

async function printedLetters(page, clue) {
  await page.emulateMediaType('print');
  const shown = await page.$eval(cellSelector(clue.cells[0]), (td) => {
    const input = td.querySelector('input');
    return input.value !== '' && getComputedStyle(input).visibility === 'visible';
  });
  await page.emulateMediaType(null);
  return shown;
}

// Across in a column of its own and Down in the other, each list under its heading; blank, or
// as filled in when asked, and blank again after.
async function printCrossword(browser, puzzle) {
  const page = await open(browser, puzzle.url);
  await page.evaluate(() => window.localStorage.clear());
  await page.reload({ waitUntil: 'load' });
  await step('printed, each clue list stands whole in a column of its own', async () => {
    const lists = await printedLists(page);
    assert.equal(lists.length, 2, 'Across and Down');
    for (const { heading, items } of lists)
      for (const item of items) {
        const column = Math.abs(item.left - heading.left) < heading.width;
        assert.ok(column, 'in the column of its heading');
        assert.ok(item.top > heading.top, 'under its heading');
      }
    assert.ok(lists[1].heading.left > lists[0].items[0].right, 'Down beside Across');
    assert.equal(Math.round(lists[1].heading.top), Math.round(lists[0].heading.top));
  });
  await step('Print blank gives the empty grid; Print as filled in, the letters', async () => {
    const clue = puzzle.answers.clues[0];
    await clickClue(page, clue);
    await page.keyboard.type(clue.text);
    await stubPrint(page);
    await pressButton(page, 'Print blank');
    assert.equal(await printedLetters(page, clue), false, 'the blank puzzle hides the letters');
    await pressButton(page, 'Print as filled in');
    assert.equal(await printedLetters(page, clue), true, 'the letters typed are printed');
    await page.emulateMediaType('print');
    await screenshot(page, 'crossword-print-filled');
    await page.emulateMediaType(null);
    await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    assert.equal(await printedLetters(page, clue), false, 'after printing, the blank one again');
    const printed = await page.evaluate(() => window.printedAs);
    assert.deepEqual(printed.map((classes) => classes.includes('print-filled')), [false, true]);
  });
  await page.close();
}

async function printWordSearch(browser, puzzle) {
  const page = await open(browser, puzzle.url, true);
  await step('a word search prints blank, or with the words found marked', async () => {
    const word = puzzle.answers.words[0];
    await drag(page, word, 'mouse');
    await stubPrint(page);
    // The bands on paper, and the words struck from the list.
    const marks = async () => {
      await page.emulateMediaType('print');
      const shown = await page.evaluate(() => ({
        bands: [...document.querySelectorAll('.band.found')].filter((band) => {
          const box = band.getBoundingClientRect();
          return box.width > 0 && box.height > 0;
        }).length,
        struck: [...document.querySelectorAll('.words li')]
          .filter((li) => getComputedStyle(li).textDecorationLine === 'line-through')
          .map((li) => li.firstChild.textContent),
      }));
      await page.emulateMediaType(null);
      return shown;
    };
    await pressButton(page, 'Print blank');
    assert.deepEqual(await marks(), { bands: 0, struck: [] });
    await pressButton(page, 'Print as marked');
    assert.deepEqual(await marks(), { bands: 1, struck: [word.text] });
    await page.emulateMediaType('print');
    await screenshot(page, 'wordsearch-print-marked');
    await page.emulateMediaType(null);
  });
  await page.close();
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

// A Hindi word search: a square a letter with its marks, and a drag either way across a word
// finds it.
async function hindiWordSearch(browser, puzzle) {
  await step('a Hindi word search: a drag either way finds a word of letters with marks', async () => {
    const page = await open(browser, puzzle.url);
    const letters = await page.$$eval('table.grid td', (cells) => cells.map((td) => td.textContent));
    const known = new Set([...HindiLetters.values()].flat());
    assert.ok(letters.length > 0 && letters.every((letter) => known.has(letter)), letters.join(' '));
    const [first, second] = puzzle.answers.words;
    await drag(page, first, 'mouse');
    await drag(page, { ...second, cells: [...second.cells].reverse() }, 'mouse');
    assert.deepEqual((await foundWords(page)).sort(), [first.text, second.text].sort());
    await screenshot(page, 'wordsearch-hindi');
    await page.close();
  });
}

async function wordSearchKept(browser, puzzle, found) {
  const page = await open(browser, puzzle.url, true);
  await step('a new browser finds the words found before', async () => {
    assert.deepEqual((await foundWords(page)).sort(), found.map((w) => w.text).sort());
    for (const word of found) await expectMarked(page, word);
  });
  await step('Reveal all asks first, then marks every word', async () => {
    await revealAllAsks(page, 'Reveal every word?', 'Revealed every word.');
    const listed = await page.$$eval('.words li', (items) => items.length);
    assert.equal((await foundWords(page)).length, listed, 'every word struck');
    assert.equal(await page.$$eval('.band.found, .band.revealed', (bands) => bands.length), listed);
  });
  await page.close();
}

// ---- On a phone

// Where the page's parts stand on the screen, and whether it scrolls sideways.
async function phoneLayout(page) {
  return page.evaluate(() => {
    const box = (node) => node && node.getBoundingClientRect().toJSON();
    const shown = (node) => node.getClientRects().length > 0;
    const root = document.documentElement;
    return {
      screen: { width: root.clientWidth, height: window.innerHeight },
      scrollWidth: root.scrollWidth,
      title: box(document.querySelector('h1')),
      grid: box(document.querySelector('table.grid')),
      cells: [...document.querySelectorAll('table.grid td')].map(box),
      buttons: [...document.querySelectorAll('.actions button')].filter(shown).map(box),
      help: document.querySelector('.help').textContent,
      bar: box(document.querySelector('.clue-bar')),
    };
  });
}

function within(inner, outer) {
  return inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5 &&
    inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;
}

// The grid first, under the title, every square of it on the screen and clear of the clue bar,
// nothing to scroll sideways, the buttons in one row, and help that speaks of taps.
function expectPhoneLayout(layout, size) {
  const screen = { left: 0, top: 0, right: layout.screen.width, bottom: layout.screen.height };
  assert.ok(layout.scrollWidth <= layout.screen.width, `${size}: nothing to scroll sideways`);
  assert.ok(layout.grid.top >= layout.title.bottom, `${size}: the grid under the title`);
  for (const button of layout.buttons)
    assert.ok(button.top > layout.grid.bottom, `${size}: the grid before the buttons`);
  const rows = new Set(layout.buttons.map((b) => Math.round(b.top)));
  assert.equal(rows.size, 1, `${size}: the buttons in one row`);
  const clear = layout.bar ? { ...screen, bottom: layout.bar.top } : screen;
  layout.cells.forEach((cell, k) =>
    assert.ok(within(cell, clear), `${size}: square ${k} on the screen`)
  );
  assert.match(layout.help, /\bTap\b|\bfinger\b/, `${size}: the help speaks of taps`);
  assert.doesNotMatch(layout.help, /arrow keys|Tab|Enter|click/i, `${size}: and not of keys`);
}

// The clue bar on the screen and the focused square clear of it.
async function expectBarAndSquare(page, where) {
  const seen = await page.evaluate(() => {
    const box = (node) => node.getBoundingClientRect().toJSON();
    const square = document.activeElement.closest('td');
    return {
      bar: box(document.querySelector('.clue-bar')),
      square: square && box(square),
      screen: { width: document.documentElement.clientWidth, height: window.innerHeight },
    };
  });
  const screen = { left: 0, top: 0, right: seen.screen.width, bottom: seen.screen.height };
  assert.ok(seen.square, `${where}: a square has the focus`);
  assert.ok(within(seen.bar, screen), `${where}: the clue bar is on the screen`);
  const above = { ...screen, bottom: seen.bar.top };
  assert.ok(within(seen.square, above), `${where}: the square above it`);
}

async function tapCell(page, cell) {
  await tap(page, await page.$(cellSelector(cell)));
}

async function crosswordOnPhone(browser, puzzle, [width, height]) {
  const size = `${width} × ${height}`;
  const page = await open(browser, puzzle.url, true, phone(width, height));
  await page.evaluate(() => window.localStorage.clear());
  await page.reload({ waitUntil: 'load' });
  const { clues } = puzzle.answers;
  const name = `${path.basename(puzzle.url, '.html')}-phone-${width}x${height}`;
  const layoutStep = `${size}: the crossword's grid first, whole on the screen; a row of buttons`;
  await step(layoutStep, async () => expectPhoneLayout(await phoneLayout(page), size));
  await step(`${size}: a word typed by tapping and keys, then checked right`, async () => {
    const clue = clues[0];
    await tapCell(page, clue.cells[0]);
    if (!(await text(page, '.current-clue')).startsWith(clue.name))
      await tapCell(page, clue.cells[0]); // the current square: turn
    await expectCurrentClue(page, clue);
    await expectBarAndSquare(page, size);
    await page.keyboard.type(clue.text);
    await tapButton(page, 'Check word');
    await expectMarks(page, clue, 'right');
    const status = `${clue.name}: ${clue.cells.length} right, 0 wrong, 0 empty.`;
    assert.equal(await text(page, '.status'), status);
  });
  await step(`${size}: the next and previous clue a tap away in the clue bar`, async () => {
    await tapCell(page, clues[1].cells[0]);
    await expectCurrentClue(page, clues[1]);
    await tap(page, await page.$('.clue-bar button[aria-label="Next clue"]'));
    await expectCurrentClue(page, clues[2]);
    assert.deepEqual(await focusedCell(page), clues[2].cells[0], 'the focus stays in the grid');
    await tap(page, await page.$('.clue-bar button[aria-label="Previous clue"]'));
    await expectCurrentClue(page, clues[1]);
  });
  await step(`${size}: the clue bar stays on show above a keyboard, with the square`, async () => {
    const lowest = clues.flatMap((c) => c.cells).reduce((a, b) => (b.y > a.y ? b : a));
    await tapCell(page, lowest);
    await expectBarAndSquare(page, `${size}, the lowest square`);
    const squareWidth = () => page.$eval('table.grid td', (td) => td.getBoundingClientRect().width);
    const before = await squareWidth();
    // A keyboard that takes the lower half of the screen, as Chrome on a phone shrinks the page.
    await page.setViewport({ ...phone(width, Math.round(height / 2)) });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
    await expectBarAndSquare(page, `${size}, with the keyboard up`);
    assert.equal(await squareWidth(), before, `${size}: the grid keeps its size`);
    await screenshot(page, `${name}-keyboard`, false);
    await page.setViewport(phone(width, height));
  });
  await step(`${size}: Reveal all from the menu asks first`, async () => {
    await tapButton(page, 'Reveal all');
    assert.match(await text(page, '.status'), /^Press "Reveal every answer\?"/);
    const asking = await buttonNamed(page, 'Reveal every answer?');
    assert.ok(await asking.isVisible(), 'the menu stays open');
    await screenshot(page, `${name}-menu`, false);
    await tap(page, await page.$('h1'));
    assert.ok(await (await buttonNamed(page, 'Reveal all')).isHidden(), 'a tap elsewhere shuts it');
    assert.equal(await text(page, '.status'), '', 'and calls the question off');
  });
  await page.evaluate(() => window.scrollTo(0, 0));
  await screenshot(page, name, false);
  await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
  await screenshot(page, `${name}-foot`, false);
  await page.close();
}

async function wordSearchOnPhone(browser, puzzle, [width, height]) {
  const size = `${width} × ${height}`;
  const page = await open(browser, puzzle.url, true, phone(width, height));
  await page.evaluate(() => window.localStorage.clear());
  await page.reload({ waitUntil: 'load' });
  await step(`${size}: the word search's grid first, whole on the screen; a finger finds a word`,
    async () => {
      expectPhoneLayout(await phoneLayout(page), size);
      const word = puzzle.answers.words[0];
      await drag(page, word, 'touch');
      await page.waitForFunction(
        (text) => {
          const found = document.querySelectorAll('.words li.found');
          return [...found].some((li) => li.firstChild.textContent === text);
        },
        {},
        word.text
      );
      await expectMarked(page, word);
    });
  await screenshot(page, `${path.basename(puzzle.url, '.html')}-phone-${width}x${height}`, false);
  await page.close();
}

// ---- A right-to-left crossword

// A Hebrew list with its clues, which makes a crossword read right to left.
function writeHebrewList() {
  const lines = [
    'שלום\tברכה בפגישה ובפרידה',
    'מלון\tפרי צהוב וגדול',
    'לימון\tפרי חמוץ',
    'שמש\tמאירה ביום',
    'ילד\tלא מבוגר',
    'מים\tשותים אותם',
    'ספר\tקוראים בו',
    'בית\tגרים בו',
  ];
  const file = path.join(options.out, 'hebrew.txt');
  fs.writeFileSync(file, lines.join('\n') + '\n');
  return file;
}

async function boxOf(page, cell) {
  return (await page.$(cellSelector(cell))).boundingBox();
}

async function focusedLeft(page) {
  return page.evaluate(() => document.activeElement.closest('td').getBoundingClientRect().x);
}

// The Hebrew crossword as its reader solves it: the grid is the layout's mirror, each across
// answer's number in the top-right corner of its rightmost square; the clue list reads from the
// right; typing an across answer moves leftward square by square, and the arrows move the way
// they point.
async function solveRightToLeft(browser, puzzle) {
  const { answers } = puzzle;
  const page = await open(browser, puzzle.url);
  const across = answers.clues.filter((c) => c.across && c.cells.length > 1);
  assert.ok(across.length > 0, 'an across answer of two letters or more');
  await step('a right-to-left grid: each across answer starts, with its number, at its right', async () => {
    assert.equal(await page.$eval('table.grid', (grid) => getComputedStyle(grid).direction), 'rtl');
    const cells = await crosswordCells(page);
    for (const [where, n] of answers.numberAt) {
      const [x, y] = where.split(',').map(Number);
      assert.equal(cells[y][x].number, String(n), `the number at ${where}`);
    }
    for (const clue of across) {
      const [first, last] = [await boxOf(page, clue.cells[0]), await boxOf(page, clue.cells.at(-1))];
      assert.ok(first.x > last.x, `${clue.text} reads from the right`);
      const number = await (await page.$(`${cellSelector(clue.cells[0])} .number`)).boundingBox();
      assert.ok(number.x + number.width / 2 > first.x + first.width / 2, `${clue.text}'s number at the right`);
    }
    const [text, number] = await page.$eval('.clues li', (li) =>
      ['.text', '.number'].map((s) => li.querySelector(s).getBoundingClientRect().x)
    );
    assert.ok(number > text, "a clue's number is at its right");
  });
  await step('typing an across answer moves leftward, and it checks right', async () => {
    for (const clue of across) {
      await (await page.$$('.clues li'))[answers.clues.indexOf(clue)].click();
      let left = Infinity;
      for (let k = 0; k < clue.cells.length; ++k) {
        assert.deepEqual(await focusedCell(page), clue.cells[k], `${clue.text}, letter ${k + 1}`);
        const x = await focusedLeft(page);
        assert.ok(x < left, `${clue.text}, letter ${k + 1} is left of the one before`);
        left = x;
        await page.keyboard.type(clue.answer[k]);
      }
      await pressButton(page, 'בדיקת מילה');
      await expectMarks(page, clue, 'right');
    }
  });
  await step('the arrows move the way they point on the screen', async () => {
    const clue = across[0];
    await (await page.$$('.clues li'))[answers.clues.indexOf(clue)].click();
    const start = await focusedLeft(page);
    await press(page, 'ArrowLeft');
    assert.deepEqual(await focusedCell(page), clue.cells[1]);
    assert.ok((await focusedLeft(page)) < start, 'ArrowLeft goes left');
    await press(page, 'ArrowRight');
    assert.deepEqual(await focusedCell(page), clue.cells[0]);
  });
  await screenshots(page, 'crossword-hebrew');
  await page.close();
}

// ---- The run

async function main() {
  const lists = writeWordLists();
  const crossword = make('crossword', ['--seed', '1', '--title', 'Animals', lists.clued]);
  const other = make('crossword-other', ['--seed', '2', '--title', 'Animals', lists.clued]);
  const wordSearch = make('wordsearch', ['--seed', '1', '--kind', 'superword', lists.words]);
  const hebrew = make('crossword-hebrew', ['--seed', '1', '--language', 'he', writeHebrewList()]);
  // Wider than tall, with more Down clues than Across; and a word search of 14 columns, which
  // is wider than a phone's screen at the squares' smallest size elsewhere.
  const wide = make('crossword-wide', ['--seed', '4', '--title', 'Animals', lists.clued]);
  const square = ['--size', '14x14', '--threads', '1', '--trials', '20'];
  const wideSearch = make('wordsearch-wide', [
    ...['--seed', '1', '--kind', 'superword', ...square],
    lists.words,
  ]);
  const hindiList = writeHindiList();
  const hindi = make('crossword-hindi', ['--seed', '3', hindiList], (text) =>
    HindiLetters.get(text)
  );
  const hindiSearch = make('wordsearch-hindi', ['--seed', '3', '--kind', 'superword', hindiList], (text) =>
    HindiLetters.get(text)
  );

  let browser = await launch();
  let solved, found;
  try {
    solved = await solveCrossword(browser, crossword, lists.clues);
    await hindiTypedKeyByKey(browser, hindi);
    found = await solveWordSearch(browser, wordSearch);
    await solveRightToLeft(browser, hebrew);
    await hindiWordSearch(browser, hindiSearch);
  } finally {
    await browser.close();
  }
  browser = await launch();
  try {
    await crosswordKept(browser, crossword, other, solved);
    await wordSearchKept(browser, wordSearch, found);
    await printCrossword(browser, wide);
    await printWordSearch(browser, wordSearch);
    for (const screen of [[360, 640], [390, 844]]) {
      await crosswordOnPhone(browser, wide, screen);
      await crosswordOnPhone(browser, crossword, screen);
      await wordSearchOnPhone(browser, wideSearch, screen);
    }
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
