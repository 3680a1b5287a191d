// The page around the program: the screen as large as the window allows,
// the on-screen keypad, keyboard focus on the screen, what the page says
// while the program loads and after it has ended, and the restart button.
// The web back end (platform/web_backend.h) reports to window.curvepark.
"use strict";

(function () {
  const screenWidth = 640, screenHeight = 480;
  const gap = 8;  // between and around the page's parts, in CSS pixels
  // The keypad's keys: at least 44 CSS pixels, wider where there is room.
  const key = { height: 48, minWidth: 44, maxWidth: 64, gap: 4 };
  const keypadGrids = { below: { columns: 8, rows: 4 }, beside: { columns: 6, rows: 6 } };
  const texts = {
    ended: "程序已结束。",
    failed: "程序无法启动：",
    notLoaded: "程序无法载入。请通过网页服务器打开本页（不能直接打开文件），再刷新（F5）。\n" +
      "要直接打开，请用单文件版 curvepark.html。",
    crashed: "程序出错，已停止。要重新开始，请刷新本页（F5）。",
  };

  const title = document.getElementById("title");
  const stage = document.getElementById("stage");
  const canvas = document.getElementById("screen");
  const keypad = document.getElementById("keypad");
  const toggle = document.getElementById("keypad-toggle");
  const message = document.getElementById("message");
  const restart = document.getElementById("restart");
  const help = document.getElementById("help");
  let lastLine = "";  // of the program's standard output

  function say(text) {
    message.textContent = text;
    message.hidden = text === "";
    fit();
  }

  // The picture's CSS width for a room of CSS pixels: a whole number of
  // device pixels per program pixel when that number is at least 2, else
  // the largest width of whole device pixels that fits.
  function pictureWidth(roomWidth, roomHeight, ratio) {
    const room = Math.min(roomWidth / screenWidth, roomHeight / screenHeight) * ratio;
    if (room <= 0) return 0;
    const whole = Math.floor(room);
    if (whole >= 2) return (screenWidth * whole) / ratio;
    return Math.floor(screenWidth * room) / ratio;
  }

  // The keypad's key size and gap for a layout within the room given.
  function keypadKeys(grid, roomWidth, roomHeight) {
    const size = (room, count, least, most) => Math.min(most, Math.max(least, Math.floor((room - (count - 1) * key.gap) / count)));
    const width = size(roomWidth, grid.columns, key.minWidth, key.maxWidth);
    const height = size(roomHeight, grid.rows, key.minWidth, key.height);
    const gapWidth = Math.max(0, Math.min(key.gap, Math.floor((roomWidth - grid.columns * width) / (grid.columns - 1))));
    return {
      width, height, gap: gapWidth,
      outerWidth: grid.columns * width + (grid.columns - 1) * gapWidth,
      outerHeight: grid.rows * height + (grid.rows - 1) * key.gap,
    };
  }

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const outerHeight = (e) => {
      if (e.getClientRects().length === 0) return 0;  // hidden, or not shown in a short window
      const style = getComputedStyle(e);
      if (style.position === "fixed") return 0;  // beside the others, not above or below them
      return e.offsetHeight + parseFloat(style.marginTop) + parseFloat(style.marginBottom);
    };
    const roomWidth = window.innerWidth;
    const roomHeight = window.innerHeight - [title, help, message, restart, document.getElementById("record")].reduce((sum, e) => sum + outerHeight(e), 0);
    let layout = null, width = pictureWidth(roomWidth, roomHeight, ratio);
    if (!keypad.hidden) {
      // Below or beside the screen, whichever leaves the larger picture.
      const below = keypadKeys(keypadGrids.below, roomWidth, Infinity);
      const beside = keypadKeys(keypadGrids.beside, roomWidth / 3, roomHeight);
      const belowWidth = pictureWidth(roomWidth, roomHeight - below.outerHeight - gap, ratio);
      const besideWidth = pictureWidth(roomWidth - beside.outerWidth - gap, roomHeight, ratio);
      const besideWins = besideWidth > belowWidth;
      layout = besideWins ? beside : below;
      width = besideWins ? besideWidth : belowWidth;
      stage.classList.toggle("beside", besideWins);
      stage.style.setProperty("--key-width", layout.width + "px");
      stage.style.setProperty("--key-gap", layout.gap + "px");
      stage.style.setProperty("--key-height", layout.height + "px");
    }
    stage.style.setProperty("--gap", gap + "px");
    canvas.style.width = width + "px";
    canvas.style.height = (width * screenHeight) / screenWidth + "px";
  }

  // A key of the keypad goes to the program as the key press of its code,
  // through the same translation as the keyboard's.
  function sendKey(code, shift, text) {
    const letter = /^Key[A-Z]$/.test(code) ? code.slice(3).toLowerCase() : null;
    window.dispatchEvent(new KeyboardEvent("keydown", {
      code, key: letter || (shift ? text : code), shiftKey: shift, bubbles: true, cancelable: true,
    }));
  }
  function pressKey(button) {
    if (button.dataset.typed) {
      for (const c of button.dataset.typed) sendKey(...formulaLayer.keyOf(c));
      return;
    }
    sendKey(button.dataset.key, button.dataset.shift === "1", button.textContent);
  }

  // The free graphing page's layer of the keypad, on and off with ƒx: the
  // digits 1-9 and y n D Z type the names of its functions and constants
  // ("sqrt(" at once) and give its view keys; the other buttons stay.
  const formulaLayer = {
    buttons: {
      Digit7: { label: "sqrt(", typed: "sqrt(" }, Digit8: { label: "abs(", typed: "abs(" },
      Digit9: { label: "ln(", typed: "ln(" }, Digit4: { label: "lg(", typed: "lg(" },
      Digit5: { label: "log(", typed: "log(" }, Digit6: { label: ",", typed: "," },
      Digit1: { label: "e", typed: "e" }, Digit2: { label: "pi", typed: "pi" },
      Digit3: { label: "复原", key: "Home" }, KeyY: { label: "x值", key: "Tab" },
      KeyN: { label: "清除", key: "End" }, KeyD: { label: "放大", key: "PageUp" },
      KeyZ: { label: "缩小", key: "PageDown" },
    },
    // The code, Shift and character of a typed character.
    keyOf(c) {
      if (/^[a-z]$/.test(c)) return ["Key" + c.toUpperCase(), false, c];
      return { "(": ["Digit9", true, "("], ",": ["Comma", false, ","] }[c];
    },
    toggle(button) {
      const on = keypad.classList.toggle("fx");
      button.setAttribute("aria-pressed", String(on));
      for (const b of keypad.querySelectorAll("button[data-key]:not([data-shift])")) {
        if (!on && b.dataset.plain) {
          const plain = JSON.parse(b.dataset.plain);
          b.dataset.key = plain.key;
          b.textContent = plain.text;
          delete b.dataset.typed;
          delete b.dataset.plain;
        }
        const layer = on && this.buttons[b.dataset.key];
        if (!layer) continue;
        b.dataset.plain = JSON.stringify({ key: b.dataset.key, text: b.textContent });
        b.textContent = layer.label;
        if (layer.typed) b.dataset.typed = layer.typed;
        else b.dataset.key = layer.key;
      }
    },
  };

  function showKeypad(show) {
    keypad.hidden = !show;
    toggle.setAttribute("aria-pressed", String(show));
    fit();
  }

  window.curvepark = {
    state: "loading",
    waits: 0,
    sleeps: 0,
    frames: 0,
    runs: 1,
    ended(status) {
      const reason = status === 0 ? "" : texts.failed + lastLine.trim() + "\n";
      stopped(reason + texts.ended, status === 0);
    },
  };

  window.Module = {
    print(line) {
      lastLine = line;
      console.log(line);
    },
    printErr(line) {
      console.warn(line);
    },
    onRuntimeInitialized() {
      say("");
    },
    onAbort() {
      stopped(window.curvepark.state === "loading" ? texts.notLoaded : texts.crashed, false);
    },
  };

  function stopped(text, restartable) {
    stage.hidden = true;
    help.hidden = true;
    restart.hidden = !restartable;
    say(text);
    if (restartable) restart.focus();
  }

  // The program starts again from its first screen; the page counts its
  // waits and frames afresh.
  function startAgain() {
    if (restart.hidden || !window.Module.restart) return;
    Object.assign(window.curvepark, { state: "running", waits: 0, sleeps: 0, frames: 0, runs: window.curvepark.runs + 1 });
    delete window.curvepark.firstFrameAt;
    restart.hidden = true;
    stage.hidden = false;
    help.hidden = false;
    say("");
    canvas.focus();
    window.Module.restart();
  }

  // The program's files could not be fetched (the page opened from disk, say).
  function notLoaded() {
    if (window.curvepark.state === "loading") stopped(texts.notLoaded, false);
  }

  keypad.addEventListener("pointerdown", (event) => {
    event.preventDefault();  // the screen keeps the focus
    const button = event.target.closest("button");
    if (!button || event.button !== 0) return;
    if (button.dataset.layer) formulaLayer.toggle(button);
    else pressKey(button);
  });
  keypad.addEventListener("contextmenu", (event) => event.preventDefault());
  toggle.addEventListener("pointerdown", (event) => event.preventDefault());
  toggle.addEventListener("click", () => showKeypad(keypad.hidden));
  restart.addEventListener("click", startAgain);
  // Enter presses the restart button wherever the focus is; not the Enter
  // that ended the program (the program took it) nor its repeats.
  window.addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || event.repeat || event.defaultPrevented || restart.hidden) return;
    event.preventDefault();
    startAgain();
  });
  window.addEventListener("error", notLoaded);
  window.addEventListener("unhandledrejection", notLoaded);
  window.addEventListener("resize", fit);
  document.addEventListener("mousedown", () => setTimeout(() => { if (restart.hidden) canvas.focus(); }, 0));
  showKeypad(navigator.maxTouchPoints > 0 || window.matchMedia("(pointer: coarse)").matches);
  canvas.focus();
  // Browsers do not let a page opened from disk read the program's files
  // beside it (and do not always say so to the page): only the page in one
  // file works from there.
  document.addEventListener("DOMContentLoaded", () => {
    if (location.protocol === "file:" && document.querySelector('script[src="curvepark.js"]')) notLoaded();
  });
})();
