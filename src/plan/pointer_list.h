#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace brennic {

inline constexpr int kListCapacity = 20;

// A list of at most Capacity entries held by value; the used entries sit in
// slots 0..count-1 without gaps.
template <typename T, int Capacity = kListCapacity>
struct PointerList {
  static_assert(Capacity > 0);
  std::array<T, Capacity> slots{};
  int count = 0;

  T& operator[](int index) { return slots[static_cast<std::size_t>(index)]; }
  const T& operator[](int index) const { return slots[static_cast<std::size_t>(index)]; }
  T* begin() { return slots.data(); }
  T* end() { return slots.data() + count; }
  const T* begin() const { return slots.data(); }
  const T* end() const { return slots.data() + count; }
  T& back() { return (*this)[count - 1]; }
  const T& back() const { return (*this)[count - 1]; }
};

template <typename T, int N>
int list_count(const PointerList<T, N>& list) {
  return list.count;
}

// Stores the item in the first free slot and returns its index; -1 when full.
template <typename T, int N>
int list_append(PointerList<T, N>& list, T item) {
  if (list.count >= N) return -1;
  list[list.count] = std::move(item);
  return list.count++;
}

// Stores the item at `index`, moving the later entries up one slot; an index
// at or past the end appends. -1 (nothing stored) when full or below 0.
template <typename T, int N>
int list_insert(PointerList<T, N>& list, int index, T item) {
  if (list.count >= N || index < 0) return -1;
  if (index >= list.count) return list_append(list, std::move(item));
  for (int i = list.count; i > index; --i) list[i] = std::move(list[i - 1]);
  list[index] = std::move(item);
  ++list.count;
  return index;
}

// Closes the gap left by entry `index`; an index outside the list does nothing.
template <typename T, int N>
void list_remove(PointerList<T, N>& list, int index) {
  if (index < 0 || index >= list.count) return;
  for (int i = index; i + 1 < list.count; ++i) list[i] = std::move(list[i + 1]);
  --list.count;
  list[list.count] = T{};
}

template <typename T, int N>
void list_clear(PointerList<T, N>& list) {
  for (T& item : list) item = T{};
  list.count = 0;
}

// Index of the first entry equal to `text` (whole text, case-sensitive), or -1.
template <int N>
int list_find_text(const PointerList<std::string, N>& list, std::string_view text) {
  for (int i = 0; i < list.count; ++i) {
    if (list[i] == text) return i;
  }
  return -1;
}

// Quicksort of slots first..last (clipped to the used entries) with the entry
// at the middle index as pivot; `compare` returns <0, 0 or >0. Entries that
// compare equal may change their order.
template <typename T, int N, typename Compare>
void list_sort(PointerList<T, N>& list, int first, int last, Compare compare) {
  first = std::max(first, 0);
  last = std::min(last, list.count - 1);
  if (first >= last) return;
  std::swap(list[first], list[(first + last) / 2]);
  int boundary = first;
  for (int i = first + 1; i <= last; ++i) {
    if (compare(list[i], list[first]) < 0) std::swap(list[++boundary], list[i]);
  }
  std::swap(list[first], list[boundary]);
  list_sort(list, first, boundary - 1, compare);
  list_sort(list, boundary + 1, last, compare);
}

// Insertion sort that keeps the list order of entries that compare equal;
// well defined even when `compare` treats near values as equal.
template <typename T, int N, typename Compare>
void list_sort_stable(PointerList<T, N>& list, Compare compare) {
  for (int i = 1; i < list.count; ++i) {
    for (int j = i; j > 0 && compare(list[j - 1], list[j]) > 0; --j) std::swap(list[j - 1], list[j]);
  }
}

using TextList = PointerList<std::string>;

}  // namespace brennic
