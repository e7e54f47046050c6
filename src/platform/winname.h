#pragma once
// Names as Windows keeps them for the entries of a folder.
#include <string_view>

namespace platform {

// Whether Windows keeps `name` as one entry's name, as given: not empty, no character Windows
// refuses in a name (both path separators among them), no control character, and no dot or
// space at the end, which Windows drops.
bool keepsAsName(std::string_view name);

// Whether Windows opens a device for this name in any folder: CON, PRN, AUX, NUL, COM1 to COM9,
// LPT1 to LPT9, CONIN$ and CONOUT$, in any case, with any extension and trailing blanks.
bool namesDevice(std::string_view name);

}  // namespace platform
