// The page's session record: the rows the program hands over (web/browser_store.cpp)
// kept in the browser's localStorage, so that they survive a reload and a
// closed tab; the name field 姓名 the rows name the pupil by; the buttons that
// show the record page (练习记录), download the rows as the desktop's CSV
// (下载记录) and clear them (清除记录, after a confirmation). The rows of
// earlier sessions go back to the program for the pupil's history
// (web/browser_history.cpp); the name field comes back after a reload.
//
// Storage that refuses (a private window, a page opened from disk, a full
// quota) never stops the program: the rows stay in the page, the page says
// so and the download still offers them. Stored text this page cannot read
// is kept aside under a key of its own, never overwritten.
"use strict";

(function () {
  // The one file opened from disk shares its storage with every other page
  // on the disk: its keys are its own. Each tab (each load of the page)
  // writes its rows to a list of its own, so that two tabs never write over
  // each other's rows; the record is every list, merged by time. The single
  // list of earlier pages (under the base key itself) is read as one more.
  const oneFile = document.querySelector("link[data-served]") === null;
  const baseKey = oneFile ? "curvepark.file.records" : "curvepark.records";
  const listPrefix = `${baseKey}.tab-`;
  const asideKey = `${baseKey}.unreadable`;  // then -2, -3, ...
  // The name field's last text, apart from the rows (the one file's its own).
  const nameKey = oneFile ? "curvepark.file.pupil" : "curvepark.pupil";
  const ownKey = `${listPrefix}${String(Date.now()).padStart(15, "0")}-${Math.random().toString(36).slice(2, 10)}`;
  const format = 1;
  const maxNameLength = 40;  // characters, as on the desktop's command line
  const bom = "\uFEFF", rowEnd = "\r\n";
  // A row as the program writes it: 14 cells (11 in rows stored before
  // 访问, 看答案 and 错误说明 came; they get those three empty), of which
  // these have a form.
  const cellCount = 14, olderCellCount = 11;
  const cellForms = [
    [0, /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/],  // 时间
    [4, /^\d{1,9}$/],                           // 题号
    [7, /^(对|错|看答案)$/],                      // 结果
    [9, /^\d{1,9}$/],                           // 提示
    [10, /^\d{1,12}(\.\d{1,15})?$/],            // 用时
  ];
  const laterCellForms = [
    [11, /^\d{1,9}$/],                          // 访问
    [12, /^(是)?$/],                             // 看答案
  ];
  // Short on the page (the bar stands beside the title where there is room),
  // in full as the status's title.
  const texts = {
    kept: (n) => [`已存 ${n} 条`, `练习记录保存在本浏览器中，共 ${n} 条。`],
    notKept: (why) => ["不能保存，请及时下载",
      `本浏览器不能保存练习记录（${why}）。程序照常运行；请在关闭本页前点“下载记录”。`],
    aside: (key) => ["旧记录无法读取，已另存", `原有的记录无法读取，已原样另存在 ${key} 中。`],
    confirmClear: "清除本浏览器中保存的全部练习记录？清除后无法恢复。",
    showHelp: "显示本次练习记录（也可在主菜单按 R 键）",
  };
  const reasons = { unavailable: "browser storage unavailable", full: "browser storage full" };

  let storage = null;    // window.localStorage while it takes rows
  let refused = "";      // why the rows are not being stored, once they are not
  let asideAt = "";      // the key unreadable stored text was put under
  let stored = [];       // the rows in storage, every tab's
  let unsaved = [];      // rows of this page that storage did not take
  let handed = [];       // every row the program handed this page, stored or not
  let handedBefore = 0;  // how many of them earlier runs of the program handed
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

  // The cells of one CSV row with its row end, or null when it is not one.
  function csvCells(row) {
    const cells = [];
    let at = 0;
    for (;;) {
      let cell = "";
      if (row[at] === '"') {
        for (++at; ;) {
          const quote = row.indexOf('"', at);
          if (quote < 0) return null;
          cell += row.slice(at, quote);
          at = quote + 1;
          if (row[at] !== '"') break;
          cell += '"';
          ++at;
        }
      } else {
        cell = /^[^,"\r\n]*/.exec(row.slice(at))[0];
        at += cell.length;
      }
      cells.push(cell);
      if (row[at] !== ",") return row.slice(at) === rowEnd ? cells : null;
      ++at;
    }
  }

  // A cell as the desktop writes it (record/csv.cpp): a text a spreadsheet
  // would take for a formula gets a leading apostrophe; one with a comma, a
  // quote or a line break is quoted.
  function csvCell(text) {
    const cell = /^[=+\-@\t\r]/.test(text) ? `'${text}` : text;
    return /[,"\r\n]/.test(cell) ? `"${cell.replace(/"/g, '""')}"` : cell;
  }

  // A stored row as the desktop would write it, or null when it is not a
  // row of the record: its cells are checked and written again, so that
  // nothing planted in storage reaches a spreadsheet as a formula.
  function checkedRow(row) {
    const cells = typeof row === "string" ? csvCells(row) : null;
    if (!cells || (cells.length !== cellCount && cells.length !== olderCellCount)) return null;
    if (cells.length === olderCellCount) cells.push("", "", "");
    if (![...cellForms, ...laterCellForms].every(([i, form]) => form.test(cells[i]))) return null;
    return cells.map(csvCell).join(",") + rowEnd;
  }

  // A stored list: its checked rows, and whether any was refused; null when
  // the text is not a list this page writes.
  function readList(text) {
    let value = null;
    try {
      value = JSON.parse(text);
    } catch (e) {
      return null;  // not JSON
    }
    if (!value || value.format !== format || !Array.isArray(value.rows)) return null;
    const rows = value.rows.map(checkedRow);
    return { rows: rows.filter((row) => row !== null), refused: rows.includes(null) };
  }

  // Keeps stored text aside as it is, under a key nothing else uses.
  function putAside(text) {
    let key = asideKey;
    for (let n = 2; storage.getItem(key) !== null; ++n) key = `${asideKey}-${n}`;
    storage.setItem(key, text);
    asideAt = key;
  }

  // The checked rows under a key. Text that is not the page's, or that
  // holds a row that is not the record's, is first kept aside as it is;
  // then the key keeps only what was readable. Throws when storage refuses.
  function listUnder(key) {
    const text = storage.getItem(key);
    if (text === null) return [];
    const list = readList(text);
    if (list && !list.refused) return list.rows;
    putAside(text);
    if (list) storage.setItem(key, JSON.stringify({ format, rows: list.rows }));
    else storage.removeItem(key);
    return list ? list.rows : [];
  }

  function listKeys() {
    const keys = [];
    for (let i = 0; i < storage.length; ++i) {
      const key = storage.key(i);
      if (key === baseKey || key.startsWith(listPrefix)) keys.push(key);
    }
    return keys.sort();  // the earlier pages' list, then the tabs' by their start
  }

  // Every tab's stored rows as they are now, merged in the order they were
  // judged (a row begins with its time). Throws when storage refuses.
  function storedNow() {
    const rows = listKeys().flatMap(listUnder);
    const time = (row) => row.slice(0, 19);
    return rows.map((row, i) => [row, i]).sort(([a, i], [b, j]) => (time(a) < time(b) ? -1 : time(a) > time(b) ? 1 : i - j))
      .map(([row]) => row);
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

  // The rows of earlier sessions in this browser, for the pupil's history:
  // each other tab's list (and the earlier pages' single list), checked as
  // the download's are, and this tab's rows of the program's earlier runs.
  // One text of rows per list, so that a problem's rows stay together.
  function pastRows() {
    let lists = [];
    if (storage && !refused) {
      try {
        lists = listKeys().filter((key) => key !== ownKey).map(listUnder);
      } catch (e) {
        // storage refuses now: the rows this page holds
      }
    }
    lists.push(handed.slice(0, handedBefore));
    return lists.filter((rows) => rows.length > 0).map((rows) => rows.join(""));
  }

  // The program's row: "" once it is stored, else why it is not. Only this
  // tab writes its own list, so no other tab's row is written over.
  function append(row) {
    handed.push(row);
    if (storage && !refused) {
      try {
        storage.setItem(ownKey, JSON.stringify({ format, rows: [...listUnder(ownKey), row] }));
        stored = storedNow();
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

  // The name field comes back as it was left, after a reload too. Storage
  // that refuses leaves it empty, as it was before.
  function rememberName() {
    try {
      window.localStorage.setItem(nameKey, pupil());
    } catch (e) {
      // not kept: the field still names the rows of this page
    }
  }

  function restoreName() {
    try {
      const name = window.localStorage.getItem(nameKey);
      if (typeof name === "string") nameField.value = Array.from(name).slice(0, maxNameLength).join("");
    } catch (e) {
      // nothing kept
    }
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
        for (const key of listKeys()) storage.removeItem(key);
      } catch (e) {
        refused = reasons.unavailable;
      }
    }
    stored = [];
    unsaved = [];
    say();
  }

  // The record page is the program's: it shows it over whatever screen
  // waits for a key, and goes back there after.
  function showRecordPage() {
    if (window.Module && window.Module._web_show_record_page) window.Module._web_show_record_page();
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

  // Another tab's rows: the count follows them.
  window.addEventListener("storage", (event) => {
    if (!storage || refused || (event.key !== null && event.key !== baseKey && !event.key.startsWith(listPrefix))) return;
    try {
      stored = storedNow();
    } catch (e) {
      // what the page has read before
    }
    say();
  });

  nameField.addEventListener("input", rememberName);
  nameField.addEventListener("change", rememberName);

  openStorage();
  restoreName();
  say();

  window.curveparkRecord = {
    begin(text) {
      header = text;
      handedBefore = handed.length;
    },
    append,
    pastRows,
    pupil,
    csvText,
    fileName,
  };
})();
