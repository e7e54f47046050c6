#pragma once
// Deflate64, the "Enhanced Deflate" of PKWARE's zip format (compression method 9), which the zip
// reader the archiver builds on does not unpack: 7-Zip writes it when asked, WinZip as its
// "Enhanced Deflate", and Windows' compressed folders for large files. It is Deflate with a
// window of 64 KiB, the last length code meaning 3 to 65538 bytes and two more distance codes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace pkzip25 {

// Gives at most `most` further bytes of the packed data at `to`, and 0 once it has none.
using PackedInput = std::function<std::size_t(unsigned char* to, std::size_t most)>;
// Takes the next unpacked bytes; false stops the unpacking.
using UnpackedOutput = std::function<bool(const unsigned char* data, std::size_t size)>;

enum class InflateResult {
  Done,     // the last block ended
  Damaged,  // the data breaks the format, or ends before its last block (`why` says how)
  Stopped,  // the output refused bytes
};

// Unpacks one Deflate64 stream from `input` to `output`. Memory stays under 200 KiB whatever
// the data; the output is handed on in pieces as it grows.
InflateResult inflate64(const PackedInput& input, const UnpackedOutput& output, std::string& why);

// The CRC-32 a zip keeps of each file, continued from `crc` over `data`.
std::uint32_t crc32(std::uint32_t crc, const unsigned char* data, std::size_t size);

}  // namespace pkzip25
