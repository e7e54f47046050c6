#pragma once
// Files the program keeps under fixed names in the temporary folder.
#include <optional>
#include <string>
#include <string_view>

namespace install {

// The path text of the file `name` in the temporary folder; empty when there is no usable one.
std::string tempFilePath(const std::string& name);

// Replaces the file `name` in the temporary folder with `bytes` and returns its path text.
// Whatever stood at that name goes first, a link as a link, so that nothing it points to is
// ever written. Nothing when there is no usable temporary folder or the write fails.
std::optional<std::string> writeTempFile(const std::string& name, std::string_view bytes);

}  // namespace install
