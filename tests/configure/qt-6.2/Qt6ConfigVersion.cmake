# Stands for an installed Qt older than the one the project needs: no such Qt is on the machines
# that build it.
set(PACKAGE_VERSION 6.2.4)
set(PACKAGE_VERSION_COMPATIBLE TRUE)
if(PACKAGE_FIND_VERSION AND PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
endif()
