// Writes the program's script smaller: its names shortened, the whole file
// taken as one scope (it is the page's only script declaring them, and the
// page reaches it by Module alone), and its code compressed, with Debian's
// terser. The WebAssembly's imports are keyed by strings, so they stay.
//
// Usage: node minify_js.mjs IN.js OUT.js   (NODE_PATH to include /usr/share/nodejs)
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";

const { minify } = createRequire(import.meta.url)("terser");
const [input, output] = process.argv.slice(2);
const result = await minify(readFileSync(input, "utf8"), {
  ecma: 2018,
  toplevel: true,
  compress: { passes: 2 },
  mangle: { reserved: ["Module"] },
});
writeFileSync(output, result.code);
