// The browser tests' tools: Debian's chromium through playwright-core, the
// page opened on the local server, its canvas read back as colour numbers,
// and the screens the program draws headless for the same keys and clock
// (the screenshot tool: the program draws the same problems everywhere).
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { inflateSync } from "node:zlib";
import { chromium, firefox } from "playwright-core";

export const width = 640, height = 480;
export const colours = { blue: 1, red: 4, yellow: 14, white: 15 };
// The EGA palette, as the program's platform/ega_palette.h has it.
const palette = [
  0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
  0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff,
];
const colourOf = new Map(palette.map((rgb, i) => [rgb, i]));
export const clock = 1000;  // the page's and the headless run's clock
const waitLimitMs = 10000;

// ---- the screens: 640x480 colour numbers --------------------------------------------

export class Screen {
  constructor(pixels) {
    this.pixels = pixels;  // Uint8Array of colour numbers, row by row
  }
  pixel(x, y) {
    return this.pixels[y * width + x];
  }
  count(colour, [left, top, right, bottom] = [0, 0, width - 1, height - 1]) {
    let n = 0;
    for (let y = top; y <= bottom; ++y)
      for (let x = left; x <= right; ++x) if (this.pixel(x, y) === colour) ++n;
    return n;
  }
  // "" when the screens are equal, else how they differ.
  difference(other) {
    let count = 0, first = -1;
    for (let i = 0; i < this.pixels.length; ++i)
      if (this.pixels[i] !== other.pixels[i]) {
        ++count;
        if (first < 0) first = i;
      }
    if (count === 0) return "";
    const x = first % width, y = Math.floor(first / width);
    return `${count} pixels differ, the first at (${x}, ${y}): ${this.pixels[first]} against ${other.pixels[first]}`;
  }
}

function colourNumbers(rgb, stride) {
  const pixels = new Uint8Array(width * height);
  for (let i = 0; i < pixels.length; ++i) {
    const at = i * stride;
    const c = colourOf.get((rgb[at] << 16) | (rgb[at + 1] << 8) | rgb[at + 2]);
    if (c === undefined) throw new Error(`pixel ${i} is not an EGA colour`);
    pixels[i] = c;
  }
  return pixels;
}

// An 8-bit RGB PNG without interlace, as the screenshot tool writes them.
function readPng(data) {
  let at = 8, idat = [], header = null;
  while (at < data.length) {
    const length = data.readUInt32BE(at), kind = data.toString("latin1", at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (kind === "IHDR") header = body;
    if (kind === "IDAT") idat.push(body);
    at += 12 + length;
  }
  if (!header || header.readUInt32BE(0) !== width || header.readUInt32BE(4) !== height || header[8] !== 8 ||
      header[9] !== 2 || header[12] !== 0)
    throw new Error("not a 640x480 8-bit RGB picture");
  const raw = inflateSync(Buffer.concat(idat)), stride = width * 3, bpp = 3;
  const rgb = new Uint8Array(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= bpp ? rgb[y * stride + i - bpp] : 0, b = y > 0 ? rgb[(y - 1) * stride + i] : 0;
      const c = i >= bpp && y > 0 ? rgb[(y - 1) * stride + i - bpp] : 0;
      const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      rgb[y * stride + i] = (line[i] + predictor) & 0xff;
    }
  }
  return new Screen(colourNumbers(rgb, 3));
}

