// Writes a script of the page smaller with Debian's terser: its names
// shortened and its code compressed. With --whole-file (the program's
// script) the file's own top-level names are shortened too, Module kept:
// it is the page's only script declaring them, and the page reaches it by
// Module alone; the WebAssembly's imports are keyed by strings, so they
// stay. The page's own scripts keep theirs (each is one function run once).
//
// Usage: node minify_js.mjs IN.js OUT.js [--whole-file]   (NODE_PATH to include /usr/share/nodejs)
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";

const { minify } = createRequire(import.meta.url)("terser");
const [input, output, scope] = process.argv.slice(2);
const wholeFile = scope === "--whole-file";
const result = await minify(readFileSync(input, "utf8"), {
  ecma: 2018,
  toplevel: wholeFile,
  compress: { passes: 2 },
  mangle: wholeFile ? { reserved: ["Module"] } : true,
});
writeFileSync(output, result.code);
