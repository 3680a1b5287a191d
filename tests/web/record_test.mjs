// The page's session record in a real browser: the rows in localStorage
// survive a reload, the download is the desktop's CSV byte for byte, two
// tabs at once lose no row, rows planted in storage are checked, and
// storage that refuses or holds what the page cannot read stops nothing;
// the name field comes back after a reload, and the unit menus mark what the
// pupil mastered in earlier sessions in the browser.
//
//   node record_test.mjs --url http://127.0.0.1:PORT/ --single FILE --tool TOOL --tool-dir DIR --chromium PATH
//
// TOOL is the screenshot tool of a native build, run in DIR (that build's
// folder, where cclib and tests/curvepark_problem are).
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { parseArgs } from "node:util";
import {
  canvasScreen, check, clock, closePage, colours, hanziAt, headlessRecord, headlessScreens, launchBrowser, openPage, press,
  reachWait, runTests, slopeInterceptAnswer,
} from "./harness.mjs";

const { values: options } = parseArgs({
  options: Object.fromEntries(["url", "single", "tool", "tool-dir", "chromium"].map((name) => [name, { type: "string" }])),
});
const tool = { path: options.tool, cwd: options["tool-dir"] };
const font = readFileSync(join(tool.cwd, "cclib"));
const browser = await launchBrowser(options.chromium);
const storageKey = "curvepark.records", asideKey = "curvepark.records.unreadable";

// Exercise one of the linear unit: a wrong answer, its correction right.
// Two attempts, two rows; the keys as the screenshot tool names them.
const answer = slopeInterceptAnswer(tool, clock);
const twoAttempts = ["Enter", "1", "9", "Enter", "y", ...answer, "Enter"];

// Presses the keys one by one, each once the program waits for it.
async function pressInTurn(page, keys) {
  for (const key of keys) {
    const before = await page.evaluate(() => window.curvepark.waits + window.curvepark.sleeps);
    await press(page, key);
    await page.waitForFunction((n) => window.curvepark.waits + window.curvepark.sleeps > n && window.curvepark.state === "key",
                               before, { polling: 10 });
  }
}

async function onPage(run, { url = options.url, ...pageOptions } = {}) {
  const page = await openPage(browser, url, pageOptions);
  try {
    await reachWait(page, 1);
    await run(page);
    check(page.problems.length === 0, page.problems.join("\n"));
  } finally {
    await closePage(page);
  }
}

// Every list's rows: the earlier pages' one list and each tab's.
const storedRows = (page, key = storageKey) => page.evaluate((key) => Object.keys(localStorage)
  .filter((k) => k === key || k.startsWith(`${key}.tab-`)).flatMap((k) => JSON.parse(localStorage.getItem(k)).rows), key);
// A problem of exercise one answered wrong twice: two rows; then the next.
const twoWrong = ["9", "Enter", "y", "9", "Enter", "Space"];
// What the bar says, in short and in full.
const status = (page) => page.evaluate(() => {
  const said = document.getElementById("record-status");
  return `${said.textContent} | ${said.title}`;
});

async function downloaded(page) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#record-download")]);
  return { name: download.suggestedFilename(), text: readFileSync(await download.path(), "utf8") };
}

