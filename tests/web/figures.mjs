// Figures of the web page: the size of its files and of the page in one file
// (raw and gzipped), the time from opening the page to the main menu (served,
// also over a slow school line, and the one file from disk), the time from a
// key press or a tap on the keypad to the canvas showing its effect, and the
// CPU the browser uses while the program waits for a key, against an empty
// page.
//
//   node figures.mjs --url http://127.0.0.1:PORT/ --site SITE --single FILE --chromium PATH
//                    [--before-site SITE --before-single FILE] [--weight]
//
// With --weight only the sizes and the first frames, side by side.
// With --before-site and --before-single (another build's, an earlier
// commit's), its sizes and first frames stand beside these, in the same run.
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { basename, join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { parseArgs } from "node:util";
import { gzipSync } from "node:zlib";
import { closePage, launchBrowser, openPage, reachWait } from "./harness.mjs";

const { values: options } = parseArgs({
  options: {
    ...Object.fromEntries(["url", "site", "single", "chromium", "before-site", "before-single"]
      .map((name) => [name, { type: "string" }])),
    weight: { type: "boolean" },
  },
});
const loads = 7, presses = 100, idleSeconds = 5, settleMs = 2000;
const ticksPerSecond = 100;  // /proc's clock ticks

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
};
const ms = (v) => `${v.toFixed(1)} ms`;

// A slow school line: 1.6 Mbit/s down, 150 ms round trip.
const schoolLine = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.5e6 / 8 };

function sizes(site, single, what) {
  console.log(`${what} files (raw, gzip -9):`);
  const line = (name, data) =>
    console.log(`  ${name.padEnd(24)} ${String(data.length).padStart(8)} ${String(gzipSync(data, { level: 9 }).length).padStart(8)}`);
  // The teacher's class page (class.*, class-view.*) is fetched only when
  // 班级 is pressed: a pupil's page is the rest of the folder.
  const pupils = [], teachers = [];
  for (const name of readdirSync(site, { recursive: true }).sort()) {
    if (statSync(join(site, name)).isDirectory()) continue;
    const data = readFileSync(join(site, name));
    (/^class[.-]/.test(name) ? teachers : pupils).push(data);
    line(name, data);
  }
  const total = (what, all) => {
    const raw = all.reduce((n, d) => n + d.length, 0), zipped = all.reduce((n, d) => n + gzipSync(d, { level: 9 }).length, 0);
    console.log(`  ${what.padEnd(24)} ${String(raw).padStart(8)} ${String(zipped).padStart(8)}`);
  };
  total("the pupil's served page", pupils);
  total("the class page", teachers);
  line(`one file: ${basename(single)}`, readFileSync(single));
}

async function loadTimes(browser, what, url, { line = null, count = loads } = {}) {
  const times = [];
  for (let i = 0; i < count; ++i) {
    const page = await openPage(browser, url, { query: "", workers: line ? "block" : "allow" });
    if (line) {
      // From a fresh context over the line: the page is opened again on it.
      const session = await page.context().newCDPSession(page);
      await session.send("Network.enable");
      await session.send("Network.setCacheDisabled", { cacheDisabled: true });
      await session.send("Network.emulateNetworkConditions", line);
      await page.goto(url);
    }
    await reachWait(page, 1);
    times.push(await page.evaluate(() => window.curvepark.firstFrameAt));
    await closePage(page);
  }
  console.log(`${what} (fresh context, ${count} loads): median ${ms(percentile(times, 50))}, ` +
              `min ${ms(Math.min(...times))}, max ${ms(Math.max(...times))}`);
}

// The key's event time to the frame put on the canvas, and to the next
// animation frame after it (when the browser paints it).
async function keyLatency(browser) {
  const page = await openPage(browser, options.url);
  await page.evaluate(() => {
    window.keyTimes = [];
    window.paintTimes = [];
    window.addEventListener("keydown", (e) => window.keyTimes.push(e.timeStamp), true);
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      put.apply(this, args);
      requestAnimationFrame(() => window.paintTimes.push(performance.now()));
    };
  });
  await reachWait(page, 1);
  const canvas = [], painted = [];
  for (let i = 0; i < presses; ++i) {
    await page.keyboard.press(i % 2 ? "ArrowLeft" : "ArrowRight");
    await reachWait(page, i + 2);
    await page.waitForFunction((n) => window.paintTimes.length >= n, i + 1);
    const [key, frame, paint] = await page.evaluate(() =>
      [window.keyTimes.at(-1), window.curvepark.lastFrameAt, window.paintTimes.at(-1)]);
    canvas.push(frame - key);
    painted.push(paint - key);
  }
  await closePage(page);
  console.log(`key to canvas (${presses} arrow keys on the main menu): median ${ms(percentile(canvas, 50))}, ` +
              `p90 ${ms(percentile(canvas, 90))}`);
  console.log(`key to the next painted frame: median ${ms(percentile(painted, 50))}, p90 ${ms(percentile(painted, 90))}`);
}

