// Reads the ipuz, Across Lite and JPZ files that lexigrid-cli writes back with readers this
// project did not write, and checks them against the tool's own JSON of the same seed: the grid,
// the numbers (worked out here from the grid, as solvers do), the clues, and the .puz checksums
// (computed here from the format's description, and by a reader that writes the file again).
//
// Usage: node solver_files_test.mjs LEXIGRID_CLI SAMPLES_DIR WORK_DIR
import {parse, parseJpz} from '@xwordly/xword-parser';
import {XMLParser, XMLValidator} from 'fast-xml-parser';
import {createRequire} from 'module';
import {execFileSync} from 'child_process';
import assert from 'assert/strict';
import fs from 'fs';
import path from 'path';

const require = createRequire(import.meta.url);
const {PuzCrossword} = require('@confuzzle/puz-crossword');
const ajhyndman = require('@ajhyndman/puz');
const puzjs = require('puzjs');
// react-crossword's own conversion of an ipuz, as its useIpuz hook makes it; it needs React but
// no page to run in.
const {convertIpuz} = require('@jaredreisinger/react-crossword/dist/ipuz.js');
const [cli, samples, work] = process.argv.slice(2);
fs.mkdirSync(work, {recursive: true});

// The classic search unless a case asks for another: the solver files would take the pages'
// search, whose time bound would give each run its own layout.
const run = (...args) =>
  execFileSync(cli, args.includes('--search') ? args : ['--search', 'classic', ...args],
               {maxBuffer: 1 << 24, stdio: ['ignore', 'pipe', 'pipe']});
const list = path.join(samples, 'animals.txt');
const clueFile = path.join(samples, 'animals-clues.txt');
const same = ['--seed', '7', '--trials', '300', '--clues', clueFile];

// The clue of each word, from the clue file.
const clueOf = new Map(fs.readFileSync(clueFile, 'utf8').split('\n').filter(l => l.includes('\t'))
  .map(l => l.split('\t').map(s => s.trim())));

// The tool's own view of the layout: capitals by row ('' for no cell) and each word's run.
function layout(kindArgs, words = list) {
  const j = JSON.parse(run(...same, ...kindArgs, '--format', 'json', words).toString());
  const rows = j.grid.map(r => [...r].map(c => (c === ' ' ? '' : c.toUpperCase())));
  return {j, rows, width: rows[0].length, height: rows.length};
}

// Standard numbering, read off the grid as solver programs do.
function numbering(rows) {
  const h = rows.length, w = rows[0].length;
  const at = (x, y) => (x >= 0 && y >= 0 && x < w && y < h ? rows[y][x] : '');
  const starts = [];
  let n = 0;
  for (let y = 0; y < h; ++y)
    for (let x = 0; x < w; ++x) {
      if (!at(x, y)) continue;
      const across = !at(x - 1, y) && at(x + 1, y), down = !at(x, y - 1) && at(x, y + 1);
      if (!across && !down) continue;
      ++n;
      const read = (dx, dy) => {
        let s = '';
        for (let i = 0; at(x + i * dx, y + i * dy); ++i) s += at(x + i * dx, y + i * dy);
        return s;
      };
      if (across) starts.push({number: n, across: true, x, y, answer: read(1, 0)});
      if (down) starts.push({number: n, across: false, x, y, answer: read(0, 1)});
    }
  return starts;
}

function expectedClues(l, clues = clueOf) {
  const [x0, y0] = l.j.bounds;
  return numbering(l.rows).map(s => {
    const w = l.j.placements.findIndex(p => p.x - x0 === s.x && p.y - y0 === s.y &&
                                            (p.dir === 0) === s.across);
    assert.notEqual(w, -1, `no word starts at ${s.x},${s.y}`);
    return {...s, text: clues.get(l.j.words[w])};
  });
}

// A text as a page shows the HTML that the ipuz format takes it for: the three references that
// the files write, read back; anything else would be markup.
function shownAsHtml(text) {
  assert.doesNotMatch(text, /[<>]|&(?!amp;|lt;|gt;)/, `${text} holds markup`);
  return text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&');
}

