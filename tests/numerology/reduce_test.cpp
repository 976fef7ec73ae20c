#include "numerology/reduce.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

namespace {

using numerology::ReduceNumber;

TEST(ReduceNumber, WorkedExamples) {
  struct Case {
    std::int32_t value;
    std::int16_t key;
  };
  const Case cases[] = {
      {0, 0},     {7, 7},    {10, 1},    {11, 11}, {19, 1},   {22, 22},   {29, 11},
      {38, 11},   {49, 4},   {55, 1},    {99, 9},  {100, 1},  {101, 2},   {110, 2},
      {119, 11},  {199, 10}, {299, 2},   {450, 9}, {499, 22}, {999, 9},   {1000, 1},
      {1100, 11}, {1134, 9}, {9999, 18}, {-5, -5}, {-13, -4}, {-67, -13}, {-150, -15},
  };
  for (const Case& c : cases) EXPECT_EQ(ReduceNumber(c.value), c.key) << "value " << c.value;
}

// The final number reduces the sum of two stored key numbers, whatever they hold.
TEST(ReduceNumber, FinalNumberExamples) {
  struct Case {
    std::int16_t temperament;
    std::int16_t destiny;
    std::int16_t final_number;
  };
  const Case cases[] = {{8, 8, 7}, {11, 11, 22}, {22, 22, 8}, {10, 1, 11}, {0, -13, -4}};
  for (const Case& c : cases)
    EXPECT_EQ(ReduceNumber(static_cast<std::int16_t>(c.temperament + c.destiny)), c.final_number)
        << c.temperament << " + " << c.destiny;
}

// Below 500 the first sum is the sum of the decimal digits (100 aside, which gives 1 either
// way), so every letter total can be checked against its written digits.
std::int16_t ExpectedForLetterTotal(int total) {
  int digits = 0;
  for (char d : std::to_string(total)) digits += d - '0';
  if (total == 22) return 22;
  if (total == 11 || digits == 11) return 11;
  if (digits == 19) return 10;
  return static_cast<std::int16_t>(total == 0 ? 0 : 1 + (total - 1) % 9);
}

TEST(ReduceNumber, EveryLetterTotalOfAFiftyCharacterName) {
  std::set<int> tens;
  std::set<int> zeros;
  std::set<int> twenty_twos;
  for (int total = 0; total <= 450; ++total) {
    const std::int16_t key = ReduceNumber(total);
    EXPECT_EQ(key, ExpectedForLetterTotal(total)) << "letter total " << total;
    if (key == 10) tens.insert(total);
    if (key == 0) zeros.insert(total);
    if (key == 22) twenty_twos.insert(total);
  }
  EXPECT_EQ(tens, (std::set<int>{199, 289, 298, 379, 388, 397}));
  EXPECT_EQ(zeros, std::set<int>{0});
  EXPECT_EQ(twenty_twos, std::set<int>{22});
}

TEST(ReduceNumber, ElevenAndTwentyTwoPassBeforeAndAfterTheFirstSum) {
  struct Case {
    std::int32_t value;
    std::int16_t key;
  };
  // First sums of 11 and 22 reached through each part, beside the worked examples; a first
  // sum of 22 from a whole hundreds part of 13 would become 4 if it were split.
  const Case cases[] = {{47, 11}, {92, 11}, {128, 11}, {209, 11}, {1390, 22}, {1309, 22}, {2200, 22}};
  for (const Case& c : cases) EXPECT_EQ(ReduceNumber(c.value), c.key) << "value " << c.value;
}

// Every value a caller can pass, from the lowest to the highest birth-date sum.
TEST(ReduceNumber, ResultsOverTheCallersRangeStayBetweenMinus46And22) {
  std::int16_t lowest = 0;
  std::int16_t highest = 0;
  for (std::int32_t x = -384; x <= 1656; ++x) {
    lowest = std::min(lowest, ReduceNumber(x));
    highest = std::max(highest, ReduceNumber(x));
  }
  EXPECT_EQ(lowest, -46);
  EXPECT_EQ(highest, 22);
}

}  // namespace
