# The archiver's zip reader for a Windows build made here: static libarchive, zlib, bzip2 and
# liblzma from scripts/windows-libs, in the folder PITWRIGHT_WINDOWS_LIBS names.
set(PITWRIGHT_WINDOWS_LIBS "" CACHE PATH "Folder of the Windows libarchive and its compressors (scripts/windows-libs --print-dir)")
if(NOT PITWRIGHT_WINDOWS_LIBS)
  return()
endif()
# A folder the script has not finished is no folder to build with.
if(NOT EXISTS "${PITWRIGHT_WINDOWS_LIBS}/.pitwright-complete")
  message(STATUS "No Windows libarchive in ${PITWRIGHT_WINDOWS_LIBS} (scripts/windows-libs builds it): no PKZIP25.EXE")
  return()
endif()
# A cross build finds nothing outside its root paths.
list(PREPEND CMAKE_FIND_ROOT_PATH "${PITWRIGHT_WINDOWS_LIBS}")
list(PREPEND CMAKE_PREFIX_PATH "${PITWRIGHT_WINDOWS_LIBS}")

# Makes LibArchive::LibArchive carry what a static libarchive needs: its headers declare no
# DLL imports, and its compressors and Windows' random numbers (bcrypt) come along.
function(pitwright_static_libarchive)
  if(NOT TARGET LibArchive::LibArchive)
    return()
  endif()
  foreach(library bz2 lzma z)
    find_library(PITWRIGHT_LIB_${library} NAMES lib${library}.a REQUIRED
                 PATHS "${PITWRIGHT_WINDOWS_LIBS}/lib" NO_DEFAULT_PATH)
    set_property(TARGET LibArchive::LibArchive APPEND PROPERTY INTERFACE_LINK_LIBRARIES "${PITWRIGHT_LIB_${library}}")
  endforeach()
  set_property(TARGET LibArchive::LibArchive APPEND PROPERTY INTERFACE_LINK_LIBRARIES bcrypt)
  set_property(TARGET LibArchive::LibArchive APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS LIBARCHIVE_STATIC)
endfunction()
