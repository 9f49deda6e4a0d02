#!/usr/bin/env node
// The web page's engine (WebAssembly, under node, one core) against the native lexigrid-cli on one
// thread: trials per second of the classic and the compact search on 10, 40 and 100 words, and
// the time to the first layout of 100 words. Figures for people to read, in bench/README.md.
//
// Usage: node --no-experimental-fetch bench/web_rate.js ENGINE.js LEXIGRID-CLI [SAMPLES]
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const [enginePath, cli, samples = path.join(__dirname, '..', 'samples')] = process.argv.slice(2);
const LexigridEngine = require(path.resolve(enginePath));

// A few seconds of each on one core: the classic rows long enough that the module's first,
// unoptimised code and the tool's start are a small share of them.
const Trials = { classic: { 10: 200000, 40: 40000, 100: 8000 }, compact: { 10: 8, 40: 4, 100: 2 } };

function nativeRate(search, list, trials) {
  const start = process.hrtime.bigint();
  execFileSync(cli, ['--search', search, '--trials', String(trials), '--threads', '1', '--seed', '1',
    '--format', 'json', list]);
  return trials / (Number(process.hrtime.bigint() - start) / 1e9);
}

function wasmRun(engine, search, text, trials) {
  const start = process.hrtime.bigint();
  const faults = engine.ccall('lexi_begin', 'string',
    ['string', 'string', 'number', 'number', 'number', 'number'],
    [JSON.stringify({ search }), text, 1, trials, 0, 1]);
  if (faults !== '[]') throw new Error(faults);
  // The first layout the page would show: the engine's first news, which may come while the
  // first trial runs.
  let first = null;
  engine.onNews = () => { if (first === null) first = Number(process.hrtime.bigint() - start) / 1e6; };
  // As the page's workers step them: classic trials many to a call, compact ones one.
  const steps = search === 'classic' ? 64 : 1;
  while (!engine.ccall('lexi_done', 'number', [], []))
    engine.ccall('lexi_step', 'number', ['number'], [steps]);
  engine.ccall('lexi_finish', 'string', [], []);
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  return { rate: trials / seconds, firstMs: first };
}

async function main() {
  const engine = await LexigridEngine();
  console.log('search   words  wasm trials/s  native trials/s  native/wasm  wasm first layout (ms)');
  for (const search of ['classic', 'compact'])
    for (const words of [10, 40, 100]) {
      const list = path.join(samples, `words${words}.txt`);
      const trials = Trials[search][words];
      const wasm = wasmRun(engine, search, fs.readFileSync(list, 'utf8'), trials);
      const native = nativeRate(search, list, trials);
      console.log(`${search.padEnd(8)} ${String(words).padStart(5)} ${wasm.rate.toPrecision(4).padStart(14)}` +
        ` ${native.toPrecision(4).padStart(16)} ${(native / wasm.rate).toFixed(2).padStart(12)}` +
        ` ${(wasm.firstMs ?? NaN).toFixed(1).padStart(24)}`);
    }
}

main();
