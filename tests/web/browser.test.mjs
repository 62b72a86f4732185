// Plays the web build in headless Chromium: Stage101 solved by touches replayed from the autoplay's
// solution, the record found again after a reload, screenshots checked, and the page's figures
// (first frame, pacing while waiting, download size) written beside the screenshots.
//   node --test tests/web/          (after the web and asan builds; scripts/test.sh does all of it)
// QV_CHROMIUM names the browser (default /usr/bin/chromium).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdirSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const pageDir = path.join(root, 'build/web/app/web');
const outDir = path.join(root, 'build/web-test');
const touchScript = path.join(root, 'build/asan/tests/web/quadview-touch-script');
const WIDTH = 540;
const HEIGHT = 960;
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

let server, base, browser, context, page, cdp;
const logLines = [];
const figures = {};

function serve() {
  return new Promise(resolve => {
    const s = createServer((req, res) => {
      const file = path.join(pageDir, path.normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)));
      if (!file.startsWith(pageDir + path.sep)) { res.writeHead(403).end(); return; }
      try {
        const body = readFileSync(file);
        res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' }).end(body);
      } catch {
        res.writeHead(404).end();
      }
    });
    s.listen(0, '127.0.0.1', () => resolve(s));
  });
}

// What the page reports about itself (WebMain's qv_debug_state).
const state = () => page.evaluate(() => JSON.parse(Module.ccall('qv_debug_state', 'string', [], [])));

// The stage records as the game reads them from its store (WebMain's qv_stage_records).
const records = () => page.evaluate(() => JSON.parse(Module.ccall('qv_stage_records', 'string', [], [])));

// Until every write to the store has been copied to the browser's storage.
const saved = () => page.waitForFunction(() => !Module.qvSaving && !Module.qvSaveQueued && Module.qvSaves > 0);

async function waitFor(what, predicate, ms = 20000) {
  const end = Date.now() + ms;
  for (;;) {
    const s = await state().catch(() => null);
    if (s && predicate(s)) return s;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}: ${JSON.stringify(s)?.slice(0, 300)}`);
    await new Promise(r => setTimeout(r, 50));
  }
}

async function waitForLog(pattern, ms = 20000) {
  const end = Date.now() + ms;
  for (;;) {
    const line = logLines.find(l => (typeof pattern === 'string' ? l === pattern : pattern.test(l)));
    if (line) return line;
    if (Date.now() > end) throw new Error(`the page never logged ${pattern}`);
    await new Promise(r => setTimeout(r, 50));
  }
}

async function open(query) {
  await page.goto(`${base}/quadview.html${query}`);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true);
  return waitFor('the first frame', s => s.presented > 0);
}

// Runs the page until its engine has started `count` more frames.
function frames(count) {
  return page.evaluate(n => new Promise(resolve => {
    const read = () => JSON.parse(Module.ccall('qv_debug_state', 'string', [], [])).frames;
    const until = read() + n;
    (function wait() { read() >= until ? resolve() : requestAnimationFrame(wait); })();
  }), count);
}

// Pixel statistics of a screenshot's rectangle, decoded by the browser itself.
async function regionStats(png, [x, y, w, h]) {
  const probe = await context.newPage();
  const stats = await probe.evaluate(async ({ data, x, y, w, h }) => {
    const bytes = Uint8Array.from(atob(data), c => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const g = canvas.getContext('2d');
    g.drawImage(image, 0, 0);
    const px = g.getImageData(x, y, w, h).data;
    let sum = 0, sumSq = 0, bright = 0, green = 0;
    const n = px.length / 4;
    for (let i = 0; i < px.length; i += 4) {
      const v = (px[i] + px[i + 1] + px[i + 2]) / 3;
      sum += v; sumSq += v * v; if (v > 128) bright++;
      if (px[i + 1] > 150 && px[i + 1] > 1.5 * px[i] && px[i + 1] > 1.5 * px[i + 2]) green++;
    }
    const mean = sum / n;
    return { mean, stddev: Math.sqrt(sumSq / n - mean * mean), bright: bright / n, green: green / n };
  }, { data: png.toString('base64'), x, y, w, h });
  await probe.close();
  return stats;
}

async function screenshot(name) {
  const png = await page.screenshot({ path: path.join(outDir, name) });
  return png;
}

before(async () => {
  mkdirSync(outDir, { recursive: true });
  server = await serve();
  base = `http://127.0.0.1:${server.address().port}`;
  browser = await chromium.launch({ executablePath: process.env.QV_CHROMIUM || '/usr/bin/chromium',
                                    args: ['--no-sandbox', '--enable-unsafe-swiftshader'] });
  context = await browser.newContext({ viewport: { width: WIDTH, height: HEIGHT }, deviceScaleFactor: 1,
                                       hasTouch: true, isMobile: true });
  page = await context.newPage();
  page.on('console', m => {
    logLines.push(m.text());
    if (/error|fail|exception/i.test(m.text())) console.log('page:', m.text());
  });
  cdp = await context.newCDPSession(page);
});

