// The class view's page around its program (class_main.cpp): the screen as
// large as the window allows by whole factors, the buttons that choose the
// pupils' record files (several files, or a folder where the browser can)
// and hand their bytes to the program, what was read, the report's two
// downloads, and the screen's texts for a screen reader. The web back end
// (platform/web_backend.h) reports to window.curvepark.
"use strict";

(function () {
  const screenWidth = 640, screenHeight = 480;
  const fillShare = 0.9;  // whole factors where they give this share of the room
  const texts = {
    reading: (n) => `正在读入 ${n} 个文件……`,
    noCsv: "所选的文件夹里没有 CSV 文件。",
    notLoaded: "班级情况的程序无法载入。请通过网页服务器打开本页，再刷新（F5）。",
    crashed: "程序出错，已停止。请刷新本页（F5）。",
    ended: "程序已结束。请刷新本页（F5）。",
  };
  const canvas = document.getElementById("screen");
  const message = document.getElementById("message");
  const read = document.getElementById("read");
  const skipped = document.getElementById("skipped");
  const spoken = document.getElementById("spoken");
  const filesInput = document.getElementById("files");
  const folderInput = document.getElementById("folder");
  const folderButton = document.getElementById("choose-folder");
  const downloads = [document.getElementById("download-html"), document.getElementById("download-csv")];

  function say(text) {
    message.textContent = text;
    message.hidden = text === "";
    fit();
  }

  // The screen as large as the room beside the page's other parts: by a
  // whole number of device pixels per program pixel where that leaves most
  // of the room, else filling it, drawn at the next whole factor and scaled
  // down smoothly (even pixels, crisp edges).
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const others = [...document.body.children].filter((e) => e !== canvas && e.getClientRects().length > 0)
      .reduce((sum, e) => sum + e.offsetHeight + 6, 0);
    // The layout viewport's size: a phone's window grows with what is
    // wider than it, the canvas included.
    const { clientWidth, clientHeight } = document.documentElement;
    const room = Math.min(clientWidth / screenWidth, (clientHeight - others - 12) / screenHeight) * ratio;
    const whole = Math.floor(room), exact = whole >= 1 && whole / room >= fillShare;
    const width = (exact ? screenWidth * whole : Math.max(1, Math.floor(screenWidth * room))) / ratio;
    const factor = exact ? whole : Math.max(1, Math.ceil(room));
    canvas.style.width = width + "px";
    canvas.style.height = (width * screenHeight) / screenWidth + "px";
    canvas.classList.toggle("exact", exact);
    if (canvas.width !== screenWidth * factor) {
      canvas.width = screenWidth * factor;
      canvas.height = screenHeight * factor;
      if (window.Module && window.Module.drawScreen) window.Module.drawScreen();
    }
  }

  // The screen's texts, a line each, for the live region.
  function tellTexts(lines) {
    spoken.replaceChildren(...lines.map((line) => {
      const p = document.createElement("p");
      p.textContent = line.replace(/[\x01-\x06]/g, "");
      return p;
    }));
  }

  window.curvepark = {
    state: "loading",
    waits: 0,
    sleeps: 0,
    frames: 0,
    muted: false,
    texts: tellTexts,
    ended(status) {
      say(texts.ended + (status === 0 ? "" : ` (${status})`));
    },
    // What the program read of the files chosen; the report can be had once
    // a pupil's rows were among them.
    classRead(text, pupils) {
      const [counts, ...skips] = text.trim().split("\n");
      read.textContent = counts;
      skipped.querySelector("pre").textContent = skips.join("\n");
      skipped.hidden = skips.length === 0;
      for (const button of downloads) button.disabled = pupils === 0;
      fit();
    },
  };

  window.Module = {
    print(line) {
      console.log(line);
    },
    printErr(line) {
      console.warn(line);
    },
    onRuntimeInitialized() {
      say("");
    },
    onAbort() {
      say(window.curvepark.state === "loading" ? texts.notLoaded : texts.crashed);
    },
  };

  // The chosen files' bytes to the program, by their paths: a folder's
  // as the folder holds them (its .csv files only, as a folder is read on
  // the desktop), files chosen one by one by their names, whatever they end in.
  async function hand_over(list, fromFolder) {
    const files = [...list].filter((f) => !fromFolder || /\.csv$/i.test(f.name));
    if (files.length === 0) {
      if (fromFolder) read.textContent = texts.noCsv;
      return;
    }
    read.textContent = texts.reading(files.length);
    const chosen = await Promise.all(files.map(async (f) => ({
      path: (fromFolder && f.webkitRelativePath) || f.name,
      bytes: new Uint8Array(await f.arrayBuffer()),
    })));
    window.Module.chosenFiles = chosen;
    window.Module._web_class_chosen();
    canvas.focus();
  }

  for (const [input, fromFolder] of [[filesInput, false], [folderInput, true]]) {
    input.addEventListener("change", () => {
      hand_over(input.files, fromFolder).catch((e) => { read.textContent = String(e); });
      input.value = "";  // the same choice again is a change again
    });
  }
  document.getElementById("choose-files").addEventListener("click", () => filesInput.click());
  folderButton.addEventListener("click", () => folderInput.click());
  folderButton.hidden = !("webkitdirectory" in folderInput);
  downloads.forEach((button, table) => button.addEventListener("click", () => {
    if (window.Module._web_class_download) window.Module._web_class_download(table);
  }));
  // Enter and Space on a focused button or link press it: they are its, not
  // the program's (whose listener on the window comes later).
  window.addEventListener("keydown", (event) => {
    const own = event.target instanceof HTMLButtonElement || event.target instanceof HTMLAnchorElement;
    if (own && (event.key === "Enter" || event.key === " ")) event.stopImmediatePropagation();
  }, true);
  window.addEventListener("resize", fit);
  skipped.addEventListener("toggle", fit);
  fit();
  canvas.focus();
})();
