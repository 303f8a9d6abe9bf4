// Plays the browser version in Chromium with a phone's screen, by touch alone.
// node phone_test.js WEB_BUILD_FOLDER PLAYWRIGHT_FOLDER [SCREENSHOT_FOLDER]
'use strict';
const assert = require('node:assert');
const {execSync} = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const {after, before, test} = require('node:test');

const [build, playwright, screenshots] = process.argv.slice(2).map((folder) => path.resolve(folder));
const SCREEN = {width: 390, height: 844};
const PATIENCE_MS = 180000;
const sleep = (ms) => new Promise((resume) => setTimeout(resume, ms));

let browser;
const chromium = () => require(playwright).chromium;
const BROWSER = {
  executablePath: execSync('command -v chromium').toString().trim(),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
};
let bytesServed = 0;
/** What the server was asked for, and what it answers. */
const served = [];
const network = {down: false, broken: new Set()};
const TYPES = {html: 'text/html', js: 'text/javascript', json: 'application/json', wasm: 'application/wasm',
  png: 'image/png', webmanifest: 'application/manifest+json'};

// /probe/ is the site with the probing build in the game's place, and /bin/ holds the other programs.
const sites = {site: path.join(build, 'site'), probe: path.join(build, 'probe_site'), bin: path.join(build, 'bin')};
const server = http.createServer((request, response) => {
  if (network.down) return request.socket.destroy();
  const [, folder, name] = request.url.split('?')[0].match(/^\/(\w*)\/?(.*)/);
  const file = folder in sites && path.join(sites[folder], name || 'index.html');
  served.push(request.url);
  if (!file || !fs.existsSync(file) || network.broken.has(name)) {
    return response.writeHead(404, {'content-type': 'text/html'}).end('<p>Not found');
  }
  bytesServed += fs.statSync(file).size;
  response.writeHead(200, {'content-type': TYPES[path.extname(file).slice(1)] || 'application/octet-stream'});
  response.end(fs.readFileSync(file));
});
const origin = () => `http://127.0.0.1:${server.address().port}`;

class Phone {
  /** `asInstalled` gives the browser a profile of its own, as a player's, where a private one would do. */
  static async open(t, address, prepare = () => {}, asInstalled = false) {
    const phone = new Phone();
    const device = {viewport: SCREEN, isMobile: true, hasTouch: true, locale: 'en-GB'};
    const profile = asInstalled && fs.mkdtempSync(path.join(os.tmpdir(), 'phone-profile-'));
    const context = profile ? await chromium().launchPersistentContext(profile, {...BROWSER, ...device}) :
      await browser.newContext(device);
    t.after(async () => {
      await context.close();
      if (profile) fs.rmSync(profile, {recursive: true});
    });
    await phone.openPage(context, address, prepare);
    return phone;
  }

  async openPage(context, address, prepare = () => {}) {
    this.page = await context.newPage();
    this.page.setDefaultTimeout(PATIENCE_MS);
    this.devtools = await context.newCDPSession(this.page);
    this.lines = [];
    this.faults = [];
    this.page.on('console', (line) => this.lines.push(line.text()));
    this.page.on('pageerror', (error) => this.faults.push(error.stack));
    this.page.on('request', (request) => request.url().startsWith(origin()) || this.faults.push(request.url()));
    await prepare(this.page);
    await this.page.goto(origin() + address);
  }

  /** Closes the game, as a player closes the app, and opens it again. */
  async reopen() {
    const context = this.page.context();
    const address = new URL(this.page.url()).pathname;
    await this.page.close();
    await this.openPage(context, address);
    await this.until('ClickOn_PlayBattles');
    return this.state();
  }

  state() {
    return this.page.evaluate(async () => ({build, second: Boolean(window.secondBuild), stores: await caches.keys()}));
  }

  /** Null while the game is not running, as when the page is being loaded again. */
  ask(question, ...words) {
    return this.page.evaluate(([question, words]) => document.getElementById('cover').hidden ?
      JSON.parse(game.ccall(question, 'string', words.map(() => 'string'), words)) : null, [question, words])
      .catch((error) => /context was destroyed|navigation/.test(error.message) ? null : Promise.reject(error));
  }

