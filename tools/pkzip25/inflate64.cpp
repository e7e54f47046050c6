/*
 * Unpacks a Deflate64 stream one block at a time. run reads each block's header bits and passes
 * the block to stored, fixed or dynamic; fixed and dynamic build canonical Huffman codes with
 * Code::build and decode symbols through codes. Input comes through byte and bits, from a 32 KiB
 * buffer that the PackedInput refills. Output gathers in a 128 KiB buffer; put hands it on when
 * full and slides it, keeping the last 64 KiB for matches. Faults are thrown as Damage and a
 * refusing output as Refused, and inflate64 turns each into its result; crc32 is the table-driven
 * reflected CRC-32 that zip uses.
 */
#include "inflate64.h"

#include <array>
#include <cstring>
#include <vector>

namespace pkzip25 {

namespace {

// The longest code length allowed. decode gives up after this many bits, and Code's arrays are
// indexed by length up to it.
constexpr int kMaxBits = 15;
constexpr int kLiteralCodes = 288;  // 286 and 287 take part in the fixed code but never occur
constexpr int kDistanceCodes = 32;  // all 32 are used: 30 and 31 reach back past 32 KiB
// A match reaches back at most 49153 + 16383 = 65536 bytes, the largest distance base plus its 14
// extra bits, so this much output must stay behind.
constexpr std::size_t kWindow = 65536;
// Twice the window, so put slides the buffer once per 64 KiB of output rather than on every byte.
constexpr std::size_t kOutputBuffer = 2 * kWindow;
constexpr std::size_t kInputBuffer = 32768;

// Lengths 3 to 258 as in Deflate; the last code instead takes 16 extra bits on a base of 3.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 3};
// The 16 extra bits of the last code are the most bits() is ever asked for at once.
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 16};
constexpr std::array<std::uint16_t, kDistanceCodes> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,   193,
    257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 32769, 49153};
constexpr std::array<std::uint8_t, kDistanceCodes> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2,  2,  3,  3,  4,
                                                                     4, 5, 5, 6, 6, 7, 7,  8,  8,  9,  9,
                                                                     10, 10, 11, 11, 12, 12, 13, 13, 14, 14};
// The order in which a dynamic block gives the lengths of the code-length code.
constexpr std::array<std::uint8_t, 19> kLengthOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Why the unpacking ends early; caught where it started.
struct Damage {
  // Every throw in this file passes a string literal, so the pointer stays valid after the stack
  // unwinds.
  const char* why;
};
// Thrown only by hand, when the output returns false.
struct Refused {};

// A canonical Huffman code: how many codes of each length, and the symbols in code order.
struct Code {
  std::array<std::uint16_t, kMaxBits + 1> count{};
  // Symbols sorted by code length, and by symbol value within one length. It is sized for the
  // largest alphabet, the 288 literal/length symbols.
  std::array<std::uint16_t, kLiteralCodes> symbol{};

  // 0 for a complete code, more for an incomplete one, less for one that asks for more codes
  // than its lengths allow.
  int build(const std::uint8_t* lengths, int n) {
    count.fill(0);
    // lengths[s] is at most 15 here: fixed lengths go to 9, and a dynamic block's come from 3-bit
    // fields or from code-length symbols below 16.
    for (int s = 0; s < n; ++s) ++count[lengths[s]];
    // When every length is zero, the empty code counts as complete here; decode then throws at its
    // first use.
    if (count[0] == n) return 0;
    // left counts the codes still free at each length. Lengths {2,1,3,3} give 2-1=1, then 2-1=1,
    // then 2-2=0, so the code is complete.
    int left = 1;
    for (int length = 1; length <= kMaxBits; ++length) {
      left <<= 1;
      left -= count[length];
      if (left < 0) return left;
    }
    std::array<std::uint16_t, kMaxBits + 1> offset{};
    // offset[length] is where symbols of that length start in symbol. For {2,1,3,3} the offsets
    // are 0, 1 and 2 for lengths 1 to 3, and symbol ends as {1,0,2,3}.
    for (int length = 1; length < kMaxBits; ++length) offset[length + 1] = offset[length] + count[length];
    for (int s = 0; s < n; ++s) {
      if (lengths[s] != 0) symbol[offset[lengths[s]]++] = static_cast<std::uint16_t>(s);
    }
    return left;
  }
};

class Inflater {
 public:
  Inflater(const PackedInput& input, const UnpackedOutput& output)
      : input_(input), output_(output), in_(kInputBuffer), out_(kOutputBuffer) {}

  void run() {
    bool last = false;
    while (!last) {
      last = bits(1) == 1;
      switch (bits(2)) {
        case 0: stored(); break;
        case 1: fixed(); break;
        case 2: dynamic(); break;
        default: throw Damage{"a block of an unknown type"};
      }
    }
    hand(outSize_);
  }

 private:
  unsigned byte() {
    if (inPos_ == inEnd_) {
      inPos_ = 0;
      inEnd_ = input_(in_.data(), in_.size());
      if (inEnd_ == 0) throw Damage{"it ends before its last block"};
    }
    return in_[inPos_++];
  }

