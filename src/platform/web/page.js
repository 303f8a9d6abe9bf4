// The page round the game: downloads it, hands it its assets and its storage, and tells the player what went wrong.
// Where the browser allows, offline.js then keeps the whole site, so that the game also starts without a network.
'use strict';

const MESSAGES = {
  unsupported: {
    en: 'This browser lacks WebAssembly or WebGL, which Velmora needs.',
    es: 'Este navegador carece de WebAssembly o WebGL, que Velmora necesita.',
    fr: 'Ce navigateur ne dispose pas de WebAssembly ou de WebGL, dont Velmora a besoin.',
    pt: 'Este navegador não tem WebAssembly ou WebGL, de que Velmora precisa.',
    it: 'A questo browser manca WebAssembly o WebGL, di cui Velmora ha bisogno.',
  },
  download: {
    en: 'The game could not be downloaded: tap to try again.',
    es: 'No se pudo descargar el juego: toca para reintentarlo.',
    fr: 'Le jeu n’a pas pu être téléchargé : touchez pour réessayer.',
    pt: 'Não foi possível baixar o jogo: toque para tentar de novo.',
    it: 'Impossibile scaricare il gioco: tocca per riprovare.',
  },
  ended: {
    en: 'Farewell, general. Close this page, or tap to play again.',
    es: 'Hasta pronto, general. Cierra esta página o toca para volver a jugar.',
    fr: 'Au revoir, général. Fermez cette page, ou touchez pour rejouer.',
    pt: 'Até breve, general. Feche esta página ou toque para jogar de novo.',
    it: 'Arrivederci, generale. Chiudi questa pagina o tocca per giocare ancora.',
  },
};

const AssetState = {ready: 0, fetching: 1, missing: 2};  // As in core/host.h.
const DATA_FOLDER = '/velmora';
const DOWNLOAD_ATTEMPTS = 3;
/** What the game reads without asking first. */
const NEEDED_AT_ONCE = /^(fonts|data)\/|\.json$/;
/** Small and in constant use, so fetched in the background from the first touch on. */
const NEEDED_SOON = /^(sprites|sounds)\//;

const element = (id) => document.getElementById(id);

function showMessage(kind) {
  element('message').textContent = MESSAGES[kind][navigator.language.slice(0, 2)] || MESSAGES[kind].en;
  element('progress').hidden = true;
  element('cover').hidden = false;
  element('cover').onclick = () => location.reload();
}

/** This build's name, from index.json, by which a newer offline worker still serves the page from this build's store. */
let build = '';

async function download(url, onBytes = () => {}) {
  const response = await fetch(url, {headers: build ? {'x-build': build} : {}});
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  const parts = [];
  for (const reader = response.body.getReader(); ;) {
    const {done, value} = await reader.read();
    if (done) return new Uint8Array(await new Blob(parts).arrayBuffer());
    parts.push(value);
    onBytes(value.length);
  }
}

/** The digests of this build's files, from index.json. */
let digests = {};

/** What the page downloads itself, while no offline worker serves it, goes to the offline store of its build, so that
 * the worker need not download it again. The store may be that of a worker already at work, so only a file that is
 * the build's own goes in: the server may have moved on to another build since the page read index.json. */
function keepForOffline(name, bytes) {
  const digest = digests[name];
  if (!digest || !window.caches || !crypto.subtle || !navigator.serviceWorker || navigator.serviceWorker.controller) return;
  // Both take their copy of the bytes at once, before the game's file system can touch them.
  const copy = new Response(bytes, {headers: {'x-digest': digest}});
  crypto.subtle.digest('SHA-256', bytes).then(async (hash) => {
    const found = Array.from(new Uint8Array(hash), (byte) => byte.toString(16).padStart(2, '0')).join('');
    if (found === digest) await (await caches.open(`velmora-${build}`)).put(name, copy);
  }).catch(() => {});
}

/** The offline worker is started only behind play, so that it does not hold up the first screen. It is missing where
 * the page is not served over HTTPS or from this machine. */
