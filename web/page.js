// The page around the program: the screen scaled to the window by a whole
// factor, keyboard focus on it, and what the page says while the program
// loads and after it has ended. The web back end (platform/web_backend.h)
// reports to window.curvepark.
"use strict";

(function () {
  const screenWidth = 640, screenHeight = 480;
  const gap = 16;  // around the screen, in CSS pixels
  const texts = {
    ended: "程序已结束。要重新开始，请刷新本页（F5）。",
    failed: "程序无法启动：",
    notLoaded: "程序无法载入。请通过网页服务器打开本页（不能直接打开文件），再刷新（F5）。",
    crashed: "程序出错，已停止。要重新开始，请刷新本页（F5）。",
  };

  const title = document.getElementById("title");
  const canvas = document.getElementById("screen");
  const message = document.getElementById("message");
  const help = document.getElementById("help");
  let lastLine = "";  // of the program's standard output

  function say(text) {
    message.textContent = text;
    message.hidden = text === "";
    fit();
  }

  // The largest whole number of device pixels per program pixel that fits.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const around = title.offsetHeight + help.offsetHeight + (message.hidden ? 0 : message.offsetHeight) + 3 * gap;
    const room = Math.min((window.innerWidth - 2 * gap) / screenWidth, (window.innerHeight - around) / screenHeight);
    const factor = Math.max(1, Math.floor(room * ratio));
    canvas.style.width = (screenWidth * factor) / ratio + "px";
    canvas.style.height = (screenHeight * factor) / ratio + "px";
  }

  window.curvepark = {
    state: "loading",
    waits: 0,
    sleeps: 0,
    frames: 0,
    ended(status) {
      const reason = status === 0 ? "" : texts.failed + lastLine.trim() + "\n";
      stopped(reason + texts.ended);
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
      stopped(window.curvepark.state === "loading" ? texts.notLoaded : texts.crashed);
    },
  };

  function stopped(text) {
    canvas.hidden = true;
    help.hidden = true;
    say(text);
  }

  // The program's files could not be fetched (the page opened from disk, say).
  function notLoaded() {
    if (window.curvepark.state === "loading") stopped(texts.notLoaded);
  }

  window.addEventListener("error", notLoaded);
  window.addEventListener("unhandledrejection", notLoaded);
  window.addEventListener("resize", fit);
  document.addEventListener("mousedown", () => setTimeout(() => canvas.focus(), 0));
  fit();
  canvas.focus();
})();
