// The entry field: key sequences and the buffer and screen they leave.
#include "entry_field.h"

#include <cctype>
#include <string>

#include "answering_screen.h"

namespace {

// Runs scripted key sequences through read_answer and compares what they leave: buffer cells,
// white glyphs, bells and graphics state. A table of cases drives the main test, a wait hook
// watches the cursor between keys, and the last test works on AnswerBuffer without a screen. Keys
// are queued first, since one call to read_answer runs the entry to its close.
constexpr int field_x = 100, field_y = 330;

// len is the index of the last cell, not a count: with len 2 the keys 1 2 3 fill cells 0, 1 and 2.
struct FieldCase {
  const char* what;
  int len;
  const char* keys;
  std::string bytes;  // cells 0..len of the buffer, ' ' for an empty cell
  int bells;          // the field closes on the last key: none is left
};

// Enter rings while nothing has been typed, yet closes a field emptied by deleting. Once cell len
// is filled, a further character or Backspace rings and ends the entry with the text unchanged:
// len 2 and 1 2 3 4 leave "123". The low byte of a hex key is its character, so 0x0a28 and 0x0028
// are both "(", but the second is refused.
const FieldCase field_cases[] = {
    {"typing", 30, "2 x + 3 Enter", "2x+3", 0},
    {"every accepted character", 30, "* + - . / 0 9 : ; x X ^ Enter", "*+-./09:;xX^", 0},
    {"brackets only from the main keyboard", 5, "0x0a28 0x0b29 0x0028 0x4a29 Enter", "()", 2},
    {"refused keys", 5, "= , Space y a Esc Tab F1 Up Home 0x00e0 1 Enter", "1", 11},
    {"keypad digits and point with Num Lock", 5, "0x4b34 0x532e 0x4d36 Enter", "4.6", 0},
    {"overwrite in place", 30, "1 2 3 Left Left 9 Enter", "193", 0},
    {"Left in cell 0", 30, "Left 5 Enter", "5", 1},
    {"Right in an empty field", 30, "Right 5 Enter", "5", 1},
    {"Right stops one cell past the text", 30, "1 2 Left Left Right Right Right 3 Enter", "123", 1},
    {"Right stops in cell len", 2, "1 2 Left Left Right Right Right 3 Enter", "123", 1},
    {"Del in the middle", 30, "2 x + 3 Left Left Left Del Enter", "2+3", 0},
    {"Del leaves the cursor in place", 30, "2 x + 3 Left Left Left Del 5 Enter", "253", 0},
    {"Del on the last character", 3, "1 2 3 Left Del Enter", "12", 0},
    {"Del in cell len does nothing", 3, "1 2 3 Del Enter", "123", 0},
    {"Right stops at the text Del shortened", 30, "1 2 3 Left Left Left Del Right Right Right 9 Enter", "239", 1},
    {"Backspace deletes before the cursor", 30, "2 x + 3 Backspace Backspace 4 Enter", "2x4", 0},
    {"Backspace moves the rest and the cursor left", 30, "2 x + 3 Left Left Backspace 5 Enter", "253", 0},
    {"Backspace in cell 0", 30, "Backspace 1 Left Backspace Enter", "1", 2},
    {"Backspace in cell len", 3, "1 2 3 Backspace Enter", "12", 0},
    {"Backspace deleting everything closes empty", 30, "4 Backspace Enter", "", 0},
    {"Backspace after a full field ends the entry", 2, "1 2 3 Backspace", "123", 1},
    {"deleting everything closes empty", 30, "4 Left Del Enter", "", 0},
    {"full field ends the entry", 2, "1 2 3 4", "123", 1},
    {"full field closed with Enter", 2, "1 2 3 Enter", "123", 0},
    {"length 0 takes one character", 0, "Left Right Del 7 8", "7", 3},
    {"Enter first leaves the text empty", 30, "Enter 5 Enter", "5", 1},
    {"Enter first, then Right", 30, "Enter Right 5 Enter", "5", 2},
};

// googletest finds this through argument-dependent lookup, so it must stay in the namespace of
// FieldCase.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.what << ": " << c.keys; }

class EntryFieldTest : public AnsweringTest, public ::testing::WithParamInterface<FieldCase> {};

}  // namespace

