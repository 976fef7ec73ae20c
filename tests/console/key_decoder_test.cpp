/*
 * Feeds terminal input to a KeyDecoder in chosen pieces and compares the keys that come out with
 * those a PC keyboard would give: a code page byte, or a scan code for keys without a character.
 * Most tests are tables run through ExpectCases, where the split into pieces stands for separate
 * reads and an empty piece for a pause. The decoder keeps unfinished input between pieces, so the
 * same bytes can mean different keys depending on where a pause falls. The last test checks the
 * code page table that typed text relies on.
 */
#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/code_page.h"

namespace {

using console::Key;
using console::KeyDecoder;

Key C(int ch) { return Key::Char(static_cast<std::uint8_t>(ch)); }
Key S(int scan) { return Key::Scan(static_cast<std::uint8_t>(scan)); }
// The third member marks the key as pasted, which sets it apart from the same character typed.
Key P(int ch) { return Key{static_cast<std::uint8_t>(ch), 0, true}; }

// Pieces of input as the terminal sends them; an empty piece is a pause long enough for the
// decoder's timeout.
struct Case {
  std::vector<std::string> pieces;
  std::vector<Key> keys;
};

std::string Printable(const std::vector<std::string>& pieces) {
  std::string out;
  for (const std::string& piece : pieces) {
    if (piece.empty()) out += "<pause>";
    // Unsigned, so that bytes from 0x80 on do not turn negative, pass for control codes by sign
    // and print with extra hex digits.
    for (unsigned char c : piece) {
      if (c == 0x1B) {
        out += "\\e";
      } else if (c >= 0x20 && c < 0x7F) {
        out += static_cast<char>(c);
      } else {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += hex;
      }
    }
    out += ' ';
  }
  return out;
}

// Keys of all pieces collect in one list, and no timeout is added at the end: a case that stops in
// mid-sequence shows only the keys already certain.
std::vector<Key> Decode(KeyDecoder& decoder, const std::vector<std::string>& pieces) {
  std::vector<Key> keys;
  for (const std::string& piece : pieces) {
    if (piece.empty()) {
      decoder.Timeout(keys);
    } else {
      decoder.Feed(piece, keys);
    }
  }
  return keys;
}

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // A new decoder for each case, so an unfinished sequence or paste cannot leak into the next.
    KeyDecoder decoder;
    EXPECT_EQ(Decode(decoder, c.pieces), c.keys) << "input: " << Printable(c.pieces);
  }
}

// CR and LF are each an Enter, so the pair gives two. The zero byte needs a counted string:
// written as a plain literal it would make an empty piece, which here means a pause.
TEST(KeyDecoder, ControlKeysAsThePcGivesThem) {
  ExpectCases({
      {{"a Z~"}, {C('a'), C(' '), C('Z'), C('~')}},
      {{"\r"}, {C(13)}},
      {{"\n"}, {C(13)}},
      {{"\r\n"}, {C(13), C(13)}},
      {{"\x7f"}, {C(8)}},
      {{"\b"}, {C(8)}},
      {{"\t"}, {C(9)}},
      {{"\x03\x1a\x1c\x13\x11"}, {C(3), C(26), C(28), C(19), C(17)}},
      {{std::string(1, '\0')}, {S(3)}},
  });
}

// The split case feeds C3 and 91, the two bytes of Ñ, in separate reads: the first must yield
// nothing and be kept, the second completes 165.
TEST(KeyDecoder, TypedTextBecomesItsCodePageByte) {
  ExpectCases({
      {{"Ñ"}, {C(165)}},
      {{"é"}, {C(130)}},
      {{"ñ¿¡ü"}, {C(164), C(168), C(173), C(129)}},
      {{"╔"}, {C(201)}},
      {{"█"}, {C(219)}},
      {{"ß"}, {C(225)}},
      {{"\u00a0"}, {C(255)}},
      {{"Ú☺€a"}, {C('a')}},          // no cell of their own among the printable ones: refused
      {{"\xc3", "\x91"}, {C(165)}},  // split across reads
  });
}

