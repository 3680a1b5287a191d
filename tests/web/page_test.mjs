// The web page in a real browser: the program's screens on the canvas are
// the ones it draws headless for the same keys and clock, the keys reach it
// as on the desktop, the page ends cleanly, asks nothing of the network but
// the local server, and uses no CPU while the program waits.
//
//   node page_test.mjs --url http://127.0.0.1:PORT/ --site SITE --tool TOOL --tool-dir DIR --chromium PATH
//
// SITE is the folder served; TOOL is curvepark_web_screenshot, run in DIR
// (where cclib is).
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { parseArgs } from "node:util";
import {
  canvasScreen, check, clock, closePage, colours, hanziAt, headlessScreens, launchBrowser, openPage, pageState,
  reachWait, runTests, waitForState,
} from "./harness.mjs";

const { values: options } = parseArgs({
  options: Object.fromEntries(["url", "site", "tool", "tool-dir", "chromium"].map((name) => [name, { type: "string" }])),
});
const tool = { path: options.tool, cwd: options["tool-dir"] };
const font = readFileSync(join(tool.cwd, "cclib"));
const browser = await launchBrowser(options.chromium);

// Playwright's names of the screenshot tool's keys.
const browserKeys = { Esc: "Escape", Up: "ArrowUp", Down: "ArrowDown", Left: "ArrowLeft", Right: "ArrowRight", "+": "Shift+Equal" };
const pressName = (key) => browserKeys[key] || key;

// A point on the left edge of each main-menu box's red highlight.
const highlightEdge = Array.from({ length: 8 }, (_, b) => [4 + 159 * (b % 4), 120 + 179 * Math.floor(b / 4)]);
const highlighted = (screen) => highlightEdge.flatMap(([x, y], b) => (screen.pixel(x, y) === colours.red ? [b] : []));

// To each main-menu box from box 0.
const toBox = (box) => [...(box >= 4 ? ["Down"] : []), ...Array(box % 4).fill("Right")];

// The lesson on y = f(x+M): main-menu box 6, item 1, then its rule page and
// example 1, whose animation shows four frames, a second each.
const toLesson = [...toBox(6), "Enter", "1"];
const toAnimation = [...toLesson, "Enter", "Enter"];
const firstFrame = 8, escPrompt = 12;

// musl's rand(), the browser build's: the exercise's problem for the clock.
function muslRand(seed) {
  let state = BigInt(seed - 1);
  return () => {
    state = (6364136223846793005n * state + 1n) & 0xffffffffffffffffn;
    return Number(state >> 33n);
  };
}

// Linear exercise one: k = rand() % 4 - 2.5, b = rand() % 10 - 5.5; the
// answer typed as kx+b.
function slopeInterceptAnswer(seed) {
  const rand = muslRand(seed);
  const k = (rand() % 4) - 2.5, b = (rand() % 10) - 5.5;
  return `${k}x${b >= 0 ? "+" : ""}${b}`;
}

async function press(page, ...keys) {
  for (const key of keys) await page.keyboard.press(pressName(key));
}

async function typeText(page, text) {
  for (const c of text) await press(page, c);
}

// Opens the page, runs the test on it and checks what the page did besides.
async function onPage(run, pageOptions) {
  const page = await openPage(browser, options.url, pageOptions);
  try {
    await run(page);
    check(page.problems.length === 0, page.problems.join("\n"));
  } finally {
    await closePage(page);
  }
}

// Checks that the canvas shows the headless run's screen at wait n.
async function expectScreen(page, screens, n, what) {
  await reachWait(page, n);
  const shown = await canvasScreen(page);
  const expected = screens.get(n);
  check(expected, `the headless run has no wait ${n}`);
  const difference = shown.difference(expected);
  check(difference === "", `${what} (wait ${n}): ${difference}`);
  return shown;
}

// Types the keys one by one from the main menu (wait 1) and checks the
// screen at each wait after them; returns the last.
async function follow(page, screens, keys) {
  await reachWait(page, 1);
  let screen = null;
  for (const [i, key] of keys.entries()) {
    await press(page, key);
    screen = await expectScreen(page, screens, i + 2, `after ${keys.slice(0, i + 1).join(" ")}`);
  }
  return screen;
}