  // The next `n` bits, at most 16, the first one lowest.
  unsigned bits(int n) {
    // A byte is added above the bits still held only while fewer than n remain. So fewer than 8
    // bits are left after each call, which stored relies on.
    while (bitCount_ < n) {
      bitBuffer_ |= byte() << bitCount_;
      bitCount_ += 8;
    }
    // bits(0) reads nothing and returns 0, so the zeros in the extra-bit tables cost no input.
    const unsigned value = bitBuffer_ & ((1u << n) - 1);
    bitBuffer_ >>= n;
    bitCount_ -= n;
    return value;
  }

  // Reads a code one bit at a time, first bit highest, as canonical codes are sent. first is the
  // lowest code of the current length, and index is where its symbols start. With lengths
  // {2,1,3,3}, the bits 1 then 0 give value 2 at length 2, where first is 2 and one code exists,
  // so the result is symbol[1 + 0], which is symbol 0.
  int decode(const Code& code) {
    int first = 0;
    int index = 0;
    int value = 0;
    for (int length = 1; length <= kMaxBits; ++length) {
      value |= static_cast<int>(bits(1));
      const int count = code.count[length];
      if (value - count < first) return code.symbol[index + (value - first)];
      index += count;
      first = (first + count) << 1;
      value <<= 1;
    }
    // Reached only when no length up to 15 matches, as happens with an incomplete or empty code.
    throw Damage{"it holds a code its table does not have"};
  }

  // Hands on what has not been handed on, up to `end`.
  void hand(std::size_t end) {
    // Nothing is handed on when no byte is new, so the output never gets an empty piece.
    if (end > fresh_ && !output_(out_.data() + fresh_, end - fresh_)) throw Refused{};
    fresh_ = end;
  }

  void put(unsigned char value) {
    // A full buffer is handed on first, then its last 64 KiB move to the front. A copy in codes
    // that crosses this slide keeps reading the right byte, because outSize_ - distance moves with
    // the bytes.
    if (outSize_ == out_.size()) {
      hand(outSize_);
      // The last window stays for the matches still to come.
      std::memmove(out_.data(), out_.data() + outSize_ - kWindow, kWindow);
      outSize_ = fresh_ = kWindow;
    }
    out_[outSize_++] = value;
    // produced_ counts every byte ever put, not just those in the buffer, so codes can reject a
    // distance before the start even after slides.
    ++produced_;
  }

  void stored() {
    // Drops the fewer than 8 bits left of the current byte, since a stored block's length starts
    // at the next byte boundary.
    bitBuffer_ = 0;
    bitCount_ = 0;
    unsigned length = byte();
    length |= byte() << 8;
    unsigned complement = byte();
    complement |= byte() << 8;
    // A length of 5 (0x0005), for example, must come with 0xfffa.
    if (length != (~complement & 0xffffu)) throw Damage{"a stored block's length does not match its complement"};
    while (length-- > 0) put(static_cast<unsigned char>(byte()));
  }

  void fixed() {
    if (!fixedBuilt_) {
      std::array<std::uint8_t, kLiteralCodes + kDistanceCodes> lengths{};
      std::size_t s = 0;
      for (; s < 144; ++s) lengths[s] = 8;
      for (; s < 256; ++s) lengths[s] = 9;
      for (; s < 280; ++s) lengths[s] = 7;
      for (; s < kLiteralCodes; ++s) lengths[s] = 8;
      for (; s < lengths.size(); ++s) lengths[s] = 5;
      // The build results go unchecked. 144 lengths of 8, 112 of 9, 24 of 7 and 8 of 8 fill the
      // code exactly, and so do 32 distance lengths of 5.
      fixedLiterals_.build(lengths.data(), kLiteralCodes);
      fixedDistances_.build(lengths.data() + kLiteralCodes, kDistanceCodes);
      fixedBuilt_ = true;
    }
    codes(fixedLiterals_, fixedDistances_);
  }