// Literals are split before an "a" or "A" because a hex escape would otherwise take the letter in
// as another digit. An unfinished character is dropped without the byte that breaks it off: E2 82
// followed by CR still gives Enter.
TEST(KeyDecoder, InvalidUtf8AndEightBitControlsAreDropped) {
  ExpectCases({
      {{"\xff\xfe"
        "a"},
       {C('a')}},
      {{"\x80\xbf"
        "a"},
       {C('a')}},
      {{"\xc3"
        "a"},
       {C('a')}},  // broken off by a plain byte, which still counts
      {{"\xe2\x82\r"}, {C(13)}},
      {{"\xc0\xaf"
        "a"},
       {C('a')}},  // overlong '/'
      {{"\xed\xa0\x80"
        "a"},
       {C('a')}},  // surrogate
      {{"\xf4\x90\x80\x80"
        "a"},
       {C('a')}},  // past U+10FFFF
      {{"\xc2\x9b"
        "A"},
       {C('A')}},  // C1 CSI as UTF-8
      {{"\x9b"
        "A"},
       {C('A')}},  // C1 CSI as a raw byte
  });
}

// The modifier number is one more than a sum of Shift 1, Alt 2 and Ctrl 4. So 7 is Ctrl with Alt
// and 6 is Ctrl with Shift, and both give 141 for the up arrow, as 5 does; Shift alone leaves the
// plain 72.
TEST(KeyDecoder, CursorAndEditingKeysInEveryCommonForm) {
  ExpectCases({
      {{"\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D"}, {S(72), S(80), S(77), S(75)}},
      {{"\x1bOA", "\x1bOB", "\x1bOC", "\x1bOD"}, {S(72), S(80), S(77), S(75)}},
      {{"\x1b[H", "\x1b[F", "\x1bOH", "\x1bOF"}, {S(71), S(79), S(71), S(79)}},
      {{"\x1b[1~", "\x1b[4~", "\x1b[7~", "\x1b[8~"}, {S(71), S(79), S(71), S(79)}},
      {{"\x1b[2~", "\x1b[3~", "\x1b[5~", "\x1b[6~"}, {S(82), S(83), S(73), S(81)}},
      {{"\x1b[Z"}, {S(15)}},
      // xterm modifiers: ;2 Shift, ;3 Alt, ;5 Ctrl; Ctrl wins over Alt and Shift.
      {{"\x1b[1;2A", "\x1b[1;5A", "\x1b[1;3A", "\x1b[1;7A", "\x1b[1;6A"},
       {S(72), S(141), S(152), S(141), S(141)}},
      {{"\x1b[1;5B", "\x1b[1;5D", "\x1b[1;5C", "\x1b[1;3B", "\x1b[1;3D", "\x1b[1;3C"},
       {S(145), S(115), S(116), S(160), S(155), S(157)}},
      {{"\x1b[1;5H", "\x1b[1;5F", "\x1b[5;5~", "\x1b[6;5~", "\x1b[2;5~", "\x1b[3;5~"},
       {S(119), S(117), S(132), S(118), S(146), S(147)}},
      {{"\x1b[1;3H", "\x1b[1;3F", "\x1b[5;3~", "\x1b[6;3~", "\x1b[2;3~", "\x1b[3;3~"},
       {S(151), S(159), S(153), S(161), S(162), S(163)}},
      // rxvt: Shift arrows as CSI a-d, Ctrl arrows as SS3 a-d, modifiers in the final byte.
      {{"\x1b[a", "\x1bOa", "\x1bOd", "\x1b[5^", "\x1b[3^", "\x1b[2$"},
       {S(72), S(141), S(115), S(132), S(147), S(82)}},
      {{"\x1bO5A"}, {S(141)}},
  });
}