after(async () => {
  writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  await browser?.close();
  server?.close();
});

test('the download is the page, its script, its wasm and its packed content', () => {
  const sizes = {};
  for (const name of readdirSync(pageDir).filter(n => /^quadview\.(html|js|wasm|data)$/.test(n))) {
    const bytes = readFileSync(path.join(pageDir, name));
    sizes[name] = { bytes: statSync(path.join(pageDir, name)).size, gzipped: gzipSync(bytes, { level: 9 }).length };
  }
  assert.deepEqual(Object.keys(sizes).sort(), ['quadview.data', 'quadview.html', 'quadview.js', 'quadview.wasm']);
  figures.download = sizes;
  figures.downloadGzippedTotal = Object.values(sizes).reduce((a, s) => a + s.gzipped, 0);
});

test('Stage101 boots into its four views and its shelf', async () => {
  const t0 = Date.now();
  const first = await open('?scene=Stage101');
  figures.firstFrameMs = first.firstFrameMs;
  figures.firstFrameWallMs = Date.now() - t0;
  // The boot blinks the screen's parts in one after another: the views hold grid lines once the
  // last camera is shown, about 4 s in.
  let png = null;
  let views = null;
  let slot = null;
  for (let i = 0; i < 60; ++i) {
    png = await screenshot('stage101-start.png');
    views = await regionStats(png, [20, 230, 500, 500]);
    slot = await regionStats(png, [20, 812, 75, 75]);
    if (views.stddev > 15 && views.bright > 0.02 && slot.stddev > 20) break;
    await new Promise(r => setTimeout(r, 250));
  }
  const whole = await regionStats(png, [0, 0, WIDTH, HEIGHT]);
  assert.ok(whole.stddev > 10, `the page is blank: ${JSON.stringify(whole)}`);
  // The square of views holds grid lines; the boot texts type in the script panel above them, and
  // the band between the two is empty.
  const script = await regionStats(png, [20, 85, 500, 130]);
  const gap = await regionStats(png, [0, 219, WIDTH, 9]);
  assert.ok(views.stddev > 15 && views.bright > 0.02, `no grid in the views: ${JSON.stringify(views)}`);
  assert.ok(script.stddev > 3, `no script in its panel: ${JSON.stringify(script)}`);
  assert.ok(gap.stddev < 3, `something drawn between the script and the views: ${JSON.stringify(gap)}`);
  // The shelf's first slot shows an item.
  assert.ok(slot.stddev > 20, `no item on the shelf: ${JSON.stringify(slot)}`);
});

