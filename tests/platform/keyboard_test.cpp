// The input queue with its key view (bioskey, getch), and the key codes.
#include "backend.h"
#include "platform.h"
#include "screen.h"

namespace {

class KeyboardTest : public HeadlessTest {};

// The scan code is the high byte and the character the low one: x is 0x2D with 0x78. Keys without
// a character have a low byte of 0, a name written as a hex number is taken as the code itself,
// and an unknown name gives 0.
TEST_F(KeyboardTest, KeysByNameHaveTheirBiosCodes) {
  struct Case {
    const char* name;
    int code;
  };
  const Case cases[] = {
      {"Esc", 0x011B},       {"Enter", 0x1C0D},    {"Up", 0x4800},     {"Down", 0x5000}, {"Left", 0x4B00},
      {"Right", 0x4D00},     {"Del", 0x5300},      {"(", 0x0A28},      {")", 0x0B29},    {"1", 0x0231},
      {"9", 0x0A39},         {"0", 0x0B30},        {"x", 0x2D78},      {"X", 0x2D58},    {"y", 0x1579},
      {"n", 0x316E},         {"d", 0x2064},        {"z", 0x2C7A},      {".", 0x342E},    {"+", 0x0D2B},
      {"-", 0x0C2D},         {"=", 0x0D3D},        {"^", 0x075E},      {"*", 0x092A},    {"/", 0x352F},
      {",", 0x332C},         {";", 0x273B},        {":", 0x273A},      {"F1", 0x3B00},   {"F10", 0x4400},
      {"Backspace", 0x0E08}, {"Space", 0x3920},    {"0x1234", 0x1234}, {"nonsense", 0},  {"ShiftF1", 0x5400},
      {"ShiftF3", 0x5600},   {"ShiftF10", 0x5D00},
  };
  for (const Case& c : cases) EXPECT_EQ(key_code_by_name(c.name), c.code) << c.name;
  // Shift gives the function keys' own shifted codes, as the BIOS does.
  EXPECT_EQ(bios_key_code(0x3D, true, false), 0x5600);
  // Caps Lock leaves a function key alone: 0x3D stays F3.
  EXPECT_EQ(bios_key_code(0x3D, false, true), 0x3D00);
}

// For a letter Shift and Caps Lock cancel out, so both together give the small x again.
TEST_F(KeyboardTest, ShiftAndCapsLockChooseTheCharacter) {
  EXPECT_EQ(bios_key_code(0x2D, false, false), 0x2D78);
  EXPECT_EQ(bios_key_code(0x2D, true, false), 0x2D58);
  EXPECT_EQ(bios_key_code(0x2D, false, true), 0x2D58);
  EXPECT_EQ(bios_key_code(0x2D, true, true), 0x2D78);
  EXPECT_EQ(bios_key_code(0x0A, false, true), 0x0A39);  // Caps Lock leaves digits alone
  EXPECT_EQ(bios_key_code(0x0A, true, false), 0x0A28);
  EXPECT_EQ(bios_key_code(0x48, false, false), 0x4800);
  EXPECT_EQ(bios_key_code(0x0F, true, false), 0x0F00);  // Shift+Tab has no character
  EXPECT_EQ(bios_key_code(0x2A, false, false), 0);      // Shift alone gives no code
}

// Keys beyond the capacity are dropped with one bell each, and those already queued stay: of
// capacity + 3 pushed, the first ones come back and 3 bells ring.
TEST_F(KeyboardTest, QueueKeepsOrderAndIsBoundedLikeThePcBuffer) {
  for (int i = 0; i < input_queue_capacity + 3; ++i) push_key(0x0231 + i);
  EXPECT_EQ(input_queue_size(), input_queue_capacity);
  EXPECT_EQ(backend->bells(), 3);
  EXPECT_EQ(bioskey(1), 0x0231);  // a look does not take the key
  for (int i = 0; i < input_queue_capacity; ++i) EXPECT_EQ(bioskey(0), 0x0231 + i);
  // Looking at an empty queue returns 0 at once, where bioskey(0) would wait for a key.
  EXPECT_EQ(bioskey(1), 0);
  EXPECT_FALSE(input_waiting());
}

TEST_F(KeyboardTest, QueueKeepsOrderWhenItWrapsRound) {
  // Reads and pushes interleaved, so that the queue's start moves past the
  // end of its storage more than once.
  int next_in = 0, next_out = 0;
  // Each round leaves two more keys behind: 33 go in and 27 come out, so 6 remain. The queue is
  // fullest in the last round, at 4 + 11 = 15 keys, and must hold these without a bell.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 11; ++i) push_key(0x1000 + next_in++);
    for (int i = 0; i < 9; ++i) {
      const InputEvent event = read_input();
      EXPECT_EQ(event.kind, InputEvent::Kind::key);
      EXPECT_EQ(event.code, 0x1000 + next_out++);
    }
  }
  EXPECT_EQ(input_queue_size(), 6);
  EXPECT_EQ(bioskey(1), 0x1000 + next_out);
  EXPECT_EQ(backend->bells(), 0);
  clear_input_queue();
  EXPECT_FALSE(input_waiting());
  EXPECT_EQ(bioskey(1), 0);
}

// Up gives a single 0 and is gone; the next call returns Enter's character, not Up's scan code.
TEST_F(KeyboardTest, GetchGivesTheCharacterAndConsumesKeysWithoutOne) {
  backend->type("x Up Enter");
  EXPECT_EQ(getch(), 'x');
  EXPECT_EQ(getch(), 0);
  EXPECT_EQ(getch(), 0x0D);
}

// The first read takes the only key; the second would wait for ever, so the backend throws
// instead.
TEST_F(KeyboardTest, RunningOutOfScriptedKeysEndsTheWait) {
  backend->type("Esc");
  EXPECT_EQ(bioskey(0), 0x011B);
  try {
    bioskey(0);
    FAIL() << "no key was left";
  } catch (const InputEnded& e) {
    EXPECT_EQ(e.reason, InputEnded::Reason::out_of_keys);
  }
}

// The two keys marked ~ arrive while the sleep runs, so both are queued after it. Enter has no
// mark and comes only when a read waits for it, which is why the size is 2 and not 3.
TEST_F(KeyboardTest, KeysTypedDuringASleepWaitForTheNextRead) {
  backend->type("~d ~z Enter");
  backend->set_clock(100);
  sleep_seconds(1);
  EXPECT_EQ(time_seconds(), 101);
  EXPECT_EQ(input_queue_size(), 2);
  EXPECT_EQ(bioskey(0), 0x2064);
  EXPECT_EQ(bioskey(0), 0x2C7A);
  EXPECT_EQ(bioskey(0), 0x1C0D);
}

// The bell writes a line end after its \a, which the expected text includes.
TEST_F(KeyboardTest, BellAndOutputReachStandardOutput) {
  bell();
  console_write("hello\n");
  EXPECT_EQ(backend->output(), "\a\nhello\n");
}

}  // namespace
