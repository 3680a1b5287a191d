// The web page in a real browser: the program's screens on the canvas are
// the ones it draws headless for the same keys and clock, the keys reach it
// as on the desktop, the page ends cleanly, asks nothing of the network but
// the local server, and uses no CPU while the program waits.
//
//   node page_test.mjs --url http://127.0.0.1:PORT/ --site SITE --single FILE --tool TOOL --tool-dir DIR --chromium PATH
//
// SITE is the folder served; FILE the page in one file; TOOL is the
// screenshot tool of a native build, run in DIR (that build's folder, where
// cclib and tests/curvepark_problem are).
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { parseArgs } from "node:util";
import {
  canvasScreen, check, clock, closePage, colours, hanziAt, headlessScreens, launchBrowser, openPage, pageState,
  press, reachWait, runTests, slopeInterceptAnswer, typeText, waitForState,
} from "./harness.mjs";

const { values: options } = parseArgs({
  options: Object.fromEntries(["url", "site", "single", "tool", "tool-dir", "chromium"].map((name) => [name, { type: "string" }])),
});
const tool = { path: options.tool, cwd: options["tool-dir"] };
const font = readFileSync(join(tool.cwd, "cclib"));
const browser = await launchBrowser(options.chromium);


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

// The keypad's button for a key of the screenshot tool's names or a
// character of an answer.
const keypadCodes = {
  Enter: "Enter", Esc: "Escape", Del: "Delete", Backspace: "Backspace",
  Up: "ArrowUp", Down: "ArrowDown", Left: "ArrowLeft", Right: "ArrowRight",
  ".": "Period", x: "KeyX", "-": "Minus", "/": "Slash", y: "KeyY", n: "KeyN", D: "KeyD", Z: "KeyZ",
};
const shiftedCodes = { "+": "Equal", "*": "Digit8", "^": "Digit6", "(": "Digit9", ")": "Digit0" };
function keypadButton(key) {
  if (shiftedCodes[key]) return `#keypad button[data-key="${shiftedCodes[key]}"][data-shift="1"]`;
  const code = /^[0-9]$/.test(key) ? `Digit${key}` : keypadCodes[key];
  if (!code) throw new Error(`no keypad button for ${key}`);
  return `#keypad button[data-key="${code}"]:not([data-shift])`;
}

// Presses keypad buttons with the finger (touch) or the mouse.
async function pressButtons(page, how, ...keys) {
  for (const key of keys) {
    const button = keypadButton(key);
    if (how === "touch") await page.tap(button);
    else await page.click(button);
  }
}

