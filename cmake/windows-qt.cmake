# The Windows edition: mingw-w64 with Qt for Windows built by scripts/windows-qt. Qt's DLLs use
# mingw's runtime as DLLs, so the programs do too (the deployed folder carries them).
# The Qt folder is PITWRIGHT_QT_WINDOWS, else the cache folder scripts/windows-qt fills.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "")

if(NOT PITWRIGHT_QT_WINDOWS)
  if(DEFINED ENV{PITWRIGHT_QT_WINDOWS})
    set(PITWRIGHT_QT_WINDOWS "$ENV{PITWRIGHT_QT_WINDOWS}")
  else()
    if(DEFINED ENV{XDG_CACHE_HOME})
      set(cache "$ENV{XDG_CACHE_HOME}")
    else()
      set(cache "$ENV{HOME}/.cache")
    endif()
    # The host's Qt must be the same version: its moc, rcc and uic build for the target.
    file(GLOB host_version_file /usr/lib/*/cmake/Qt6/Qt6ConfigVersionImpl.cmake)
    list(GET host_version_file 0 host_version_file)
    file(STRINGS "${host_version_file}" line REGEX "PACKAGE_VERSION \"[0-9.]+\"")
    string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" host_qt "${line}")
    set(PITWRIGHT_QT_WINDOWS "${cache}/pitwright/qt-${host_qt}-mingw")
  endif()
  set(PITWRIGHT_QT_WINDOWS "${PITWRIGHT_QT_WINDOWS}" CACHE PATH "Qt for Windows (scripts/windows-qt)")
endif()
if(NOT EXISTS "${PITWRIGHT_QT_WINDOWS}/lib/cmake/Qt6/Qt6Config.cmake")
  message(FATAL_ERROR "No Qt for Windows in ${PITWRIGHT_QT_WINDOWS}: build it with scripts/windows-qt.")
endif()

list(APPEND CMAKE_FIND_ROOT_PATH "${PITWRIGHT_QT_WINDOWS}")
list(APPEND CMAKE_PREFIX_PATH "${PITWRIGHT_QT_WINDOWS}")
set(QT_HOST_PATH /usr CACHE PATH "")
file(GLOB host_cmake_dir /usr/lib/*/cmake/Qt6HostInfo)
get_filename_component(host_cmake_dir "${host_cmake_dir}" DIRECTORY)
set(QT_HOST_PATH_CMAKE_DIR "${host_cmake_dir}" CACHE PATH "")
# Tests run under Wine, as a player's Windows would run them.
set(CMAKE_CROSSCOMPILING_EMULATOR wine CACHE STRING "")