// Taps (touch emulation, the phone's size) to the frame put on the canvas:
// on the keypad's arrows on the main menu, and on the canvas's box 0, which
// opens the linear unit's menu (the keypad's Esc brings the main menu back).
async function tapLatency(browser) {
  const page = await openPage(browser, options.url, { viewport: { width: 390, height: 844 }, scale: 3, touch: true });
  await page.evaluate(() => {
    window.tapTimes = [];
    document.addEventListener("pointerdown", (e) => window.tapTimes.push(e.timeStamp), true);
  });
  await reachWait(page, 1);
  const box = await page.evaluate(() => {
    const r = document.getElementById("screen").getBoundingClientRect();
    return { x: r.left + (80 * r.width) / 640, y: r.top + (100 * r.height) / 480 };
  });
  const keypad = [], canvas = [];
  let wait = 1;
  const timed = async (tap, into) => {
    await tap();
    await reachWait(page, ++wait);
    const [at, frame] = await page.evaluate(() => [window.tapTimes.at(-1), window.curvepark.lastFrameAt]);
    into.push(frame - at);
  };
  for (let i = 0; i < presses; ++i)
    await timed(() => page.tap(`#keypad button[data-key="${i % 2 ? "ArrowLeft" : "ArrowRight"}"]`), keypad);
  for (let i = 0; i < presses / 2; ++i) {
    await timed(() => page.touchscreen.tap(box.x, box.y), canvas);
    await page.tap('#keypad button[data-key="Escape"]');
    await reachWait(page, ++wait);
  }
  await closePage(page);
  console.log(`keypad tap to canvas (${presses} taps on an arrow on the main menu): median ${ms(percentile(keypad, 50))}, ` +
              `p90 ${ms(percentile(keypad, 90))}`);
  console.log(`canvas tap on a main-menu box to its unit menu on the canvas (${presses / 2} taps): ` +
              `median ${ms(percentile(canvas, 50))}, p90 ${ms(percentile(canvas, 90))}`);
}

// CPU seconds of this process's children (the browser's processes).
function browserCpuSeconds() {
  const parents = new Map(), cpu = new Map();
  for (const pid of readdirSync("/proc").filter((n) => /^\d+$/.test(n))) {
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, "utf8").replace(/^.*\) /, "").split(" ");
      parents.set(pid, fields[1]);
      cpu.set(pid, (Number(fields[11]) + Number(fields[12])) / ticksPerSecond);
    } catch {
      // gone meanwhile
    }
  }
  const ours = (pid) => pid === String(process.pid) || (parents.has(pid) && pid !== "1" && ours(parents.get(pid)));
  let total = 0;
  for (const [pid, seconds] of cpu) if (pid !== String(process.pid) && ours(pid)) total += seconds;
  return total;
}