// What react-crossword makes of an ipuz: each clue's text, answer and first cell, by direction
// and number; and a solver's letters, typed in either case, finish the puzzle only when they are
// what it compares them with.
function checkReactCrossword(ipuz, expected) {
  const data = convertIpuz(ipuz);
  for (const e of expected) {
    const c = data[e.across ? 'across' : 'down'][e.number];
    assert.ok(c, `react-crossword: clue ${e.number} ${e.across ? 'across' : 'down'} is missing`);
    assert.deepEqual([c.row, c.col, c.answer], [e.y, e.x, e.answer],
                     `react-crossword: clue ${e.number}`);
    // It turns each key into a capital, and compares that with the answer exactly.
    assert.equal([...e.answer.toLowerCase()].map(k => k.toUpperCase()).join(''), c.answer);
    if (e.text !== undefined) assert.equal(shownAsHtml(c.clue), e.text);
  }
  assert.equal(Object.keys(data.across).length + Object.keys(data.down).length, expected.length);
}

// The fields the ipuz description asks of every file and of a crossword or a word search.
function checkIpuzFields(o, kind, l, blocks) {
  assert.match(o.version, /^http:\/\/ipuz\.org\/v[12]$/);
  assert.ok(Array.isArray(o.kind) && o.kind.some(k => k.startsWith(`http://ipuz.org/${kind}`)));
  assert.ok(Number.isInteger(o.dimensions.width) && o.dimensions.width >= 1);
  assert.deepEqual([o.dimensions.width, o.dimensions.height], [l.width, l.height]);
  assert.equal(o.puzzle.length, l.height);
  for (const row of o.puzzle) assert.equal(row.length, l.width);
  if (kind === 'wordsearch') return;
  const none = blocks ? '#' : null;
  o.puzzle.forEach((row, y) => row.forEach((c, x) => {
    if (!l.rows[y][x]) assert.equal(c, none, `puzzle ${x},${y}`);
    else assert.ok(Number.isInteger(c) && c >= 0, `puzzle ${x},${y}`);
  }));
  o.solution.forEach((row, y) => row.forEach((c, x) =>
    assert.equal(c, l.rows[y][x] || none, `solution ${x},${y}`)));
  const numbers = new Set(o.puzzle.flat().filter(c => Number.isInteger(c) && c > 0));
  for (const list of [o.clues.Across, o.clues.Down])
    for (const [n] of list) assert.ok(numbers.has(n), `clue ${n} has no cell`);
}

function checkIpuzCrossword() {
  const l = layout([]);
  const expected = expectedClues(l);
  for (const blocks of [false, true]) {
    const text = run(...same, '--format', 'ipuz', ...(blocks ? ['--ipuz-blocks'] : []), list);
    const file = path.join(work, blocks ? 'animals-blocks.ipuz' : 'animals.ipuz');
    fs.writeFileSync(file, text);
    checkIpuzFields(JSON.parse(text.toString()), 'crossword', l, blocks);
    const p = parse(text.toString(), {filename: 'animals.ipuz'});
    assert.deepEqual([p.grid.width, p.grid.height], [l.width, l.height]);
    p.grid.cells.forEach((row, y) => row.forEach((c, x) => {
      if (l.rows[y][x]) assert.equal(c.solution, l.rows[y][x]);
      else if (blocks) assert.ok(c.isBlack, `block at ${x},${y}`);
    }));
    const read = [...p.clues.across.map(c => ({...c, across: true})),
                  ...p.clues.down.map(c => ({...c, across: false}))];
    for (const e of expected) {
      const c = read.find(r => r.number === e.number && r.across === e.across);
      assert.ok(c, `clue ${e.number} ${e.across ? 'Across' : 'Down'} is missing`);
      assert.equal(c.text, e.text);
    }
    assert.equal(read.length, expected.length);
    checkReactCrossword(JSON.parse(text.toString()), expected);
  }
}

function checkIpuzWordSearch() {
  const l = layout(['--kind', 'superword']);
  const o = JSON.parse(run(...same, '--kind', 'superword', '--format', 'ipuz', list).toString());
  checkIpuzFields(o, 'wordsearch', l, false);
  o.puzzle.forEach((row, y) => assert.deepEqual(row, l.rows[y]));
  assert.deepEqual([...o.solution].sort(), l.j.words.map(w => w.toUpperCase()).sort());
  const reads = (w) => l.rows.some((row, y) => row.some((_, x) => [[0, -1], [1, -1], [1, 0], [1, 1],
      [0, 1], [-1, 1], [-1, 0], [-1, -1]].some(([dx, dy]) =>
    [...w].every((ch, i) => (l.rows[y + i * dy] || [])[x + i * dx] === ch))));
  for (const w of o.solution) assert.ok(reads(w), `${w} cannot be found in the grid`);
}

