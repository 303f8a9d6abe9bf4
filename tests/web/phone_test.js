// Plays the browser version in Chromium with a phone's screen, by touch alone.
// node phone_test.js WEB_BUILD_FOLDER PLAYWRIGHT_FOLDER [SCREENSHOT_FOLDER]
'use strict';
const assert = require('node:assert');
const {execSync} = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const {after, before, test} = require('node:test');

const [build, playwright, screenshots] = process.argv.slice(2).map((folder) => path.resolve(folder));
const SCREEN = {width: 390, height: 844};
const PATIENCE_MS = 180000;
const sleep = (ms) => new Promise((resume) => setTimeout(resume, ms));

let browser;
let bytesServed = 0;

// /probe/ is the site with the probing build in the game's place, and /bin/ holds the other programs.
const server = http.createServer((request, response) => {
  const [, folder, name] = request.url.match(/^\/(\w*)\/?(.*)/);
  let file = path.join(build, folder === 'bin' ? 'bin' : 'site', name || 'index.html');
  if (folder === 'probe' && name.startsWith('velmora.')) file = path.join(build, 'bin', name.replace('.', '_probe.'));
  if (!fs.existsSync(file)) return response.writeHead(404, {'content-type': 'text/html'}).end('<p>Not found');
  bytesServed += fs.statSync(file).size;
  response.end(fs.readFileSync(file));
});
const origin = () => `http://127.0.0.1:${server.address().port}`;

class Phone {
  static async open(t, address, prepare = () => {}) {
    const phone = new Phone();
    const context = await browser.newContext({viewport: SCREEN, isMobile: true, hasTouch: true, locale: 'en-GB'});
    t.after(() => context.close());
    phone.page = await context.newPage();
    phone.page.setDefaultTimeout(PATIENCE_MS);
    phone.devtools = await context.newCDPSession(phone.page);
    phone.lines = [];
    phone.faults = [];
    phone.page.on('console', (line) => phone.lines.push(line.text()));
    phone.page.on('pageerror', (error) => phone.faults.push(error.stack));
    phone.page.on('request', (request) => request.url().startsWith(origin()) || phone.faults.push(request.url()));
    await prepare(phone.page);
    await phone.page.goto(origin() + address);
    return phone;
  }

  ask(question, ...words) {
    return this.page.evaluate(([question, words]) => document.getElementById('cover').hidden ?
      JSON.parse(game.ccall(question, 'string', words.map(() => 'string'), words)) : null, [question, words]);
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
  browser = await require(playwright).chromium.launch({
    executablePath: execSync('command -v chromium').toString().trim(),
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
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

// Only reported: a time limit would fail on a busy machine.
test('the largest battle runs on a processor slowed four times', async (t) => {
  const phone = await Phone.open(t, '/bin/blank');
  await phone.page.addScriptTag({url: '/bin/simulate.js'});
  await phone.devtools.send('Emulation.setCPUThrottlingRate', {rate: 4});
  const report = await phone.page.evaluate(async () => {
    let printed;
    const game = await createGame({print: (line) => printed = line});
    const {assets} = await (await fetch('/site/index.json')).json();
    game.page = {hasAsset: (file) => file in assets, requestAsset: () => 0, persist() {}};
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