TEST_P(EntryFieldTest, LeavesBufferScreenAndBells) {
  const FieldCase& c = GetParam();
  backend->type(c.keys);
  AnswerBuffer buffer(c.len);
  // Starting in red makes the final check for white show that read_answer sets the colour itself.
  setcolor(red);
  read_answer(field_x, field_y, buffer);

  std::string cells(static_cast<std::size_t>(c.len) + 1, ' ');
  for (int i = 0; i <= c.len; ++i)
    if (buffer.cell(i)) cells[static_cast<std::size_t>(i)] = buffer.cell(i);
  std::string expected = c.bytes;
  // Padding to len + 1 cells catches leftovers: "12" with len 3 gains two blanks, so a 3 still in
  // cell 2 fails.
  expected.resize(cells.size(), ' ');
  EXPECT_EQ(cells, expected);
  EXPECT_EQ(buffer.text(), c.bytes.substr(0, c.bytes.find(' ')));
  EXPECT_TRUE(field_shows(field_x, field_y, expected));
  EXPECT_EQ(backend->bells(), c.bells);
  EXPECT_EQ(backend->keys_left(), 0u);
  // The cursor is gone; the viewport is the full screen and the colour white.
  EXPECT_TRUE(only_colour(field_x, field_y + 9, field_x + 10 * (c.len + 2), field_y + 12, blue));
  viewporttype vp{};
  getviewsettings(&vp);
  EXPECT_EQ(vp.left, 0);
  EXPECT_EQ(vp.right, getmaxx());
  EXPECT_EQ(vp.bottom, getmaxy());
  EXPECT_EQ(getcolor(), white);
}

INSTANTIATE_TEST_SUITE_P(Keys, EntryFieldTest, ::testing::ValuesIn(field_cases), [](const auto& info) {
  std::string name;
  // Test names take letters, digits and underscores, so descriptions that differ in punctuation
  // alone would clash.
  for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

TEST_F(AnsweringTest, CursorFollowsTheCurrentCell) {
  AnswerBuffer buffer(30);
  backend->type("1 2 Left Backspace Enter");
  int wait = 0;
  // The cursor's cell at each wait, before the key is read: 1 and 2 move it to cell 2, Left to 1,
  // Backspace to 0, where Enter finds it. A longer key script needs more entries.
  const char* cursor_cells[] = {"0", "1", "2", "1", "0"};
  backend->on_wait = [&](HeadlessBackend::Wait) {
    const int cell = cursor_cells[wait++][0] - '0';
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(count_colour(field_x + 10 * i, field_y + 11, field_x + 10 * i + 7, field_y + 11, white),
                i == cell ? 8 : 0)
          << "wait " << wait << ", cell " << i;
  };
  read_answer(field_x, field_y, buffer);
  EXPECT_EQ(wait, 5);
  EXPECT_EQ(buffer.text(), "2");
}

TEST(AnswerBufferTest, RemovingACellMovesTheLastCellToo) {
  AnswerBuffer buffer(2);
  for (int i = 0; i <= 2; ++i) buffer.set_cell(i, static_cast<char>('1' + i));
  buffer.set_cell(3, 'x');  // beyond the cells: ignored, the terminator stays
  EXPECT_EQ(buffer.text(), "123");
  // The shift has to include cell len: 2 and 3 move to cells 0 and 1, and cell 2 becomes zero.
  buffer.remove_cell(0);
  EXPECT_EQ(buffer.text(), "23");
  EXPECT_EQ(buffer.cell(2), 0);
  EXPECT_EQ(AnswerBuffer(-3).len(), 0);
}
