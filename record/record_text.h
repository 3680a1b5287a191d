// A record file's bytes as text: the program writes UTF-8 with a byte-order
// mark, a spreadsheet on a Chinese system saves GB18030 without one, other
// tools UTF-8 without one.
#pragma once

#include <string>
#include <string_view>

enum class RecordEncoding { utf8, utf8_with_bom, gb18030 };

struct RecordText {
  std::string text;  // UTF-8, without a byte-order mark
  RecordEncoding encoding;
};

// Which encoding the bytes are in: UTF-8 after its byte-order mark; GB18030
// after its own (84 31 95 33); otherwise UTF-8 when every byte belongs to a
// well-formed UTF-8 character (the last one may be cut off: a file copied
// or cut mid-row), else GB18030. Valid UTF-8 wins because Chinese text in
// GB18030 is practically never valid UTF-8 (the record's header alone is
// not), while the reverse guess would garble every UTF-8 file.
RecordEncoding record_encoding(std::string_view bytes);
// The bytes as UTF-8 in the encoding record_encoding finds: the mark taken
// off, GB18030 converted; every byte that starts no character of the
// encoding becomes U+FFFD. Where the system has no GB18030 converter, its
// GB2312 part (the program's own table) is read.
RecordText record_text(std::string bytes);
// Whether the text is well-formed UTF-8 but for a character cut off at its end.
bool utf8_but_for_cut_end(std::string_view text);