// For F1 to F10 the modifiers shift the code by a fixed amount: 25 for Shift, 35 for Ctrl, 45 for
// Alt, so F10 at 68 gives 103 with Ctrl and 113 with Alt. F11 and F12 do not follow this; theirs
// run in pairs from 133 to 140.
TEST(KeyDecoder, FunctionKeysWithTheirModifiers) {
  ExpectCases({
      {{"\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS"}, {S(59), S(60), S(61), S(62)}},
      {{"\x1b[11~", "\x1b[12~", "\x1b[13~", "\x1b[14~", "\x1b[15~"}, {S(59), S(60), S(61), S(62), S(63)}},
      {{"\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~"}, {S(64), S(65), S(66), S(67), S(68)}},
      {{"\x1b[23~", "\x1b[24~"}, {S(133), S(134)}},
      {{"\x1b[[A", "\x1b[[B", "\x1b[[E"}, {S(59), S(60), S(63)}},
      {{"\x1b[1;2P", "\x1b[1;5P", "\x1b[1;3P", "\x1bO2P"}, {S(84), S(94), S(104), S(84)}},
      {{"\x1b[15;2~", "\x1b[21;5~", "\x1b[21;3~"}, {S(88), S(103), S(113)}},
      {{"\x1b[23;2~", "\x1b[24;2~", "\x1b[23;5~", "\x1b[24;5~", "\x1b[23;3~", "\x1b[24;3~"},
       {S(135), S(136), S(137), S(138), S(139), S(140)}},
      {{"\x1b[11^", "\x1b[24^"}, {S(94), S(138)}},
  });
}

// The scan code belongs to the key, so a and A both give 30. Octal \033 is used before characters
// that are hex digits, which \x1b would swallow.
TEST(KeyDecoder, AltWithLettersAndDigits) {
  ExpectCases({
      {{"\x1bq", "\x1bp", "\033a", "\x1bl", "\x1bz", "\x1bm"}, {S(16), S(25), S(30), S(38), S(44), S(50)}},
      {{"\033A", "\x1bQ"}, {S(30), S(16)}},
      {{"\0331", "\0339", "\0330"}, {S(120), S(128), S(129)}},
  });
}

// The program asks the terminal nothing, so the introducers of terminal strings are keys and
// the bytes after them are keys too.
TEST(KeyDecoder, StringIntroducersAreAltKeys) {
  // Alt+P is complete as soon as its letter arrives, so the pause after it adds nothing. An
  // introducer that is no Alt key comes out as an Esc and the character itself, and an ESC after
  // it starts a new sequence: ESC ] ESC [ A ends in the up arrow.
  ExpectCases({
      {{"\x1bPEREZ"}, {S(25), C('E'), C('R'), C('E'), C('Z')}},  // Alt+Shift+P
      {{"\x1bXa"}, {S(45), C('a')}},
      {{"\x1b]a", "\x1b^a", "\x1b_a"}, {C(27), C(']'), C('a'), C(27), C('^'), C('a'), C(27), C('_'), C('a')}},
      {{"\x1b]0;t\x07x"}, {C(27), C(']'), C('0'), C(';'), C('t'), C(7), C('x')}},
      {{"\x1bP", "", "x"}, {S(25), C('x')}},
      {{"\x1b]\x1b[A"}, {C(27), C(']'), S(72)}},
      {{"\x1b_\x1b\\x"}, {C(27), C('_'), C(27), C('\\'), C('x')}},
  });
}

TEST(KeyDecoder, LoneEscapeAfterThePause) {
  ExpectCases({
      {{"\x1b"}, {}},
      {{"\x1b", ""}, {C(27)}},
      {{"\x1b", "", "\x1b", ""}, {C(27), C(27)}},
      {{"\x1b\x1b", ""}, {C(27), C(27)}},
      {{"\x1b\x1b[A"}, {C(27), S(72)}},
      {{"\x1b\r"}, {C(27), C(13)}},
      {{"\x1b-"}, {C(27), C('-')}},
      {{"\x1b[", "", "x"}, {C('x')}},  // an unfinished sequence is dropped, not typed
  });
  // -1 stands for nothing pending. The wait stays on while the sequence grows over three reads,
  // and no key may appear before the final A makes it Ctrl+Up, 141.
  KeyDecoder decoder;
  std::vector<Key> keys;
  EXPECT_EQ(decoder.TimeoutMs(), -1);
  decoder.Feed("\x1b", keys);
  EXPECT_EQ(decoder.TimeoutMs(), KeyDecoder::kEscapeWaitMs);
  decoder.Feed("[1;", keys);
  EXPECT_EQ(decoder.TimeoutMs(), KeyDecoder::kEscapeWaitMs);
  decoder.Feed("5A", keys);
  EXPECT_EQ(decoder.TimeoutMs(), -1);
  EXPECT_EQ(keys, std::vector<Key>{S(141)});
}

TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
  // Forty digits are more than an int can hold; the sequence must still be swallowed up to its ~,
  // with no leftover digit typed before the x.
  const std::string long_csi = "\x1b[" + std::string(40, '1') + "~";
  // The x after CSI 200;5~ comes out as typed, so a paste marker carrying a modifier does not open
  // a paste.
  ExpectCases({
      {{"\x1b[?1;2c", "\x1b[>0;95;0c", "\x1b[<0;10;5M", "\x1b[M", "x"}, {C('x')}},
      {{"\x1b[I\x1b[O\x1b[99~\x1b[1;5X\x1b[2 q\x1b[5A\x1b[200;5~x"}, {C('x')}},
      {{"\x1b[27;5;13~\x1b[13;5u\x1b[1:2A"
        "x"},
       {C('x')}},
      {{long_csi + "x"}, {C('x')}},
      {{"\x1b[1;5\r"}, {C(13)}},  // a control byte breaks the sequence off
      {{"\x1bO\x7f"}, {C(8)}},
      {{"\x1b[[Z"
        "x"},
       {C('x')}},
  });
}

TEST(KeyDecoder, PastedTextIsMarkedAndNeverAControlKey) {
  // Inside a paste a key sequence or Alt key vanishes whole, while ESC ] loses only its ESC and
  // the text after it stays. The end marker is still recognised there, and without an opening one
  // it gives no key.
  ExpectCases({
      {{"\x1b[200~AB\x1b[201~C"}, {P('A'), P('B'), C('C')}},
      {{"\x1b[200~A\r\n\b\x7f\x1b\x03\t"
        "B\x1b[201~\r"},
       {P('A'), P('B'), C(13)}},
      {{"\x1b[200~\x1b[A\x1bOP\x1b"
        "a\x1b]0;t\x07Ñ\x1b[201~"},
       {P(']'), P('0'), P(';'), P('t'), P(165)}},
      {{"\x1b[200~\x1b", "", "x"}, {P('x')}},       // the pause that ends an Esc does not end the paste...
      {{"\x1b[200~x", "", "\r"}, {P('x'), C(13)}},  // ...a silence as long as a paste's wait does
      {{"\x1b[200~\x1b]0;e\x1b[201~\r"}, {P(']'), P('0'), P(';'), P('e'), C(13)}},
      {{"\x1b[201~\r"}, {C(13)}},
  });
  KeyDecoder decoder;
  std::vector<Key> keys;
  decoder.Feed("\x1b[200~x", keys);
  EXPECT_TRUE(decoder.pasting());
  // With no escape half read, the wait is the paste's own; when it runs out the paste is over, so
  // a lost end marker cannot make every later Enter be ignored.
  EXPECT_EQ(decoder.TimeoutMs(), KeyDecoder::kPasteWaitMs);
}

TEST(KeyDecoder, TerminalKeyStringsComeBeforeTheTables) {
  KeyDecoder decoder({{"\x1b[25~", S(86)}, {"\x1bOw", S(71)}});
  std::vector<Key> keys;
  // The first two match the strings given to the constructor; the third is not among them and
  // falls through to the built-in F12, 134.
  decoder.Feed("\x1b[25~\x1bOw\x1b[24~", keys);
  EXPECT_EQ(keys, (std::vector<Key>{S(86), S(71), S(134)}));
}

TEST(CodePage, EveryPrintableCellHasItsOwnGlyph) {
  for (int b = 32; b <= 255; ++b) {
    // Going to the glyph and back must return the same byte; if two cells shared a glyph, one of
    // them would come back as the other.
    EXPECT_EQ(cp437::ByteFor(cp437::kGlyphs[b]), b) << "byte " << b;
  }
  for (int b = 1; b < 32; ++b) {
    // These cells have glyphs to draw, but were one accepted as typed text it would arrive as a
    // control code, such as 13 for Enter.
    EXPECT_FALSE(cp437::ByteFor(cp437::kGlyphs[b])) << "control cell " << b << " must not be typeable";
  }
}

}  // namespace
