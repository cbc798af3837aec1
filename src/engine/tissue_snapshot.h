#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace brennic {

inline constexpr int kCompartments = 16;
using CompartmentArray = std::array<double, kCompartments>;

// Compartment state carried from one dive to the next; stored byte for byte
// in the tissue file. Pressures are in the depth units in force when filled.
struct TissueSnapshot {
  CompartmentArray max_gradient{};
  CompartmentArray adj_crush_n2{};
  CompartmentArray adj_crush_he{};
  CompartmentArray g_init_n2{};
  CompartmentArray g_init_he{};
  CompartmentArray p_n2{};
  CompartmentArray p_he{};
  double cns = 0.0;
  std::uint8_t flags = 0;
  std::uint8_t unused[7] = {};
};

inline constexpr std::size_t kTissueSnapshotSize = 912;
inline constexpr std::uint8_t kSnapshotValid = 1;
inline constexpr std::uint8_t kSnapshotMetres = 2;
inline constexpr std::uint8_t kSnapshotFeet = 4;

static_assert(sizeof(TissueSnapshot) == kTissueSnapshotSize);
static_assert(offsetof(TissueSnapshot, adj_crush_n2) == 128);
static_assert(offsetof(TissueSnapshot, adj_crush_he) == 256);
static_assert(offsetof(TissueSnapshot, g_init_n2) == 384);
static_assert(offsetof(TissueSnapshot, g_init_he) == 512);
static_assert(offsetof(TissueSnapshot, p_n2) == 640);
static_assert(offsetof(TissueSnapshot, p_he) == 768);
static_assert(offsetof(TissueSnapshot, cns) == 896);
static_assert(offsetof(TissueSnapshot, flags) == 904);

inline bool snapshot_valid(const TissueSnapshot& s) { return (s.flags & kSnapshotValid) != 0; }

}  // namespace brennic