// The checksums of the Across Lite format: a running 16-bit sum rotated right by one bit before
// each byte, over the header's last eight bytes, the solution, the grid and the text.
function cksum(bytes, c) {
  for (const b of bytes) {
    c = (c & 1) ? ((c >> 1) | 0x8000) : (c >> 1);
    c = (c + b) & 0xFFFF;
  }
  return c;
}

function checkPuzChecksums(buf, clueCount) {
  const w = buf[0x2C], h = buf[0x2D], cells = w * h;
  const solution = buf.subarray(0x34, 0x34 + cells), grid = buf.subarray(0x34 + cells, 0x34 + 2 * cells);
  let at = 0x34 + 2 * cells;
  const next = () => { const end = buf.indexOf(0, at); const s = buf.subarray(at, end); at = end + 1; return s; };
  const title = next(), author = next(), copyright = next();
  const clues = Array.from({length: clueCount}, next);
  const notes = next();
  const withNul = s => Buffer.concat([s, Buffer.from([0])]);
  const text = (c) => {
    for (const s of [title, author, copyright]) if (s.length) c = cksum(withNul(s), c);
    for (const s of clues) c = cksum(s, c);
    if (notes.length) c = cksum(withNul(notes), c);
    return c;
  };
  const cib = cksum(buf.subarray(0x2C, 0x34), 0);
  assert.equal(buf.readUInt16LE(0x0E), cib, 'header checksum');
  assert.equal(buf.readUInt16LE(0x00), text(cksum(grid, cksum(solution, cib))), 'file checksum');
  const parts = [cib, cksum(solution, 0), cksum(grid, 0), text(0)];
  const mask = Buffer.from('ICHEATED', 'latin1');
  parts.forEach((p, i) => {
    assert.equal(buf[0x10 + i], mask[i] ^ (p & 0xFF), `masked low checksum ${i}`);
    assert.equal(buf[0x14 + i], mask[4 + i] ^ (p >> 8), `masked high checksum ${i}`);
  });
}

function checkPuz() {
  const l = layout([]);
  const expected = expectedClues(l)
    .sort((a, b) => a.number - b.number || (b.across - a.across));
  const file = path.join(work, 'animals.puz');
  run(...same, '--title', 'Animals', '--format', 'puz', '--output', file, list);
  const buf = fs.readFileSync(file);
  const p = PuzCrossword.from(buf);
  assert.equal(p.title, 'Animals');
  assert.deepEqual([p.width, p.height], [l.width, l.height]);
  assert.equal(p.solution, l.rows.map(r => r.map(c => c || '.').join('')).join(''));
  assert.deepEqual(p.parsedClues.map(c => [c.number, c.isAcross, c.solution, c.text]),
                   expected.map(e => [e.number, e.across, e.answer, e.text]));
  checkPuzChecksums(buf, expected.length);
}

// The author, copyright and notes as each reader reads them: the ipuz fields with &, < and >
// written as HTML reads them, the .puz strings in ISO-8859-1 and counted in its checksums.
function checkCredits() {
  const credits = ['--author', 'Tom & Jerry', '--copyright', '\u00A9 2027 <Lexigrid>',
                   '--notes', 'Solve it in pen'];
  const text = run(...same, ...credits, '--format', 'ipuz', list).toString();
  fs.writeFileSync(path.join(work, 'animals-credits.ipuz'), text);
  const p = parse(text, {filename: 'animals-credits.ipuz'});
  assert.equal(p.author, 'Tom &amp; Jerry');
  assert.equal(p.copyright, '\u00A9 2027 &lt;Lexigrid&gt;');
  assert.equal(p.notes, 'Solve it in pen');
  for (const field of ['author', 'copyright', 'notes'])
    assert.ok(!(field in JSON.parse(run(...same, '--format', 'ipuz', list).toString())),
              `no ${field} when none is given`);

  const file = path.join(work, 'animals-credits.puz');
  run(...same, ...credits, '--format', 'puz', '--output', file, list);
  const buf = fs.readFileSync(file);
  const q = PuzCrossword.from(buf);
  assert.equal(q.author, 'Tom & Jerry');
  assert.equal(q.copyright, '\u00A9 2027 <Lexigrid>');
  assert.equal(q.note, 'Solve it in pen');
  checkPuzChecksums(buf, q.parsedClues.length);
}