function paeth(a, b, c) {
  const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The headless screens for the keys (the screenshot tool's names: "Enter",
// "~x" for a key typed during a sleep, "text:2x+3"), by wait number, drawn
// as the page draws them (--page). With a pupil, the run is the pupil's;
// with records (a CSV file's text), they are an earlier session's file in
// its records folder.
export function headlessScreens(tool, keys, { pupil = "", records = "" } = {}) {
  const folder = mkdtempSync(join(tmpdir(), "curvepark-web-"));
  try {
    if (records) {
      mkdirSync(join(folder, "curvepark", "records"), { recursive: true });
      writeFileSync(join(folder, "curvepark", "records", "earlier.csv"), records);
    }
    execFileSync(tool.path, ["--clock", String(clock), "--pupil", pupil, "--every", "--page", "--out", join(folder, "s"), ...keys],
                 { cwd: tool.cwd, stdio: ["ignore", "ignore", "inherit"],
                   env: { ...process.env, XDG_DATA_HOME: folder, TZ: "UTC" } });
    const screens = new Map();
    for (const name of readdirSync(folder)) {
      const n = Number(/^s-(\d+)\.png$/.exec(name)?.[1]);
      if (n) screens.set(n, readPng(readFileSync(join(folder, name))));
    }
    return screens;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The session record the headless run writes for the keys (in UTC, with the
// pupil's name when given): the desktop's CSV file, as text.
export function headlessRecord(tool, keys, pupil = "") {
  const folder = mkdtempSync(join(tmpdir(), "curvepark-web-"));
  try {
    execFileSync(tool.path, ["--clock", String(clock), "--pupil", pupil, "--out", join(folder, "s"), ...keys],
                 { cwd: tool.cwd, stdio: ["ignore", "ignore", "inherit"],
                   env: { ...process.env, XDG_DATA_HOME: folder, TZ: "UTC" } });
    const records = join(folder, "curvepark", "records");
    const files = readdirSync(records);
    if (files.length !== 1) throw new Error(`the headless run wrote ${files.length} record files`);
    return readFileSync(join(records, files[0]), "utf8");
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// ---- the Chinese font, for texts looked for at their cells --------------------------

// True when the text's glyphs from cclib are drawn with the top-left pixel of
// the first at (left, top), in the colour: every ink pixel in it, and every
// other pixel of the cells not.
export function hanziAt(screen, font, left, top, colour, text) {
  const bytes = gb2312(text);
  for (let k = 0; k < bytes.length / 2; ++k) {
    const glyph = ((bytes[2 * k] - 0xa1) * 94 + (bytes[2 * k + 1] - 0xa1)) * 32;
    for (let r = 0; r < 16; ++r)
      for (let j = 0; j < 16; ++j) {
        const ink = (font[glyph + 2 * r + (j >> 3)] & (0x80 >> (j & 7))) !== 0;
        const x = left + 16 * k + j, y = top + r;
        if (ink !== (screen.pixel(x, y) === colour)) return false;
      }
  }
  return true;
}

// The GB2312 bytes of a text of Chinese characters and full-width signs.
function gb2312(text) {
  const decoder = new TextDecoder("gbk");
  const bytes = [];
  for (const character of text) {
    let found = false;
    for (let hi = 0xa1; hi <= 0xf7 && !found; ++hi)
      for (let lo = 0xa1; lo <= 0xfe && !found; ++lo)
        if (decoder.decode(new Uint8Array([hi, lo])) === character) {
          bytes.push(hi, lo);
          found = true;
        }
    if (!found) throw new Error(`${character} has no GB2312 code`);
  }
  return bytes;
}

// ---- the browser and the page -------------------------------------------------------

export async function launchBrowser(executablePath) {
  return chromium.launch({ executablePath, headless: true, args: ["--autoplay-policy=no-user-gesture-required"] });
}

// Debian's firefox-esr, driven through WebDriver BiDi, with a fresh profile.
export async function launchFirefox(executablePath) {
  return firefox.launch({ channel: "moz-firefox", executablePath, headless: true });
}

// A page of its own context, watched: errors thrown in it, console errors,
// and requests to anywhere but the local server (refused) are collected in
// page.problems; page.requests lists every request the page made. With
// touch, the context is a phone's: touch events, a coarse pointer. The
// clock's time zone is UTC; init is a script run before the page's own.
// workers: "block" keeps the page's service worker out (its own fetches
// pass by the browser's network emulation).
export async function openPage(browser, url, { viewport = { width: 1024, height: 768 }, scale = 1, touch = false,
                                               query = `?clock=${clock}`, init = null, workers = "allow",
                                               watched = true } = {}) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: scale, hasTouch: touch, isMobile: touch,
                                             timezoneId: "UTC", acceptDownloads: true, serviceWorkers: workers });
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  page.problems = [];
  page.consoleLines = [];
  page.requests = [];
  page.on("pageerror", (e) => page.problems.push(`page error: ${e.message}`));
  page.on("console", (m) => {
    page.consoleLines.push(m.text());
    if (m.type() === "error") page.problems.push(`console error: ${m.text()}`);
  });
  page.on("request", (r) => page.requests.push(r.url()));
  // Every request is seen by the test (none may leave 127.0.0.1); a load
  // timed as a pupil's browser loads it goes unwatched (watched: false), as
  // each watched request waits for this process.
  if (watched) await context.route("**/*", (route) => {
    const target = new URL(route.request().url());
    const local = target.protocol === "data:" || target.protocol === "file:" || target.hostname === "127.0.0.1";
    if (local) return route.continue();
    page.problems.push(`request outside 127.0.0.1: ${target.href}`);
    return route.abort();
  });
  await page.goto(url + query);
  return page;
}

export async function closePage(page) {
  await page.context().close();
}

// Waits until the program has reached wait number n (key reads and sleeps
// counted from 1, as the screenshot tool counts them) and waits there.
export async function reachWait(page, n) {
  await page.waitForFunction(
    (n) => {
      const p = window.curvepark;
      return p.waits + p.sleeps === n && (p.state === "key" || p.state === "sleep");
    },
    n, { timeout: waitLimitMs, polling: 10 });
}

export async function waitForState(page, state) {
  await page.waitForFunction((state) => window.curvepark.state === state, state, { timeout: waitLimitMs, polling: 10 });
}

export async function pageState(page) {
  return page.evaluate(() => ({ ...window.curvepark }));
}

// The program's screen as colour numbers: the canvas the back end draws
// into, which the page's canvas shows scaled.
export async function canvasScreen(page) {
  const rgba = await page.evaluate(() => {
    const canvas = window.Module.screenSource;
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 4096) text += String.fromCharCode(...data.subarray(i, i + 4096));
    return btoa(text);
  });
  return new Screen(colourNumbers(Buffer.from(rgba, "base64"), 4));
}

// ---- keys ---------------------------------------------------------------------------

// Playwright's names of the screenshot tool's keys.
const browserKeys = { Esc: "Escape", Up: "ArrowUp", Down: "ArrowDown", Left: "ArrowLeft", Right: "ArrowRight", "+": "Shift+Equal" };
export const pressName = (key) => browserKeys[key] || key;

export async function press(page, ...keys) {
  for (const key of keys) await page.keyboard.press(pressName(key));
}

export async function typeText(page, text) {
  for (const c of text) await press(page, c);
}

// Linear exercise one's k and b for the clock, from the exercise's draw (the
// native build's problem tool in the tool's folder); the answer typed as kx+b.
export function slopeInterceptAnswer(tool, seed) {
  const out = execFileSync(join(tool.cwd, "tests", "curvepark_problem"), ["slope-intercept", String(seed)], { encoding: "utf8" });
  const [k, b] = out.trim().split(" ").map(Number);
  return `${k}x${b >= 0 ? "+" : ""}${b}`;
}

// ---- a small runner -----------------------------------------------------------------

// CURVEPARK_WEB_TESTS=TEXT runs only the tests whose names hold TEXT.
export async function runTests(tests) {
  let passed = 0, failed = 0;
  const only = process.env.CURVEPARK_WEB_TESTS || "";
  for (const [name, run] of tests.filter(([name]) => name.includes(only))) {
    const started = Date.now();
    try {
      await run();
      ++passed;
      console.log(`ok   ${name} (${Date.now() - started} ms)`);
    } catch (e) {
      ++failed;
      console.log(`FAIL ${name}\n     ${String(e.stack || e).split("\n").join("\n     ")}`);
    }
  }
  console.log(`${passed} passed, ${failed} failed`);
  return failed === 0;
}

export function check(condition, message) {
  if (!condition) throw new Error(message);
}
