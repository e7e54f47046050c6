// A car file's archive as anything may have written it: the directory read against the input's
// own length, and against lengths the input claims to have, each entry then looked at in place.
#include <cstdint>
#include <string_view>

#include "core/carfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto archive = core::readArchive(bytes, size);
  if (archive) {
    for (const auto& entry : archive.value->entries) {
      // Every entry the reader let through lies within the file: reading it must stay in bounds.
      volatile char last = entry.length ? bytes[entry.offset + entry.length - 1] : 0;
      (void)last;
    }
    (void)archive.value->find(core::kMeshEntry);
  }
  // A file longer than what was read of it (the check reads only its start).
  (void)core::checkCarBytes(bytes.substr(0, size / 2), size);
  return 0;
}
