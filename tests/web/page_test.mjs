// The web page in a real browser: the program's screens on the canvas are
// the ones it draws headless for the same keys and clock, the keys reach it
// as on the desktop, the page ends cleanly, asks nothing of the network but
// the local server, and uses no CPU while the program waits.
//
//   node page_test.mjs --url http://127.0.0.1:PORT/ --site SITE --single FILE --tool TOOL --tool-dir DIR --chromium PATH
//                      [--firefox PATH]
//
// SITE is the folder served; FILE the page in one file; TOOL is the
// screenshot tool of a native build, run in DIR (that build's folder, where
// cclib and tests/curvepark_problem are).
import { execFileSync } from "node:child_process";
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { parseArgs } from "node:util";
import {
  canvasScreen, check, clock, closePage, colours, hanziAt, headlessScreens, launchBrowser, launchFirefox, openPage,
  pageState, press, reachWait, runTests, slopeInterceptAnswer, typeText, waitForState,
} from "./harness.mjs";

const { values: options } = parseArgs({
  options: Object.fromEntries(["url", "site", "single", "tool", "tool-dir", "chromium", "firefox"].map((name) => [name, { type: "string" }])),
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
  ".": "Period", x: "KeyX", "-": "Minus", "/": "Slash", y: "KeyY", n: "KeyN", D: "KeyD", Z: "KeyZ", H: "KeyH",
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
      controls: [...document.querySelectorAll("#help button, #record button, #record input")]
        .filter((e) => e.getClientRects().length > 0).map((e) => ({ id: e.id, ...box(e) })),
      keypadShown: !keypad.hidden,
      beside: document.getElementById("stage").classList.contains("beside"),
      focused: document.activeElement === document.getElementById("screen"),
      scrollWidth: document.documentElement.scrollWidth,
      shown: (() => {
        // Each program pixel of a grid over the screen at the middle of its copy on the canvas.
        const shown = document.getElementById("screen"), source = window.Module.screenSource;
        const k = shown.width / 640, view = shown.getContext("2d").getImageData(0, 0, shown.width, shown.height).data;
        const program = source.getContext("2d").getImageData(0, 0, 640, 480).data;
        let copies = Number.isInteger(k);
        for (let y = 1; y < 480 && copies; y += 7)
          for (let x = 3; x < 640 && copies; x += 11) {
            const at = 4 * (Math.floor((y + 0.5) * k) * shown.width + Math.floor((x + 0.5) * k)), from = 4 * (y * 640 + x);
            copies = view[at] === program[from] && view[at + 1] === program[from + 1] && view[at + 2] === program[from + 2];
          }
        return { backing: { width: shown.width, height: shown.height }, rendering: getComputedStyle(shown).imageRendering, copies };
      })(),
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
                        "Tab:browser", "Space:taken", "Backspace:taken", "ArrowUp:taken"];
      check(JSON.stringify(taken) === JSON.stringify(expected), `got ${taken}`);
    });
  }],

  ["the picture fills the room where whole factors would not, sharply scaled, never cut off, down to 320x480", async () => {
    // width x height at a device pixel ratio, with the keypad or not; the
    // CSS width wanted where the case fixes it, or the least share of the
    // window's width.
    const cases = [
      { viewport: { width: 1400, height: 1100 }, scale: 1, css: 1280 },
      { viewport: { width: 1920, height: 1080 }, scale: 2, css: 1280 },
      { viewport: { width: 1000, height: 800 }, scale: 1.5, share: 0.95 },  // beside the record bar
      { viewport: { width: 900, height: 700 }, scale: 2 },
      { viewport: { width: 1024, height: 768 }, scale: 1, share: 0.9 },  // a projector
      { viewport: { width: 1366, height: 768 }, scale: 1, larger: 900 },
      { viewport: { width: 1280, height: 800 }, scale: 1, larger: 900 },
      { viewport: { width: 800, height: 560 }, scale: 1 },
      { viewport: { width: 600, height: 400 }, scale: 1 },
      { viewport: { width: 390, height: 844 }, scale: 3, touch: true, css: 390, keypad: "below" },
      { viewport: { width: 844, height: 390 }, scale: 3, touch: true, keypad: "beside" },
      { viewport: { width: 360, height: 740 }, scale: 2, touch: true, css: 360 },
      { viewport: { width: 320, height: 480 }, scale: 2, touch: true, keypad: "below" },  // the smallest phone
      { viewport: { width: 480, height: 320 }, scale: 2, touch: true, keypad: "beside" },  // and held sideways
      { viewport: { width: 568, height: 320 }, scale: 2, touch: true, keypad: "beside" },
      { viewport: { width: 640, height: 360 }, scale: 3, touch: true, keypad: "beside" },
      { viewport: { width: 768, height: 1024 }, scale: 2, touch: true, share: 0.9 },  // tablets
      { viewport: { width: 1024, height: 1366 }, scale: 2, touch: true, css: 960 },
      { viewport: { width: 1366, height: 1024 }, scale: 2, touch: true },
    ];
    for (const c of cases)
      await onPage(async (page) => {
        await reachWait(page, 1);
        const got = await pageBoxes(page);
        const what = `${c.viewport.width}x${c.viewport.height} at ${c.scale}${c.touch ? " (touch)" : ""}`;
        const { canvas, window: room } = got;
        const device = canvas.width * c.scale, factor = device / 640;
        check(Math.abs(canvas.height * 4 / 3 - canvas.width) < 0.05, `${what}: ${canvas.width}x${canvas.height}, not 4:3`);
        // Layout rounds to 1/64 CSS pixel.
        check(Math.abs(device - Math.round(device)) < c.scale / 64, `${what}: ${device} device pixels wide`);
        for (const part of [...got.parts, ...got.keys, ...got.controls, got.canvas])
          check(part.left >= -0.01 && part.top >= -0.01 && part.right <= room.width + 0.01 && part.bottom <= room.height + 0.01,
                `${what}: cut off: ${JSON.stringify(part)}`);
        check(got.scrollWidth <= room.width, `${what}: the page scrolls sideways (${got.scrollWidth} px wide)`);
        // A whole factor where it leaves 90 % of the room, else the room filled.
        if (!got.keypadShown) {
          const spareHeight = room.height - got.parts.reduce((sum, p) => sum + p.height, 0);
          const grow = Math.min(room.width - canvas.width, (spareHeight * 4) / 3);
          const whole = Math.abs(factor - Math.round(factor)) < 0.01 && factor >= 0.99;
          if (whole) check(canvas.width / (canvas.width + grow) >= 0.9, `${what}: a whole factor, ${grow} CSS px more would fit`);
          else check(grow < 4 / c.scale, `${what}: ${canvas.width} CSS px wide, ${grow} more would fit`);
        }
        if (c.css) check(Math.abs(canvas.width - c.css) < 0.5, `${what}: ${canvas.width} CSS px wide, not ${c.css}`);
        if (c.larger) check(canvas.width > c.larger, `${what}: ${canvas.width} CSS px wide`);
        if (c.share) check(canvas.width >= c.share * room.width, `${what}: ${canvas.width} CSS px wide, under ${c.share} of the width`);
        check(got.keypadShown === Boolean(c.touch), `${what}: keypad shown ${got.keypadShown}`);
        // Held upright a phone has the keypad below the picture, held sideways beside it.
        if (c.keypad) check(got.beside === (c.keypad === "beside"), `${what}: the keypad is not ${c.keypad} the picture`);
        const leastKey = room.width < 8 * 44 ? 40 : 44;
        for (const k of got.keys) check(k.width >= leastKey && k.height >= 44, `${what}: a key of ${k.width}x${k.height}`);
        // The page's own buttons and the name field a finger's size too.
        if (c.touch)
          for (const k of got.controls) check(k.width >= 44 && k.height >= 44, `${what}: ${k.id} of ${k.width}x${k.height}`);
        // Sharp scaling: the canvas holds whole copies of the program's
        // pixels, at least as many as the device pixels it covers, and the
        // browser only scales it down, smoothly; a whole factor it shows as it is.
        const { backing, rendering, copies } = got.shown;
        check(backing.width % 640 === 0 && backing.height === (backing.width * 3) / 4, `${what}: a canvas of ${JSON.stringify(backing)}`);
        if (Math.abs(factor - Math.round(factor)) < 0.01) check(rendering === "pixelated", `${what}: image-rendering ${rendering}`);
        else check(backing.width >= device - 0.5 && backing.width < device + 640 && rendering === "auto",
                   `${what}: ${backing.width} canvas pixels for ${device} device pixels, image-rendering ${rendering}`);
        check(copies, `${what}: the canvas does not show the program's pixels`);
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
      await page.tap(layer);  // the parameters' layer,
      await page.tap(layer);  // then the digits again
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
                  "/", "^", "(", ")", "y", "n", "D", "Z", "H"];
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
      // The ƒx layers: the free graphing page's names typed a character a key
      // ("sqrt(" five), its view keys one each; then its parameters and its
      // F2-F6 (without a physical key: the keyboard's F keys are the
      // browser's); ƒx again gives the digits back.
      const tapLayer = async (count) => {
        const before = (await page.evaluate(() => window.taken)).length;
        const buttons = await page.evaluate(() => document.querySelectorAll("#keypad button[data-plain]").length);
        check(buttons === count, `${buttons} buttons on the layer, not ${count}`);
        for (let i = 0; i < buttons; ++i) await page.tap(`#keypad button[data-plain] >> nth=${i}`);
        const taken = (await page.evaluate(() => window.taken)).slice(before);
        check(taken.every((t) => t.endsWith(":true")), `layer keys not all taken: ${taken.join(" ")}`);
        return taken.map((t) => t.split(":")[0]).join(" ");
      };
      await page.tap('#keypad button[data-layer="fx"]');
      const names = await tapLayer(15);
      check(names.split(" ").length === 39, `ƒx keys: ${names}`);
      for (const code of ["Insert", "End", "PageUp", "PageDown", "Comma", "Digit9+shift", "KeyS", "KeyT"])
        check(names.split(" ").includes(code), `ƒx keys without ${code}: ${names}`);
      await page.tap('#keypad button[data-layer="fx"]');
      const parameters = await tapLayer(13);
      check(parameters.split(" ").length === 13, `parameter keys: ${parameters}`);
      for (const code of ["KeyA", "KeyH", "KeyK", "Home", "+shift"])
        check(parameters.split(" ").includes(code), `parameter keys without ${code}: ${parameters}`);
      check(parameters.split(" ").filter((c) => c === "").length === 5 &&
            parameters.split(" ").filter((c) => c === "+shift").length === 2, `F2-F6 not sent: ${parameters}`);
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

  ["a tap on the keypad's Esc at the main menu ends the program, and the end page stays", async () => {
    await onPage(async (page) => {
      await reachWait(page, 1);
      await pressButtons(page, "touch", "Esc");
      await waitForState(page, "ended");
      await page.waitForTimeout(500);
      const ended = await endPage(page);
      check(ended.status === 0 && !ended.canvasShown && ended.restart === "重新开始", `after the tap: ${JSON.stringify(ended)}`);
      check((await pageState(page)).runs === 1, "the program started again under the finger");
      await page.tap("#restart");  // a tap of its own does press it
      await reachWait(page, 1);
      check((await pageState(page)).runs === 2, "the restart button did not answer its own tap");
    }, { viewport: { width: 390, height: 844 }, scale: 3, touch: true });
  }],

  ["a screen reader is told what a sighted pupil reads: the highlighted item, formulas as written, the answer once judged, no axis", async () => {
    const spokenLines = (page) => page.evaluate(() => [...document.getElementById("spoken").children].map((p) => p.textContent));
    const spoken = async (page) => (await spokenLines(page)).join("\n");
    await onPage(async (page) => {
      await reachWait(page, 1);
      const live = await page.evaluate(() => document.getElementById("spoken").getAttribute("aria-live"));
      check(live === "polite", `aria-live ${live}`);
      const menu = await spokenLines(page);
      check(menu[0] === "曲线奇遇乐园" && menu.some((l) => l.includes("一次函数")) && menu.at(-1) === "选中：一次函数",
            `the main menu: ${menu.join(" / ")}`);
      await press(page, "Right");
      await reachWait(page, 2);
      const moved = await spokenLines(page);
      check(moved.at(-1) === "选中：二次函数", `after Right: ${moved.join(" / ")}`);
      await press(page, "Left", "Enter", "Enter");
      await reachWait(page, 5);
      const question = await spoken(page);
      check(/已知斜率ｋ、截距ｂ，求直线/.test(question) && /k=-?[0-9.]+/.test(question) && /b=-?[0-9.]+/.test(question),
            `the question:\n${question}`);
      // The answer is told when it is judged, not at every key.
      await typeText(page, "9x");
      await reachWait(page, 7);
      const typing = await spokenLines(page);
      check(!typing.some((l) => l.includes("9x")) && typing.includes("y="), `while typing:\n${typing.join("\n")}`);
      await press(page, "Enter");
      await reachWait(page, 8);
      const judged = await spoken(page);
      for (const text of ["y=9x", "错 误！", "改正吗？ｙ／ｎ", "第 1 题", "对 0 题"])
        check(judged.includes(text), `"${text}" is not told:\n${judged}`);
      // In reading order: the question above the judgement.
      check(judged.indexOf("已知斜率") < judged.indexOf("错 误！"), `not in reading order:\n${judged}`);
      // The quadratic exercise's equation with its square; no axis letters,
      // ticks or numbers.
      await page.reload();
      await reachWait(page, 1);
      await press(page, "Right", "Enter", "Enter");
      await reachWait(page, 4);
      const quadratic = await spoken(page);
      check(/y=-?[0-9.]*\(x[+-][0-9.]+\)²/.test(quadratic), `the quadratic question:\n${quadratic}`);
      check(!/\|\|/.test(quadratic) && !/^[xy]$/m.test(quadratic) && !/^-?\d+$/m.test(quadratic), `the axes are read:\n${quadratic}`);
      // A worked solution's formulas as written: the exponential's exponent
      // raised in the teaching rows.
      await page.reload();
      await reachWait(page, 1);
      await press(page, "Right", "Right", "Right", "Enter", "3", "9", "Enter", "n");
      await reachWait(page, 9);
      const solution = await spoken(page);
      check(/解：.*ˣ递[增减]/.test(solution) && !/≈/.test(solution), `the worked solution:\n${solution}`);
      // Free graphing's list of keys names the page's key for a point: Ins
      // and the keypad's x值, not Tab, which moves the page's focus.
      await page.reload();
      await reachWait(page, 1);
      await press(page, "Down", "Down", "Right", "Enter");
      await reachWait(page, 5);
      const graphing = await spoken(page);
      check(graphing.includes("Ins 或ｘ值：标出点") && !graphing.includes("Tab"), `free graphing's keys:\n${graphing}`);
    });
  }],

  ["Tab and Shift+Tab move between the screen and the page's buttons; the focused screen shows an outline", async () => {
    await onPage(async (page) => {
      await reachWait(page, 1);
      const focus = () => page.evaluate(() => {
        const e = document.activeElement;
        return { id: e.id, outline: getComputedStyle(e).outlineStyle, width: getComputedStyle(e).outlineWidth };
      });
      await press(page, "Tab");
      check((await focus()).id === "keypad-toggle", `after Tab: ${JSON.stringify(await focus())}`);
      await press(page, "Tab");
      check((await focus()).id === "sound", `after Tab, Tab: ${JSON.stringify(await focus())}`);
      await press(page, "Shift+Tab", "Shift+Tab");
      const back = await focus();
      check(back.id === "screen" && back.outline === "solid" && back.width !== "0px", `after Shift+Tab: ${JSON.stringify(back)}`);
      await press(page, "Right");
      check((await pageState(page)).waits === 2, "the screen does not take keys again");
    });
  }],

  ["the bell's sound button, remembered after a reload; on touch a full-screen button in place of the F11 hint", async () => {
    await onPage(async (page) => {
      await reachWait(page, 1);
      const beepsAfterA = async (wait) => {
        await page.evaluate(() => {
          window.beeps = 0;
          const make = AudioContext.prototype.createOscillator;
          AudioContext.prototype.createOscillator = function () { ++window.beeps; return make.call(this); };
        });
        await press(page, "a");
        await reachWait(page, wait);
        return page.evaluate(() => window.beeps);
      };
      const sound = () => page.evaluate(() => [document.getElementById("sound").textContent, window.curvepark.muted]);
      check(JSON.stringify(await sound()) === '["声音：开",false]', `at first: ${await sound()}`);
      await page.click("#sound");
      check(JSON.stringify(await sound()) === '["声音：关",true]', `after a click: ${await sound()}`);
      check(await beepsAfterA(2) === 0, "a beep with the sound off");
      await page.reload();
      await reachWait(page, 1);
      check(JSON.stringify(await sound()) === '["声音：关",true]', `after a reload: ${await sound()}`);
      await page.click("#sound");
      check(await beepsAfterA(2) === 1, "no beep with the sound on again");
      const hints = await page.evaluate(() => [document.getElementById("f11-help").hidden, document.getElementById("full-screen").hidden]);
      check(JSON.stringify(hints) === "[false,true]", `with a mouse, F11 hint hidden / full-screen button hidden: ${hints}`);
    });
    await onPage(async (page) => {
      await reachWait(page, 1);
      const hints = await page.evaluate(() => [document.getElementById("f11-help").hidden, document.getElementById("full-screen").hidden]);
      check(JSON.stringify(hints) === "[true,false]", `on touch, F11 hint hidden / full-screen button hidden: ${hints}`);
      await page.tap("#full-screen");
      await page.waitForFunction(() => document.fullscreenElement === document.documentElement, null, { timeout: 5000 });
      check(await page.evaluate(() => document.activeElement.id) === "screen", "the full-screen button took the focus");
    }, { viewport: { width: 390, height: 844 }, scale: 3, touch: true });
  }],

  ["F8 switches between filling the room and whole factors; a tap lands on the pixel under it either way", async () => {
    const screens = headlessScreens(tool, [tapName(linearBox), "Esc", tapName(linearBox)]);
    await onPage(async (page) => {
      await reachWait(page, 1);
      const width = () => page.evaluate(() => document.getElementById("screen").getBoundingClientRect().width);
      check(await width() === 1024, `filling: ${await width()} CSS px wide`);
      await pointAt(page, "mouse", linearBox);
      await expectScreen(page, screens, 2, "the linear unit's menu, filled");
      await press(page, "F8");
      check(await width() === 640, `whole factors: ${await width()} CSS px wide`);
      await press(page, "Esc");
      await pointAt(page, "mouse", linearBox);
      await expectScreen(page, screens, 4, "the linear unit's menu, at 1x");
    }, { viewport: { width: 1024, height: 900 } });
  }],

  ["served, the page is installable, its service worker runs it on a reload without the network, and a new build replaces it, its files all new at once", async () => {
    const folder = mkdtempSync(join(tmpdir(), "curvepark-site-"));
    cpSync(options.site, folder, { recursive: true });
    const server = createServer((request, response) => {
      const path = new URL(request.url, "http://x").pathname;
      const file = join(folder, path === "/" ? "index.html" : path);
      if (!file.startsWith(folder) || !existsSync(file)) return response.writeHead(404).end();
      const types = { html: "text/html", js: "text/javascript", css: "text/css", wasm: "application/wasm", webmanifest: "application/manifest+json", png: "image/png" };
      // Kept for a day by the browser's HTTP cache, as a server whose files
      // are weeks old lets it: the worker still asks the server for each.
      const cache = path === "/sw.js" ? "no-cache" : "max-age=86400";
      response.writeHead(200, { "Content-Type": types[file.split(".").pop()] || "application/octet-stream", "Cache-Control": cache });
      response.end(readFileSync(file));
    });
    await new Promise((done) => server.listen(0, "127.0.0.1", done));
    const url = `http://127.0.0.1:${server.address().port}/`;
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    try {
      const page = await context.newPage();
      const problems = [];
      page.on("pageerror", (e) => problems.push(e.message));
      const controlled = () => page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
      const cacheNames = () => page.evaluate(() => caches.keys());
      await page.goto(url + `?clock=${clock}`);
      // Installable: a manifest with the program's name, standalone, its icon at the sizes browsers ask for.
      const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        const m = await (await fetch(link.href)).json();
        const icons = await Promise.all(m.icons.map(async (icon) => {
          const image = new Image();
          image.src = new URL(icon.src, link.href).href;
          await image.decode();
          return `${icon.sizes}=${image.naturalWidth}x${image.naturalHeight}`;
        }));
        return { name: m.name, display: m.display, start: m.start_url, icons };
      });
      check(JSON.stringify(manifest) === JSON.stringify({ name: "曲线奇遇乐园", display: "standalone", start: "./",
                                                         icons: ["192x192=192x192", "512x512=512x512"] }),
            `the manifest: ${JSON.stringify(manifest)}`);
      await controlled();
      const screens = headlessScreens(tool, []);
      const firstCaches = await cacheNames();
      check(firstCaches.length === 1, `caches: ${firstCaches}`);
      await context.setOffline(true);
      await page.reload();
      await page.waitForFunction(() => window.curvepark.state === "key", null, { timeout: 10000 });
      const offline = (await canvasScreen(page)).difference(screens.get(1));
      check(offline === "", `offline, the main menu: ${offline}`);
      const title = () => page.evaluate(() => document.title);
      check(await title() === "曲线奇遇乐园", `offline: ${await title()}`);
      // A new build: another page, another worker.
      await context.setOffline(false);
      writeFileSync(join(folder, "index.html"), readFileSync(join(folder, "index.html"), "utf8").replace("<title>曲线奇遇乐园", "<title>曲线奇遇乐园 2"));
      writeFileSync(join(folder, "record.js"), readFileSync(join(folder, "record.js"), "utf8") + "window.curveparkBuild = 2;\n");
      writeFileSync(join(folder, "sw.js"), readFileSync(join(folder, "sw.js"), "utf8").replace(/const version = "([0-9a-f]+)"/, 'const version = "$1-2"'));
      await page.reload();
      check(await title() === "曲线奇遇乐园 2", `online after the update: ${await title()}`);
      // A new tab, as a pupil opens the page the next day: nothing from the
      // last tab's memory, only what the browser keeps on its disk.
      const fresh = await context.newPage();
      await fresh.goto(url + `?clock=${clock}`);
      check(await fresh.evaluate(() => window.curveparkBuild) === 2, "the new page came with the old build's script");
      await fresh.close();
      for (let tries = 0, names = await cacheNames(); names.length !== 1 || names[0] === firstCaches[0]; ++tries) {
        check(tries < 100, `the new build's worker did not take the old one's place: caches ${names}`);
        await page.waitForTimeout(100);
        names = await cacheNames();
      }
      await context.setOffline(true);
      await page.reload();
      await page.waitForFunction(() => window.curvepark.state === "key", null, { timeout: 10000 });
      check(await title() === "曲线奇遇乐园 2", `offline after the update: ${await title()}`);
      check(problems.length === 0, problems.join("\n"));
    } finally {
      await context.close();
      server.close();
      rmSync(folder, { recursive: true, force: true });
    }
  }],

  ["site/index.html opened from disk in firefox-esr and chromium: it runs or says how to open it, never a blank page; the one file runs in both", async () => {
    const file = pathToFileURL(resolve(options.site, "index.html")).href;
    const browsers = [["chromium", browser]];
    if (options.firefox) browsers.push(["firefox-esr", await launchFirefox(options.firefox)]);
    try {
      for (const [name, b] of browsers) {
        const context = await b.newContext({ viewport: { width: 1024, height: 768 } });
        const page = await context.newPage();
        await page.goto(file);
        const seen = () => page.evaluate(() => ({
          stage: !document.getElementById("stage").hidden, message: document.getElementById("message").textContent,
          state: window.curvepark.state,
        }));
        // Either way it has settled within the page's wait for a start from disk.
        await page.waitForFunction(() => window.curvepark.state === "key" || document.getElementById("stage").hidden,
                                   null, { timeout: 10000 });
        await page.waitForTimeout(2000);
        const after = await seen();
        const runs = after.stage && after.state === "key" && after.message === "";
        const says = !after.stage && after.message.includes("网页服务器") && after.message.includes("curvepark.html");
        check(runs || says, `${name}: ${JSON.stringify(after)}`);
        // The one file always runs: its WebAssembly is in its windows-1252 text.
        await page.goto(pathToFileURL(resolve(options.single)).href);
        await page.waitForFunction(() => window.curvepark.state === "key", null, { timeout: 10000 });
        check((await seen()).message === "", `${name}, the one file: ${JSON.stringify(await seen())}`);
        await context.close();
      }
    } finally {
      for (const [name, b] of browsers) if (name !== "chromium") await b.close();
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