function keepOffline() {
  if (navigator.serviceWorker) {
    navigator.serviceWorker.register('offline.js').catch((error) => console.info(`Velmora needs the network: ${error}`));
  }
}

/** The offline worker may clear the stores of other builds once this page is the only one. */
function tidyOfflineStores() {
  if (navigator.serviceWorker && navigator.serviceWorker.controller) navigator.serviceWorker.controller.postMessage('starting');
}

function loadScript(url) {
  return new Promise((onload, onerror) =>
    document.head.append(Object.assign(document.createElement('script'), {src: url, onload, onerror})));
}

/** What web/host.cpp calls. */
class Page {
  constructor(game, assetSizes) {
    this.game = game;
    this.assetSizes = assetSizes;
    this.assetStates = new Map();
    this.storing = Promise.resolve();
    this.graphicsReset = false;
    this.askedToKeepStorage = false;
    this.attention = false;
    this.wakeLock = null;
    this.backGuarded = Boolean(history.state && history.state.guard);
    this.backRequested = false;
  }

  hasAsset(file) {
    return file in this.assetSizes;
  }

  requestAsset(file) {
    if (!this.hasAsset(file)) return AssetState.missing;
    if (!this.assetStates.has(file)) this.fetchAsset(file);
    const state = this.assetStates.get(file);
    if (state === AssetState.missing) this.assetStates.delete(file);  // The network may be back next time.
    return state;
  }

  async fetchAsset(file) {
    this.assetStates.set(file, AssetState.fetching);
    for (let attempt = 0; attempt < DOWNLOAD_ATTEMPTS; ++attempt) {
      try {
        return this.addAsset(file, await download(`assets/${file}`));
      } catch (error) {
        await new Promise((resume) => setTimeout(resume, 1000 * attempt));
      }
    }
    this.assetStates.set(file, AssetState.missing);
  }

  addAsset(file, bytes) {
    keepForOffline(`assets/${file}`, bytes);
    const path = `/assets/${file}`;
    this.game.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    this.game.FS.writeFile(path, bytes, {canOwn: true});
    this.assetStates.set(file, AssetState.ready);
  }

  async fetchWhatIsNeededSoon() {
    for (const file in this.assetSizes) {
      if (NEEDED_SOON.test(file) && !this.assetStates.has(file)) await this.fetchAsset(file);
    }
  }

  openStorage() {
    this.game.FS.mkdir(DATA_FOLDER);
    this.game.FS.mount(this.game.IDBFS, {}, DATA_FOLDER);
    return this.synchronise(true);
  }

  /** One at a time, since overlapping synchronisations lose writes. */
  synchronise(fromStorage) {
    const once = () => new Promise((resolve, reject) => {
      if (!window.indexedDB) throw new Error('no IndexedDB');
      this.game.FS.syncfs(fromStorage, (error) => error ? reject(error) : resolve());
    });
    this.storing = this.storing.then(once).catch((error) =>
      console.warn(`The browser refuses storage, so saves last only as long as this page: ${error}`));
    return this.storing;
  }

  /** After the first save the browser is asked not to clear the site's storage; the game goes on whatever it says. */
  async persist() {
    await this.synchronise(false);
    if (this.askedToKeepStorage || !navigator.storage || !navigator.storage.persist) return;
    this.askedToKeepStorage = true;
    navigator.storage.persist().then((kept) => kept || console.info('The browser may clear the saves to make room'),
      (error) => console.warn(`The browser would not say whether it keeps the saves: ${error}`));
  }

  holdAttention(held) {
    this.attention = held;
    window.onbeforeunload = held ? (event) => {
      event.preventDefault();
      event.returnValue = '';
    } : null;
    this.followAttention();
  }

