// Reads the ipuz and Across Lite files that lexigrid-cli writes back with readers this project
// did not write, and checks them against the tool's own JSON of the same seed: the grid, the
// numbers (worked out here from the grid, as solvers do), the clues, and the .puz checksums
// (computed here from the format's description).
//
// Usage: node solver_files_test.mjs LEXIGRID_CLI SAMPLES_DIR WORK_DIR
import {parse} from '@xwordly/xword-parser';
import {createRequire} from 'module';
import {execFileSync} from 'child_process';
import assert from 'assert/strict';
import fs from 'fs';
import path from 'path';

const require = createRequire(import.meta.url);
const {PuzCrossword} = require('@confuzzle/puz-crossword');
const [cli, samples, work] = process.argv.slice(2);
fs.mkdirSync(work, {recursive: true});

const run = (...args) =>
  execFileSync(cli, args, {maxBuffer: 1 << 24, stdio: ['ignore', 'pipe', 'pipe']});
const list = path.join(samples, 'animals.txt');
const clueFile = path.join(samples, 'animals-clues.txt');
const same = ['--seed', '7', '--trials', '300', '--clues', clueFile];

// The clue of each word, from the clue file.
const clueOf = new Map(fs.readFileSync(clueFile, 'utf8').split('\n').filter(l => l.includes('\t'))
  .map(l => l.split('\t').map(s => s.trim())));

// The tool's own view of the layout: capitals by row ('' for no cell) and each word's run.
function layout(kindArgs) {
  const j = JSON.parse(run(...same, ...kindArgs, '--format', 'json', list).toString());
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

function expectedClues(l) {
  const [x0, y0] = l.j.bounds;
  return numbering(l.rows).map(s => {
    const w = l.j.placements.findIndex(p => p.x - x0 === s.x && p.y - y0 === s.y &&
                                            (p.dir === 0) === s.across);
    assert.notEqual(w, -1, `no word starts at ${s.x},${s.y}`);
    return {...s, text: clueOf.get(l.j.words[w])};
  });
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

checkIpuzCrossword();
checkIpuzWordSearch();
checkPuz();
checkCredits();
console.log(`solver files: ipuz (crossword, word search) and .puz read back, with their credits; ` +
            `files in ${work}`);
