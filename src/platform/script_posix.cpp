#include "platform/process.h"

namespace platform {

// Outside Windows the script needs a runner of our own that does what cmd would with its lines;
// it comes with the package installation. Until then nothing can run it.
bool runScript(const std::string&, const std::string&) { return false; }

}  // namespace platform
