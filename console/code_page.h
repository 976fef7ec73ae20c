// Code page 437: the one place where the program's UTF-8 text meets the console's byte cells.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp437 {

// Unicode code point drawn for each byte. Bytes below 32 carry the standard graphic glyphs so
// that every cell can be drawn, although the program never writes them.
// clang-format off
inline constexpr std::array<char32_t, 256> kGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
// clang-format on

// Decodes one UTF-8 sequence at `at`; returns the code point and advances `at`, or nullopt
// for an invalid, overlong or truncated sequence.
constexpr std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, cp = lead & 0x07;
  } else {
    return std::nullopt;
  }
  for (int i = 1; i <= extra; ++i) {
    if (at + i >= s.size() || (byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (byte(at + i) & 0x3F);
  }
  const char32_t min[] = {0, 0x80, 0x800, 0x10000};
  if (cp < min[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  at += extra + 1;
  return cp;
}

// Code points up to the last glyph of the printable cells (U+25A0), each with its byte or 0.
inline constexpr char32_t kLastGlyph = 0x25A0;
inline constexpr auto kByteOfGlyph = [] {
  std::array<std::uint8_t, kLastGlyph + 1> table{};
  for (int b = 0x20; b <= 0xFF; ++b) table[kGlyphs[b]] = static_cast<std::uint8_t>(b);
  return table;
}();

// The byte whose glyph is `cp`, among the printable cells 32 to 255 (the ones that can be
// typed or written as text); nullopt when the code page has no such cell.
constexpr std::optional<std::uint8_t> ByteFor(char32_t cp) {
  if (cp > kLastGlyph || kByteOfGlyph[cp] == 0) return std::nullopt;
  return kByteOfGlyph[cp];
}

// Number of screen columns of a UTF-8 text made of code page cells, or -1 when it holds a
// character that has no printable cell.
constexpr int Columns(std::string_view utf8) {
  int columns = 0;
  for (std::size_t at = 0; at < utf8.size(); ++columns) {
    const auto cp = DecodeUtf8(utf8, at);
    if (!cp || !ByteFor(*cp)) return -1;
  }
  return columns;
}

// A text known at compile time to be drawable: the constructor is consteval, so a literal
// with a character that has no cell does not compile.
class Text {
 public:
  template <std::size_t N>
  consteval Text(const char (&literal)[N]) : utf8_(literal, N - 1), columns_(Columns(utf8_)) {
    if (columns_ < 0) throw "text holds a character with no code page 437 cell";
  }
  constexpr std::string_view utf8() const { return utf8_; }
  constexpr int columns() const { return columns_; }

  // Calls `put` with the code page byte of each character in order.
  template <typename Put>
  constexpr void ForEachByte(Put&& put) const {
    for (std::size_t at = 0; at < utf8_.size();) put(*ByteFor(*DecodeUtf8(utf8_, at)));
  }

 private:
  std::string_view utf8_;
  int columns_;
};

// The code page byte of a single glyph given as a literal, checked at compile time.
template <std::size_t N>
consteval std::uint8_t Byte(const char (&glyph)[N]) {
  std::string_view s(glyph, N - 1);
  std::size_t at = 0;
  const auto cp = DecodeUtf8(s, at);
  if (!cp || at != s.size() || !ByteFor(*cp)) throw "not a single code page 437 glyph";
  return *ByteFor(*cp);
}

// Appends the UTF-8 form of the glyph of byte `b` to `out` (any container of char).
template <typename Out>
void AppendUtf8(std::uint8_t b, Out& out) {
  const char32_t cp = kGlyphs[b];
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The code page bytes of UTF-8 text, such as a name given from outside; what is not UTF-8 or
// has no printable cell is left out.
inline std::vector<std::uint8_t> BytesOf(std::string_view utf8) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto cp = DecodeUtf8(utf8, at);
    if (!cp) ++at;
    if (const auto byte = cp ? ByteFor(*cp) : std::nullopt) bytes.push_back(*byte);
  }
  return bytes;
}

// Every glyph in byte order, as UTF-8: what a display that draws the bytes itself is given.
inline std::string AllGlyphsUtf8() {
  std::string text;
  for (int b = 0; b < 256; ++b) AppendUtf8(static_cast<std::uint8_t>(b), text);
  return text;
}

}  // namespace cp437
