// The class's report page in a real browser, opened from its file with the
// network off: no error, no request, the charts drawn, the names hidden at
// its switch, and printed on A4.
//
//   node report_test.mjs --fixture TOOL --chromium PATH
//
// TOOL is tests/curvepark_class_report_fixture of a native build: it writes
// the tests' class of three and its report into a folder.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { pathToFileURL } from "node:url";
import { check, launchBrowser, runTests } from "./harness.mjs";

const { values: options } = parseArgs({
  options: Object.fromEntries(["fixture", "chromium"].map((name) => [name, { type: "string" }])),
});
const folder = mkdtempSync(join(tmpdir(), "curvepark-report-"));
const line = execFileSync(options.fixture, [folder], { stdio: ["ignore", "pipe", "ignore"] }).toString();
const report = join(folder, "report.html");
const browser = await launchBrowser(options.chromium);

// The report in a fresh context without a network; every request the page
// makes beyond its own file and every error is a problem.
async function onReport(run) {
  const context = await browser.newContext({ offline: true, viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  const problems = [];
  const url = pathToFileURL(report).href;
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  page.on("console", (m) => { if (m.type() === "error") problems.push(`console error: ${m.text()}`); });
  page.on("request", (r) => { if (r.url() !== url) problems.push(`request: ${r.url()}`); });
  try {
    await page.goto(url);
    await run(page);
    check(problems.length === 0, problems.join("\n"));
  } finally {
    await context.close();
  }
}

const tests = [
  ["the report is written with its line", async () => {
    check(/^curvepark: 4 files read, 3 duplicates, 1 row and 1 file skipped; wrote .*report\.html and .*report\.csv\n$/.test(line),
          `the line: ${line}`);
    const csv = readFileSync(join(folder, "report.csv"));
    check(csv[0] === 0xef && csv[1] === 0xbb && csv[2] === 0xbf, "the table has no byte-order mark");
  }],

  ["the page opens offline with nothing fetched and its charts drawn", async () => {
    await onReport(async (page) => {
      check(await page.title() === "班级练习报告", `title ${await page.title()}`);
      const charts = await page.$$eval("svg", (svgs) => svgs.map((svg) => ({
        bars: [...svg.querySelectorAll("rect.bar")].map((r) => r.getBoundingClientRect().width),
        width: svg.getBoundingClientRect().width,
        texts: [...svg.querySelectorAll("text")].map((t) => t.textContent),
      })));
      check(charts.length === 2, `${charts.length} charts`);
      const [firstTry, mistakes] = charts;
      check(firstTry.bars.length === 2 && firstTry.bars.every((w) => w > 0), `first-try bars ${firstTry.bars}`);
      // 28% and 33% of the same room: in proportion.
      check(Math.abs(firstTry.bars[0] / firstTry.bars[1] - 28 / 33) < 0.03, `first-try bars ${firstTry.bars}`);
      check(firstTry.texts.includes("28%（最终 94%）"), `first-try texts ${firstTry.texts}`);
      check(mistakes.bars.length === 3 && mistakes.bars[0] > mistakes.bars[1], `mistake bars ${mistakes.bars}`);
      check(mistakes.texts.includes("13 次，3 人"), `mistake texts ${mistakes.texts}`);
      const cells = await page.$$eval("table.grid td", (tds) => tds.map((td) => td.innerText));
      check(cells.join(",") === "李华,练习,—,王小明,掌握,练习,张伟,帮助,练习", `grid ${cells}`);
    });
  }],

  ["the switch hides every name and shows them again", async () => {
    await onReport(async (page) => {
      const names = ["王小明", "李华", "张伟"];
      const shown = async () => page.evaluate(() => document.body.innerText);
      let text = await shown();
      check(names.every((n) => text.includes(n)) && !text.includes("学生 1"), "the names are not shown at first");
      await page.click("label.switch");
      text = await shown();
      check(names.every((n) => !text.includes(n)) && text.includes("学生 1") && text.includes("学生 3"),
            `names hidden: ${text.slice(0, 400)}`);
      await page.emulateMedia({ media: "print" });
      text = await shown();
      check(names.every((n) => !text.includes(n)) && !text.includes("隐藏姓名"), "print shows names or the switch");
      await page.emulateMedia({ media: "screen" });
      await page.click("label.switch");
      check((await shown()).includes("王小明"), "the names do not come back");
    });
  }],

  ["it prints on A4", async () => {
    await onReport(async (page) => {
      const pdf = await page.pdf({ format: "A4", printBackground: true });
      const text = pdf.toString("latin1");
      const pages = (text.match(/\/Type\s*\/Page[^s]/g) || []).length;
      const box = /\/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\]/.exec(text);
      check(pages >= 1 && pages <= 3, `${pages} pages`);
      check(box && Math.abs(Number(box[1]) - 595.9) < 2 && Math.abs(Number(box[2]) - 842.9) < 2, `media box ${box?.[0]}`);
      // Nothing wider than the page: the body fits A4's printable width.
      await page.emulateMedia({ media: "print" });
      const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
      check(overflow <= 0, `${overflow} pixels wider than the page`);
    });
  }],
];

const ok = await runTests(tests);
await browser.close();
rmSync(folder, { recursive: true, force: true });
process.exit(ok ? 0 : 1);