const tests = [
  ["the main menu: the headless screen, the title in yellow at its cell, the red highlight on box 0", async () => {
    const screens = headlessScreens(tool, []);
    await onPage(async (page) => {
      const menu = await expectScreen(page, screens, 1, "the main menu");
      // Cell (0, 17) of the title bar's viewport, which starts at (1, 1).
      check(hanziAt(menu, font, 1 + 16 * 17, 1, colours.yellow, "曲线奇遇乐园"), "the title is not at its cell in yellow");
      check(JSON.stringify(highlighted(menu)) === "[0]", `highlight on boxes ${highlighted(menu)}`);
      check(menu.count(colours.red, [0, 30, 159, 209]) > 600, "box 0's highlight is not a red frame");
    });
  }],

  ["the arrow keys move the highlight as on the desktop", async () => {
    const moves = [["Right", 1], ["Down", 5], ["Left", 4], ["Up", 0], ["Left", 7], ["Right", 0]];
    const screens = headlessScreens(tool, moves.map(([key]) => key));
    await onPage(async (page) => {
      await reachWait(page, 1);
      for (const [n, [key, box]] of moves.entries()) {
        await press(page, key);
        const screen = await expectScreen(page, screens, n + 2, `after ${key}`);
        check(JSON.stringify(highlighted(screen)) === `[${box}]`, `after ${key}: highlight on ${highlighted(screen)}`);
      }
    });
  }],

  ["every unit's menu and first activity, as headless (a curve plotted in the exponential demonstration)", async () => {
    for (const box of [0, 1, 2, 3, 4, 5, 6]) {
      const keys = [...toBox(box), "Enter", "Enter", ...(box === 3 ? ["2", "Enter"] : [])];
      const screens = headlessScreens(tool, keys);
      await onPage((page) => follow(page, screens, keys));
    }
  }],

  ["Enter opens the linear unit's menu, Esc brings the main menu back", async () => {
    const screens = headlessScreens(tool, ["Enter", "Esc"]);
    await onPage(async (page) => {
      await reachWait(page, 1);
      const first = await canvasScreen(page);
      await press(page, "Enter");
      const unitMenu = await expectScreen(page, screens, 2, "the linear unit's menu");
      check(unitMenu.pixel(400, 92) === colours.red, "item 1 is not outlined in red");
      await press(page, "Esc");
      const again = await expectScreen(page, screens, 3, "the main menu again");
      check(again.difference(first) === "", "the main menu is not drawn as at the start");
    });
  }],

  ["exercise one answered right, then Esc by Esc to the end page", async () => {
    const answer = slopeInterceptAnswer(clock);
    const keys = ["Enter", "Enter", `text:${answer}`, "Enter", "Esc", "Esc", "Esc"];
    const screens = headlessScreens(tool, keys);
    await onPage(async (page) => {
      await reachWait(page, 1);
      await press(page, "Enter", "Enter");
      await expectScreen(page, screens, 3, "the problem");
      await typeText(page, answer);
      await press(page, "Enter");
      const n = 4 + answer.length;  // a wait for each key typed, then the one after the judgement
      const judged = await expectScreen(page, screens, n, "the judged answer");
      check(hanziAt(judged, font, 16 * 32, 16 * 19, colours.yellow, "正确！"), `"正确！" is not shown for ${answer}`);
      await press(page, "Esc");
      await expectScreen(page, screens, n + 1, "the unit menu");
      await press(page, "Esc");
      await expectScreen(page, screens, n + 2, "the main menu");
      await press(page, "Esc");
      await waitForState(page, "ended");
      const ended = await page.evaluate(() => ({
        status: window.curvepark.status,
        canvasShown: !document.getElementById("screen").hidden,
        message: document.getElementById("message").textContent,
      }));
      check(ended.status === 0, `exit status ${ended.status}`);
      check(!ended.canvasShown, "the screen is still shown");
      check(ended.message.includes("程序已结束") && ended.message.includes("刷新"), `the end line: ${ended.message}`);
    });
  }],

  ["the end box ends the program too", async () => {
    await onPage(async (page) => {
      await reachWait(page, 1);
      await press(page, "Left", "Enter");
      await waitForState(page, "ended");
      check((await pageState(page)).status === 0, "exit status not 0");
    });
  }],

  ["a key typed during the translation animation answers the next prompt", async () => {
    const screens = headlessScreens(tool, [...toAnimation, "~x"]);
    await onPage(async (page) => {
      await reachWait(page, 1);
      await press(page, ...toAnimation);
      await expectScreen(page, screens, firstFrame, "the first frame");
      const started = Date.now();
      await press(page, "x");  // while the parabola moves
      check((await pageState(page)).state === "sleep", "the key did not come during the animation");
      await expectScreen(page, screens, escPrompt, "example 2, without another key");
      const seconds = (Date.now() - started) / 1000;
      check(seconds > 2.5, `the animation took ${seconds} s, not a second a frame`);
    });
  }],

  ["a key the program does not take rings the bell: the bell line and an 880 Hz square beep", async () => {
    const screens = headlessScreens(tool, ["a"]);
    await onPage(async (page) => {
      await page.evaluate(() => {
        window.beeps = [];
        const make = AudioContext.prototype.createOscillator;
        AudioContext.prototype.createOscillator = function () {
          const tone = make.call(this);
          window.beeps.push(tone);
          return tone;
        };
      });
      await reachWait(page, 1);
      await press(page, "a");
      await expectScreen(page, screens, 2, "the main menu, unchanged");
      const beeps = await page.evaluate(() => window.beeps.map((t) => [t.type, t.frequency.value]));
      check(JSON.stringify(beeps) === '[["square",880]]', `beeps: ${JSON.stringify(beeps)}`);
      check(page.consoleLines.filter((l) => l === "\u0007").length === 1, `console: ${JSON.stringify(page.consoleLines)}`);
    });
  }],

  ["keys the program does not use go on to the browser", async () => {
    await onPage(async (page) => {
      await reachWait(page, 1);
      const taken = await page.evaluate(() => {
        const sent = [
          ["F5", "F5"], ["F11", "F11"], ["F12", "F12"], ["KeyR", "r", { ctrlKey: true }], ["ArrowLeft", "ArrowLeft", { altKey: true }],
          ["Tab", "Tab"], ["Space", " "], ["Backspace", "Backspace"], ["ArrowUp", "ArrowUp"],
        ];
        return sent.map(([code, key, more]) => {
          const event = new KeyboardEvent("keydown", { code, key, bubbles: true, cancelable: true, ...more });
          document.getElementById("screen").dispatchEvent(event);
          return `${code}${more ? "+" + Object.keys(more) : ""}:${event.defaultPrevented ? "taken" : "browser"}`;
        });
      });
      const expected = ["F5:browser", "F11:browser", "F12:browser", "KeyR+ctrlKey:browser", "ArrowLeft+altKey:browser",
                        "Tab:taken", "Space:taken", "Backspace:taken", "ArrowUp:taken"];
      check(JSON.stringify(taken) === JSON.stringify(expected), `got ${taken}`);
    });
  }],

  ["the page: the screen scaled by a whole factor, sharp, centred, focused", async () => {
    const cases = [
      { viewport: { width: 1400, height: 1100 }, scale: 1, css: 1280, device: 1280 },
      { viewport: { width: 800, height: 600 }, scale: 1, css: 640, device: 640 },
      { viewport: { width: 900, height: 700 }, scale: 2, css: 640, device: 1280 },
      { viewport: { width: 1000, height: 800 }, scale: 1.5, css: 853.333, device: 1280 },
    ];
    for (const c of cases)
      await onPage(async (page) => {
        await reachWait(page, 1);
        const got = await page.evaluate(() => {
          const canvas = document.getElementById("screen"), box = canvas.getBoundingClientRect();
          return {
            width: box.width, height: box.height, centre: box.left + box.width / 2,
            rendering: getComputedStyle(canvas).imageRendering, focused: document.activeElement === canvas,
            title: document.title,
          };
        });
        const what = `${c.viewport.width}x${c.viewport.height} at ${c.scale}`;
        check(Math.abs(got.width - c.css) < 0.5 && Math.abs(got.height * 4 / 3 - c.css) < 0.7, `${what}: ${got.width}x${got.height}`);
        check(Math.round(got.width * c.scale) === c.device, `${what}: ${got.width * c.scale} device pixels wide`);
        check(Math.abs(got.centre - c.viewport.width / 2) < 1, `${what}: centred at ${got.centre}`);
        check(got.rendering === "pixelated", `${what}: image-rendering ${got.rendering}`);
        check(got.focused, `${what}: the canvas has not the keyboard focus`);
        check(got.title === "曲线奇遇乐园", `title ${got.title}`);
      }, c);
  }],

  ["opened from disk rather than served, the page says how to open it", async () => {
    const page = await openPage(browser, pathToFileURL(resolve(options.site, "index.html")).href, { query: "" });
    try {
      await page.waitForFunction(() => document.getElementById("screen").hidden, null, { timeout: 10000 });
      const message = await page.evaluate(() => document.getElementById("message").textContent);
      check(message.includes("网页服务器"), `the page says: ${message}`);
    } finally {
      await closePage(page);
    }
  }],

  ["no CPU while the program waits for a key", async () => {
    await onPage(async (page) => {
      await reachWait(page, 1);
      const session = await page.context().newCDPSession(page);
      await session.send("Performance.enable");
      const busy = async () => (await session.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
      const before = await busy(), seconds = 2;
      await page.waitForTimeout(seconds * 1000);
      const share = (await busy() - before) / seconds;
      check(share < 0.01, `the page's main thread was busy ${(share * 100).toFixed(2)} % of the time`);
    });
  }],
];

const ok = await runTests(tests);
await browser.close();
process.exit(ok ? 0 : 1);