// A word search in a shape: the cells outside it are null, as the format says, and every other
// cell holds the capital the tool's JSON lays there.
function checkIpuzShapedWordSearch() {
  const shape = ['--kind', 'superword', '--shape', 'heart', '--search', 'compact'];
  const l = layout(shape);
  assert.ok(l.rows.flat().includes(''), 'the heart leaves cells out');
  const o = JSON.parse(run(...same, ...shape, '--format', 'ipuz', list).toString());
  checkIpuzFields(o, 'wordsearch', l, false);
  o.puzzle.forEach((row, y) => row.forEach((c, x) =>
    assert.equal(c, l.rows[y][x] || null, `puzzle ${x},${y}`)));
}

// Words whose clue is written with markup characters, and a title with them: each solver file
// shows them as typed. JPZ is XML, whose reader gives the text back; the ipuz readers give the
// HTML that the format takes its text for.
function markupFiles() {
  const clues = path.join(work, 'markup-clues.txt');
  fs.writeFileSync(clues, 'cat\t<i>Pet</i> & mouser\ndog\tA <b>loyal</b> friend > a cat\n');
  const typed = new Map([['cat', '<i>Pet</i> & mouser'], ['dog', 'A <b>loyal</b> friend > a cat']]);
  return {args: ['--seed', '7', '--trials', '300', '--clues', clues, '--title', 'Tom & Jerry <b>'],
          typed, title: 'Tom & Jerry <b>'};
}

function checkMarkup() {
  const m = markupFiles();
  const json = JSON.parse(run(...m.args, '--format', 'json', list).toString());
  const rows = json.grid.map(r => [...r].map(c => (c === ' ' ? '' : c.toUpperCase())));
  const expected = expectedClues({j: json, rows}, m.typed);
  const text = run(...m.args, '--format', 'ipuz', list).toString();
  fs.writeFileSync(path.join(work, 'markup.ipuz'), text);
  const p = parse(text, {filename: 'markup.ipuz'});
  assert.equal(shownAsHtml(p.title), m.title);
  const read = [...p.clues.across.map(c => ({...c, across: true})),
                ...p.clues.down.map(c => ({...c, across: false}))];
  for (const e of expected.filter(e => e.text)) {
    const c = read.find(r => r.number === e.number && r.across === e.across);
    assert.equal(shownAsHtml(c.text), e.text, `ipuz clue ${e.number}`);
  }
  checkReactCrossword(JSON.parse(text), expected.map(e => (e.text ? e : {...e, text: undefined})));

  const jpz = run(...m.args, '--format', 'jpz', list).toString();
  const q = parseJpz(jpz);
  assert.equal(q.metadata.title, m.title);
  for (const e of expected.filter(e => e.text)) {
    const list = e.across ? q.across : q.down;
    assert.ok(list.some(c => c.text === e.text), `JPZ clue ${e.number}: ${e.text}`);
  }
}

// --case lower is how the pages show the letters; every solver file keeps the capitals that
// solver programs compare with what is typed.
function checkLowerCase() {
  const lower = ['--case', 'lower'];
  const l = layout(lower);
  const expected = expectedClues(l);
  const o = JSON.parse(run(...same, ...lower, '--format', 'ipuz', list).toString());
  checkReactCrossword(o, expected);
  checkIpuzFields(o, 'crossword', l, false);
  const search = JSON.parse(run(...same, ...lower, '--kind', 'superword', '--format', 'ipuz', list)
                              .toString());
  for (const w of search.solution) assert.equal(w, w.toUpperCase(), `word search: ${w}`);
  for (const row of search.puzzle) for (const c of row) assert.equal(c, c.toUpperCase());
  const file = path.join(work, 'animals-lower.puz');
  run(...same, ...lower, '--format', 'puz', '--output', file, list);
  const p = ajhyndman.parseBinaryFile(fs.readFileSync(file));
  assert.ok(ajhyndman.isCorrect({...p, state: p.solution}), 'the .puz is finished by its solution');
  assert.equal(p.solution, l.rows.map(r => r.map(c => c || '.').join('')).join(''));
  const jpz = parseJpz(run(...same, ...lower, '--format', 'jpz', list).toString());
  jpz.grid.forEach((row, y) => row.forEach((c, x) =>
    assert.equal(c.solution, l.rows[y][x] || undefined, `JPZ ${x + 1},${y + 1}`)));
}

