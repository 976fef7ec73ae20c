/*
 * Flattens the same words and wait into separator-marked text. ToldText writes the screen, run and
 * wait fields in a fixed order, then the blocks from AddWords, which WordsText returns alone.
 * Nothing is escaped, so the text relies on its content never holding either separator.
 */
#include "web/told_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace web {
namespace {

constexpr char kField = '\x1f';
constexpr char kBlock = '\x1e';

// The numbers told are small and never negative: a screen's count, a cell's column or row.
void AddNumber(int value, std::string& out) {
  // Ten digits hold the largest 32-bit int, 2147483647. They are stored lowest first and copied
  // out backwards.
  std::array<char, 10> digits{};
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (count > 0) out += digits[--count];
}

std::string_view KindName(console::Wait::Kind kind) {
  switch (kind) {
    case console::Wait::Kind::kKey: return "key";
    case console::Wait::Kind::kAnswer: return "answer";
    case console::Wait::Kind::kLine: return "line";
    case console::Wait::Kind::kEnd: return "end";
  }
  return "key";
}

std::string_view FieldName(console::Wait::Field field) {
  switch (field) {
    case console::Wait::Field::kName: return "name";
    case console::Wait::Field::kDate: return "date";
    case console::Wait::Field::kFirstPerson: return "first";
    case console::Wait::Field::kSecondPerson: return "second";
    case console::Wait::Field::kNone: return "";
  }
  return "";
}

void AddWords(const console::Words& words, std::string& out) {
  int index = 0;
  for (const console::Words::Block& block : words.opened()) {
    // The block's position, by which AppendText finds its words; it advances for skipped blocks
    // too.
    const int at = index++;
    const std::size_t start = out.size();
    out += kBlock;
    if (block.kind == console::WordBlock::Kind::kTable) {
      out += 't';
      AddNumber(std::max(block.columns, 1), out);
      // The separator goes before each cell, even an empty one, so later cells keep their columns.
      for (int part = 0; part < block.parts; ++part) {
        out += kField;
        words.AppendText(at, part, out);
      }
      continue;
    }
    out += block.kind == console::WordBlock::Kind::kHeading ? 'h' : 'p';
    words.AppendText(at, 0, out);
    // The separator and kind letter take two bytes, so a size of start + 2 means AppendText added
    // nothing, and both are taken back. Tables have already left the loop body and stay even
    // without cells.
    if (out.size() == start + 2) out.resize(start);  // a block with no words says nothing
  }
}

}  // namespace

std::string WordsText(const console::Words& words) {
  std::string out;
  AddWords(words, out);
  return out;
}

std::string ToldText(const console::Words& words, const console::Wait& wait, console::RunKind run) {
  std::string out;
  AddNumber(words.screen(), out);
  out += kField;
  out += run == console::RunKind::kCouple ? "couple" : "one";
  out += kField;
  out += KindName(wait.kind);
  // Only a line wait has these four extra fields; for other kinds the blocks follow the kind's
  // name directly.
  if (wait.kind == console::Wait::Kind::kLine) {
    out += kField;
    out += FieldName(wait.field);
    out += kField;
    AddNumber(wait.column, out);
    out += kField;
    AddNumber(wait.row, out);
    out += kField;
    out += wait.prompt;
  }
  AddWords(words, out);
  return out;
}

}  // namespace web
