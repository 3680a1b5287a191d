// The teacher's class view on the page: class.html with the tests' class of
// three chosen as a folder and as files one by one (a GB18030 re-save and
// an exact copy among them), its first page's figures, and the report's
// two downloads byte for byte as the desktop's --report writes them for the
// same files; the pupil's page opens it by its 班级 button, never loads it
// itself, and the one file says where to find it.
//
//   node class_test.mjs --url URL --single FILE --fixture TOOL --chromium PATH
//
// TOOL is tests/curvepark_class_report_fixture of a native build.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { parseArgs } from "node:util";
import { canvasScreen, check, closePage, colours, launchBrowser, openPage, runTests, waitForState } from "./harness.mjs";

const { values: options } = parseArgs({
  options: Object.fromEntries(["url", "single", "fixture", "chromium"].map((name) => [name, { type: "string" }])),
});
// Files chosen one by one: 王小明's old file, 李华's, its GB18030 re-save
// (a copy of it) and 张伟's.
const chosen = ["pc01/2026-12-21_08-00-00.csv", "pc02/2026-12-22_09-00-00.csv", "pc02/saved-again.csv",
                "pc03/2026-12-22_10-00-00.csv"];
const folder = mkdtempSync(join(tmpdir(), "curvepark-class-"));
execFileSync(options.fixture, [folder, ...chosen], { stdio: "ignore", env: { ...process.env, TZ: "UTC" } });
const records = join(folder, "records");
// The fixture's day, 2026-12-22 12:00, on the page's clock (its zone UTC).
const fixtureClock = Date.UTC(2026, 11, 22, 12) / 1000;
const classPage = { query: `?clock=${fixtureClock}` };
const browser = await launchBrowser(options.chromium);

async function onClassPage(run, pageOptions = {}) {
  const page = await openPage(browser, options.url + "class.html", { ...classPage, ...pageOptions });
  try {
    await waitForState(page, "key");
    await run(page);
    check(page.problems.length === 0, page.problems.join("\n"));
  } finally {
    await closePage(page);
  }
}

const spoken = (page) => page.$$eval("#spoken p", (lines) => lines.map((p) => p.textContent));

// Chooses the files (or the folder) and waits until the program has read them.
async function choose(page, input, paths) {
  await page.setInputFiles(input, paths);
  await page.waitForFunction(() => document.getElementById("read").textContent.startsWith("读入"), null,
                             { timeout: 10000 });
  await page.waitForFunction(() => window.curvepark.state === "key", null, { timeout: 10000 });
}

async function downloaded(page, button) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click(button)]);
  const path = join(folder, `download-${Date.now()}`);
  await download.saveAs(path);
  return { name: download.suggestedFilename(), bytes: readFileSync(path) };
}

async function expectReport(page, base) {
  for (const [button, ending] of [["#download-csv", "csv"], ["#download-html", "html"]]) {
    const { name, bytes } = await downloaded(page, button);
    check(name === `班级报告-2026-12-22.${ending}`, `the download's name: ${name}`);
    const desktop = readFileSync(join(folder, `${base}.${ending}`));
    check(bytes.equals(desktop), `the ${ending} differs from the desktop's (${bytes.length} bytes against ${desktop.length})`);
  }
}