// With --ipuz-enumerations each clue is the format's object, its text as typed and a phrase's
// lengths in its enumeration; without, the plain pairs keep the lengths in the text.
function checkEnumerations() {
  const words = path.join(work, 'phrases.txt');
  fs.writeFileSync(words, 'ice cream\tA cold dessert\nx-ray\tA picture of bones\nmice\nyarn\n');
  const args = ['--seed', '2', '--search', 'classic', '--trials', '50'];
  const json = JSON.parse(run(...args, '--format', 'json', words).toString());
  const rows = json.grid.map(r => [...r].map(c => (c === ' ' ? '' : c.toUpperCase())));
  const text = new Map([['icecream', 'A cold dessert'], ['xray', 'A picture of bones']]);
  const lengths = new Map([['icecream', '3,5'], ['xray', '1-3'], ['mice', '4'], ['yarn', '4']]);
  const expected = expectedClues({j: json, rows}, text);
  const wordAt = e => json.words[json.placements.findIndex(p =>
    p.x - json.bounds[0] === e.x && p.y - json.bounds[1] === e.y && (p.dir === 0) === e.across)];

  const o = JSON.parse(run(...args, '--ipuz-enumerations', '--format', 'ipuz', words).toString());
  const p = parse(JSON.stringify(o), {filename: 'phrases.ipuz'});
  for (const e of expected) {
    const clue = o.clues[e.across ? 'Across' : 'Down'].find(c => c.number === e.number);
    assert.ok(clue, `clue ${e.number} is missing`);
    assert.equal(clue.clue, e.text ?? '');
    assert.equal(clue.enumeration, lengths.get(wordAt(e)), `enumeration of ${wordAt(e)}`);
    const read = (e.across ? p.clues.across : p.clues.down).find(c => c.number === e.number);
    assert.equal(read.text, e.text ?? '', `xword-parser reads clue ${e.number}`);
  }
  const plain = JSON.parse(run(...args, '--format', 'ipuz', words).toString());
  checkReactCrossword(plain, expected.map(e => ({...e, text: undefined})));
  for (const [, clue] of plain.clues.Across.concat(plain.clues.Down))
    assert.match(clue, /\((3,5|1-3|4)\)$|^A (cold dessert|picture of bones) \((3,5|1-3)\)$/);
}

// The pinned Across Lite readers: one that checks every checksum and writes the file again,
// byte for byte, and one that numbers the grid itself.
function checkPuzReaders() {
  const l = layout([]);
  const expected = expectedClues(l);
  const file = path.join(work, 'animals.puz');
  run(...same, '--title', 'Animals', '--author', 'Tom & Jerry', '--format', 'puz', '--output',
      file, list);
  const buf = fs.readFileSync(file);
  const p = ajhyndman.parseBinaryFile(buf);
  ajhyndman.validate(p);
  assert.equal(ajhyndman.getFileChecksum(p), buf.readUInt16LE(0x00), 'file checksum');
  assert.equal(ajhyndman.getHeaderChecksum(p), buf.readUInt16LE(0x0E), 'header checksum');
  assert.ok(ajhyndman.getICheatedChecksum(p).equals(buf.subarray(0x10, 0x18)), 'masked sums');
  assert.ok(Buffer.from(ajhyndman.printBinaryFile(p)).equals(buf), 'written again byte for byte');
  assert.deepEqual([p.title, p.author, p.width, p.height], ['Animals', 'Tom & Jerry', l.width,
                                                           l.height]);
  const byNumber = ajhyndman.enumerateClues(p);
  for (const e of expected)
    assert.equal(byNumber[e.across ? 'across' : 'down'].find(c => c.number === e.number)?.clue,
                 e.text, `@ajhyndman/puz clue ${e.number}`);

  // puzjs says what it reads on the console; the test has no use for that.
  const log = console.log;
  console.log = () => {};
  let q;
  try {
    q = puzjs.decode(buf);
  } finally {
    console.log = log;
  }
  assert.deepEqual(q.grid.map(r => r.map(c => (c === '.' ? '' : c))), l.rows);
  assert.equal(q.meta.title, 'Animals');
  for (const e of expected)
    assert.equal(q.clues[e.across ? 'across' : 'down'][e.number], e.text, `puzjs clue ${e.number}`);
}

