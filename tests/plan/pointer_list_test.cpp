#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "plan/pointer_list.h"

namespace brennic {
namespace {

using IntList = PointerList<int>;

IntList list_of(std::initializer_list<int> values) {
  IntList list;
  for (const int value : values) list_append(list, value);
  return list;
}

std::vector<int> contents(const IntList& list) { return {list.begin(), list.end()}; }

TEST(PointerList, RefusesTheTwentyFirstEntry) {
  IntList list;
  for (int i = 0; i < kListCapacity; ++i) ASSERT_EQ(list_append(list, i), i);
  EXPECT_EQ(list_append(list, 99), -1);
  EXPECT_EQ(list_insert(list, 0, 99), -1);
  EXPECT_EQ(list_insert(list, 25, 99), -1);
  EXPECT_EQ(list_count(list), kListCapacity);
  EXPECT_EQ(list[0], 0);
  EXPECT_EQ(list[kListCapacity - 1], kListCapacity - 1);
}

TEST(PointerList, InsertMovesLaterEntriesUp) {
  IntList list = list_of({1, 2, 3});
  EXPECT_EQ(list_insert(list, 1, 9), 1);
  EXPECT_EQ(contents(list), (std::vector<int>{1, 9, 2, 3}));
  EXPECT_EQ(list_insert(list, 0, 8), 0);
  EXPECT_EQ(contents(list), (std::vector<int>{8, 1, 9, 2, 3}));
}

TEST(PointerList, InsertAtOrPastTheEndAppends) {
  IntList list = list_of({1, 2});
  EXPECT_EQ(list_insert(list, 2, 3), 2);
  EXPECT_EQ(list_insert(list, 10, 4), 3);
  EXPECT_EQ(contents(list), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(list_insert(list, -1, 5), -1);
  EXPECT_EQ(list_count(list), 4);
}

TEST(PointerList, RemoveClosesTheGap) {
  IntList list = list_of({1, 2, 3});
  list_remove(list, 2);
  EXPECT_EQ(contents(list), (std::vector<int>{1, 2}));
  EXPECT_EQ(list.slots[2], 0);  // the freed slot is empty again

  list = list_of({1, 2, 3});
  list_remove(list, 0);
  EXPECT_EQ(contents(list), (std::vector<int>{2, 3}));
  EXPECT_EQ(list.slots[2], 0);

  list_remove(list, 2);
  list_remove(list, -1);
  EXPECT_EQ(contents(list), (std::vector<int>{2, 3}));
}

TEST(PointerList, ClearEmptiesEverySlot) {
  PointerList<std::string> texts;
  list_append(texts, std::string("a"));
  list_append(texts, std::string("b"));
  list_clear(texts);
  EXPECT_EQ(list_count(texts), 0);
  EXPECT_EQ(texts.slots[0], "");
  EXPECT_EQ(texts.slots[1], "");
}

TEST(PointerList, FindTextIsExactAndCaseSensitive) {
  TextList texts;
  for (const char* text : {"18/35", "50", "50 21", "50"}) list_append(texts, std::string(text));
  EXPECT_EQ(list_find_text(texts, "50"), 1);
  EXPECT_EQ(list_find_text(texts, "50 21"), 2);
  EXPECT_EQ(list_find_text(texts, "5"), -1);
  EXPECT_EQ(list_find_text(texts, "18/35 "), -1);
  list_append(texts, std::string("OC"));
  EXPECT_EQ(list_find_text(texts, "oc"), -1);
}

int compare_ints(int a, int b) { return (a > b) - (a < b); }

TEST(ListSort, SortsAnyOrder) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    const int size = static_cast<int>(random() % (kListCapacity + 1));
    IntList list;
    for (int i = 0; i < size; ++i) list_append(list, static_cast<int>(random() % 6));
    std::vector<int> expected = contents(list);
    std::sort(expected.begin(), expected.end());
    list_sort(list, 0, list.count - 1, compare_ints);
    EXPECT_EQ(contents(list), expected);
  }
}

TEST(ListSort, TouchesOnlyTheGivenSlots) {
  IntList list = list_of({9, 5, 4, 3, 0});
  list_sort(list, 1, 3, compare_ints);
  EXPECT_EQ(contents(list), (std::vector<int>{9, 3, 4, 5, 0}));
  list_sort(list, 0, 30, compare_ints);  // clipped to the used slots
  EXPECT_EQ(contents(list), (std::vector<int>{0, 3, 4, 5, 9}));
  EXPECT_EQ(list.slots[5], 0);
}

TEST(ListSortStable, KeepsTheOrderOfEqualEntries) {
  IntList list = list_of({31, 20, 32, 10, 21, 33});
  list_sort_stable(list, [](int a, int b) { return compare_ints(a / 10, b / 10); });
  EXPECT_EQ(contents(list), (std::vector<int>{10, 20, 21, 31, 32, 33}));
}

}  // namespace
}  // namespace brennic
