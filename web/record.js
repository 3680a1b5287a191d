// The page's session record: the rows the program hands over (web/browser_store.cpp)
// kept in the browser's localStorage, so that they survive a reload and a
// closed tab; the name field 姓名 the rows name the pupil by; the buttons that
// show the record page (练习记录), download the rows as the desktop's CSV
// (下载记录) and clear them (清除记录, after a confirmation).
//
// Storage that refuses (a private window, a page opened from disk, a full
// quota) never stops the program: the rows stay in the page, the page says
// so and the download still offers them. Stored text this page cannot read
// is kept aside under a key of its own, never overwritten.
"use strict";

(function () {
  const storageKey = "curvepark.records";
  const asideKey = "curvepark.records.unreadable";  // then -2, -3, ...
  const format = 1;
  const maxNameLength = 40;  // characters, as on the desktop's command line
  const bom = "\uFEFF", rowEnd = "\r\n";
  // Short on the page (the bar stands beside the title where there is room),
  // in full as the status's title.
  const texts = {
    kept: (n) => [`已存 ${n} 条`, `练习记录保存在本浏览器中，共 ${n} 条。`],
    notKept: (why) => ["不能保存，请及时下载",
      `本浏览器不能保存练习记录（${why}）。程序照常运行；请在关闭本页前点“下载记录”。`],
    aside: (key) => ["旧记录无法读取，已另存", `原有的记录无法读取，已原样另存在 ${key} 中。`],
    confirmClear: "清除本浏览器中保存的全部练习记录？清除后无法恢复。",
    showHelp: "在主菜单显示本次练习记录（也可按 R 键）",
  };
  const reasons = { unavailable: "browser storage unavailable", full: "browser storage full" };

  let storage = null;    // window.localStorage while it takes rows
  let refused = "";      // why the rows are not being stored, once they are not
  let asideAt = "";      // the key unreadable stored text was put under
  let stored = [];       // the rows in storage
  let unsaved = [];      // rows of this page that storage did not take
  let header = "时间,学生,单元,练习,题号,题目,回答,结果,错误类型,提示,用时,访问,看答案,错误说明";  // the program sends its own

  const bar = document.getElementById("record");
  const nameField = document.getElementById("pupil");
  const status = document.getElementById("record-status");

  function say() {
    const said = [refused ? texts.notKept(refused) : texts.kept(stored.length)];
    if (asideAt) said.push(texts.aside(asideAt));
    status.textContent = said.map(([short]) => short).join("；");
    status.title = said.map(([, full]) => full).join(" ");
  }

  // The rows of stored text, or null when it is not what this page writes.
  function readRows(text) {
    try {
      const value = JSON.parse(text);
      if (value && value.format === format && Array.isArray(value.rows) &&
          value.rows.every((row) => typeof row === "string")) return value.rows;
    } catch (e) {
      // not JSON
    }
    return null;
  }

  // The stored rows as they are now (another tab of the page may have added
  // some). Text that is not the page's is first kept aside as it is, under
  // a key nothing else uses; only then is the list started again. Throws
  // when storage refuses.
  function storedNow() {
    const text = storage.getItem(storageKey);
    if (text === null) return [];
    const rows = readRows(text);
    if (rows) return rows;
    let key = asideKey;
    for (let n = 2; storage.getItem(key) !== null; ++n) key = `${asideKey}-${n}`;
    storage.setItem(key, text);
    storage.removeItem(storageKey);
    asideAt = key;
    return [];
  }

  const refusal = (e) => (e && e.name === "QuotaExceededError" ? reasons.full : reasons.unavailable);

  function openStorage() {
    try {
      storage = window.localStorage;
      if (!storage) throw new Error("no localStorage");
      stored = storedNow();
    } catch (e) {
      storage = null;
      refused = refusal(e);
    }
  }

  // The program's row: "" once it is stored, else why it is not.
  function append(row) {
    if (storage && !refused) {
      try {
        const rows = [...storedNow(), row];
        storage.setItem(storageKey, JSON.stringify({ format, rows }));
        stored = rows;
        say();
        return "";
      } catch (e) {
        refused = refusal(e);
      }
    }
    unsaved.push(row);
    say();
    return refused;
  }

  function pupil() {
    return Array.from(nameField.value).slice(0, maxNameLength).join("");
  }

  // The CSV as the desktop writes it: byte-order mark, header, the rows.
  function csvText() {
    if (storage && !refused) {
      try {
        stored = storedNow();
      } catch (e) {
        // what the page has read before
      }
    }
    return bom + header + rowEnd + stored.join("") + unsaved.join("");
  }

  function localDate() {
    const now = new Date(), two = (n) => String(n).padStart(2, "0");
    return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
  }

  // "curvepark-2026-12-22-王小明.csv": the date and the name, without the
  // characters file systems refuse.
  function fileName() {
    const name = pupil().replace(/[\\/:*?"<>|\u0000-\u001f\u007f]/g, "_").trim();
    return `curvepark-${localDate()}${name ? "-" + name : ""}.csv`;
  }

  function download() {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([csvText()], { type: "text/csv;charset=utf-8" }));
    link.download = fileName();
    document.body.append(link);
    link.click();
    link.remove();
    // Revoked at once, a slow browser may not have read the file yet: it
    // then saves nothing, or saves it under the name "download".
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  function clear() {
    if (!window.confirm(texts.confirmClear)) return;
    if (storage && !refused) {
      try {
        storage.removeItem(storageKey);
      } catch (e) {
        refused = reasons.unavailable;
      }
    }
    stored = [];
    unsaved = [];
    say();
  }

  // The record page is the program's: the key R at its main menu.
  function showRecordPage() {
    window.dispatchEvent(new KeyboardEvent("keydown", { code: "KeyR", key: "r", bubbles: true, cancelable: true }));
  }

  function backToScreen() {
    const canvas = document.getElementById("screen");
    if (canvas) canvas.focus();
  }

  // Keys typed into the name field are the field's, not the program's: this
  // listener comes before the program's (this script runs first) and keeps
  // them from it. Enter goes back to the screen.
  window.addEventListener("keydown", (event) => {
    if (event.target !== nameField) return;
    event.stopImmediatePropagation();
    if (event.key === "Enter" || event.key === "Escape") {
      event.preventDefault();
      backToScreen();
    }
  }, true);
  // A press in the bar leaves the focus where it goes (the page gives it
  // back to the screen after any other press).
  bar.addEventListener("mousedown", (event) => event.stopPropagation());
  document.getElementById("record-show").addEventListener("click", () => {
    backToScreen();
    showRecordPage();
  });
  document.getElementById("record-show").title = texts.showHelp;
  document.getElementById("record-download").addEventListener("click", () => {
    download();
    backToScreen();
  });
  document.getElementById("record-clear").addEventListener("click", () => {
    clear();
    backToScreen();
  });

  openStorage();
  say();

  window.curveparkRecord = {
    begin(text) {
      header = text;
    },
    append,
    pupil,
    csvText,
    fileName,
  };
})();
