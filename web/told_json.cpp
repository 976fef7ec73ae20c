#include "web/told_json.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

namespace web {
namespace {

void Quote(std::string_view text, std::string& out) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      std::array<char, 8> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\u%04x", static_cast<unsigned>(c));
      out += escaped.data();
    } else {
      out += c;
    }
  }
  out += '"';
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
    const std::size_t columns = block.columns > 0 ? static_cast<std::size_t>(block.columns) : 1;
    for (std::size_t i = 0; i < block.cells.size(); ++i) {
      out += i % columns == 0 ? (i == 0 ? "[" : "],[") : ",";
      Quote(block.cells[i], out);
    }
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
  std::string out = "{\"screen\":" + std::to_string(words.screen());
  out += run == console::RunKind::kCouple ? ",\"run\":\"couple\"" : ",\"run\":\"one\"";
  out += ",\"wait\":{\"kind\":\"";
  out += KindName(wait.kind);
  out += '"';
  if (wait.kind == console::Wait::Kind::kLine) {
    out += ",\"field\":\"";
    out += FieldName(wait.field);
    out += "\",\"prompt\":";
    Quote(wait.prompt, out);
    out += ",\"at\":[" + std::to_string(wait.column) + "," + std::to_string(wait.row) + "]";
  }
  out += "},\"words\":";
  AddWords(words, out);
  out += '}';
  return out;
}

}  // namespace web