// The JPZ as XML (well formed, by an XML parser) and as a crossword (by a JPZ reader): the grid's
// letters and numbers, no square where the freeform crossword has no cell, each word's cells
// spelling its answer from the cell of its number, and the credits in the metadata.
function checkJpz() {
  const l = layout([]);
  const expected = expectedClues(l);
  const credits = ['--author', 'Tom & Jerry', '--copyright', '\u00A9 2027 Lexigrid',
                   '--notes', 'Solve it in pen'];
  const text = run(...same, ...credits, '--title', 'Animals', '--format', 'jpz', list).toString();
  fs.writeFileSync(path.join(work, 'animals.jpz'), text);
  assert.equal(XMLValidator.validate(text), true, 'well-formed XML');
  const viaParse = parse(text, {filename: 'animals.jpz'});
  assert.deepEqual([viaParse.title, viaParse.author, viaParse.copyright],
                   ['Animals', 'Tom & Jerry', '\u00A9 2027 Lexigrid']);
  const p = parseJpz(text);
  assert.equal(p.metadata.description, 'Solve it in pen');
  assert.deepEqual([p.width, p.height], [l.width, l.height]);
  const numbers = new Map(numbering(l.rows).map(s => [`${s.x},${s.y}`, s.number]));
  p.grid.forEach((row, y) => row.forEach((c, x) => {
    assert.equal(c.solution, l.rows[y][x] || undefined, `solution ${x + 1},${y + 1}`);
    assert.equal(c.number, numbers.get(`${x},${y}`), `number ${x + 1},${y + 1}`);
    assert.equal(c.type, 'cell', 'no blocks: the missing cells are voids');
  }));
  // The reader gives a clue's word reference where its number would be, so the words are read
  // from the XML beside it.
  const xml = new XMLParser({ignoreAttributes: false, attributeNamePrefix: ''}).parse(text);
  const crossword = xml['crossword-compiler']['rectangular-puzzle'].crossword;
  const cells = range => {
    const [a, b = a] = String(range).split('-').map(Number);
    return Array.from({length: b - a + 1}, (_, i) => a + i);
  };
  const words = new Map(crossword.word.map(w => [w.id, cells(w.x).flatMap(x =>
    cells(w.y).map(y => ({x: x - 1, y: y - 1})))]));
  assert.equal(words.size, expected.length);
  const lists = {true: crossword.clues.find(c => c.title.b === 'Across').clue,
                 false: crossword.clues.find(c => c.title.b === 'Down').clue};
  for (const e of expected) {
    const clue = lists[e.across].find(c => Number(c.number) === e.number);
    assert.ok(clue, `JPZ clue ${e.number} ${e.across ? 'Across' : 'Down'} is missing`);
    const run = words.get(clue.word);
    assert.deepEqual(run[0], {x: e.x, y: e.y}, `the word of clue ${e.number} starts at its cell`);
    assert.equal(run.map(c => p.grid[c.y][c.x].solution).join(''), e.answer);
    const read = (e.across ? p.across : p.down).find(c => c.number === clue.word);
    assert.equal(read.text, e.text, `JPZ clue ${e.number}`);
  }
  assert.equal(p.across.length + p.down.length, expected.length);
}

checkIpuzCrossword();
checkIpuzWordSearch();
checkIpuzShapedWordSearch();
checkMarkup();
checkLowerCase();
checkEnumerations();
checkPuz();
checkPuzReaders();
checkCredits();
checkJpz();
console.log(`solver files: ipuz (crossword, word search), .puz and JPZ read back, with their ` +
            `credits; files in ${work}`);
