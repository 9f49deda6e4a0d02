#!/usr/bin/env node
// The time from Make to the first layout of samples/words100.txt drawn in the web page, in
// headless Chromium from file:// with 2 workers: as the page measures it (Make pressed to the
// frame that shows the layout, body[data-first-layout-ms]) and as the test sees it from outside
// (the click sent to the status read back). Pressed at once when the page is ready, while its
// workers may still be starting, and again after a pause, as a person who types a list would.
// Figures for people to read, in bench/README.md.
//
// Usage: node bench/web_first.js PAGE.html READERS-DIR CHROMIUM [RUNS]
'use strict';

const fs = require('node:fs');
const { createRequire } = require('node:module');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const [page, readers, chromium, runs = '5'] = process.argv.slice(2);
const list = fs.readFileSync(path.join(__dirname, '..', 'samples', 'words100.txt'), 'utf8');
const puppeteer = createRequire(path.join(path.resolve(readers), 'package.json'))('puppeteer-core');

async function firstLayout(browser, pauseMs) {
  const tab = await browser.newPage();
  await tab.goto(pathToFileURL(path.resolve(page)).href + '?workers=2');
  await tab.waitForSelector('body[data-ready="true"]');
  await new Promise((r) => setTimeout(r, pauseMs));
  await tab.$eval('#words', (t, text) => { t.value = text; }, list);
  await tab.select('#field-search', 'compact');
  const sent = Date.now();
  await tab.click('#make');
  await tab.waitForFunction(() => / of 100 words/.test(document.getElementById('status').textContent),
    { timeout: 20000, polling: 5 });
  const outside = Date.now() - sent;
  await tab.waitForSelector('body[data-first-layout-ms]', { timeout: 5000 });
  const inside = Number(await tab.$eval('body', (b) => b.dataset.firstLayoutMs));
  await tab.click('#stop');
  await tab.close();
  return { inside, outside };
}

(async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lexigrid-bench-'));
  const browser = await puppeteer.launch({ executablePath: chromium, pipe: true, ignoreDefaultArgs: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', `--user-data-dir=${profile}`, 'about:blank'] });
  try {
    for (const [what, pause] of [['at once', 0], ['after 2 s', 2000]]) {
      const got = [];
      for (let k = 0; k < Number(runs); ++k) got.push(await firstLayout(browser, pause));
      const show = (key) => got.map((g) => g[key]).join(', ');
      console.log(`Make ${what}: drawn ${show('inside')} ms after Make; seen from outside ${show('outside')} ms`);
    }
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
})();
