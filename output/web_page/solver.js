// Solves the puzzle the page carries: a crossword to fill in, or a word search to find words in.
// Every text of the puzzle reaches the page through textContent or an attribute, never as markup,
// and the player's progress stays in this browser's local storage under the puzzle's own id.
(() => {
  'use strict';

  const data = JSON.parse(document.getElementById('puzzle-data').textContent);
  const root = document.getElementById('puzzle');
  const storageKey = 'lexigrid:' + data.id;
  const width = data.width;
  const height = data.height;
  const size = width * height;
  // The page's texts in the puzzle's language, looked up by their English, which stands for
  // itself where the page carries no translation; %1, %2 ... take the values given.
  const texts = data.texts || {};
  function t(english, ...values) {
    return (texts[english] ?? english).replace(/%(\d)/g, (mark, k) => String(values[k - 1]));
  }

  // ---- Shared parts of both puzzles

  // The letters of a text as its reader sees them, one to a square: a base with its marks, a
  // conjunct (बि, ल्ली, ช้), as the program puts them in the grid. A browser of a Unicode before
  // 15.1 breaks a conjunct after its virama, which the program keeps in one square as Hindi's
  // crosswords do: a consonant after a virama is joined here.
  const graphemes =
    typeof Intl === 'object' && Intl.Segmenter
      ? new Intl.Segmenter(undefined, { granularity: 'grapheme' })
      : null;
  const afterVirama =
    /[\u0915-\u0D3A][\u093C\u09BC\u0ABC\u0B3C\u0C3C\u200D]*[\u094D\u09CD\u0ACD\u0B4D\u0C4D\u0D4D][\u093C\u09BC\u0ABC\u0B3C\u0C3C\u200D\u094D\u09CD\u0ACD\u0B4D\u0C4D\u0D4D]*$/u;
  const conjunctConsonant =
    /^[\u0915-\u0939\u0958-\u095F\u0978-\u097F\u0995-\u09A8\u09AA-\u09B0\u09B2\u09B6-\u09B9\u09DC\u09DD\u09DF\u09F0\u09F1\u0A95-\u0AA8\u0AAA-\u0AB0\u0AB2\u0AB3\u0AB5-\u0AB9\u0AF9\u0B15-\u0B28\u0B2A-\u0B30\u0B32\u0B33\u0B35-\u0B39\u0B5C\u0B5D\u0B5F\u0B71\u0C15-\u0C28\u0C2A-\u0C39\u0C58-\u0C5A\u0D15-\u0D3A]/u;
  function squaresOf(text) {
    const split = graphemes ? Array.from(graphemes.segment(text), (s) => s.segment) : [...text];
    const letters = [];
    for (const letter of split) {
      const last = letters.length - 1;
      if (last >= 0 && afterVirama.test(letters[last]) && conjunctConsonant.test(letter))
        letters[last] += letter;
      else letters.push(letter);
    }
    return letters;
  }
  // Whether a character typed after a letter belongs to it: a mark, or a consonant after a virama.
  function goesWith(letter, typed) {
    return squaresOf(letter + typed).length === 1;
  }

  function element(tag, attributes = {}, text = undefined) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) {
      if (name === 'className') node.className = value;
      else node.setAttribute(name, value);
    }
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // The answers come XORed with the page's key, so that they do not stand in the page's source
  // as text. That keeps them from a child's glance at the source, and from nobody who means to
  // read them: the key is in the page beside them.
  function answers() {
    const bytes = (base64) => Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const key = bytes(data.key);
    const text = bytes(data.answers).map((b, k) => b ^ key[k % key.length]);
    return JSON.parse(new TextDecoder().decode(text));
  }

  // Storage may be switched off or full: the puzzle then works for this visit alone.
  function loadProgress() {
    try {
      const text = window.localStorage.getItem(storageKey);
      return text ? JSON.parse(text) : null;
    } catch {
      return null;
    }
  }

  function saveProgress(progress) {
    try {
      window.localStorage.setItem(storageKey, JSON.stringify(progress));
    } catch {
      // Nothing to tell the player: the puzzle goes on, only unkept.
    }
  }

  // The capital the grid shows for a typed character, read as the program reads it: its own table
  // first (it shows ß as ẞ where JavaScript's upper case is SS), then the lower case of a capital
  // the grid holds, then JavaScript's upper case where that is one character.
  function capitals(letters) {
    const typedCapitals = new Map(Object.entries(data.capitals));
    const byLowerCase = new Map();
    for (const capital of new Set(letters)) {
      const lower = capital.toLowerCase();
      if (capital !== '' && [...lower].length === 1) byLowerCase.set(lower, capital);
    }
    const capitalOf = (character) => {
      if (typedCapitals.has(character)) return typedCapitals.get(character);
      if (byLowerCase.has(character)) return byLowerCase.get(character);
      const upper = character.toUpperCase();
      return [...upper].length === 1 ? upper : character;
    };
    // A letter of several characters: its base's capital, its marks as typed.
    return (letter) => {
      const [base, ...marks] = [...letter];
      return capitalOf(base) + marks.join('');
    };
  }

  // The help in the words of the hand that solves: taps on a touch screen, keys elsewhere.
  function showHelp(help, helpTexts) {
    const touch = window.matchMedia('(pointer: coarse)');
    const show = () => {
      help.textContent = t(touch.matches ? helpTexts.touch : helpTexts.keys);
    };
    touch.addEventListener('change', show);
    show();
  }

  // The page's frame: help, the buttons, a live region for what they did, and the board beside
  // its list. On a narrow screen the buttons marked primary stay in a row and the others fold
  // into a menu. A button with a question asks once more before it acts: the first press says
  // so, the second acts, and anything else the player does calls it off. A message stands until
  // the player's next action.
  function frame(helpTexts, buttons) {
    root.className = data.kind + (data.lowercase ? ' lowercase' : '');
    const help = element('p', { id: 'help', className: 'help' });
    showHelp(help, helpTexts);
    const actions = element('div', { className: 'actions', role: 'group', 'aria-label': t('Puzzle') });
    const more = element('div', { className: 'more', id: 'more-actions' });
    const primary = buttons.filter((b) => b.primary).length;
    const toggle = element('button', {
      type: 'button',
      className: 'menu-toggle',
      'aria-expanded': 'false',
      'aria-controls': 'more-actions',
    }, primary ? t('More') : t('Menu'));
    const status = element('p', { className: 'status', role: 'status' });
    const layout = element('div', { className: 'layout' });
    let asking = null; // the button waiting for its second press, and its label
    let pointer = 'mouse'; // what pressed the last button: a finger leaves the keyboard down

    let saidTone = '';
    function say(text, tone = '') {
      status.textContent = text;
      status.className = tone ? `status ${tone}` : 'status';
      saidTone = tone;
    }
    function callOff() {
      if (!asking) return;
      asking.button.textContent = asking.label;
      asking.button.classList.remove('asking');
      asking = null;
    }
    // A message of the tone given stays: "solved" stands while the puzzle is.
    function hush(keep = undefined) {
      callOff();
      if (status.textContent !== '' && saidTone !== keep) say('');
    }
    function open(opened) {
      actions.classList.toggle('open', opened);
      toggle.setAttribute('aria-expanded', String(opened));
    }

    for (const b of buttons) {
      const button = element('button', { type: 'button' }, t(b.label));
      button.addEventListener('click', (event) => {
        if (b.question && asking?.button !== button) {
          callOff();
          asking = { button, label: t(b.label) };
          button.textContent = t(b.question);
          button.classList.add('asking');
          say(t('Press "%1" to go on, or any other button to %2.', t(b.question), t(b.otherwise)));
          return;
        }
        callOff();
        open(false);
        b.action(event, pointer);
      });
      (b.primary ? actions : more).append(button);
    }
    actions.addEventListener('pointerdown', (event) => {
      pointer = event.pointerType;
    });
    toggle.addEventListener('click', () => open(!actions.classList.contains('open')));
    actions.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape' || !actions.classList.contains('open')) return;
      open(false);
      toggle.focus();
    });
    document.addEventListener('click', (event) => {
      if (actions.contains(event.target)) return;
      open(false);
      if (asking) hush();
    });
    actions.append(toggle, more);
    root.append(help, actions, status, layout);
    return { layout, say, hush };
  }

  // Printing gives the blank puzzle, or the puzzle as the player has it when they ask for that.
  function printButtons(filledLabel) {
    const print = (filled) => {
      root.classList.toggle('print-filled', filled);
      window.print();
    };
    window.addEventListener('afterprint', () => root.classList.remove('print-filled'));
    return [
      { label: 'Print blank', action: () => print(false) },
      { label: filledLabel, action: () => print(true) },
    ];
  }

  // The board's size in squares, which the style sheet fits to the screen; and the screen's
  // height, taken again only when its width changes, so that a phone's keyboard coming up does
  // not shrink the grid under the player's finger.
  function sized(board) {
    board.style.setProperty('--cols', String(width));
    board.style.setProperty('--rows', String(height));
    let seenWidth = -1;
    const fit = () => {
      if (window.innerWidth === seenWidth) return;
      seenWidth = window.innerWidth;
      board.style.setProperty('--screen-height', `${window.innerHeight}px`);
    };
    window.addEventListener('resize', fit);
    fit();
    return board;
  }

  function table(label) {
    const grid = element('table', {
      className: 'grid',
      role: 'grid',
      'aria-label': label,
      'aria-describedby': 'help',
    });
    // The style sheet's lower case is the language's: Turkish I as ı, İ as i.
    if (data.lettersLanguage) grid.lang = data.lettersLanguage;
    // A right-to-left crossword is its layout in a mirror: the table's columns run from the right,
    // so that its across answers read leftward from their numbers. Any other grid keeps its
    // columns from the left on a page in a right-to-left language too, as its pages print it.
    grid.dir = data.rightToLeft ? 'rtl' : 'ltr';
    const body = element('tbody');
    grid.append(body);
    return { grid, body };
  }

  // ---- Crossword

  function crossword() {
    const solution = answers().cells;
    const capitalOf = capitals(solution);
    const clues = data.clues.map((clue, index) => {
      const across = clue.direction === 'across';
      const cells = [];
      for (let k = 0; k < clue.length; ++k)
        cells.push((clue.y + (across ? 0 : k)) * width + clue.x + (across ? k : 0));
      const name = t(across ? '%1 Across' : '%1 Down', clue.number);
      return { ...clue, index, axis: across ? 0 : 1, cells, name };
    });
    // The across and the down clue through each cell, -1 where none runs.
    const wordsAt = Array.from({ length: size }, () => [-1, -1]);
    for (const clue of clues)
      for (const cell of clue.cells)
        if (cell >= 0 && cell < size && wordsAt[cell][clue.axis] < 0)
          wordsAt[cell][clue.axis] = clue.index;

    const state = {
      entries: Array(size).fill(''),
      revealed: Array(size).fill(false),
      marks: Array(size).fill(''), // 'right' or 'wrong' after a check, until the square changes
      cell: clues.length ? clues[0].cells[0] : 0,
      axis: clues.length ? clues[0].axis : 0,
      lastTyped: -1, // the square the last letter went to, for a mark typed after it
      solved: false,
    };
    restore();

    const ui = frame(
      {
        keys:
          'Type to fill a square. Arrow keys move; Enter, or a click on the current square, ' +
          'turns between Across and Down; Tab and Shift+Tab go to the next and previous clue, ' +
          'and past the last or first leave the grid; Backspace clears. Your progress stays in ' +
          'this browser.',
        touch:
          'Tap a square and type to fill it; tap it again to turn between Across and Down. Tap ' +
          'a clue, or the arrows beside the clue on show, to go to another clue. Your progress ' +
          'stays in this browser.',
      },
      [
        { label: 'Check word', primary: true, action: (e, p) => act(e, p, () => onWord(check)) },
        {
          label: 'Check all',
          primary: true,
          action: (e, p) => act(e, p, () => check(allCells(), t('The puzzle'))),
        },
        { label: 'Reveal word', action: (e, p) => act(e, p, () => onWord(reveal)) },
        {
          label: 'Reveal all',
          question: 'Reveal every answer?',
          otherwise: 'keep solving',
          action: (e, p) => act(e, p, () => reveal(allCells(), t('the puzzle'))),
        },
        { label: 'Clear word', action: (e, p) => act(e, p, () => onWord(clear)) },
        {
          label: 'Clear all',
          question: 'Clear every square?',
          otherwise: 'keep your work',
          action: (e, p) => act(e, p, () => clear(allCells(), t('every square'))),
        },
        ...printButtons('Print as filled in'),
      ]
    );
    const say = ui.say;
    const currentLine = element('p', {
      className: 'current-clue',
      'aria-live': 'polite',
      'aria-atomic': 'true',
    });
    const { grid, body } = table(`Crossword, ${width} by ${height} squares`);
    const cells = buildGrid(body);
    const bar = clueBar(currentLine);
    const board = sized(element('div', { className: 'board' }));
    board.append(bar, grid);
    const { list, items } = buildClueList();
    ui.layout.append(board, list);
    wireGrid(grid);
    keepAboveKeyboard(bar);
    render();

    // The current clue between buttons to the previous and the next one. A press on them leaves
    // the focus in the grid, so that a phone's keyboard stays up.
    function clueBar(line) {
      const step = (by, label, arrow) => {
        const attributes = { type: 'button', className: 'step', 'aria-label': t(label) };
        const button = element('button', attributes, arrow);
        button.addEventListener('mousedown', (event) => event.preventDefault());
        button.addEventListener('click', () => {
          const next = (currentClue().index + by + clues.length) % clues.length;
          goToClue(clues[next]);
        });
        return button;
      };
      const made = element('div', { className: 'clue-bar' });
      made.append(step(-1, 'Previous clue', '\u2039'), line, step(1, 'Next clue', '\u203a'));
      return made;
    }

    // On a phone the clue bar stands at the foot of the screen. Where the on-screen keyboard
    // covers the foot of the page rather than shrinking it, the bar rises above the keyboard, and
    // the current square is kept clear of the bar.
    function keepAboveKeyboard(clueBarElement) {
      const view = window.visualViewport;
      const place = () => {
        const covered = view
          ? document.documentElement.clientHeight - view.offsetTop - view.height
          : 0;
        clueBarElement.style.setProperty('--covered', `${Math.max(0, covered)}px`);
      };
      // A keyboard that comes up shrinks the view: the square being typed in stays in it. A
      // scroll of the player's own is left alone.
      const resized = () => {
        place();
        if (document.activeElement === cells[state.cell]?.input) keepInView(state.cell);
      };
      view?.addEventListener('resize', resized);
      view?.addEventListener('scroll', place);
      window.addEventListener('resize', resized);
      place();
    }

    function keepInView(i) {
      if (getComputedStyle(bar).position !== 'fixed') return;
      const square = cells[i].td.getBoundingClientRect();
      const top = window.visualViewport?.offsetTop ?? 0;
      const bottom = bar.getBoundingClientRect().top;
      const margin = 4;
      if (square.bottom + margin > bottom) window.scrollBy(0, square.bottom + margin - bottom);
      else if (square.top - margin < top) window.scrollBy(0, square.top - margin - top);
    }

    function restore() {
      const saved = loadProgress();
      if (!saved || !Array.isArray(saved.entries) || saved.entries.length !== size) return;
      for (let i = 0; i < size; ++i) {
        const entry = saved.entries[i];
        if (solution[i] === '' || typeof entry !== 'string' || squaresOf(entry).length > 1)
          continue;
        state.entries[i] = entry;
        state.revealed[i] = Array.isArray(saved.revealed) && saved.revealed[i] === true;
      }
      state.solved = isSolved();
    }

    // The last letter typed in its place solves the puzzle; a button's own message stands.
    function changed(typing = false) {
      saveProgress({ entries: state.entries, revealed: state.revealed });
      const solved = isSolved();
      if (typing && solved && !state.solved) say(t('Solved: every square is right.'), 'solved');
      if (typing && !solved && state.solved) ui.hush();
      state.solved = solved;
      render();
    }

    function isSolved() {
      return allCells().every((i) => state.entries[i] === solution[i]);
    }

    function allCells() {
      return solution.flatMap((letter, i) => (letter === '' ? [] : [i]));
    }

    function buildGrid(tbody) {
      const made = new Array(size);
      for (let y = 0; y < height; ++y) {
        const row = element('tr', { role: 'row' });
        for (let x = 0; x < width; ++x) {
          const i = y * width + x;
          if (solution[i] === '') {
            const block = { role: 'gridcell', className: 'block', 'aria-label': 'block' };
            row.append(element('td', block));
            continue;
          }
          const td = element('td', { role: 'gridcell' });
          if (data.numbers[i]) {
            const number = String(data.numbers[i]);
            td.append(element('span', { className: 'number', 'aria-hidden': 'true' }, number));
          }
          const input = element('input', {
            type: 'text',
            autocomplete: 'off',
            autocapitalize: 'characters',
            autocorrect: 'off',
            spellcheck: 'false',
            tabindex: '-1',
            'data-cell': String(i),
          });
          td.append(input);
          row.append(td);
          made[i] = { td, input };
        }
        tbody.append(row);
      }
      return made;
    }

    function buildClueList() {
      const list = element('section', { className: 'clues', 'aria-label': t('Clues') });
      // Clues read as their answers do, the numbers on the right of right-to-left ones.
      if (data.rightToLeft) list.dir = 'rtl';
      const made = [];
      for (const [axis, heading] of [[0, 'Across'], [1, 'Down']]) {
        const these = clues.filter((clue) => clue.axis === axis);
        if (!these.length) continue;
        const ol = element('ol');
        for (const clue of these) {
          const li = element('li', { 'data-clue': String(clue.index) });
          li.append(
            element('span', { className: 'number' }, String(clue.number)),
            element('span', { className: 'text' }, clue.text)
          );
          li.addEventListener('click', () => goToClue(clue));
          ol.append(li);
          made[clue.index] = li;
        }
        const group = element('div', { className: 'clue-group' });
        group.append(element('h2', {}, t(heading)), ol);
        list.append(group);
      }
      return { list, items: made };
    }

    function cellOf(target) {
      const square = target instanceof HTMLInputElement && target.dataset.cell !== undefined;
      return square ? Number(target.dataset.cell) : -1;
    }

    function wireGrid(gridElement) {
      let pressedOnCurrent = false;
      gridElement.addEventListener('pointerdown', (event) => {
        pressedOnCurrent =
          cellOf(event.target) === state.cell && document.activeElement === event.target;
      });
      gridElement.addEventListener('click', (event) => {
        const i = cellOf(event.target);
        if (i < 0) return;
        if (pressedOnCurrent) toggleAxis();
        pressedOnCurrent = false;
        selectAll(cells[i].input);
      });
      gridElement.addEventListener('focusin', (event) => {
        const i = cellOf(event.target);
        if (i >= 0 && i !== state.cell) select(i, state.axis);
        if (i >= 0) selectAll(event.target);
      });
      gridElement.addEventListener('keydown', onKey);
      gridElement.addEventListener('input', (event) => {
        // A touch keyboard's Backspace comes as a deletion rather than as a key.
        if (event.inputType?.startsWith('delete')) {
          backspace();
          render();
        } else if (!event.isComposing) typed(event.target);
      });
      gridElement.addEventListener('compositionend', (event) => typed(event.target));
    }

    function selectAll(input) {
      input.setSelectionRange(0, input.value.length);
    }

    function onKey(event) {
      const i = cellOf(event.target);
      if (i < 0 || event.ctrlKey || event.metaKey || event.altKey || event.isComposing) return;
      // The arrows move the way they point on the screen, where a mirrored grid's columns run
      // from the right.
      const ahead = data.rightToLeft ? -1 : 1;
      const moves = {
        ArrowLeft: [-ahead, 0],
        ArrowRight: [ahead, 0],
        ArrowUp: [0, -1],
        ArrowDown: [0, 1],
      };
      if (event.key in moves) move(...moves[event.key]);
      else if (event.key === 'Enter') toggleAxis();
      else if (event.key === 'Tab') {
        if (!nextClue(event.shiftKey ? -1 : 1)) return; // past either end: leave the grid
      } else if (event.key === 'Backspace') backspace();
      else if (event.key === 'Delete') {
        ui.hush();
        erase(state.cell);
      } else if (event.key === ' ') {
        ui.hush();
        erase(state.cell);
        advance();
      } else if (event.key === 'Home' || event.key === 'End') {
        const word = currentClue().cells;
        select(event.key === 'Home' ? word[0] : word[word.length - 1], state.axis);
      } else return;
      event.preventDefault();
    }

    // What was typed into a square: the one new letter, read as the grid's capital. The
    // square's old letter, if the browser kept it beside the new one, is dropped first. A mark
    // typed just after a letter (ि after ब, ้ after ช) goes with that letter, in the square the
    // typing has just left, as the grid holds them.
    function typed(input) {
      const i = cellOf(input);
      if (i < 0) return;
      ui.hush('solved');
      const characters = squaresOf(input.value.normalize('NFC')).filter((c) => c.trim() !== '');
      const old = characters.indexOf(state.entries[i]);
      if (characters.length > 1 && old >= 0) characters.splice(old, 1);
      if (!characters.length) {
        render();
        return;
      }
      const letter = characters[characters.length - 1];
      const before = state.lastTyped;
      if (
        before >= 0 &&
        before !== i &&
        !state.revealed[before] &&
        state.entries[before] !== '' &&
        goesWith(state.entries[before], letter)
      ) {
        state.entries[before] = (state.entries[before] + letter).normalize('NFC');
        state.marks[before] = '';
        render();
        changed(true);
        return;
      }
      if (!state.revealed[i]) {
        state.entries[i] = capitalOf(letter);
        state.marks[i] = '';
      }
      advance();
      state.lastTyped = i;
      changed(true);
    }

    function currentClue() {
      const words = wordsAt[state.cell];
      return clues[words[state.axis] >= 0 ? words[state.axis] : words[1 - state.axis]];
    }

    // Another word is the player's next action: the last one's message goes.
    function select(i, axis) {
      state.lastTyped = -1;
      const before = currentClue();
      state.cell = i;
      state.axis = wordsAt[i][axis] >= 0 ? axis : 1 - axis;
      if (currentClue() !== before) ui.hush();
      render();
      cells[i].input.focus();
      selectAll(cells[i].input);
      keepInView(i);
    }

    function move(dx, dy) {
      let x = state.cell % width;
      let y = Math.floor(state.cell / width);
      for (x += dx, y += dy; x >= 0 && y >= 0 && x < width && y < height; x += dx, y += dy) {
        const i = y * width + x;
        if (solution[i] !== '') return select(i, dx !== 0 ? 0 : 1);
      }
    }

    function toggleAxis() {
      if (wordsAt[state.cell][1 - state.axis] >= 0) select(state.cell, 1 - state.axis);
    }

    // The next square of the word, or the same one at its end.
    function advance() {
      const word = currentClue().cells;
      const k = word.indexOf(state.cell);
      if (k + 1 < word.length) select(word[k + 1], state.axis);
    }

    function backspace() {
      ui.hush();
      const i = state.cell;
      if (state.entries[i] !== '' && !state.revealed[i]) return erase(i);
      const word = currentClue().cells;
      const k = word.indexOf(i);
      if (k > 0) {
        select(word[k - 1], state.axis);
        erase(word[k - 1]);
      }
    }

    function erase(i) {
      if (state.revealed[i]) return;
      state.entries[i] = '';
      state.marks[i] = '';
      changed();
    }

    function nextClue(step) {
      const next = clues[currentClue().index + step];
      if (!next) return false;
      goToClue(next);
      return true;
    }

    // A clue's first empty square, or its first square when it is full.
    function goToClue(clue) {
      select(clue.cells.find((i) => state.entries[i] === '') ?? clue.cells[0], clue.axis);
    }

    // A button pressed with the mouse gives the grid its keys back; pressed from the keyboard it
    // keeps the focus, so the player's place in the page stays where it was; tapped, it leaves
    // a phone's keyboard down, so that the grid can be seen whole.
    function act(event, pointer, what) {
      what();
      changed();
      if (event.detail > 0 && pointer !== 'touch') select(state.cell, state.axis);
    }

    function onWord(what) {
      const clue = currentClue();
      what(clue.cells, clue.name);
    }

    function check(which, name) {
      let right = 0;
      let wrong = 0;
      let empty = 0;
      for (const i of which) {
        state.marks[i] = '';
        if (state.entries[i] === '') ++empty;
        else if (state.entries[i] === solution[i]) {
          ++right;
          if (!state.revealed[i]) state.marks[i] = 'right';
        } else {
          ++wrong;
          state.marks[i] = 'wrong';
        }
      }
      say(t('%1: %2 right, %3 wrong, %4 empty.', name, right, wrong, empty));
    }

    function reveal(which, name) {
      for (const i of which) {
        if (state.entries[i] !== solution[i]) {
          state.entries[i] = solution[i];
          state.revealed[i] = true;
        }
        state.marks[i] = '';
      }
      say(t('Revealed %1.', name), 'revealed');
    }

    function clear(which, name) {
      for (const i of which) {
        state.entries[i] = '';
        state.revealed[i] = false;
        state.marks[i] = '';
      }
      say(t('Cleared %1.', name));
    }

    // What a screen reader says of a square: the words through it, the current direction's first.
    function cellLabel(i) {
      const words = wordsAt[i];
      const order = i === state.cell ? [state.axis, 1 - state.axis] : [0, 1];
      const parts = order
        .filter((axis) => words[axis] >= 0)
        .map((axis) => {
          const clue = clues[words[axis]];
          return t('%1, letter %2 of %3', clue.name, clue.cells.indexOf(i) + 1, clue.length);
        });
      const mark = state.revealed[i]
        ? `, ${t('revealed')}`
        : state.marks[i]
          ? `, ${t(state.marks[i])}`
          : '';
      return parts.join('; ') + mark;
    }

    function render() {
      root.classList.toggle('solved', state.solved);
      const clue = currentClue();
      const word = new Set(clue ? clue.cells : []);
      for (let i = 0; i < size; ++i) {
        const cell = cells[i];
        if (!cell) continue;
        const classes = [];
        if (i === state.cell) classes.push('current');
        if (word.has(i)) classes.push('in-word');
        if (state.marks[i]) classes.push(state.marks[i]);
        if (state.revealed[i]) classes.push('revealed');
        cell.td.className = classes.join(' ');
        if (cell.input.value !== state.entries[i]) cell.input.value = state.entries[i];
        cell.input.tabIndex = i === state.cell ? 0 : -1;
        cell.input.setAttribute('aria-label', cellLabel(i));
      }
      const crossing = clues[wordsAt[state.cell][1 - (clue ? clue.axis : 0)]];
      for (const other of clues) {
        const role = other === clue ? 'current' : other === crossing ? 'crossing' : '';
        items[other.index].className = role;
      }
      const line = clue ? `${clue.name}: ${clue.text}` : '';
      if (currentLine.textContent !== line) currentLine.textContent = line;
    }
  }

  // ---- Word search

  function wordSearch() {
    const letters = data.cells;
    const places = answers().places;
    const words = data.words.map((word, index) => {
      const [x, y, dx, dy] = places[index];
      word = { ...word, x, y, dx, dy };
      let capitals = '';
      for (let k = 0; k < word.length; ++k)
        capitals += letters[(word.y + k * word.dy) * width + word.x + k * word.dx];
      return { ...word, index, capitals };
    });
    // found[index]: where the player marked the word, and whether Reveal marked it instead.
    const found = new Array(words.length).fill(null);
    restore();
    let selection = null; // { x0, y0, x1, y1 } while a drag or a keyboard selection runs
    let anchor = null; // the keyboard selection's first letter
    let focusCell = 0;

    const ui = frame(
      {
        keys:
          'Drag across a word with the mouse or a finger. From the keyboard, move with the ' +
          'arrow keys and press Enter or Space on the first and on the last letter of a word; ' +
          'Escape lets go. Your progress stays in this browser.',
        touch:
          'Drag your finger across a word, from its first letter to its last, to mark it. ' +
          'Your progress stays in this browser.',
      },
      [
        {
          label: 'Reveal all',
          question: 'Reveal every word?',
          otherwise: 'keep looking',
          action: () => revealAll(),
        },
        {
          label: 'Clear all',
          question: 'Clear every word found?',
          otherwise: 'keep your work',
          action: () => clearAll(),
        },
        ...printButtons('Print as marked'),
      ]
    );
    const say = ui.say;
    const { grid, body } = table(`Word search, ${width} by ${height} letters`);
    const cells = buildGrid(body);
    const bands = element('div', { className: 'bands', 'aria-hidden': 'true' });
    const board = sized(element('div', { className: 'board' }));
    board.append(grid, bands);
    const list = element('section', { className: 'words', 'aria-label': t('Words to find') });
    const ul = element('ul');
    const items = words.map((word) => {
      const li = element('li', {}, word.text);
      li.append(element('span', { className: 'visually-hidden' }, `, ${t('found')}`));
      ul.append(li);
      return li;
    });
    list.append(element('h2', {}, t('Find these words')), ul);
    ui.layout.append(board, list);
    wireGrid(grid);
    render();

    function restore() {
      const saved = loadProgress();
      if (!saved || !Array.isArray(saved.found)) return;
      for (const entry of saved.found) {
        if (!Array.isArray(entry) || entry.length !== 6) continue;
        const [index, x0, y0, x1, y1, revealed] = entry;
        const whole = [index, x0, y0, x1, y1].every(Number.isInteger);
        const inside = [x0, x1].every((x) => x >= 0 && x < width) &&
          [y0, y1].every((y) => y >= 0 && y < height);
        if (whole && inside && index >= 0 && index < words.length)
          found[index] = { x0, y0, x1, y1, revealed: revealed === true };
      }
    }

    function save() {
      const kept = [];
      found.forEach((place, index) => {
        if (place) kept.push([index, place.x0, place.y0, place.x1, place.y1, place.revealed]);
      });
      saveProgress({ found: kept });
    }

    function buildGrid(tbody) {
      const made = [];
      for (let y = 0; y < height; ++y) {
        const row = element('tr', { role: 'row' });
        for (let x = 0; x < width; ++x) {
          const letter = letters[y * width + x];
          const td = element('td', {
            role: 'gridcell',
            tabindex: x + y === 0 ? '0' : '-1',
            'aria-label': `${letter}, row ${y + 1}, column ${x + 1}`,
          }, letter);
          row.append(td);
          made.push(td);
        }
        tbody.append(row);
      }
      return made;
    }

    function cellAt(event, grid, clamp) {
      const box = grid.getBoundingClientRect();
      let x = Math.floor(((event.clientX - box.left) / box.width) * width);
      let y = Math.floor(((event.clientY - box.top) / box.height) * height);
      if (!clamp && (x < 0 || y < 0 || x >= width || y >= height)) return null;
      x = Math.min(width - 1, Math.max(0, x));
      y = Math.min(height - 1, Math.max(0, y));
      return { x, y };
    }

    // The straight line of letters from the first one towards (x, y): along the nearest of the
    // eight directions, and no further than the grid.
    function line(x0, y0, x, y) {
      const dx = x - x0;
      const dy = y - y0;
      if (dx === 0 && dy === 0) return { x0, y0, x1: x0, y1: y0 };
      const eighth = Math.round(Math.atan2(dy, dx) / (Math.PI / 4));
      const ux = Math.round(Math.cos((eighth * Math.PI) / 4));
      const uy = Math.round(Math.sin((eighth * Math.PI) / 4));
      let steps = Math.max(0, Math.round((dx * ux + dy * uy) / (ux * ux + uy * uy)));
      const inside = (k) => {
        const [x1, y1] = [x0 + k * ux, y0 + k * uy];
        return x1 >= 0 && x1 < width && y1 >= 0 && y1 < height;
      };
      while (steps > 0 && !inside(steps)) --steps;
      return { x0, y0, x1: x0 + steps * ux, y1: y0 + steps * uy };
    }

    function wireGrid(gridElement) {
      let pointer = null;
      gridElement.addEventListener('pointerdown', (event) => {
        if (pointer !== null || (event.pointerType === 'mouse' && event.button !== 0)) return;
        const at = cellAt(event, gridElement, false);
        if (!at) return;
        event.preventDefault();
        ui.hush();
        pointer = event.pointerId;
        gridElement.setPointerCapture(pointer);
        anchor = null;
        selection = line(at.x, at.y, at.x, at.y);
        focusOn(at.y * width + at.x, false);
        render();
      });
      gridElement.addEventListener('pointermove', (event) => {
        if (event.pointerId !== pointer) return;
        const at = cellAt(event, gridElement, true);
        selection = line(selection.x0, selection.y0, at.x, at.y);
        render();
      });
      gridElement.addEventListener('pointerup', (event) => {
        if (event.pointerId !== pointer) return;
        pointer = null;
        finish(selection);
      });
      gridElement.addEventListener('pointercancel', (event) => {
        if (event.pointerId !== pointer) return;
        pointer = null;
        selection = null;
        render();
      });
      gridElement.addEventListener('keydown', onKey);
      gridElement.addEventListener('focusin', (event) => {
        const i = cells.indexOf(event.target);
        if (i >= 0 && i !== focusCell) focusOn(i, false);
      });
    }

    function focusOn(i, focus = true) {
      cells[focusCell].tabIndex = -1;
      focusCell = i;
      cells[i].tabIndex = 0;
      if (focus) cells[i].focus();
    }

    function onKey(event) {
      if (event.ctrlKey || event.metaKey || event.altKey) return;
      const moves = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
      const x = focusCell % width;
      const y = Math.floor(focusCell / width);
      if (event.key in moves) {
        if (!anchor) ui.hush();
        const [dx, dy] = moves[event.key];
        const nx = Math.min(width - 1, Math.max(0, x + dx));
        const ny = Math.min(height - 1, Math.max(0, y + dy));
        focusOn(ny * width + nx);
        if (anchor) selection = line(anchor.x, anchor.y, nx, ny);
      } else if (event.key === 'Enter' || event.key === ' ') {
        if (!anchor) {
          anchor = { x, y };
          selection = line(x, y, x, y);
          say(`From ${letters[focusCell]}: move to the last letter and press Enter.`);
        } else {
          anchor = null;
          finish(selection);
          return event.preventDefault();
        }
      } else if (event.key === 'Escape' && anchor) {
        anchor = null;
        selection = null;
        say(t('Let go.'));
      } else return;
      event.preventDefault();
      render();
    }

    function lettersOf(s) {
      const steps = Math.max(Math.abs(s.x1 - s.x0), Math.abs(s.y1 - s.y0));
      const ux = Math.sign(s.x1 - s.x0);
      const uy = Math.sign(s.y1 - s.y0);
      let text = '';
      for (let k = 0; k <= steps; ++k) text += letters[(s.y0 + k * uy) * width + s.x0 + k * ux];
      return text;
    }

    // A selection finds the word whose place it covers, either way round, or else a word not yet
    // found whose letters it reads, either way round.
    function finish(s) {
      selection = null;
      const x1 = (w) => w.x + (w.length - 1) * w.dx;
      const y1 = (w) => w.y + (w.length - 1) * w.dy;
      const atPlace = (w) =>
        (s.x0 === w.x && s.y0 === w.y && s.x1 === x1(w) && s.y1 === y1(w)) ||
        (s.x1 === w.x && s.y1 === w.y && s.x0 === x1(w) && s.y0 === y1(w));
      const text = lettersOf(s);
      const reversed = lettersOf({ x0: s.x1, y0: s.y1, x1: s.x0, y1: s.y0 });
      // More than one square: a square's letter may be several characters (बि).
      const many = s.x0 !== s.x1 || s.y0 !== s.y1;
      const word =
        words.find(atPlace) ??
        words.find((w) => !found[w.index] && many && [text, reversed].includes(w.capitals));
      if (!word) say(many ? t('%1 is not one of the words.', text) : '');
      else if (found[word.index]) say(t('%1 is found already.', word.text));
      else {
        found[word.index] = { ...s, revealed: false };
        const count = found.filter(Boolean).length;
        const all = count === words.length;
        const tally = all ? t('every word is found') : t('%1 of %2', count, words.length);
        say(t('Found %1: %2.', word.text, tally), all ? 'solved' : '');
        save();
      }
      render();
    }

    function revealAll() {
      words.forEach((w, index) => {
        const [x1, y1] = [w.x + (w.length - 1) * w.dx, w.y + (w.length - 1) * w.dy];
        if (!found[index]) found[index] = { x0: w.x, y0: w.y, x1, y1, revealed: true };
      });
      save();
      say(t('Revealed every word.'), 'revealed');
      render();
    }

    function clearAll() {
      found.fill(null);
      save();
      say(t('Cleared every word found.'));
      render();
    }

    // A rounded band from the centre of the first letter to the centre of the last.
    function band(s, className) {
      const dx = s.x1 - s.x0;
      const dy = s.y1 - s.y0;
      const node = element('div', { className: `band ${className}` });
      node.style.setProperty('--x', String(s.x0));
      node.style.setProperty('--y', String(s.y0));
      node.style.setProperty('--length', String(Math.hypot(dx, dy)));
      node.style.setProperty('--angle', `${Math.atan2(dy, dx)}rad`);
      return node;
    }

    function render() {
      const marks = [];
      found.forEach((place, index) => {
        if (place) marks.push(band(place, place.revealed ? 'revealed' : 'found'));
        items[index].className = place ? (place.revealed ? 'found revealed' : 'found') : '';
      });
      if (selection) marks.push(band(selection, 'selecting'));
      bands.replaceChildren(...marks);
    }
  }

  if (data.kind === 'crossword') crossword();
  else wordSearch();
})();
