#pragma once

#include <array>
#include <cstdint>

namespace brennic {

enum class DepthDirection { to_metres, to_feet };

// Matching whole depths in metres and feet, searched in this order.
struct MetricPair {
  std::int32_t metres;
  std::int32_t feet;
};

inline constexpr std::array<MetricPair, 37> metric_pairs = {{
    {0, 0},    {1, 3},    {2, 6},    {3, 10},   {5, 15},   {6, 20},   {8, 25},   {9, 30},
    {10, 33},  {12, 40},  {15, 50},  {18, 60},  {20, 66},  {21, 70},  {24, 80},  {27, 90},
    {30, 100}, {33, 110}, {36, 120}, {39, 130}, {42, 140}, {45, 150}, {48, 160}, {51, 170},
    {54, 180}, {57, 190}, {60, 200}, {63, 210}, {66, 220}, {69, 230}, {72, 240}, {75, 250},
    {78, 260}, {81, 270}, {84, 280}, {87, 290}, {90, 300},
}};

// The whole depth in the other unit: the table pair of the truncated value,
// else ten times the pair of a tenth of it, else a third (to metres) or
// three times (to feet). Results beyond the 32-bit range saturate; NaN gives 0.
std::int32_t convert_depth_value(double value, DepthDirection direction);

}  // namespace brennic
