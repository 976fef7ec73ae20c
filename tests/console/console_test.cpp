/*
 * Drives a Console from scripted keys and checks what its callers get back: single keys, lines
 * read as a stream of bytes, and the cells and cursor left on the screen. Each test scripts its
 * keys before the first read, since a script that runs out fails the read instead of waiting. The
 * console draws on that same keyboard object, so keys_left() tells how far it has read. Line input
 * ends with Enter and reaches the stream as code page bytes followed by CR and LF.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/failure.h"
#include "support/golden_screen.h"
#include "support/scripted_keyboard.h"

namespace {

using console::Console;
using console::kCtrlC;
using console::Key;
using testing_support::RowText;
using testing_support::ScriptedKeyboard;

TEST(GetKey, KeysComeInOrderAndKeysWithoutCharacterLeaveTheirScanCode) {
  ScriptedKeyboard keys;
  keys.Type("a").Scan(83).Press(Key::Char(kCtrlC)).Scan(59);
  Console con(keys);
  EXPECT_EQ(con.GetKey(), 'a');
  EXPECT_EQ(con.GetKey(), 0);
  // Of four scripted keys two are gone: the 0 took the whole key and left its scan code behind for
  // the next call.
  EXPECT_EQ(keys.keys_left(), 2u);
  EXPECT_EQ(con.GetKey(), 83);  // from the queue, without a new wait
  EXPECT_EQ(keys.keys_left(), 2u);
  // Ctrl-C arrives as plain character 3; GetKey does not end the run on it.
  EXPECT_EQ(con.GetKey(), 3);
  EXPECT_EQ(con.GetKey(), 0);
  EXPECT_EQ(con.GetKey(), 59);
}

// Both pasted characters, the carriage return included, are passed over within one call, which
// returns at the typed x.
TEST(GetKey, PastedTextNeverEndsAKeyWait) {
  ScriptedKeyboard keys;
  keys.Paste("S\r").Type("x");
  Console con(keys);
  EXPECT_EQ(con.GetKey(), 'x');
}

TEST(GetKey, EndOfInputIsAReadFailure) {
  ScriptedKeyboard keys;
  Console con(keys);
  try {
    con.GetKey();
    // Reached only if GetKey returns; without it a missing exception would let the test pass.
    FAIL() << "no failure";
  } catch (const console::ConsoleFailure& failure) {
    EXPECT_EQ(failure.code(), 100);
  }
}

TEST(WriteNumber, SignedDecimalWithoutWidth) {
  ScriptedKeyboard keys;
  Console con(keys);
  // The last two values are the ends of the signed 16-bit range. A blank follows the last one too,
  // but RowText leaves out trailing blanks.
  for (int value : {0, 7, 22, -4, -46, 450, 32767, -32768}) con.WriteNumber(value), con.WriteChar(' ');
  EXPECT_EQ(RowText(con.screen(), 1), "0 7 22 -4 -46 450 32767 -32768");
}

TEST(WriteText, WritesCodePageCellsAndWraps) {
  ScriptedKeyboard keys;
  Console con(keys);
  con.MoveCursor(76, 1);
  // Five characters in seven UTF-8 bytes fill columns 76 to 80, and the cursor wraps as soon as
  // column 80 is written.
  con.WriteText("¿Año?");
  EXPECT_EQ(con.screen().at(76, 1).ch, 168);
  EXPECT_EQ(con.screen().at(77, 1).ch, 'A');
  EXPECT_EQ(con.screen().at(78, 1).ch, 164);
  EXPECT_EQ(con.screen().at(80, 1).ch, '?');
  EXPECT_EQ(con.screen().cursor_column(), 1);
  EXPECT_EQ(con.screen().cursor_row(), 2);
}

// Reads one line through the input stream and returns what the stream held.
std::string ReadStreamLine(Console& con) {
  // AtLineEnd must itself read a line when the stream is empty, or Enter alone would not be seen
  // as an end. It stops before the CR, so the two reads below take CR and LF and leave the next
  // call at a fresh line.
  std::string got;
  while (!con.AtLineEnd()) got += static_cast<char>(con.ReadInputChar());
  got += static_cast<char>(con.ReadInputChar());
  got += static_cast<char>(con.ReadInputChar());
  return got;
}

TEST(LineInput, EditingKeys) {
  struct Case {
    const char* name;
    void (*script)(ScriptedKeyboard&);
    std::string stream;
  };
  const Case cases[] = {
      {"plain", [](ScriptedKeyboard& k) { k.Type("ANA"); }, "ANA\r\n"},
      {"enter alone", [](ScriptedKeyboard&) {}, "\r\n"},
      {"backspace", [](ScriptedKeyboard& k) { k.Type("ANX").Type("\b").Type("A"); }, "ANA\r\n"},
      {"backspace on empty line", [](ScriptedKeyboard& k) { k.Type("\b\bA"); }, "A\r\n"},
      {"escape erases all", [](ScriptedKeyboard& k) { k.Type("XYZ\033AB"); }, "AB\r\n"},
      {"controls ignored", [](ScriptedKeyboard& k) { k.Type("A\003\032\034\t\001B"); }, "AB\r\n"},
      {"keys without character ignored", [](ScriptedKeyboard& k) { k.Type("A").Scan(75).Scan(83).Type("B"); },
       "AB\r\n"},
      {"pasted controls ignored", [](ScriptedKeyboard& k) { k.Paste("A\r\b\033B"); }, "AB\r\n"},
      {"codes above 127 kept", [](ScriptedKeyboard& k) { k.Type("Núñez É"); }, "N\243\244ez \220\r\n"},
  };
  for (const Case& c : cases) {
    ScriptedKeyboard keys;
    c.script(keys);
    keys.Enter();
    Console con(keys);
    EXPECT_EQ(ReadStreamLine(con), c.stream) << c.name;
    // Ignored keys are consumed too, and nothing past Enter is asked for.
    EXPECT_EQ(keys.keys_left(), 0u) << c.name;
  }
}

TEST(LineInput, EchoesAtCursorAndEnterEndsTheScreenLine) {
  ScriptedKeyboard keys;
  keys.Type("JUANX\b").Enter();
  Console con(keys);
  con.MoveCursor(27, 15);
  ReadStreamLine(con);
  EXPECT_EQ(RowText(con.screen(), 15), std::string(26, ' ') + "JUAN");
  EXPECT_EQ(con.screen().cursor_column(), 1);
  EXPECT_EQ(con.screen().cursor_row(), 16);
}

// The last four of 130 are dropped, not counted: the backspace leaves 125, and B fills place 126.
TEST(LineInput, At126CharactersFurtherOnesAreIgnored) {
  ScriptedKeyboard keys;
  keys.Type(std::string(130, 'A')).Type("\bB").Enter();
  Console con(keys);
  EXPECT_EQ(ReadStreamLine(con), std::string(125, 'A') + "B\r\n");
}

// A line typed ahead is the next line's start, echoed at the cursor and edited as typed keys
// are; it is one line's only, and what the editor would not take from a key it does not take
// from it either.
TEST(LineInput, TypedAheadStartsTheNextLineOnly) {
  struct Case {
    std::string ahead;
    std::string keys;    // then Enter; the second line is "Z"
    std::string stream;  // of the first line
  };
  // The escape stands in a literal of its own because a hex escape would take the A after it as
  // another digit.
  const Case cases[] = {
      {"JUAN", "", "JUAN\r\n"},
      {"JUAN", "\bNA", "JUANA\r\n"},
      {"JUAN",
       "\x1b"
       "ANA",
       "ANA\r\n"},
      {"J\x01U\rAN\x7f", "", "JUAN\x7f\r\n"},
      {std::string(130, 'A'), "B", std::string(126, 'A') + "\r\n"},
      {"", "ANA", "ANA\r\n"},
  };
  for (const Case& c : cases) {
    ScriptedKeyboard keys;
    keys.Type(c.keys).Enter().Type("Z").Enter();
    Console con(keys);
    const std::vector<std::uint8_t> ahead(c.ahead.begin(), c.ahead.end());
    con.TypeAhead(ahead);
    con.MoveCursor(27, 15);
    EXPECT_EQ(ReadStreamLine(con), c.stream) << c.ahead;
    EXPECT_EQ(ReadStreamLine(con), "Z\r\n") << c.ahead;
  }
  ScriptedKeyboard keys;
  keys.Press(Key::Char(console::kBackspace)).Enter();
  Console con(keys);
  // One byte per character, so a single backspace removes the whole É.
  const std::uint8_t ahead[] = {'J', 'O', 'S', 0x90};  // JOSÉ
  con.TypeAhead(ahead);
  con.MoveCursor(27, 15);
  ReadStreamLine(con);
  EXPECT_EQ(RowText(con.screen(), 15), std::string(26, ' ') + "JOS");
}

TEST(LineInput, BackspaceNeverMovesBackPastColumnOneOfItsRow) {
  ScriptedKeyboard keys;
  keys.Type("ABCD").Type("\b\b").Type("Z").Enter();  // C at column 80, D at column 1 of row 16
  Console con(keys);
  con.MoveCursor(78, 15);
  // The line loses both D and C although the cursor could not follow the second backspace, so here
  // the stream and the screen differ.
  EXPECT_EQ(ReadStreamLine(con), "ABZ\r\n");
  // The D was erased where it stood; the second backspace left the C at column 80 on screen.
  EXPECT_EQ(con.screen().at(80, 15).ch, 'C');
  EXPECT_EQ(RowText(con.screen(), 16), "Z");
}

TEST(LineInput, StreamIsReadAcrossLinesOnlyWhenEmpty) {
  ScriptedKeyboard keys;
  keys.Type("AB").Enter().Type("C").Enter();
  Console con(keys);
  EXPECT_EQ(con.ReadInputChar(), 'A');
  // The first read took A, B and Enter at once; C and its Enter stay untouched until the LF has
  // been read.
  EXPECT_EQ(keys.keys_left(), 2u);
  EXPECT_FALSE(con.AtLineEnd());
  EXPECT_EQ(con.ReadInputChar(), 'B');
  EXPECT_TRUE(con.AtLineEnd());
  EXPECT_EQ(con.ReadInputChar(), '\r');
  EXPECT_EQ(con.ReadInputChar(), '\n');
  EXPECT_EQ(con.ReadInputChar(), 'C');
}

// The pending 59 is also the code of a semicolon, so keeping it could put a character nobody typed
// into the line or into the next GetKey.
TEST(LineInput, ScanCodeLeftByGetKeyIsDropped) {
  ScriptedKeyboard keys;
  keys.Scan(59).Type("A").Enter().Type("q");
  Console con(keys);
  EXPECT_EQ(con.GetKey(), 0);
  EXPECT_EQ(ReadStreamLine(con), "A\r\n");
  EXPECT_EQ(con.GetKey(), 'q');
}

TEST(LineInput, EnterOnRow25Scrolls) {
  ScriptedKeyboard keys;
  keys.Type("X").Enter();
  Console con(keys);
  con.MoveCursor(1, 24);
  con.WriteText("top");
  con.MoveCursor(1, 25);
  ReadStreamLine(con);
  // The scroll moves every row up by one: "top" from 24 to 23, the typed X from 25 to 24, while
  // the cursor stays on row 25.
  EXPECT_EQ(RowText(con.screen(), 23), "top");
  EXPECT_EQ(RowText(con.screen(), 24), "X");
  EXPECT_EQ(con.screen().cursor_row(), 25);
}

}  // namespace