  /** Keeps the screen lit while the game holds attention and the page is seen; the browser lets go when it is hidden. */
  async followAttention() {
    const wanted = this.attention && !document.hidden;
    if (wanted && !this.wakeLock && navigator.wakeLock) {
      this.wakeLock = 'asking';
      try {
        const lock = await navigator.wakeLock.request('screen');
        if (this.attention && !document.hidden) {
          this.wakeLock = lock;
          lock.addEventListener('release', () => this.wakeLock === lock && (this.wakeLock = null));
          return;
        }
        lock.release();
      } catch (error) {
        console.info(`The screen may dim: ${error}`);
      }
      this.wakeLock = null;
    } else if (!wanted && this.wakeLock && this.wakeLock !== 'asking') {
      const lock = this.wakeLock;
      this.wakeLock = null;
      lock.release();
    }
  }

  /** A history entry of the page's own, so that going back reaches the game and not the page before. The browser
   * counts it only when added after a touch. */
  guardBack() {
    if (this.backGuarded) return;
    history.pushState({guard: true}, '');
    this.backGuarded = true;
  }

  wentBack() {
    this.backGuarded = false;
    this.backRequested = true;
  }

  takeBackRequest() {
    const requested = this.backRequested;
    this.backRequested = false;
    return requested;
  }

  takeGraphicsReset() {
    const wasReset = this.graphicsReset;
    this.graphicsReset = false;
    return wasReset;
  }

  /** A hidden page gets no frames, so the game stands still by itself. */
  followVisibility() {
    const sound = this.game.SDL2 && this.game.SDL2.audioContext;
    if (sound) document.hidden || this.ended ? sound.suspend() : sound.resume();
    this.followAttention();
    if (document.hidden) this.synchronise(false);
  }

  /** On the first tap in a browser's tab, the game takes the whole screen; an installed app has it already. */
  takeWholeScreen() {
    if (this.tookWholeScreen) return;
    this.tookWholeScreen = true;
    const app = matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches || navigator.standalone;
    if (app || !document.fullscreenEnabled || document.fullscreenElement) return;
    document.documentElement.requestFullscreen({navigationUI: 'hide'}).catch((error) =>
      console.info(`The browser keeps its bars: ${error}`));
  }

  gameEnded() {
    this.ended = true;
    this.followVisibility();
    this.storing.then(() => showMessage('ended'));
  }
}

async function start() {
  tidyOfflineStores();
  const index = JSON.parse(new TextDecoder().decode(await download('index.json')));
  build = index.build;
  digests = index.files || {};
  const first = Object.keys(index.assets).filter((file) => NEEDED_AT_ONCE.test(file));
  element('progress').max = first.reduce((total, file) => total + index.assets[file], index.program);
  const count = (bytes) => element('progress').value += bytes;
  const [wasmBinary, , ...contents] = await Promise.all([
    download('velmora.wasm', count), loadScript('velmora.js'), ...first.map((file) => download(`assets/${file}`, count))]);

  const canvas = element('canvas');
  const game = window.game = await createGame({canvas, wasmBinary});
  const page = game.page = new Page(game, index.assets);
  keepForOffline('velmora.wasm', wasmBinary);
  first.forEach((file, i) => page.addAsset(file, contents[i]));
  await page.openStorage();

  canvas.addEventListener('webglcontextlost', (event) => event.preventDefault());
  canvas.addEventListener('webglcontextrestored', () => page.graphicsReset = true);
  document.addEventListener('visibilitychange', () => page.followVisibility());
  canvas.addEventListener('pointerup', () => {
    page.followVisibility();
    page.guardBack();
    page.takeWholeScreen();
  });
  canvas.addEventListener('pointerdown', () => {
    page.fetchWhatIsNeededSoon();
    keepOffline();
  }, {once: true});
  window.addEventListener('popstate', (event) => event.state && event.state.guard ? page.backGuarded = true : page.wentBack());
  element('cover').hidden = true;
  game.callMain([]);
}

if (typeof WebAssembly !== 'object' || !document.createElement('canvas').getContext('webgl')) {
  showMessage('unsupported');
} else {
  start().catch((error) => {
    console.error(error);
    showMessage('download');
  });
}