test('touches replaying the validator\'s solution solve Stage101', async () => {
  const scriptFile = path.join(outDir, 'stage101-touches.json');
  execFileSync(touchScript, [path.join(root, 'content'), 'Stage101', String(WIDTH), String(HEIGHT), scriptFile],
               { stdio: ['ignore', 'ignore', 'pipe'] });
  const script = JSON.parse(readFileSync(scriptFile, 'utf8'));

  let down = null;
  for (const [kind, x, y] of script.steps) {
    if (kind === 'press' || kind === 'move') {
      const type = kind === 'press' || !down ? 'touchStart' : 'touchMove';
      await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: [{ x, y, id: 1 }] });
      down = { x, y };
    } else if (kind === 'release') {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      down = null;
    }
    await frames(1);
  }
  // The mixer's device is the page's AudioContext, playing once a tap has let it (headless
  // Chromium lets it play from the start, so the gesture itself is not seen here).
  assert.equal(await page.evaluate(() => Module.SDL2?.audioContext?.state), 'running', 'no sound device');
  await waitForLog(/^Local stage info updated: /).catch(async e => {
    await screenshot('stage101-unsolved.png');
    throw e;
  });
  // The win synchronises the record, so the local services ask to sign in: "Not now", as a player
  // might; the views are pictured before the goal panel comes over them 0.8 s after the win.
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 372, y: 569, id: 1 }] });
  await frames(1);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await frames(2);
  const png = await screenshot('stage101-solved.png');
  // Each goal view (top, left, front) shows its matched piece in the day's green.
  for (const [name, rect] of [['top', [290, 250, 210, 210]], ['left', [40, 500, 210, 210]], ['front', [290, 500, 210, 210]]]) {
    const view = await regionStats(png, rect);
    assert.ok(view.green > 0.005, `the ${name} view shows no matched piece: ${JSON.stringify(view)}`);
  }
  const start = await regionStats(readFileSync(path.join(outDir, 'stage101-start.png')), [290, 250, 210, 210]);
  assert.ok(start.green < 0.001, `the top view was green before the solve: ${JSON.stringify(start)}`);
});

test('a waiting page runs at its frame rate and presents nothing', async () => {
  await waitFor('the waiting frame rate', s => s.targetFrameRate === 30);
  await frames(30);
  const before = await state();
  const rafs = await page.evaluate(() => new Promise(resolve => {
    let n = 0; const end = performance.now() + 3000;
    (function count(t) { n++; t < end ? requestAnimationFrame(count) : resolve(n); })(performance.now());
  }));
  const s = await state();
  const last = s.frameStarts.at(-1);
  const starts = s.frameStarts.filter(t => t >= last - 3);
  const gaps = starts.slice(1).map((t, i) => (t - starts[i]) * 1000).sort((a, b) => a - b);
  const at = q => gaps[Math.min(gaps.length - 1, Math.floor(q * gaps.length))];
  figures.waiting = { targetFrameRate: s.targetFrameRate, seconds: 3, animationFrames: rafs,
                      framesRun: s.frames - before.frames, framesPresented: s.presented - before.presented,
                      frameGapMs: { median: at(0.5), p05: at(0.05), p95: at(0.95) } };
  assert.equal(s.targetFrameRate, 30);
  assert.ok(Math.abs(at(0.5) - 1000 / 30) < 4, `frames are not 1/30 s apart: ${JSON.stringify(figures.waiting)}`);
  assert.equal(s.presented - before.presented, 0, 'a waiting stage presented frames');
});

test('what the game stores survives a reload', async () => {
  // The record of the solve above, with the score line the day's stage list shows under it.
  await saved();
  const stage101 = async () => (await records()).find(r => r.stage === 'Stage101');
  const solved = await stage101();
  assert.ok(solved?.cleared, `no cleared Stage101 record: ${JSON.stringify(await records())}`);
  assert.match(solved.scoreLine, /^\u2514 \d+m \d+s, \d+\/\d+$/);
  // The engine check scene counts launches in the preference store: one more after each reload.
  const runs = async () => {
    const line = await waitForLog(/^Engine check run \d+$/);
    return Number(line.match(/\d+$/)[0]);
  };
  logLines.length = 0;
  await open('?scene=Engine%20Check');
  const first = await runs();
  await saved();
  logLines.length = 0;
  await open('?scene=Engine%20Check');
  assert.equal(await runs(), first + 1);
  assert.deepEqual(await stage101(), solved, 'the stage record changed over the reloads');
});

test('the back button stays in the game, as its back key', async () => {
  await open('?scene=Stage101');
  const url = page.url();
  const before = (await state()).frames;
  await page.goBack();
  await frames(5);
  assert.equal(page.url(), url);
  assert.ok((await state()).frames > before + 4, 'the game stopped after the back button');
});