const tests = [
  ["the rows survive a reload and the download is the desktop's CSV, the name field's name in it", async () => {
    const pupil = '王, "小"明';
    const desktop = headlessRecord(tool, twoAttempts, pupil);
    check(desktop.startsWith("\uFEFF时间,学生,单元,练习,题号,题目,回答,结果,错误类型,提示,用时,访问,看答案,错误说明\r\n"), `desktop: ${desktop}`);
    check(desktop.split("\r\n").length === 4, `the desktop wrote ${desktop}`);
    await onPage(async (page) => {
      await page.fill("#pupil", pupil);
      await page.press("#pupil", "Enter");  // back to the screen; the field's keys never reach the program
      check((await page.evaluate(() => window.curvepark.waits)) === 1, "the name's keys reached the program");
      await pressInTurn(page, twoAttempts);
      check((await storedRows(page)).length === 2, "not two rows stored");
      await page.reload();
      await reachWait(page, 1);
      check((await storedRows(page)).length === 2, "the rows did not survive the reload");
      check((await status(page)).includes("已存 2 条"), `the page says: ${await status(page)}`);
      await page.fill("#pupil", pupil);
      const file = await downloaded(page);
      check(file.text === desktop, `the download differs from the desktop's file:\n${JSON.stringify(file.text)}\n${JSON.stringify(desktop)}`);
      check(/^curvepark-\d{4}-\d\d-\d\d-王, _小_明\.csv$/.test(file.name), `file name ${file.name}`);
      // A second tab of the page adds its rows to the same list; neither tab
      // writes over the other's.
      const other = await page.context().newPage();
      await other.goto(page.url());
      await reachWait(other, 1);
      await pressInTurn(other, twoAttempts);
      await pressInTurn(page, twoAttempts);
      check((await storedRows(page)).length === 6, `not six rows from two tabs: ${(await storedRows(page)).length}`);
    });
  }],

  ["练习记录 shows the program's record page at the main menu; 清除记录 clears only when confirmed", async () => {
    await onPage(async (page) => {
      await pressInTurn(page, [...twoAttempts, "Esc", "Esc"]);
      await page.click("#record-show");
      await page.waitForFunction(() => window.curvepark.state === "key" && document.activeElement.id === "screen");
      await page.waitForTimeout(100);
      const shown = await canvasScreen(page);
      check(hanziAt(shown, font, 16 * 16, 16, colours.yellow, "练习记录"), "the record page is not shown");
      check(hanziAt(shown, font, 16 * 3, 16 * 6, colours.yellow, "１．已知斜率ｋ、截距ｂ，求直线"), "exercise one is not listed");
      check(hanziAt(shown, font, 16 * 2, 16 * 25, colours.yellow, "记录保存在本浏览器中，可在页面上下载。"), "the page does not say where");
      for (const [accept, left] of [[false, 2], [true, 0]]) {
        page.once("dialog", (dialog) => (accept ? dialog.accept() : dialog.dismiss()));
        await page.click("#record-clear");
        check((await storedRows(page)).length === left, `${accept ? "confirmed" : "declined"}: not ${left} rows left`);
      }
      check((await downloaded(page)).text.split("\r\n").length === 2, "the cleared record still downloads rows");
    });
  }],

  ["storage refused or full: the program goes on, the page says so, the download has the session's rows", async () => {
    const refusals = [
      ["unavailable", () => Object.defineProperty(window, "localStorage", { get() { throw new DOMException("denied", "SecurityError"); } })],
      ["full", () => {
        Storage.prototype.setItem = function () { throw new DOMException("quota", "QuotaExceededError"); };
      }],
    ];
    for (const [how, init] of refusals) {
      await onPage(async (page) => {
        await pressInTurn(page, twoAttempts);
        const says = await status(page);
        check(says.includes("不能保存") && says.includes(`browser storage ${how}`), `${how}: the page says ${says}`);
        await pressInTurn(page, ["Esc", "Esc", "R"]);  // the program still takes keys: its record page
        const shown = await canvasScreen(page);
        check(hanziAt(shown, font, 32, 400, colours.yellow, "记录没有保存："), `${how}: the record page does not say so`);
        const lines = (await downloaded(page)).text.split("\r\n");
        check(lines.length === 4 && lines[1].includes(",错,") && lines[2].includes(",对,"), `${how}: downloaded ${lines}`);
      }, { init });
    }
  }],

  ["unreadable stored text is kept aside under a key of its own, never overwritten", async () => {
    await onPage(async (page) => {
      await page.evaluate(([key, aside]) => {
        localStorage.setItem(aside, "an earlier unreadable text");
        localStorage.setItem(key, "{not the page's");
      }, [storageKey, asideKey]);
      await page.reload();
      await reachWait(page, 1);
      const kept = await page.evaluate(([key, aside]) => [localStorage.getItem(aside), localStorage.getItem(aside + "-2"),
                                                          localStorage.getItem(key)], [storageKey, asideKey]);
      check(JSON.stringify(kept) === JSON.stringify(["an earlier unreadable text", "{not the page's", null]), `kept: ${kept}`);
      check((await status(page)).includes(`${asideKey}-2`), `the page says ${await status(page)}`);
      await pressInTurn(page, twoAttempts);
      check((await storedRows(page)).length === 2, "the new rows are not stored");
    });
  }],
];