  /** Waits until the offline worker has stored the whole site and serves the page. */
  keptOffline() {
    return this.waitFor('the site to be stored', () => this.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return Boolean(registration && registration.active && navigator.serviceWorker.controller);
    }));
  }

  /** Asks the server for a new build and answers how its storing ended: "installed", "redundant" or "unchanged". */
  update() {
    return this.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update().catch(() => {});
      const worker = registration.installing || registration.waiting;
      if (!worker || worker.state !== 'installing') return worker ? worker.state : 'unchanged';
      return new Promise((settled) =>
        worker.addEventListener('statechange', () => worker.state !== 'installing' && settled(worker.state)));
    });
  }

  /** Once the browser's own look for a new build on the way in has ended. */
  async startAgain() {
    await this.page.reload();
    await this.until('ClickOn_PlayBattles');
    await this.waitFor('the look for a new build', () => this.page.evaluate(() =>
      navigator.serviceWorker.getRegistration().then((registration) => !registration || !registration.installing)));
    return this.state();
  }

  async waitFor(what, look) {
    for (const end = Date.now() + PATIENCE_MS; Date.now() < end; await sleep(100)) {
      assert.deepEqual(this.faults, []);
      const found = await look();
      if (found) return found;
    }
    assert.fail(`waited in vain for ${what}\n${this.lines.join('\n')}`);
  }

  until(target) {
    return this.waitFor(target, () => this.ask('locate', target).then((found) => found && found.free && found));
  }

  async letTimePass(seconds) {
    const end = (await this.ask('survey')).time + seconds;
    await this.waitFor('time to pass', async () => (await this.ask('survey')).time >= end);
  }

  async touch(type, ...points) {
    const touchPoints = points.map(({x, y}, id) => ({x: x * SCREEN.width, y: y * SCREEN.height, id}));
    await this.devtools.send('Input.dispatchTouchEvent', {type, touchPoints});
    await this.letTimePass(0.05);
  }

  async tap(...targets) {
    for (const target of targets) {
      await this.touch('touchStart', await this.until(target));
      await this.touch('touchEnd');
    }
  }

  /** `fingersAt` gives the fingers' places for a share of the gesture. */
  async gesture(fingersAt) {
    await this.touch('touchStart', ...fingersAt(0));
    for (const share of [0, 0.25, 0.5, 0.75, 1]) await this.touch('touchMove', ...fingersAt(share));
    await this.touch('touchEnd');
  }

  /** The size of a screenshot, which tells a picture from a blank screen. */
  async look(name) {
    return (await this.page.screenshot({path: screenshots && path.join(screenshots, `${name}.png`)})).length;
  }

  message() {
    return this.page.locator('#message:not(:empty)').textContent();
  }
}

before(async () => {
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  browser = await chromium().launch(BROWSER);
});

after(async () => {
  await browser.close();
  server.close();
});

test('the real site shows its menu after at most 8 MB', async (t) => {
  bytesServed = 0;
  const phone = await Phone.open(t, '/site/');
  await phone.page.waitForRequest(/music\/menu/);
  await sleep(4000);
  t.diagnostic(`${(bytesServed / 1e6).toFixed(2)} MB downloaded`);
  assert.ok(bytesServed <= 8e6);
  assert.ok(await phone.look('first_run') > 50000);
  assert.deepEqual(phone.faults, []);
});

