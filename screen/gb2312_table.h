// Characters and their two-byte GB2312 codes at run time: for texts read
// from files (a pupil's name, a record's mistakes) drawn with the Chinese
// font, and for the record's UTF-8. The program's own texts are converted
// while compiling (gb2312.h).
#pragma once

// The character of a two-byte GB2312 code (0xB0A1: 啊), 0 for none: the
// whole code table (gb2312_table.cpp), or in the pupil's web page only the
// characters its texts can draw, compiled in with its font (web/), which
// takes this one's place when the program is linked.
char32_t gb2312_character(unsigned code);
// The two-byte GB2312 code of a character, 0 for none (from the same table).
unsigned gb2312_code(char32_t character);
