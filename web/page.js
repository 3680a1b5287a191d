// The page around the program: the screen as large as the window allows,
// the on-screen keypad, keyboard focus on the screen, what the page says
// while the program loads and after it has ended, the restart button, the
// screen's texts for a screen reader, the sound and full-screen buttons, and
// on a web server the service worker that keeps the page for use offline.
// The web back end (platform/web_backend.h) reports to window.curvepark.
"use strict";

(function () {
  const screenWidth = 640, screenHeight = 480;
  const gap = 8;  // between and around the page's parts, in CSS pixels
  // The keypad's keys: 44 CSS pixels or wider where there is room, down to
  // 40 where eight of them would not fit across (a 320 px phone).
  const key = { height: 48, leastWidth: 40, minWidth: 44, maxWidth: 64, gap: 4 };
  // Whole factors stay where they give at least this share of the room;
  // else the picture fills it (F8 keeps whole factors everywhere).
  const fillShare = 0.9;
  const soundSetting = "curvepark.sound";
  const fileStartMs = 1500;  // opened from disk: the program should have started by then
  const keypadGrids = { below: { columns: 8, rows: 5 }, beside: { columns: 6, rows: 6 } };
  // Where neither layout leaves the keypad's keys 44 px high (a phone held
  // sideways at 480x320), the page's buttons go below the picture and the
  // keypad beside both, over the window's full height; that column is at
  // least this wide, two buttons a row.
  const compactSide = 168;
  const texts = {
    ended: "程序已结束。",
    failed: "程序无法启动：",
    notLoaded: "程序无法载入。请通过网页服务器打开本页（不能直接打开文件），再刷新（F5）。\n" +
      "要直接打开，请用单文件版 curvepark.html。",
    crashed: "程序出错，已停止。要重新开始，请刷新本页（F5）。",
    classOnServer: "班级情况要在网页服务器上的本页打开（另有 class.html），或在电脑上用程序：curvepark --class 记录文件夹。",
    soundOn: "声音：开",
    soundOff: "声音：关",
  };

  const title = document.getElementById("title");
  const stage = document.getElementById("stage");
  const canvas = document.getElementById("screen");
  const keypad = document.getElementById("keypad");
  const toggle = document.getElementById("keypad-toggle");
  const message = document.getElementById("message");
  const restart = document.getElementById("restart");
  const help = document.getElementById("help");
  const spoken = document.getElementById("spoken");
  const sound = document.getElementById("sound");
  const fullScreen = document.getElementById("full-screen");
  let lastLine = "";  // of the program's standard output
  let filling = true;
  let restartPressed = false;  // a press that began on the restart button since it was shown

  function say(text) {
    message.textContent = text;
    message.hidden = text === "";
    fit();
  }

  // The picture's CSS width for a room of CSS pixels: the largest whole
  // number of device pixels per program pixel when that leaves at least
  // fillShare of the room (or filling is off), else the largest width of
  // whole device pixels that fits.
  function pictureWidth(roomWidth, roomHeight, ratio) {
    const room = Math.min(roomWidth / screenWidth, roomHeight / screenHeight) * ratio;
    if (room <= 0) return 0;
    const whole = Math.floor(room);
    if (whole >= 1 && (!filling || whole / room >= fillShare)) return (screenWidth * whole) / ratio;
    return Math.floor(screenWidth * room) / ratio;
  }

  // The canvas's own pixels for a picture of CSS width: the program's pixels
  // a whole number of times, the next above the device pixels it covers, so
  // that the browser only ever scales it down, smoothly (sharp scaling:
  // even pixels, crisp edges). A whole factor is drawn as it is.
  function canvasFactor(width, ratio) {
    const device = width * ratio, whole = Math.round(device / screenWidth);
    if (whole >= 1 && Math.abs(device - whole * screenWidth) < 0.5) return { factor: 1, exact: true };
    return { factor: Math.max(1, Math.ceil(device / screenWidth)), exact: false };
  }

  // The keypad's key size and gap for a layout within the room given.
  function keypadKeys(grid, roomWidth, roomHeight) {
    const across = (room, count, gapSize) => Math.floor((room - (count - 1) * gapSize) / count);
    const size = (room, count, least, most) =>
      Math.min(most, Math.max(across(room, count, key.gap), Math.min(least, across(room, count, 0)), key.leastWidth));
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
    document.body.classList.remove("compact");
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
      const fits = layout.height >= key.minWidth && (besideWins ? beside.outerHeight <= roomHeight : width > 0);
      if (!fits) ({ layout, width } = compactLayout(ratio));
      else stage.classList.toggle("beside", besideWins);
      stage.style.setProperty("--key-width", layout.width + "px");
      stage.style.setProperty("--key-gap", layout.gap + "px");
      stage.style.setProperty("--key-height", layout.height + "px");
    }
    stage.style.setProperty("--gap", gap + "px");
    canvas.style.width = width + "px";
    canvas.style.height = (width * screenHeight) / screenWidth + "px";
    const { factor, exact } = canvasFactor(width, ratio);
    canvas.classList.toggle("exact", exact);
    if (canvas.width !== screenWidth * factor) {
      canvas.width = screenWidth * factor;
      canvas.height = screenHeight * factor;
      if (window.Module && window.Module.drawScreen) window.Module.drawScreen();
    }
  }

  // The keypad beside the picture and the page's buttons below it, keys of
  // 44 px over the window's height (page.css: body.compact).
  function compactLayout(ratio) {
    document.body.classList.add("compact");
    stage.classList.add("beside");
    const grid = keypadGrids.beside;
    const layout = keypadKeys(grid, grid.columns * key.minWidth + (grid.columns - 1) * key.gap, window.innerHeight - 2 * gap);
    document.body.style.setProperty("--side-width", compactSide + "px");
    const controls = help.offsetHeight + document.getElementById("record").offsetHeight + 2 * gap;
    const width = pictureWidth(window.innerWidth - layout.outerWidth - 3 * gap, window.innerHeight - controls - 2 * gap, ratio);
    document.body.style.setProperty("--side-width", Math.max(width, compactSide) + "px");
    return { layout, width };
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
    // A function key goes as a press without a physical key (the keyboard's
    // own F keys are the browser's).
    if (/^F\d$/.test(button.dataset.key)) {
      window.dispatchEvent(new KeyboardEvent("keydown", {
        code: "", key: button.dataset.key, shiftKey: button.dataset.fshift === "1", bubbles: true, cancelable: true,
      }));
      return;
    }
    sendKey(button.dataset.key, button.dataset.shift === "1", button.textContent);
  }

  // The free graphing page's layers of the keypad, one after the other with
  // ƒx and back to the digits: the digits, . and y n D Z type the names of
  // its functions and constants ("sqrt(" at once) and give its view keys;
  // then they type its parameters and give its parameter, point and table
  // keys (F2-F6). The other buttons stay.
  const formulaLayer = {
    layers: [
      {
        Digit7: { label: "sqrt(", typed: "sqrt(" }, Digit8: { label: "abs(", typed: "abs(" },
        Digit9: { label: "ln(", typed: "ln(" }, Digit4: { label: "lg(", typed: "lg(" },
        Digit5: { label: "log(", typed: "log(" }, Digit6: { label: ",", typed: "," },
        Digit1: { label: "e", typed: "e" }, Digit2: { label: "pi", typed: "pi" },
        Digit3: { label: "sin(", typed: "sin(" }, Digit0: { label: "cos(", typed: "cos(" },
        Period: { label: "tan(", typed: "tan(" },
        KeyY: { label: "x值", key: "Insert" }, KeyN: { label: "清除", key: "End" },
        KeyD: { label: "放大", key: "PageUp" }, KeyZ: { label: "缩小", key: "PageDown" },
      },
      {
        Digit7: { label: "a", typed: "a" }, Digit8: { label: "b", typed: "b" },
        Digit9: { label: "c", typed: "c" }, Digit4: { label: "h", typed: "h" },
        Digit5: { label: "k", typed: "k" }, Digit6: { label: "选参", key: "F2" },
        Digit1: { label: "−0.5", key: "F3" }, Digit2: { label: "+0.5", key: "F4" },
        Digit3: { label: "特殊点", key: "F5" }, Digit0: { label: "数值表", key: "F6" },
        KeyY: { label: "−0.1", key: "F3", shift: true }, KeyN: { label: "+0.1", key: "F4", shift: true },
        KeyD: { label: "复原", key: "Home" },
      },
    ],
    at: 0,  // 0: the digits; 1, 2: the layers
    // The code, Shift and character of a typed character.
    keyOf(c) {
      if (/^[a-z]$/.test(c)) return ["Key" + c.toUpperCase(), false, c];
      return { "(": ["Digit9", true, "("], ",": ["Comma", false, ","] }[c];
    },
    toggle(button) {
      this.at = (this.at + 1) % (this.layers.length + 1);
      const on = this.at > 0;
      keypad.classList.toggle("fx", on);
      button.setAttribute("aria-pressed", String(on));
      button.textContent = this.at === 2 ? "参数" : "ƒx";
      for (const b of keypad.querySelectorAll("button[data-key]:not([data-shift])")) {
        if (b.dataset.plain) {
          const plain = JSON.parse(b.dataset.plain);
          b.dataset.key = plain.key;
          b.textContent = plain.text;
          delete b.dataset.typed;
          delete b.dataset.plain;
          delete b.dataset.fshift;
        }
        const layer = on && this.layers[this.at - 1][b.dataset.key];
        if (!layer) continue;
        b.dataset.plain = JSON.stringify({ key: b.dataset.key, text: b.textContent });
        b.textContent = layer.label;
        if (layer.typed) b.dataset.typed = layer.typed;
        else b.dataset.key = layer.key;
        if (layer.shift) b.dataset.fshift = "1";
      }
    },
  };

  function setKeypad(show) {
    keypad.hidden = !show;
    toggle.setAttribute("aria-pressed", String(show));
  }
  function showKeypad(show) {
    setKeypad(show);
    fit();
  }

  window.curvepark = {
    state: "loading",
    waits: 0,
    sleeps: 0,
    frames: 0,
    runs: 1,
    muted: false,
    ended(status) {
      const reason = status === 0 ? "" : texts.failed + lastLine.trim() + "\n";
      stopped(reason + texts.ended, status === 0);
    },
    texts: tellTexts,
  };

  // The program's marks in its lines (platform/screen_texts.h) as Unicode:
  // an exponent raised (x², aˣ), a base lowered (log₄x, logₐx), ≠, and the
  // menus' highlighted item.
  const raised = { digits: "⁰¹²³⁴⁵⁶⁷⁸⁹", "+": "⁺", "-": "⁻", "=": "⁼", "(": "⁽", ")": "⁾", n: "ⁿ", N: "ᴺ", x: "ˣ", a: "ᵃ", y: "ʸ" };
  const lowered = { digits: "₀₁₂₃₄₅₆₇₈₉", "+": "₊", "-": "₋", "=": "₌", "(": "₍", ")": "₎", a: "ₐ", x: "ₓ", e: "ₑ" };
  const scriptOf = (table, text) => Array.from(text, (c) => (/\d/.test(c) ? table.digits[c] : table[c] || c)).join("");
  function spokenLine(line) {
    return line.replace(/\x01([^\x02]*)\x02/g, (_, t) => scriptOf(raised, t))
      .replace(/\x03([^\x04]*)\x04/g, (_, t) => scriptOf(lowered, t))
      .replace(/\x06/g, "≠").replace(/^\x05/, "选中：");
  }

  // The screen's texts in the live region, a line each; a line that stays
  // keeps its element, so that a screen reader reads only what changed.
  function tellTexts(lines) {
    lines = lines.map(spokenLine);
    const old = [...spoken.children];
    lines.forEach((line, i) => {
      if (old[i] && old[i].textContent === line) return;
      const element = document.createElement("p");
      element.textContent = line;
      if (old[i]) old[i].replaceWith(element);
      else spoken.append(element);
    });
    for (const extra of old.slice(lines.length)) extra.remove();
  }

  // The program's WebAssembly is fetched (served) or taken from the page
  // (the one file) and compiled while the program's script loads.
  const served = /^https?:$/.test(location.protocol) && document.querySelector("link[data-served]") !== null;
  const wasmInPage = document.getElementById("program-wasm");
  const compiled = served || wasmInPage ? compileProgram() : null;

  // The one file holds the WebAssembly gzipped, byte for byte in its
  // windows-1252 text (tools/inline_page.py): each character is turned
  // back into its byte through the same code page, and the escape byte
  // '=' and a digit into the byte that could not stand in the page.
  function wasmInPageResponse() {
    // Every byte reads as the character of its own number but 27 of
    // 0x80-0x9F, which the code page gives other characters (€ for 0x80).
    const page = new TextDecoder("windows-1252").decode(Uint8Array.from({ length: 256 }, (_, i) => i));
    const byteOf = new Map(Array.from(page, (c, i) => [c.charCodeAt(0), i]).filter(([c, i]) => c !== i));
    const special = [0x00, 0x0d, 0x3c, 0x3d], text = wasmInPage.textContent, bytes = new Uint8Array(text.length);
    let n = 0;
    for (let i = 0; i < text.length; ++i) {
      const c = text.charCodeAt(i), byte = c < 0x100 ? c : byteOf.get(c);
      bytes[n++] = byte === 0x3d ? special[text.charCodeAt(++i) - 0x30] : byte;
    }
    const unpacked = new Blob([bytes.subarray(0, n)]).stream().pipeThrough(new DecompressionStream("gzip"));
    return new Response(unpacked, { headers: { "Content-Type": "application/wasm" } });
  }

  function compileProgram() {
    const response = served ? fetch("curvepark.wasm", { credentials: "same-origin" })
      : new Promise((resolve) => resolve(wasmInPageResponse()));
    response.catch(() => {});
    const streamed = WebAssembly.compileStreaming ? WebAssembly.compileStreaming(response.then((r) => r.clone()))
      : Promise.reject(new Error("no streaming"));
    const compiling = streamed.catch(() => response.then((r) => r.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));
    compiling.catch(() => {});
    return compiling;
  }

  window.Module = {
    print(line) {
      lastLine = line;
      console.log(line);
    },
    printErr(line) {
      console.warn(line);
    },
    onRuntimeInitialized() {
      // Opened from disk, a browser may run the program after all.
      stage.hidden = false;
      help.hidden = false;
      say("");
    },
    onAbort() {
      stopped(window.curvepark.state === "loading" ? texts.notLoaded : texts.crashed, false);
    },
  };
  if (compiled)
    window.Module.instantiateWasm = (imports, receive) => {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch(notLoaded);
      return {};
    };

  function stopped(text, restartable) {
    stage.hidden = true;
    help.hidden = true;
    restart.hidden = !restartable;
    restartPressed = false;
    tellTexts([]);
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

  function showSound() {
    sound.textContent = window.curvepark.muted ? texts.soundOff : texts.soundOn;
    sound.setAttribute("aria-pressed", String(!window.curvepark.muted));
  }

  // The bell's sound, on or off, remembered across reloads where the
  // browser keeps the page's storage.
  function setSound(on) {
    window.curvepark.muted = !on;
    try {
      localStorage.setItem(soundSetting, on ? "on" : "off");
    } catch (e) {
      // Not remembered: storage is off.
    }
    showSound();
  }

  function rememberedSound() {
    try {
      return localStorage.getItem(soundSetting) !== "off";
    } catch (e) {
      return true;
    }
  }

  keypad.addEventListener("pointerdown", (event) => {
    event.preventDefault();  // the screen keeps the focus
    const button = event.target.closest("button");
    if (!button || event.button !== 0) return;
    if (button.dataset.layer) formulaLayer.toggle(button);
    else pressKey(button);
  });
  keypad.addEventListener("contextmenu", (event) => event.preventDefault());
  for (const button of help.querySelectorAll("button")) button.addEventListener("pointerdown", (event) => event.preventDefault());
  toggle.addEventListener("click", () => showKeypad(keypad.hidden));
  // Only a press that began on the restart button presses it: the finger
  // that ended the program (the keypad's Esc under where the button comes)
  // does not. Enter and Space on the focused button click it without one.
  restart.addEventListener("pointerdown", () => { restartPressed = true; });
  restart.addEventListener("click", (event) => {
    if (event.detail !== 0 && !restartPressed) return;
    startAgain();
  });
  sound.addEventListener("click", () => setSound(window.curvepark.muted));
  // The teacher's class view is a page of its own beside this one, loaded
  // only when asked for, in a tab of its own so that the pupil's stays. The
  // one file has no such page beside it: it says where to find one.
  document.getElementById("class-view").addEventListener("click", () => {
    if (served) {
      window.open("class.html", "_blank", "noopener");
      return;
    }
    say(texts.classOnServer);
    const unsay = () => { if (message.textContent === texts.classOnServer) say(""); };
    for (const kind of ["keydown", "pointerdown"]) window.addEventListener(kind, unsay, { once: true, capture: true });
  });
  fullScreen.addEventListener("click", () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  });
  // Enter and Space on a focused button of the page press it: they are the
  // button's, not the program's (whose listener on the window comes later).
  window.addEventListener("keydown", (event) => {
    if (!(event.target instanceof HTMLButtonElement) || (event.key !== "Enter" && event.key !== " ")) return;
    event.stopImmediatePropagation();
  }, true);
  // F8: filling the room or whole factors only.
  window.addEventListener("keydown", (event) => {
    if (event.code !== "F8" || event.ctrlKey || event.altKey || event.metaKey) return;
    event.preventDefault();
    filling = !filling;
    fit();
  });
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
  // The screen's focus outline: shown once Tab moved the focus, until the
  // next press of a pointer.
  window.addEventListener("keydown", (event) => {
    if (event.key === "Tab") document.body.classList.add("tabbing");
  }, true);
  document.addEventListener("pointerdown", () => document.body.classList.remove("tabbing"), true);
  document.addEventListener("mousedown", () => setTimeout(() => { if (restart.hidden) canvas.focus(); }, 0));
  const touch = navigator.maxTouchPoints > 0 || window.matchMedia("(pointer: coarse)").matches;
  document.body.classList.toggle("touch", touch);  // every button a finger's size (page.css)
  // On touch devices a button for full screen in place of the F11 hint.
  document.getElementById("f11-help").hidden = touch;
  fullScreen.hidden = !touch || !document.fullscreenEnabled;
  window.curvepark.muted = !rememberedSound();
  showSound();
  // The page is fitted to the window and the screen given the focus just
  // before its first paint, not while it loads: the program's first frame
  // does not wait for the page's layout (both need it).
  setKeypad(touch);
  requestAnimationFrame(() => {
    fit();
    canvas.focus();
  });
  // A page opened from disk may not read the program's files beside it, and
  // a browser does not always say so to the page: when the program has not
  // started a while after the page loaded, the page says how to open it. (A
  // browser that does read them runs it, and the page shows it again.)
  window.addEventListener("load", () => {
    if (location.protocol === "file:" && document.querySelector("link[data-served]")) setTimeout(notLoaded, fileStartMs);
  });
  // On a web server the service worker keeps the page's files for use
  // offline; a new build brings a new one, which takes their place.
  if (served && "serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
})();
