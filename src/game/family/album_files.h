// The album's files: how its pictures are named ("photo-000005.png", numbered up from 1
// and never reused) and what makes a file a whole picture the album may show.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace game::album_files {

// Numbers stay far below INT_MAX, so counting on from the last one never overflows.
inline constexpr int kLastNumber = 999999999;
// A photo is 320 × 480; nothing the album shows is decoded beyond this side.
inline constexpr unsigned kMaxSide = 2560;
// Far above any photo's size; a larger file is not read at all.
inline constexpr size_t kMaxPictureBytes = 8u << 20;

std::string fileName(int number);
// The number in a name the album gives, or nothing for any other name.
std::optional<int> numberOf(const std::string& file);

// Why `bytes` is not a whole picture the album shows (not a PNG, cut short, larger than
// kMaxSide on a side), or nothing when it is one. Reads the header and the end only.
std::optional<std::string> pictureProblem(const std::string& bytes);

}  // namespace game::album_files
