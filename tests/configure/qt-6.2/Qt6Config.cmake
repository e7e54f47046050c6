# Qt 6.2's package as far as configuring sees it: found, with every component asked for, and no
# targets, so that nothing past the version check can use it.
set(Qt6_FOUND TRUE)
foreach(component IN LISTS Qt6_FIND_COMPONENTS)
  set(Qt6${component}_FOUND TRUE)
  set(Qt6_${component}_FOUND TRUE)
endforeach()