test('a first run, a custom battle, a march, a save and a reload', async (t) => {
  const phone = await Phone.open(t, '/probe/');
  await phone.tap('ClickOn_AcceptStyle', 'ClickOn_ClosePatchNotes');
  assert.equal(await phone.page.evaluate(() => game.SDL2.audioContext.state), 'running');

  await phone.tap('ClickOn_PlayBattles', 'ClickOn_CustomBattle', 'ClickOn_PlayerAvailableUnit:0',
                  'ClickOn_PlayerAvailableUnit:1', 'ClickOn_EnemyAvailableUnit:0', 'ClickOn_StartCustomBattle');
  await phone.until('ClickOn_SelectAll');
  await phone.letTimePass(1.5);
  await phone.tap('ClickOn_SelectAll');
  const deployed = await phone.ask('survey');
  await phone.gesture((share) => [{x: deployed.units[0].x + 0.2 * share, y: deployed.units[0].y}]);
  (await phone.ask('survey')).units.forEach((unit, i) => assert.ok(unit.x > deployed.units[i].x + 0.1));
  await phone.tap('ClickOn_Deselect');
  await phone.gesture((share) => [{x: 0.45 - 0.3 * share, y: 0.45}, {x: 0.55 + 0.3 * share, y: 0.45}]);
  assert.ok((await phone.ask('survey')).zoom < deployed.zoom - 1);
  await phone.tap('ClickOn_StartBattle');
  const picture = await phone.look('battle');

  await phone.page.evaluate(async () => {
    const control = document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context');
    control.loseContext();
    await new Promise((resume) => setTimeout(resume, 500));
    control.restoreContext();
  });
  await phone.letTimePass(1);
  assert.ok(await phone.look('restored') > picture * 0.8);

  await phone.tap('ClickOn_Options', 'ClickOn_O_MainMenu', 'ClickOn_PlayCampaign', 'ClickOn_ChooseDifficulty',
                  'ClickOn_Difficulty:0');
  await phone.until('ClickOn_LeftScreenButton:2');
  await phone.tap('ClickOn_Options', 'ClickOn_SaveGame', 'ClickOn_NextSettlementShowMenu');
  await phone.letTimePass(1);
  await phone.tap('ClickOn_NextSettlementMove');
  await phone.waitFor('the days to pass', async () => Number((await phone.ask('locate', 'text_day')).text) > 3);
  await phone.look('march');

  await phone.page.reload();
  await phone.tap('ClickOn_PlayCampaign', 'ClickOn_OpenLoadScreen', 'ClickOn_LoadCampaign:0');
  assert.equal((await phone.until('currentIconName')).text, 'Nova Velmora');
  await phone.tap('ClickOn_Options');
  assert.deepEqual(phone.lines.filter((line) => line.startsWith('error')), []);

  assert.ok(await phone.page.evaluate(() => document.fullscreenElement !== null));
  const exit = await phone.until('ClickOn_O_Exit');
  await phone.page.touchscreen.tap(exit.x * SCREEN.width, exit.y * SCREEN.height);
  assert.match(await phone.message(), /Farewell/);
});