  void dynamic() {
    const int literalCount = static_cast<int>(bits(5)) + 257;
    const int distanceCount = static_cast<int>(bits(5)) + 1;
    // Up to 288 literal/length lengths, up to 32 distance lengths, and 4 to 19 code-length
    // lengths.
    const int lengthCount = static_cast<int>(bits(4)) + 4;
    if (literalCount > 286) throw Damage{"a block declares too many length codes"};
    std::array<std::uint8_t, kLiteralCodes + kDistanceCodes> lengths{};
    // The code-length code's lengths go into the first 19 entries, and those left unread stay 0.
    // The array is reused below for the literal and distance lengths, which overwrite these
    // entries once lengthCode holds its own table.
    for (int i = 0; i < lengthCount; ++i) lengths[kLengthOrder[i]] = static_cast<std::uint8_t>(bits(3));
    Code lengthCode;
    // Unlike the two codes below, this code must be complete.
    if (lengthCode.build(lengths.data(), 19) != 0) throw Damage{"a block's code-length code is not complete"};

    const int total = literalCount + distanceCount;
    // The literal and distance lengths are read as one run, so a code 16 may carry the last
    // literal length over into the distances.
    for (int i = 0; i < total;) {
      const int symbol = decode(lengthCode);
      if (symbol < 16) {
        lengths[i++] = static_cast<std::uint8_t>(symbol);
        continue;
      }
      std::uint8_t repeated = 0;
      int times = 0;
      if (symbol == 16) {
        if (i == 0) throw Damage{"a block repeats a length before the first"};
        repeated = lengths[i - 1];
        // Extra bits of 2, for example, give 3 + 2 = 5 copies of the previous length.
        times = 3 + static_cast<int>(bits(2));
      } else if (symbol == 17) {
        // Code 17 writes 3 to 10 zeros, and code 18 writes 11 to 138.
        times = 3 + static_cast<int>(bits(3));
      } else {
        times = 11 + static_cast<int>(bits(7));
      }
      // Checked before writing, so a run never passes total and every write stays within lengths.
      if (i + times > total) throw Damage{"a block gives more code lengths than it declares"};
      while (times-- > 0) lengths[i++] = repeated;
    }
    // Symbol 256 ends a block. Without a code for it, codes could only stop by throwing.
    if (lengths[256] == 0) throw Damage{"a block has no end code"};

    Code literals;
    Code distances;
    // One code alone may be incomplete: a block using a single distance, say.
    const int literalsLeft = literals.build(lengths.data(), literalCount);
    // With a single distance of length 1, for example, left is 1 and distanceCount - count[0] is
    // 1, so the code is accepted.
    if (literalsLeft < 0 || (literalsLeft > 0 && literalCount - literals.count[0] != 1)) {
      throw Damage{"a block's length code is not complete"};
    }
    const int distancesLeft = distances.build(lengths.data() + literalCount, distanceCount);
    if (distancesLeft < 0 || (distancesLeft > 0 && distanceCount - distances.count[0] != 1)) {
      throw Damage{"a block's distance code is not complete"};
    }
    codes(literals, distances);
  }

  // Decodes literals and matches until the end symbol, for fixed and dynamic blocks alike.
  void codes(const Code& literals, const Code& distances) {
    for (;;) {
      const int symbol = decode(literals);
      if (symbol < 256) {
        put(static_cast<unsigned char>(symbol));
        continue;
      }
      if (symbol == 256) return;
      const int lengthIndex = symbol - 257;
      // Symbols 286 and 287, which the fixed code can produce, give an index of 29 or 30 and stop
      // here.
      if (lengthIndex >= static_cast<int>(kLengthBase.size())) throw Damage{"it holds a length code that means nothing"};
      // The last code's base of 3 plus 16 bits: up to 65538.
      const std::size_t length = kLengthBase[lengthIndex] + bits(kLengthExtra[lengthIndex]);
      const int distanceIndex = decode(distances);
      // distanceIndex needs no bounds check: decode returns only symbols the code holds, which are
      // fewer than distanceCount, at most 32.
      const std::size_t distance = kDistanceBase[distanceIndex] + bits(kDistanceExtra[distanceIndex]);
      // A distance equal to produced_ reaches the very first byte, and anything larger is refused.
      if (distance > produced_) throw Damage{"it refers back past its start"};
      // Copied byte by byte so that a match overlapping its own output repeats it: after 'a',
      // distance 1 with length 4 gives 'aaaa'.
      for (std::size_t i = 0; i < length; ++i) put(out_[outSize_ - distance]);
    }
  }

  const PackedInput& input_;
  const UnpackedOutput& output_;
  // Bytes from inPos_ up to inEnd_ are still unread.
  std::vector<unsigned char> in_;
  std::size_t inPos_ = 0;
  std::size_t inEnd_ = 0;
  // Bits still to be used, lowest first; bitCount_ holds how many.
  std::uint32_t bitBuffer_ = 0;
  int bitCount_ = 0;
  std::vector<unsigned char> out_;
  // The end of the bytes in out_; it drops back to kWindow at each slide.
  std::size_t outSize_ = 0;
  std::size_t fresh_ = 0;  // where the bytes not yet handed on start
  std::uint64_t produced_ = 0;
  bool fixedBuilt_ = false;
  Code fixedLiterals_;
  Code fixedDistances_;
};

// Built at compile time. Each entry is a byte's value shifted through eight steps of the reflected
// polynomial 0xedb88320.
constexpr std::array<std::uint32_t, 256> crcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

}  // namespace

InflateResult inflate64(const PackedInput& input, const UnpackedOutput& output, std::string& why) {
  try {
    // A new Inflater is built for each call, so no state carries over between streams.
    Inflater(input, output).run();
    return InflateResult::Done;
  } catch (const Damage& damage) {
    // why is set only for damaged data; Done and Stopped leave it as it was.
    why = damage.why;
    return InflateResult::Damaged;
  } catch (const Refused&) {
    return InflateResult::Stopped;
  }
}

std::uint32_t crc32(std::uint32_t crc, const unsigned char* data, std::size_t size) {
  static constexpr auto kTable = crcTable();
  // The inversions before and after make results chain: crc32(crc32(0, a, n), b, m) equals crc32
  // from 0 over a followed by b.
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = kTable[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
  return ~crc;
}

}  // namespace pkzip25
