// Windows' trash is the Recycle Bin: a removed car leaves the game folder for it, the shell lists
// it there, and it comes back whole when moved back.
#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/filesystem.h"
#include "support/tempdir.h"
#include "ui/cars/trash.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readFile;

// Wine's ntdll answers to wine_get_version; Windows' does not.
bool underWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

// What the shell lists in the Recycle Bin under the name `name`: each entry's parsing name, on
// Windows the path of its file in the bin.
std::vector<fs::path> inRecycleBin(const std::wstring& name) {
  std::vector<fs::path> found;
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  PIDLIST_ABSOLUTE where = nullptr;
  IShellFolder* desktop = nullptr;
  IShellFolder* bin = nullptr;
  IEnumIDList* items = nullptr;
  if (SUCCEEDED(SHGetKnownFolderIDList(FOLDERID_RecycleBinFolder, 0, nullptr, &where)) &&
      SUCCEEDED(SHGetDesktopFolder(&desktop)) && SUCCEEDED(desktop->BindToObject(where, nullptr, IID_PPV_ARGS(&bin))) &&
      bin->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN, &items) == S_OK) {
    PITEMID_CHILD item = nullptr;
    while (items->Next(1, &item, nullptr) == S_OK) {
      STRRET shown{}, parsing{};
      wchar_t shownText[MAX_PATH] = L"", parsingText[MAX_PATH] = L"";
      if (SUCCEEDED(bin->GetDisplayNameOf(item, SHGDN_NORMAL, &shown)) &&
          SUCCEEDED(StrRetToBufW(&shown, item, shownText, MAX_PATH)) && name == shownText &&
          SUCCEEDED(bin->GetDisplayNameOf(item, SHGDN_FORPARSING, &parsing)) &&
          SUCCEEDED(StrRetToBufW(&parsing, item, parsingText, MAX_PATH))) {
        found.emplace_back(parsingText);
      }
      CoTaskMemFree(item);
    }
  }
  if (items) items->Release();
  if (bin) bin->Release();
  if (desktop) desktop->Release();
  CoTaskMemFree(where);
  if (SUCCEEDED(com)) CoUninitialize();
  return found;
}

// The file in the Recycle Bin of the car `name` whose car file holds `carFile`.
std::optional<fs::path> carInRecycleBin(const std::wstring& name, const std::string& carFile) {
  for (const fs::path& file : inRecycleBin(name)) {
    if (readFile(file / "car.viv") == carFile) return file;
  }
  return std::nullopt;
}

TEST(RecycleBin, RemovedCarGoesThereAndComesBack) {
  const testsupport::TempDir dir;
  const fs::path folder = dir.path() / "Game/Data/Cars/ZQ7X";
  // Its own words, to tell it from a car of an earlier run still in the bin.
  const std::string carFile = "BIGF bin test " + std::to_string(GetTickCount64()) + "-" + std::to_string(GetCurrentProcessId());
  testsupport::writeFile(folder / "car.viv", carFile);
  testsupport::writeFile(folder / "id.txt", "Bin Test\r\n");

  const ui::Trashed trashed = ui::moveCarToTrash(platform::fs::pathText(dir.path() / "Game") + "\\", "ZQ7X");

  if (underWine()) {
    // Qt moves to the Recycle Bin through the shell's IFileOperation, whose DeleteItem Wine (8.0)
    // leaves unimplemented: the trash refuses, and the car stays where it was, whole.
    EXPECT_EQ(trashed, ui::Trashed::Refused);
    EXPECT_EQ(readFile(folder / "car.viv"), carFile);
    EXPECT_EQ(readFile(folder / "id.txt"), "Bin Test\r\n");
    EXPECT_EQ(inRecycleBin(L"ZQ7X"), std::vector<fs::path>{});
    return;
  }
  ASSERT_EQ(trashed, ui::Trashed::Moved);
  EXPECT_FALSE(fs::exists(folder));
  const auto binned = carInRecycleBin(L"ZQ7X", carFile);
  ASSERT_TRUE(binned) << "the car is not in the Recycle Bin";

  fs::rename(*binned, folder);
  EXPECT_EQ(readFile(folder / "car.viv"), carFile);
  EXPECT_EQ(readFile(folder / "id.txt"), "Bin Test\r\n");
  EXPECT_FALSE(carInRecycleBin(L"ZQ7X", carFile));
}

}  // namespace