// Taps (touch) or clicks (mouse) the canvas at a program pixel.
async function pointAt(page, how, [x, y]) {
  const box = await page.evaluate(() => {
    const r = document.getElementById("screen").getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const at = { x: box.left + ((x + 0.5) * box.width) / 640, y: box.top + ((y + 0.5) * box.height) / 480 };
  if (how === "touch") await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
}

// Program pixels inside main-menu box 0 (一次函数) and box 7 (结束), and
// inside item 1 of a unit menu.
const linearBox = [80, 100], endBox = [600, 250], firstItem = [480, 104];
// Inside the free graphing choice, below the end box.
const freeGraphChoice = [560, 450];
const tapName = ([x, y]) => `tap:${x},${y}`;

// Opens the page, runs the test on it and checks what the page did besides.
async function onPage(run, pageOptions = {}) {
  const page = await openPage(browser, pageOptions.url || options.url, pageOptions);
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

async function endPage(page) {
  return page.evaluate(() => {
    const restart = document.getElementById("restart");
    return {
      status: window.curvepark.status,
      canvasShown: !document.getElementById("stage").hidden,
      message: document.getElementById("message").textContent,
      restart: restart.hidden ? null : restart.textContent,
      restartFocused: document.activeElement === restart,
    };
  });
}

// The canvas, the page's parts around it and the keypad's buttons, in CSS
// pixels.
async function pageBoxes(page) {
  return page.evaluate(() => {
    // With its margins.
    const box = (e) => {
      const r = e.getBoundingClientRect(), style = getComputedStyle(e);
      const top = r.top - parseFloat(style.marginTop), bottom = r.bottom + parseFloat(style.marginBottom);
      return { left: r.left, top, right: r.right, bottom, width: r.width, height: bottom - top };
    };
    const shown = [...document.body.children].filter((e) => e.getClientRects().length > 0);
    const keypad = document.getElementById("keypad");
    return {
      window: { width: innerWidth, height: innerHeight },
      canvas: box(document.getElementById("screen")),
      stage: box(document.getElementById("stage")),
      parts: shown.map(box),
      keys: keypad.hidden ? [] : [...keypad.querySelectorAll("button")].map(box),
      keypadShown: !keypad.hidden,
      beside: document.getElementById("stage").classList.contains("beside"),
      rendering: getComputedStyle(document.getElementById("screen")).imageRendering,
      focused: document.activeElement === document.getElementById("screen"),
    };
  });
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
    const answer = slopeInterceptAnswer(tool, clock);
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
      const ended = await endPage(page);
      check(ended.status === 0, `exit status ${ended.status}`);
      check(!ended.canvasShown, "the screen is still shown");
      check(ended.message === "程序已结束。", `the end line: ${ended.message}`);
      check(ended.restart === "重新开始" && ended.restartFocused, `the restart button: ${JSON.stringify(ended)}`);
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

  ["the picture as large as the window allows: whole factors from 2x, else the largest that fits, never cut off", async () => {
    // width x height at a device pixel ratio, with the keypad or not; the
    // CSS width wanted where the case fixes it.
    const cases = [
      { viewport: { width: 1400, height: 1100 }, scale: 1, css: 1280 },
      { viewport: { width: 1920, height: 1080 }, scale: 2, css: 1280 },
      { viewport: { width: 1000, height: 800 }, scale: 1.5, css: 853.333 },
      { viewport: { width: 900, height: 700 }, scale: 2, css: 640 },
      { viewport: { width: 1366, height: 768 }, scale: 1, larger: 640 },
      { viewport: { width: 1280, height: 800 }, scale: 1, larger: 640 },
      { viewport: { width: 800, height: 560 }, scale: 1 },
      { viewport: { width: 600, height: 400 }, scale: 1 },
      { viewport: { width: 390, height: 844 }, scale: 3, touch: true, css: 390, keypad: "below" },
      { viewport: { width: 844, height: 390 }, scale: 3, touch: true, keypad: "beside" },
      { viewport: { width: 360, height: 740 }, scale: 2, touch: true, css: 360 },
      { viewport: { width: 1024, height: 1366 }, scale: 2, touch: true, css: 960 },
      { viewport: { width: 1366, height: 1024 }, scale: 2, touch: true },
    ];
    for (const c of cases)
      await onPage(async (page) => {
        await reachWait(page, 1);
        const got = await pageBoxes(page);
        const what = `${c.viewport.width}x${c.viewport.height} at ${c.scale}${c.touch ? " (touch)" : ""}`;
        const { canvas, window: room } = got;
        const device = canvas.width * c.scale, factor = Math.round((device / 640) * 100) / 100;
        check(Math.abs(canvas.height * 4 / 3 - canvas.width) < 0.05, `${what}: ${canvas.width}x${canvas.height}, not 4:3`);
        // Layout rounds to 1/64 CSS pixel.
        check(Math.abs(device - Math.round(device)) < c.scale / 64, `${what}: ${device} device pixels wide`);
        if (factor >= 2) check(Number.isInteger(Math.round(factor * 1000) / 1000), `${what}: ${factor} device pixels a pixel`);
        for (const part of [...got.parts, ...got.keys])
          check(part.left >= -0.01 && part.top >= -0.01 && part.right <= room.width + 0.01 && part.bottom <= room.height + 0.01,
                `${what}: cut off: ${JSON.stringify(part)}`);
        // The largest: without the keypad, one more whole factor (from 2x)
        // or 4 more device pixels (below 2x) would not fit.
        if (!got.keypadShown) {
          const spareHeight = room.height - got.parts.reduce((sum, p) => sum + p.height, 0);
          const grow = Math.min(room.width - canvas.width, (spareHeight * 4) / 3);
          const step = (factor >= 2 ? 640 : 4) / c.scale;
          check(grow < step, `${what}: ${canvas.width} CSS px wide, ${grow} more would fit`);
        }
        if (c.css) check(Math.abs(canvas.width - c.css) < 0.5, `${what}: ${canvas.width} CSS px wide, not ${c.css}`);
        if (c.larger) check(canvas.width > c.larger, `${what}: ${canvas.width} CSS px wide`);
        check(got.keypadShown === Boolean(c.touch), `${what}: keypad shown ${got.keypadShown}`);
        // Held upright a phone has the keypad below the picture, held sideways beside it.
        if (c.keypad) check(got.beside === (c.keypad === "beside"), `${what}: the keypad is not ${c.keypad} the picture`);
        for (const k of got.keys) check(k.width >= 44 && k.height >= 44, `${what}: a key of ${k.width}x${k.height}`);
        check(got.rendering === "pixelated", `${what}: image-rendering ${got.rendering}`);
        check(got.focused, `${what}: the canvas has not the keyboard focus`);
      }, c);
  }],

  ["opened from disk rather than served, the page says how to open it", async () => {
    const page = await openPage(browser, pathToFileURL(resolve(options.site, "index.html")).href, { query: "" });
    try {
      await page.waitForFunction(() => document.getElementById("stage").hidden, null, { timeout: 10000 });
      const message = await page.evaluate(() => document.getElementById("message").textContent);
      check(message.includes("网页服务器"), `the page says: ${message}`);
    } finally {
      await closePage(page);
    }
  }],

  ["the page in one file, opened from disk: the main menu as headless, with no request at all but the file", async () => {
    const screens = headlessScreens(tool, ["Enter", "Esc"]);
    const file = pathToFileURL(resolve(options.single)).href;
    await onPage(async (page) => {
      await expectScreen(page, screens, 1, "the main menu");
      await press(page, "Enter");
      await expectScreen(page, screens, 2, "the linear unit's menu");
      await press(page, "Esc");
      await expectScreen(page, screens, 3, "the main menu again");
      check(JSON.stringify(page.requests) === JSON.stringify([file + `?clock=${clock}`]), `requests: ${page.requests.join(" ")}`);
    }, { url: file });
  }],

  ["no keyboard: taps on the canvas and the keypad into exercise one, answered right, back, the end and a restart", async () => {
    const answer = slopeInterceptAnswer(tool, clock);
    const keys = [tapName(linearBox), tapName(firstItem), `text:${answer}`, "Enter", "Esc", "Esc", tapName(endBox)];
    const screens = headlessScreens(tool, keys);
    const runs = [
      { how: "touch", pageOptions: { viewport: { width: 390, height: 844 }, scale: 3, touch: true } },
      { how: "mouse", pageOptions: { viewport: { width: 1366, height: 768 } } },
    ];
    for (const { how, pageOptions } of runs)
      await onPage(async (page) => {
        const tap = (selector) => (how === "touch" ? page.tap(selector) : page.click(selector));
        await expectScreen(page, screens, 1, `${how}: the main menu`);
        if (how === "mouse") await tap("#keypad-toggle");  // the keypad is hidden at first without touch
        await pointAt(page, how, linearBox);
        await expectScreen(page, screens, 2, `${how}: the linear unit's menu`);
        await pointAt(page, how, firstItem);
        await expectScreen(page, screens, 3, `${how}: exercise one`);
        await pressButtons(page, how, ...answer, "Enter");
        const n = 4 + answer.length;
        const judged = await expectScreen(page, screens, n, `${how}: the judged answer`);
        check(hanziAt(judged, font, 16 * 32, 16 * 19, colours.yellow, "正确！"), `${how}: "正确！" is not shown for ${answer}`);
        await pressButtons(page, how, "Esc");
        await expectScreen(page, screens, n + 1, `${how}: the unit menu`);
        await pressButtons(page, how, "Esc");
        await expectScreen(page, screens, n + 2, `${how}: the main menu`);
        await pointAt(page, how, endBox);
        await waitForState(page, "ended");
        check((await pageState(page)).status === 0, `${how}: exit status not 0`);
        await tap("#restart");
        await expectScreen(page, screens, 1, `${how}: the main menu after the restart`);
        const boxes = await pageBoxes(page);
        check(boxes.focused, `${how}: the canvas has not the focus`);
        check(page.requests.every((url) => url.startsWith(options.url)), `${how}: requests ${page.requests}`);
      }, pageOptions);
  }],

  ["free graphing by taps: the ninth choice, formulas typed on the keypad's ƒx layer, drawn as headless, a malformed one refused", async () => {
    const keys = [tapName(freeGraphChoice), "text:sqrt(x)", "Enter", "text:x^2-3", "Enter", "text:2x+", "Enter", "Esc"];
    const screens = headlessScreens(tool, keys);
    await onPage(async (page) => {
      const layer = '#keypad button[data-layer="fx"]';
      await expectScreen(page, screens, 1, "the main menu");
      await pointAt(page, "touch", freeGraphChoice);
      await expectScreen(page, screens, 2, "the free graphing page");
      await page.tap(layer);
      check(await page.evaluate(() => document.querySelector('#keypad button[data-key="PageUp"]').textContent) === "放大",
            "the ƒx layer does not show its view keys");
      // "sqrt(" goes to the program as five keys at once: it reads them
      // without waiting between, so the page counts fewer waits from there
      // than the headless run, which waits at every key.
      await page.tap('#keypad button[data-typed="sqrt("]');
      await pressButtons(page, "touch", "x");
      await page.waitForFunction(() => document.getElementById("screen") && window.curvepark.waits >= 4, null, { timeout: 10000 });
      await page.waitForTimeout(300);
      const offset = 8 - (await page.evaluate(() => window.curvepark.waits));  // headless wait 8: after "sqrt(x"
      const expectAt = async (n, what) => {
        await reachWait(page, n - offset);
        const difference = (await canvasScreen(page)).difference(screens.get(n));
        check(difference === "", `${what} (headless wait ${n}): ${difference}`);
        return canvasScreen(page);
      };
      await pressButtons(page, "touch", ")", "Enter");
      await expectAt(10, "y = sqrt(x) drawn");
      await page.tap(layer);  // the digits again
      await pressButtons(page, "touch", "x", "^", "2", "-", "3", "Enter");
      await expectAt(16, "y = x^2 - 3 drawn too");
      await pressButtons(page, "touch", "2", "x", "+", "Enter");
      const refused = await expectAt(20, "2x+ refused");
      check(hanziAt(refused, font, 16, 16 * 27, colours.yellow, "式子有误，请改正"), "the refusal's message is not shown");
      await pressButtons(page, "touch", "Esc");
      await expectAt(21, "the main menu again");
    }, { viewport: { width: 390, height: 844 }, scale: 3, touch: true });
  }],

  ["the restart button starts the program again from its first screen, by Enter and by a click", async () => {
    const screens = headlessScreens(tool, ["Right", "Enter"]);
    await onPage(async (page) => {
      await reachWait(page, 1);
      const first = await canvasScreen(page);
      for (const how of ["Enter", "click"]) {
        await press(page, "Esc");
        await waitForState(page, "ended");
        check((await endPage(page)).restartFocused, "the restart button has not the focus");
        if (how === "Enter") await press(page, "Enter");
        else await page.click("#restart");
        await expectScreen(page, screens, 1, `the main menu after a restart by ${how}`);
        const again = await pageBoxes(page);
        check(again.focused && again.canvas.width > 0, `after a restart by ${how}: the screen is not back with the focus`);
        check((await canvasScreen(page)).difference(first) === "", "not the first screen");
        // The restarted program takes keys as the first did.
        await press(page, "Right");
        await expectScreen(page, screens, 2, `after a restart by ${how}, Right`);
        await press(page, "Left");
      }
      check((await pageState(page)).runs === 3, "not three runs");
    });
  }],

  ["the keypad: a button for every key the program uses, each the key of its code", async () => {
    const keys = ["Up", "Down", "Left", "Right", "Enter", "Esc", "Del", "Backspace", ..."0123456789", ".", "x", "+", "-", "*",
                  "/", "^", "(", ")", "y", "n", "D", "Z"];
    await onPage(async (page) => {
      await reachWait(page, 1);
      const codes = await page.evaluate(() => {
        window.taken = [];
        window.addEventListener("keydown", (e) => window.taken.push(`${e.code}${e.shiftKey ? "+shift" : ""}:${e.defaultPrevented}`));
        return document.querySelectorAll("#keypad button").length;
      });
      check(codes === keys.length + 1, `${codes} keypad buttons, not ${keys.length} and ƒx`);
      // Taken by the program: the key handler (the program's) prevents the default.
      for (const key of keys) {
        await page.tap(keypadButton(key));
        check(await page.evaluate(() => document.activeElement === document.getElementById("screen")), `${key}: the focus moved`);
      }
      const taken = await page.evaluate(() => window.taken);
      check(taken.length === keys.length && taken.every((t) => t.endsWith(":true")), `keys: ${taken.join(" ")}`);
      check(taken.filter((t) => t.includes("+shift")).length === 5, `shifted: ${taken.join(" ")}`);
      // The ƒx layer: the free graphing page's names typed a character a key
      // ("sqrt(" five), its view keys one each; ƒx again gives the digits back.
      await page.tap('#keypad button[data-layer="fx"]');
      const layerButtons = await page.evaluate(() => document.querySelectorAll("#keypad button[data-plain]").length);
      check(layerButtons === 13, `${layerButtons} buttons on the ƒx layer`);
      for (let i = 0; i < layerButtons; ++i) await page.tap(`#keypad button[data-plain] >> nth=${i}`);
      const layerTaken = (await page.evaluate(() => window.taken)).slice(keys.length);
      const layerCodes = layerTaken.map((t) => t.split(":")[0]).join(" ");
      check(layerTaken.length === 28 && layerTaken.every((t) => t.endsWith(":true")), `ƒx keys: ${layerCodes}`);
      for (const code of ["Tab", "Home", "End", "PageUp", "PageDown", "Comma", "Digit9+shift"])
        check(layerCodes.includes(code), `ƒx keys without ${code}: ${layerCodes}`);
      await page.tap('#keypad button[data-layer="fx"]');
      check(await page.evaluate(() => document.querySelector('#keypad button[data-key="Digit7"]').textContent) === "7",
            "the digits are not back after ƒx");
      // Taps are taps: no double-tap zoom on the buttons, no panning on the screen.
      const touchActions = await page.evaluate(() => [
        getComputedStyle(document.querySelector("#keypad button")).touchAction,
        getComputedStyle(document.getElementById("screen")).touchAction,
      ]);
      check(JSON.stringify(touchActions) === '["manipulation","none"]', `touch-action: ${touchActions}`);
      // Hidden and shown again with its button.
      await page.tap("#keypad-toggle");
      check((await pageBoxes(page)).keys.length === 0, "the keypad is still shown");
      await page.tap("#keypad-toggle");
      check((await pageBoxes(page)).keys.length === keys.length + 1, "the keypad is not shown again");
    }, { viewport: { width: 390, height: 844 }, scale: 3, touch: true });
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
