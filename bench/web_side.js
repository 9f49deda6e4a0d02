#!/usr/bin/env node
// The web page in headless Chromium against lexigrid-cli: the side of the best crossword of
// samples/words40.txt after 10 s of the compact search, the page with 2 workers and the tool with
// 2 threads. A figure for people to read, in bench/README.md.
//
// Usage: node bench/web_side.js PAGE.html LEXIGRID-CLI READERS-DIR CHROMIUM [SECONDS]
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const { createRequire } = require('node:module');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const [page, cli, readers, chromium, seconds = '10'] = process.argv.slice(2);
const list = path.join(__dirname, '..', 'samples', 'words40.txt');
const puppeteer = createRequire(path.join(path.resolve(readers), 'package.json'))('puppeteer-core');

function nativeSide() {
  const json = JSON.parse(execFileSync(cli, ['--search', 'compact', '--seconds', seconds,
    '--threads', '2', '--format', 'json', list], { encoding: 'utf8' }));
  return Math.max(json.quality.width, json.quality.height);
}

async function pageSide() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lexigrid-bench-'));
  const browser = await puppeteer.launch({ executablePath: chromium, pipe: true, ignoreDefaultArgs: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', `--user-data-dir=${profile}`, 'about:blank'] });
  try {
    const tab = await browser.newPage();
    await tab.goto(pathToFileURL(path.resolve(page)).href + '?workers=2');
    await tab.waitForSelector('body[data-ready="true"]');
    await tab.$eval('#words', (t, text) => { t.value = text; }, fs.readFileSync(list, 'utf8'));
    await tab.select('#field-search', 'compact');
    await tab.click('#make');
    await new Promise((r) => setTimeout(r, Number(seconds) * 1000));
    await tab.click('#stop');
    await tab.waitForSelector('body[data-made="1"]', { timeout: 5000 });
    const json = await tab.evaluate(() => JSON.parse(new TextDecoder().decode(made.bundle.json)));
    return Math.max(json.quality.width, json.quality.height);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

(async () => {
  const web = await pageSide();
  const native = nativeSide();
  console.log(`side after ${seconds} s on words40: page (2 workers) ${web}, tool (2 threads) ${native}`);
})();
