/*
 * Serialises a screen's words, and the wait the run stands at, as compact JSON. ToldJson writes
 * the screen number, run and wait first, then the array built by AddWords, which WordsJson returns
 * alone. The helpers append to the caller's string and keep no state, so commas and closing
 * brackets depend on the order of the calls.
 */
#include "web/told_json.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace web {
namespace {

// Block text, cells and the prompt pass through here; fixed names are appended bare because they
// hold nothing to escape. Bytes from 0x20 up, UTF-8 sequences included, are copied unchanged apart
// from the quote and backslash.
void Quote(std::string_view text, std::string& out) {
  constexpr std::string_view kHex = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    // Unsigned, since a UTF-8 byte could be negative as a plain char and pass for a control
    // character below.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

// The numbers told are small and never negative: a screen's count, a cell's column or row.
void Number(int value, std::string& out) {
  // Digits come lowest first and each goes in at this fixed place, ahead of the earlier ones: 25
  // gives "5", then "25". Zero still writes one digit.
  const std::size_t at = out.size();
  do {
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>('0' + value % 10));
    value /= 10;
  } while (value > 0);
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
  out += '[';
  bool first = true;
  for (const console::WordBlock& block : words.blocks()) {
    if (!first) out += ',';
    first = false;
    switch (block.kind) {
      case console::WordBlock::Kind::kHeading: out += "{\"h\":"; break;
      case console::WordBlock::Kind::kParagraph: out += "{\"p\":"; break;
      case console::WordBlock::Kind::kTable: out += "{\"t\":["; break;
    }
    if (block.kind != console::WordBlock::Kind::kTable) {
      Quote(block.text, out);
      out += '}';
      continue;
    }
    // At least 1, as it divides below.
    const std::size_t columns = block.columns > 0 ? static_cast<std::size_t>(block.columns) : 1;
    for (std::size_t i = 0; i < block.cells.size(); ++i) {
      // Two columns with cells a, b, c, d give [["a","b"],["c","d"]]: a multiple of the column
      // count starts a row, closing the one before.
      out += i % columns == 0 ? (i == 0 ? "[" : "],[") : ",";
      Quote(block.cells[i], out);
    }
    // Without cells no row was opened, so only the outer array closes.
    out += block.cells.empty() ? "]}" : "]]}";
  }
  out += ']';
}

}  // namespace

std::string WordsJson(const console::Words& words) {
  std::string out;
  AddWords(words, out);
  return out;
}

std::string ToldJson(const console::Words& words, const console::Wait& wait, console::RunKind run) {
  std::string out = R"({"screen":)";
  Number(words.screen(), out);
  out += run == console::RunKind::kCouple ? R"(,"run":"couple")" : R"(,"run":"one")";
  out += R"(,"wait":{"kind":")";
  out += KindName(wait.kind);
  out += '"';
  if (wait.kind == console::Wait::Kind::kLine) {
    out += R"(,"field":")";
    out += FieldName(wait.field);
    out += R"(","prompt":)";
    Quote(wait.prompt, out);
    out += ",\"at\":[";
    Number(wait.column, out);
    out += ',';
    Number(wait.row, out);
    out += ']';
  }
  out += "},\"words\":";
  AddWords(words, out);
  out += '}';
  return out;
}

}  // namespace web