async function idleShare(page) {
  await page.waitForTimeout(settleMs);
  const session = await page.context().newCDPSession(page);
  await session.send("Performance.enable");
  const busy = async () => (await session.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const [mainBefore, allBefore] = [await busy(), browserCpuSeconds()];
  await page.waitForTimeout(idleSeconds * 1000);
  const [mainAfter, allAfter] = [await busy(), browserCpuSeconds()];
  return [(mainAfter - mainBefore) / idleSeconds, (allAfter - allBefore) / idleSeconds];
}

async function idleCpu(browser) {
  const empty = await browser.newPage();
  await empty.setContent("<!DOCTYPE html><title>empty</title>");
  const [emptyMain, emptyAll] = await idleShare(empty);
  await empty.close();
  const page = await openPage(browser, options.url);
  await reachWait(page, 1);
  const [menuMain, menuAll] = await idleShare(page);
  await closePage(page);
  const pc = (v) => `${(v * 100).toFixed(2)} %`;
  console.log(`CPU over ${idleSeconds} s, page main thread / all browser processes:`);
  console.log(`  empty page:                     ${pc(emptyMain)} / ${pc(emptyAll)}`);
  console.log(`  the program waiting on its menu: ${pc(menuMain)} / ${pc(menuAll)}`);
}

// A bare page that fills a 640x480 canvas with one fillRect and notes when.
const barePage = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>bare</title></head><body>
<canvas id="screen" width="640" height="480"></canvas><script>
const context = document.getElementById("screen").getContext("2d", { alpha: false });
context.fillStyle = "#0000aa";
context.fillRect(0, 0, 640, 480);
window.curvepark = { firstFrameAt: performance.now(), state: "key", waits: 1, sleeps: 0 };
</script></body></html>`;

// The first frame, side by side in one run: the bare page, the earlier
// build's served page when given and this build's; then the bare page, the
// earlier one file and this one from disk. Loads alternate, each in a fresh
// context, all from one server of this script's.
async function firstFrames(browser) {
  const server = createServer((request, response) => {
    const path = new URL(request.url, "http://x").pathname;
    if (path === "/bare.html") return response.writeHead(200, { "Content-Type": "text/html" }).end(barePage);
    const before = path.startsWith("/before/") && options["before-site"];
    const site = resolve(before ? options["before-site"] : options.site);
    const file = resolve(site, "." + path.replace(/^\/before\//, "/").replace(/\/$/, "/index.html"));
    if (!file.startsWith(site) || !existsSync(file)) return response.writeHead(404).end();
    const types = { html: "text/html", js: "text/javascript", css: "text/css", wasm: "application/wasm" };
    response.writeHead(200, { "Content-Type": types[file.split(".").pop()] || "application/octet-stream" }).end(readFileSync(file));
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  const base = `http://127.0.0.1:${server.address().port}/`;
  const folder = mkdtempSync(join(tmpdir(), "curvepark-bare-"));
  writeFileSync(join(folder, "bare.html"), barePage);
  const pages = [
    ["bare page, served", `${base}bare.html`],
    ...(options["before-site"] ? [["served page, the earlier build", `${base}before/`]] : []),
    ["served page", base],
    ["bare page, from disk", pathToFileURL(join(folder, "bare.html")).href],
    ...(options["before-single"] ? [["the one file, the earlier build, from disk", pathToFileURL(resolve(options["before-single"])).href]] : []),
    ["the one file, from disk", pathToFileURL(resolve(options.single)).href],
  ];
  const fromDisk = pages.findIndex(([what]) => what === "bare page, from disk");
  const times = pages.map(() => []);
  for (let i = 0; i < 2 * loads; ++i)
    for (const [k, [, url]] of pages.entries()) {
      const page = await openPage(browser, url, { query: "", watched: false });
      await reachWait(page, 1).catch((e) => { throw new Error(`${pages[k][0]}: ${e.message} ${page.problems}`); });
      times[k].push(await page.evaluate(() => window.curvepark.firstFrameAt));
      await closePage(page);
    }
  server.close();
  rmSync(folder, { recursive: true, force: true });
  const medians = times.map((t) => percentile(t, 50));
  console.log(`first frame, side by side (${2 * loads} loads each, fresh contexts, alternating):`);
  for (const [k, [what]] of pages.entries()) {
    const against = k < fromDisk ? medians[0] : medians[fromDisk];
    console.log(`  ${what.padEnd(52)} median ${ms(medians[k])} (${ms(Math.min(...times[k]))}-${ms(Math.max(...times[k]))}), ` +
                `${(medians[k] / against).toFixed(2)}x the bare page`);
  }
}

if (options["before-site"]) sizes(options["before-site"], options["before-single"], "the earlier build's");
sizes(options.site, options.single, "this build's");
const browser = await launchBrowser(options.chromium);
await firstFrames(browser);
if (options.weight) {
  await browser.close();
  process.exit(0);
}
await loadTimes(browser, "served page opened to main menu shown", options.url);
await loadTimes(browser, "served page over 1.6 Mbit/s, 150 ms (no gzip from the test server)", options.url,
                { line: schoolLine, count: 3 });
await loadTimes(browser, "the one file opened from disk to main menu shown", pathToFileURL(resolve(options.single)).href);
await keyLatency(browser);
await tapLatency(browser);
await idleCpu(browser);
await browser.close();