const tests = [
  ["a folder chosen: the class view's first page with the class's figures, the report as the desktop's", async () => {
    await onClassPage(async (page) => {
      check((await spoken(page)).includes("班级情况"), "the first page is not shown");
      check(await page.isDisabled("#download-csv"), "a report before any class");
      await choose(page, "#folder", records);
      const read = await page.textContent("#read");
      check(read === "读入记录文件 4 个（3 名学生），重复 3 个，跳过 1 行、1 个文件。", `read: ${read}`);
      const skips = await page.textContent("#skipped pre");
      check(/notes\.csv skipped: not a record/.test(skips) && /08-00-00\.csv: 1 row skipped/.test(skips), `skipped: ${skips}`);
      // The same on standard error, which reaches the console with no file system on the page.
      check(page.consoleLines.some((l) => /^curvepark: records: .*notes\.csv skipped: not a record/.test(l)),
            `standard error: ${JSON.stringify(page.consoleLines)}`);
      const lines = await spoken(page);
      for (const line of ["班级情况：练习", "１．已知斜率ｋ、截距ｂ，求直线 3 18 28% 94% 6%", "ｋ和ｂ的位置颠倒了", "１３次，３人",
                          "2 3 33% 67% 33%", "记录文件４个 重复３个 跳过１行、１个文件"])
        check(lines.includes(line), `"${line}" is not on the first page: ${lines.join(" | ")}`);
      const screen = await canvasScreen(page);
      check(screen.count(colours.yellow, [200, 16, 440, 31]) > 100, "no title drawn");
      await expectReport(page, "report");
    });
  }],

  ["files chosen one by one, a GB18030 re-save and a copy among them: counted once, the report as the desktop's for them", async () => {
    await onClassPage(async (page) => {
      await choose(page, "#files", chosen.map((path) => join(records, path)));
      const read = await page.textContent("#read");
      check(read === "读入记录文件 3 个（3 名学生），重复 1 个，跳过 0 行、0 个文件。", `read: ${read}`);
      check(await page.isHidden("#skipped"), "files said to be skipped");
      const lines = await spoken(page);
      // 王小明's day-before file alone for him: 张伟's one problem is the quadratic's.
      for (const line of ["１．已知斜率ｋ、截距ｂ，求直线 3 18 28% 94% 6%", "1 1 100% 100% 0%"])
        check(lines.includes(line), `"${line}" is not on the first page: ${lines.join(" | ")}`);
      await expectReport(page, "chosen");
    });
  }],

  ["the class view's keys: the grid, the names hidden, Esc to the first page, Enter back, a new choice shown at once", async () => {
    await onClassPage(async (page) => {
      await choose(page, "#folder", records);
      await page.focus("#screen");
      await page.keyboard.press("2");
      await page.waitForFunction(() => [...document.querySelectorAll("#spoken p")].some((p) => p.textContent === "班级情况：全班"));
      let lines = await spoken(page);
      // A class list's order: 李 Li, 王 Wang, 张 Zhang.
      check(lines.indexOf("李华") >= 0 && lines.indexOf("李华") < lines.indexOf("王小明") &&
            lines.indexOf("王小明") < lines.indexOf("张伟"), `the grid's names: ${lines.join(" | ")}`);
      await page.keyboard.press("n");
      await page.waitForFunction(() => [...document.querySelectorAll("#spoken p")].some((p) => p.textContent === "学生１"));
      lines = await spoken(page);
      check(!lines.some((line) => /李华|王小明|张伟/.test(line)), `names shown: ${lines.join(" | ")}`);
      await page.keyboard.press("Escape");
      await page.waitForFunction(() => [...document.querySelectorAll("#spoken p")].some((p) => p.textContent === "Ｅｎｔｅｒ：再看这个班级"));
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => [...document.querySelectorAll("#spoken p")].some((p) => p.textContent === "班级情况：练习"));
      await page.keyboard.press("3");
      await page.waitForFunction(() => [...document.querySelectorAll("#spoken p")].some((p) => p.textContent === "班级情况：学生"));
      // Another choice while a page of the view is shown: the new class's first page.
      await choose(page, "#files", [join(records, chosen[3])]);
      await page.waitForFunction(() => [...document.querySelectorAll("#spoken p")].some((p) => p.textContent === "班级情况：练习"));
      lines = await spoken(page);
      check(lines.includes("１．已知斜率ｋ、截距ｂ，求直线 1 10 0% 100% 0%"), `the new class: ${lines.join(" | ")}`);
    });
  }],

  ["on a phone, with no keys: a tap on the screen's right half turns to the next page, on its left half back", async () => {
    await onClassPage(async (page) => {
      await choose(page, "#folder", records);
      const box = await page.$eval("#screen", (e) => e.getBoundingClientRect().toJSON());
      const tapAt = (share) => page.tap("#screen", { position: { x: box.width * share, y: box.height / 2 } });
      const title = (text) => page.waitForFunction((text) => [...document.querySelectorAll("#spoken p")].some((p) => p.textContent === text), text);
      await tapAt(0.9);
      await title("班级情况：全班");
      await tapAt(0.1);
      await title("班级情况：练习");
    }, { viewport: { width: 390, height: 844 }, scale: 3, touch: true });
  }],

  ["on a phone, a projector and a desktop: the screen and every button inside the window, each 44 px or more", async () => {
    const sizes = [
      { viewport: { width: 390, height: 844 }, scale: 3, touch: true },
      { viewport: { width: 844, height: 390 }, scale: 3, touch: true },
      { viewport: { width: 1024, height: 768 } },
      { viewport: { width: 1920, height: 1080 } },
    ];
    for (const size of sizes)
      await onClassPage(async (page) => {
        await choose(page, "#folder", records);
        const what = `${size.viewport.width}x${size.viewport.height}`;
        const boxes = await page.$$eval("#screen, #choose button:not([hidden]), #back", (es) =>
          es.map((e) => ({ id: e.id, ...e.getBoundingClientRect().toJSON() })));
        for (const b of boxes) {
          check(b.left >= 0 && b.top >= 0 && b.right <= size.viewport.width && b.bottom <= size.viewport.height + 1,
                `${what}: ${b.id} outside the window: ${JSON.stringify(b)}`);
          if (b.id !== "screen") check(b.width >= 44 && b.height >= 44, `${what}: ${b.id} of ${b.width}x${b.height}`);
        }
        const screen = boxes.find((b) => b.id === "screen");
        // As wide as the window (or 640) allows, or, in a short window, most of its height.
        check(screen.width >= Math.min(size.viewport.width, 640) * 0.85 || screen.height >= size.viewport.height * 0.6,
              `${what}: the screen only ${screen.width}x${screen.height}`);
      }, size);
  }],

  ["the pupil's page: its 班级 button opens the class view in a tab of its own (Enter on it too), which its first load never fetched", async () => {
    const page = await openPage(browser, options.url);
    try {
      await waitForState(page, "key");
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
      const worker = await page.evaluate(async () => (await fetch("sw.js")).text());
      const kept = /const files = \[([^\]]*)\]/.exec(worker)?.[1];
      check(kept && kept.includes("curvepark.wasm") && !/class/.test(kept), `the worker keeps from the start: ${kept}`);
      const box = await page.$eval("#class-view", (b) => b.getBoundingClientRect().toJSON());
      check(box.width > 0 && box.height > 0, "no 班级 button");
      await page.focus("#class-view");
      const [opened] = await Promise.all([page.context().waitForEvent("page"), page.keyboard.press("Enter")]);
      await opened.waitForLoadState();
      check(new URL(opened.url()).pathname.endsWith("/class.html"), `opened ${opened.url()}`);
      await opened.waitForFunction(() => window.curvepark.state === "key", null, { timeout: 10000 });
      check((await page.evaluate(() => window.curvepark.waits)) === 1, "the Enter went to the pupil's program");
      check(!page.requests.some((url) => /class/.test(url)), `the pupil's page fetched: ${page.requests.join(" ")}`);
      // Kept by the worker once fetched: it opens without the network.
      await opened.waitForFunction(async () => {
        for (const name of await caches.keys())
          if (await (await caches.open(name)).match("class-view.wasm")) return true;
        return false;
      }, null, { timeout: 10000, polling: 100 });
      await page.context().setOffline(true);
      await opened.reload();
      await opened.waitForFunction(() => window.curvepark.state === "key", null, { timeout: 10000 });
      await page.context().setOffline(false);
    } finally {
      await closePage(page);
    }
  }],

  ["the one file: its 班级 button says where the class view is, and opens nothing", async () => {
    const page = await openPage(browser, pathToFileURL(resolve(options.single)).href);
    try {
      await waitForState(page, "key");
      let opened = false;
      page.context().on("page", () => { opened = true; });
      await page.click("#class-view");
      const message = await page.textContent("#message");
      check(message.includes("curvepark --class") && await page.isVisible("#message"), `the message: ${message}`);
      await page.waitForTimeout(200);
      check(!opened, "a page was opened");
      await page.keyboard.press("ArrowRight");
      check(!(await page.isVisible("#message")), "the message stays after the next key");
      check(page.problems.length === 0, page.problems.join("\n"));
    } finally {
      await closePage(page);
    }
  }],
];

const ok = await runTests(tests);
await browser.close();
rmSync(folder, { recursive: true, force: true });
process.exit(ok ? 0 : 1);