tests.push(
  // Each wrong pair ends with its answer shown, a row of its own: 45 rows a tab.
  ["two tabs answering at once keep every row: 30 answers and 15 answers shown each, 90 rows", async () => {
    await onPage(async (page) => {
      const other = await page.context().newPage();
      await other.goto(page.url());
      await reachWait(other, 1);
      const keys = ["Enter", "1", ...Array(15).fill(twoWrong).flat()];
      await Promise.all([pressInTurn(page, keys), pressInTurn(other, keys)]);
      check((await storedRows(page)).length === 90, `${(await storedRows(page)).length} rows kept of 90`);
      // The other tab's count follows with the browser's storage event.
      await other.waitForFunction(() => document.getElementById("record-status").textContent.includes("已存 90 条"),
                                  null, { timeout: 5000 }).catch(() => {});
      check((await status(other)).includes("已存 90 条"), `the other tab says: ${await status(other)}`);
      const lines = (await downloaded(page)).text.split("\r\n");
      check(lines.length === 92, `${lines.length - 2} rows downloaded`);
    });
  }],

  ["rows planted in storage: a formula is defused, a row not of the record's kept aside", async () => {
    await onPage(async (page) => {
      await pressInTurn(page, twoAttempts);
      const [wrong] = await storedRows(page);
      check(wrong.includes(",9,错,"), `the first row: ${wrong}`);
      const planted = [wrong.replace(",9,错,", ",=1+2,错,"), wrong.replace(",9,错,", ',"@SUM(A1:A9),错,'),
                       wrong.replace(",9,错,", ",9,错,,").replace(/\r\n$/, "\n")];
      const text = JSON.stringify({ format: 1, rows: planted });
      await page.evaluate(([key, text]) => localStorage.setItem(`${key}.tab-000000000000001-planted`, text), [storageKey, text]);
      await page.reload();
      await reachWait(page, 1);
      const file = (await downloaded(page)).text;
      const rows = file.split("\r\n").slice(1, -1);
      check(rows.length === 3 && rows[0].includes(",'=1+2,错,"), `downloaded:\n${file}`);
      check(!file.includes(",=1+2,"), "a formula reached the download as it was planted");
      check(!file.includes("@SUM"), "the broken row reached the download");
      const aside = await page.evaluate((key) => localStorage.getItem(key), asideKey);
      check(aside === text, `kept aside: ${aside}`);
      check((await status(page)).includes("已存 3 条") && (await status(page)).includes(asideKey), `the page says ${await status(page)}`);
    });
  }],

  ["the one file keeps its rows under keys of its own, apart from other pages on the disk", async () => {
    await onPage(async (page) => {
      await page.evaluate((key) => localStorage.setItem(key, JSON.stringify({ format: 1, rows: [] })), storageKey);
      await pressInTurn(page, twoAttempts);
      check((await storedRows(page, "curvepark.file.records")).length === 2, "the one file's rows are not under its keys");
      check((await storedRows(page)).length === 0, "the one file wrote to other pages' keys");
    }, { url: pathToFileURL(resolve(options.single)).href });
  }],

  ["Enter on the focused 练习记录 shows the record page, at the main menu and in an exercise, and goes back there", async () => {
    await onPage(async (page) => {
      const recordPage = async (what) => {
        await page.focus("#record-show");
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => window.curvepark.state === "key" && document.activeElement.id === "screen");
        await page.waitForTimeout(100);
        check(hanziAt(await canvasScreen(page), font, 16 * 16, 16, colours.yellow, "练习记录"), `${what}: no record page`);
      };
      const menu = await canvasScreen(page);
      await recordPage("the main menu");
      await press(page, "x");
      await page.waitForTimeout(100);
      check((await canvasScreen(page)).difference(menu) === "", "not back at the main menu");
      await pressInTurn(page, ["Enter", "1", "9", "Enter"]);
      const retry = await canvasScreen(page);
      await recordPage("the retry prompt");
      check(hanziAt(await canvasScreen(page), font, 16 * 3, 16 * 6, colours.yellow, "１．已知斜率ｋ、截距ｂ，求直线"),
            "the exercise is not on the record page");
      await press(page, "Space");
      await page.waitForTimeout(100);
      check((await canvasScreen(page)).difference(retry) === "", "not back at the retry prompt");
      await pressInTurn(page, ["y", ...answer, "Enter"]);
      const rows = await storedRows(page);
      check(rows.length === 2 && rows[1].includes(",对,"), `the exercise did not go on: ${rows}`);
    });
  }],
);

