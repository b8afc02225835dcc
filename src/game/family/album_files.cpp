/*
 * Turns picture numbers into file names and back, and judges from a file's first and last bytes
 * whether it is a whole PNG of acceptable size.
 */
#include "game/family/album_files.h"

#include <cstdint>
#include <cstdio>

namespace game::album_files {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
// The header chunk's length and type, right after the signature.
constexpr char kHeaderStart[] = "\0\0\0\x0dIHDR";
// The last chunk: empty, type IEND, its fixed checksum.
constexpr char kEnd[] = "\0\0\0\0IEND\xae\x42\x60\x82";

// Needs four bytes from `at` on. Each goes through uint8_t first, since a signed char of 0x80 or
// more would spread ones into the higher bits. The bytes 00 00 01 40 give 320.
uint32_t bigEndian(const std::string& bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

}  // namespace

std::string fileName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "photo-%06d.png", number);
    return name;
}

// photo-0000005.png is refused although its digits make 5, because fileName(5) gives
// photo-000005.png.
std::optional<int> numberOf(const std::string& file) {
    const std::string head = "photo-", tail = ".png";
    // Allows six to nine digits, 16 to 19 characters in all. This keeps the subtractions below
    // from wrapping and the number within a 32-bit long.
    if (file.size() < head.size() + 6 + tail.size() || file.size() > head.size() + 9 + tail.size()) return std::nullopt;
    if (file.compare(0, head.size(), head) != 0 || file.compare(file.size() - tail.size(), tail.size(), tail) != 0)
        return std::nullopt;
    long number = 0;
    for (size_t i = head.size(); i < file.size() - tail.size(); ++i) {
        if (file[i] < '0' || file[i] > '9') return std::nullopt;
        number = number * 10 + (file[i] - '0');
    }
    // One spelling per number: the name the album itself gives.
    if (number < 1 || number > kLastNumber || fileName(int(number)) != file) return std::nullopt;
    return int(number);
}

std::optional<std::string> pictureProblem(const std::string& bytes) {
    // Taken from sizeof because two of these constants begin with zero bytes, where strlen would
    // stop. The lengths are 8, 8 and 12, so the test below asks for 24 bytes before the two sizes
    // are read.
    const size_t signature = sizeof kSignature - 1, header = sizeof kHeaderStart - 1, end = sizeof kEnd - 1;
    if (bytes.size() < signature + header + 8 || bytes.compare(0, signature, kSignature, signature) != 0 ||
        bytes.compare(signature, header, kHeaderStart, header) != 0)
        return "is not a picture";
    uint32_t width = bigEndian(bytes, signature + header), height = bigEndian(bytes, signature + header + 4);
    if (width == 0 || height == 0) return "is not a picture";
    if (width > kMaxSide || height > kMaxSide)
        return "claims " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than the album shows";
    if (bytes.size() < end || bytes.compare(bytes.size() - end, end, kEnd, end) != 0) return "is cut short";
    return std::nullopt;
}

}  // namespace game::album_files
