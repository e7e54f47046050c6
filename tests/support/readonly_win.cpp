// Windows has nothing that stops an administrator as the immutable attribute stops root (and
// Wine keeps no rights on files at all): nothing here can be made unwritable, and ok() says so.
#include "support/readonly.h"

#include <windows.h>

namespace testsupport {

Immutable::Immutable(const std::filesystem::path& path) : path_(path) {}
Immutable::~Immutable() = default;
bool Immutable::set(bool) { return false; }

Unwritable::Unwritable(const std::filesystem::path& path) : path_(path) {}
Unwritable::~Unwritable() = default;
bool Unwritable::ok() const { return false; }

InUse::InUse(const std::filesystem::path& file)
    : handle_(CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
InUse::~InUse() {
  if (ok()) CloseHandle(handle_);
}
bool InUse::ok() const { return handle_ != INVALID_HANDLE_VALUE; }

}  // namespace testsupport
