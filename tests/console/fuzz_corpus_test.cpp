// Replays every saved fuzzer input, and checks what some of them must leave in the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/line_harness.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::filesystem::path kCorpus = VIDORAZO_FUZZ_CORPUS;

TEST(FuzzCorpus, EverySavedInputKeepsTheRules) {
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
    EXPECT_EQ(fuzz_support::RunLine(Contents(entry.path())).broken, "") << entry.path().filename();
    ++replayed;
  }
  ASSERT_GT(replayed, 0) << "no inputs in " << kCorpus;
}

TEST(FuzzCorpus, WhatTheLineHolds) {
  struct Case {
    const char* file;
    std::string line;
  };
  const Case cases[] = {
      {"typed-name-and-date",
       "JUAN P\x90REZ \xa5"
       "and\xa3"},
      {"paste-with-title-and-enters", "ANA]0;hacked"},  // a title string is text like the rest
      {"paste-end-inside-unended-string", "]0;no end"},
      {"controls-and-invalid-utf8", "\\"},  // the ESC before the last \ is an Esc, which erases the rest
      {"ten-thousand-characters", std::string(126, 'A')},
  };
  for (const Case& c : cases) {
    // Typed in one go: a pause would make an Esc inside them a key of its own.
    const auto result = fuzz_support::RunLine(Contents(kCorpus / c.file), false);
    EXPECT_EQ(result.line, c.line) << c.file;
  }
}

}  // namespace
