// Windows has nothing that stops an administrator as the immutable attribute stops root (and
// Wine keeps no rights on files at all): nothing here can be made unwritable, and ok() says so.
#include "support/readonly.h"

namespace testsupport {

Immutable::Immutable(const std::filesystem::path& path) : path_(path) {}
Immutable::~Immutable() = default;
bool Immutable::set(bool) { return false; }

Unwritable::Unwritable(const std::filesystem::path& path) : path_(path) {}
Unwritable::~Unwritable() = default;
bool Unwritable::ok() const { return false; }

}  // namespace testsupport