tests.push(
  ["the 姓名 field comes back after a reload, the one file's under its own key", async () => {
    for (const [url, key, other] of [[options.url, "curvepark.pupil", "curvepark.file.pupil"],
                                     [pathToFileURL(resolve(options.single)).href, "curvepark.file.pupil", "curvepark.pupil"]]) {
      await onPage(async (page) => {
        await page.fill("#pupil", "李华 07");
        await page.press("#pupil", "Enter");
        await page.reload();
        await reachWait(page, 1);
        check((await page.inputValue("#pupil")) === "李华 07", `${url}: the field holds ${await page.inputValue("#pupil")}`);
        const kept = await page.evaluate(([key, other]) => [localStorage.getItem(key), localStorage.getItem(other)], [key, other]);
        check(kept[0] === "李华 07" && kept[1] === null, `${url}: kept ${kept}`);
        await pressInTurn(page, twoAttempts);
        check((await storedRows(page, key.replace("pupil", "records"))).every((row) => row.includes(",李华 07,")),
              `${url}: the rows do not carry the name`);
      }, { url });
    }
  }],

  // A name may hold characters none of the program's texts has, which the
  // page's font and code table leave out: each is drawn as □, as the
  // desktop draws one its font lacks, never as a blank. Its ASCII is drawn
  // in full-width letters as on the desktop, whichever letters they are.
  ["a name's characters the page's font lacks show as □ on the main menu, its ASCII as on the desktop", async () => {
    for (const [name, drawn] of [["彧", "□"], ["Paul Q. Wu-@~", "Paul Q. Wu-@~"]]) {
      await onPage(async (page) => {
        await page.fill("#pupil", name);
        await page.reload();
        await reachWait(page, 1);
        const desktop = headlessScreens(tool, [], { pupil: drawn }).get(1);
        const shown = await canvasScreen(page);
        check(shown.difference(desktop) === "", `${name}: not drawn as ${drawn}: ${shown.difference(desktop)}`);
      });
    }
  }],

  // Three problems of exercise one right at the first try in an earlier
  // session (another tab's list) make it mastered: the linear menu marks it
  // as the desktop's does from the same rows in its records folder.
  ["the unit menu marks what the pupil mastered in earlier sessions in this browser, as the desktop does", async () => {
    await onPage(async (page) => {
      await pressInTurn(page, twoAttempts);
      const right = (await storedRows(page))[1].split(",");
      const earlier = [1, 2, 3].map((n) => [`1970-01-01 00:0${n}:00`, "王小明", right[2], right[3], String(n),
                                            `y=${n}x+1`, `${n}x+1`, "对", "", "0", "5", "1", "", ""].join(",") + "\r\n");
      await page.evaluate(([key, rows]) => {
        for (const k of Object.keys(localStorage)) if (k.startsWith(key)) localStorage.removeItem(k);
        localStorage.setItem(`${key}.tab-000000000000001-earlier`, JSON.stringify({ format: 1, rows }));
      }, [storageKey, earlier]);
      await page.fill("#pupil", "王小明");
      await page.reload();
      await reachWait(page, 1);
      await pressInTurn(page, ["Enter"]);
      const marked = await canvasScreen(page);
      const records = "\uFEFF时间,学生,单元,练习,题号,题目,回答,结果,错误类型,提示,用时,访问,看答案,错误说明\r\n" + earlier.join("");
      const desktop = headlessScreens(tool, ["Enter"], { pupil: "王小明", records }).get(2);
      check(marked.difference(desktop) === "", `the page's menu differs from the desktop's: ${marked.difference(desktop)}`);
      const unmarked = headlessScreens(tool, ["Enter"], { pupil: "王小明" }).get(2);
      check(marked.difference(unmarked) !== "", "the menu shows no mark");
      // Another name has no history here.
      await page.fill("#pupil", "李华");
      await page.reload();
      await reachWait(page, 1);
      await pressInTurn(page, ["Enter"]);
      check((await canvasScreen(page)).difference(unmarked) === "", "another pupil's menu is marked");
    });
  }],
);

const ok = await runTests(tests);
await browser.close();
process.exit(ok ? 0 : 1);