test('a hidden page is silent, and one without storage still plays', async (t) => {
  const phone = await Phone.open(t, '/probe/', (page) =>
    page.addInitScript(() => Object.defineProperty(window, 'indexedDB', {value: undefined})));
  await phone.tap('ClickOn_AcceptStyle', 'ClickOn_ClosePatchNotes');
  assert.ok(phone.lines.some((line) => line.includes('refuses storage')));

  await phone.page.evaluate(() => {
    Object.defineProperty(document, 'hidden', {value: true});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await phone.page.waitForFunction(() => game.SDL2.audioContext.state === 'suspended');
});

test('the page says why it cannot start', async (t) => {
  const cases = [
    [/WebAssembly/, (page) => page.addInitScript(() => delete window.WebAssembly)],
    [/WebGL/, (page) => page.addInitScript(() => HTMLCanvasElement.prototype.getContext = () => null)],
    [/downloaded/, (page) => page.route('**/velmora.wasm', (route) => route.abort())],
  ];
  for (const [sentence, sabotage] of cases) assert.match(await (await Phone.open(t, '/site/', sabotage)).message(), sentence);
});

test('the site installs as an app', async (t) => {
  const phone = await Phone.open(t, '/probe/', undefined, true);
  await phone.tap('ClickOn_AcceptStyle');
  await phone.keptOffline();
  const {errors, data} = await phone.devtools.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.deepEqual([manifest.display, manifest.orientation], ['fullscreen', 'any']);
  assert.deepEqual(manifest.icons.map((icon) => icon.purpose), ['any', 'any', 'maskable']);
  const appleIcon = await phone.page.evaluate(() => document.querySelector('link[rel=apple-touch-icon]').getAttribute('href'));
  for (const {src, sizes} of [...manifest.icons, {src: appleIcon, sizes: '180x180'}]) {
    const picture = fs.readFileSync(path.join(sites.probe, src));
    assert.equal(`${picture.readUInt32BE(16)}x${picture.readUInt32BE(20)}`, sizes, src);
  }
  assert.deepEqual((await phone.devtools.send('Page.getInstallabilityErrors')).installabilityErrors, []);
});

test('once stored, the game starts and fights with no network, and comes again without downloading', async (t) => {
  const phone = await Phone.open(t, '/probe/');
  await phone.tap('ClickOn_AcceptStyle', 'ClickOn_ClosePatchNotes');
  await phone.keptOffline();
  served.length = 0;
  await phone.startAgain();
  assert.deepEqual(served.filter((address) => !address.endsWith('/offline.js')), []);

  network.down = true;
  t.after(() => network.down = false);
  await phone.page.context().setOffline(true);
  await phone.startAgain();
  await phone.tap('ClickOn_PlayBattles', 'ClickOn_CustomBattle', 'ClickOn_PlayerAvailableUnit:0',
                  'ClickOn_EnemyAvailableUnit:0', 'ClickOn_StartCustomBattle', 'ClickOn_StartBattle');
  await phone.letTimePass(2);
  assert.deepEqual(phone.lines.filter((line) => /^error|Missing/.test(line)), []);
});

test('a page that the offline worker does not serve stores only its own build\'s files', async (t) => {
  const phone = await Phone.open(t, '/probe/');
  await phone.tap('ClickOn_AcceptStyle', 'ClickOn_ClosePatchNotes');
  await phone.keptOffline();
  const {build: name} = await phone.state();
  const store = `velmora-${name}`;
  const index = JSON.parse(fs.readFileSync(path.join(sites.probe, 'index.json')));
  const altered = `assets/${Object.keys(index.assets).find((file) => file.endsWith('.json'))}`;
  const original = fs.readFileSync(path.join(sites.probe, altered));
  /** The digest of what the store holds under a name, or null. */
  const stored = (file) => phone.page.evaluate(async ([store, file]) => {
    const kept = await (await caches.open(store)).match(file);
    if (!kept) return null;
    const hash = await crypto.subtle.digest('SHA-256', await kept.arrayBuffer());
    return Array.from(new Uint8Array(hash), (byte) => byte.toString(16).padStart(2, '0')).join('');
  }, [store, file]);
  assert.equal(await stored(altered), index.files[altered]);

  // As when the server moves on to another build while the page downloads, after it has read index.json.
  await phone.page.route(`**/${altered}`, (route) => route.fulfill({body: Buffer.concat([original, Buffer.from('\n')])}));
  await phone.page.evaluate((store) => caches.open(store).then((cache) => cache.delete('velmora.wasm')), store);
  // Loaded again past every store, as a reload that bypasses the browser's caches does.
  await phone.devtools.send('Page.reload', {ignoreCache: true});
  await phone.until('ClickOn_PlayBattles');
  assert.deepEqual(await phone.page.evaluate(() => [build, Boolean(navigator.serviceWorker.controller)]), [name, false]);
  // The program, which is the build's own, is put by again; what changed on the way is not.
  await phone.waitFor('the program to be stored', async () => await stored('velmora.wasm') === index.files['velmora.wasm']);
  await sleep(500);
  assert.equal(await stored(altered), index.files[altered]);
});

test('a new build is taken up whole once the old one is closed, and one that fails to download leaves the old', async (t) => {
  const phone = await Phone.open(t, '/probe/');
  await phone.tap('ClickOn_AcceptStyle', 'ClickOn_ClosePatchNotes');
  await phone.keptOffline();
  const first = await phone.startAgain();

  const second = fs.mkdtempSync(path.join(os.tmpdir(), 'second-build-'));
  const probe = sites.probe;
  t.after(() => {
    sites.probe = probe;
    network.broken.clear();
    fs.rmSync(second, {recursive: true});
  });
  execSync(`cp -al ${probe}/. ${second}`);
  const script = fs.readFileSync(path.join(second, 'page.js'), 'utf8');
  fs.rmSync(path.join(second, 'page.js'));
  fs.writeFileSync(path.join(second, 'page.js'), `${script}\nwindow.secondBuild = true;\n`);
  execSync(`python3 ${path.join(__dirname, '../../tools/web/gather_site.py')} --seal ${second}`);
  sites.probe = second;

  // The one file that differs, since the new build takes the others from the old.
  network.broken.add('page.js');
  assert.equal(await phone.update(), 'redundant');
  assert.deepEqual(await phone.startAgain(), first);

  network.broken.clear();
  assert.equal(await phone.update(), 'installed');
  // The server goes back to the old build while the new one waits, and fails it: the old is still whole.
  sites.probe = probe;
  network.broken.add('index.json');
  assert.equal(await phone.update(), 'redundant');
  network.broken.clear();
  sites.probe = second;
  // Stored whole, it waits while a page of the old one is open, even one loaded again.
  const reloaded = await phone.startAgain();
  assert.deepEqual([reloaded.build, reloaded.second], [first.build, false]);
  const taken = await phone.reopen();
  assert.deepEqual([taken.second, taken.stores], [true, [`velmora-${taken.build}`]]);
  assert.notEqual(taken.build, first.build);
});

test('the page asks to keep its storage after the first save, and plays on when refused', async (t) => {
  const phone = await Phone.open(t, '/probe/', (page) => page.addInitScript(() => {
    window.keepAsked = 0;
    navigator.storage.persist = () => ++window.keepAsked && Promise.reject(new Error('refused'));
  }));
  await phone.until('ClickOn_AcceptStyle');
  assert.equal(await phone.page.evaluate(() => keepAsked), 0);
  await phone.tap('ClickOn_AcceptStyle', 'ClickOn_ClosePatchNotes', 'ClickOn_PlayBattles');
  assert.equal(await phone.page.evaluate(() => keepAsked), 1);
});

test('going back in a battle pauses it and never leaves it, and the screen stays lit until it ends', async (t) => {
  const phone = await Phone.open(t, '/probe/', (page) => page.addInitScript(() => {
    window.wakeLocks = [];
    const request = async () => wakeLocks[wakeLocks.length] = Object.assign(new EventTarget(), {
      released: false, async release() { this.released = true; }});
    Object.defineProperty(navigator, 'wakeLock', {value: {request}});
  }));
  const held = () => phone.page.evaluate(() => wakeLocks.filter((lock) => !lock.released).length);
  const asked = [];
  phone.page.on('dialog', (dialog) => asked.push(dialog.type()) && dialog.dismiss());
  await phone.tap('ClickOn_AcceptStyle', 'ClickOn_ClosePatchNotes', 'ClickOn_PlayBattles', 'ClickOn_CustomBattle',
                  'ClickOn_PlayerAvailableUnit:0', 'ClickOn_EnemyAvailableUnit:0', 'ClickOn_StartCustomBattle');
  assert.equal(await held(), 0);
  await phone.tap('ClickOn_StartBattle');
  assert.equal(await held(), 1);

  const address = phone.page.url();
  await phone.page.evaluate(() => history.back());
  await phone.until('ClickOn_O_Resume');
  await phone.look('gone_back');
  // Gone back twice before a touch, so past the page's own history entry: the browser asks first.
  await phone.page.evaluate(() => history.back());
  await phone.waitFor('the browser to ask', () => asked.length > 0);
  assert.deepEqual([asked, phone.page.url()], [['beforeunload'], address]);
  await phone.tap('ClickOn_O_Resume');
  await phone.letTimePass(1);
  assert.ok((await phone.ask('survey')).units.length > 0);

  await phone.page.evaluate(() => {
    Object.defineProperty(document, 'hidden', {value: true, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  assert.equal(await held(), 0);
  await phone.page.evaluate(() => {
    delete document.hidden;
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await phone.waitFor('the screen to be held again', async () => await held() === 1);
  await phone.tap('ClickOn_Options', 'ClickOn_O_MainMenu');
  await phone.until('ClickOn_PlayBattles');
  assert.equal(await held(), 0);
});

// Only reported: a time limit would fail on a busy machine.
test('the largest battle runs on a processor slowed four times', async (t) => {
  const phone = await Phone.open(t, '/bin/blank');
  await phone.page.addScriptTag({url: '/bin/simulate.js'});
  await phone.devtools.send('Emulation.setCPUThrottlingRate', {rate: 4});
  const report = await phone.page.evaluate(async () => {
    let printed;
    const game = await createGame({print: (line) => printed = line});
    const {assets} = await (await fetch('/site/index.json')).json();
    game.page = {hasAsset: (file) => file in assets, requestAsset: () => 0, persist() {}, holdAttention() {}};
    for (const file of Object.keys(assets).filter((name) => /^(fonts|data)\/|\.json$/.test(name))) {
      game.FS.mkdirTree(`/assets/${file}`.replace(/\/[^/]*$/, ''));
      game.FS.writeFile(`/assets/${file}`, new Uint8Array(await (await fetch(`/site/assets/${file}`)).arrayBuffer()));
    }
    game.callMain(['bench']);
    return JSON.parse(printed);
  });
  t.diagnostic(JSON.stringify(report));
  assert.ok(report.frameMsMedian > 0);
});
