# The Debian package: `scripts/package` builds it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pitwright)
set(CPACK_PACKAGE_VENDOR "The Pitwright authors")
set(CPACK_PACKAGE_CONTACT "The Pitwright authors <pitwright@hollowfen.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "manager for the add-on cars of Need for Speed: High Stakes")
set(CPACK_PACKAGE_DESCRIPTION
  "Pitwright lists the add-on cars in the game's folder, installs and removes\n\
them, keeps several groups of cars and switches which group the game sees,\n\
downloads cars from car sites and starts the game. On Linux it works on the\n\
Wine prefix the game is installed in.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The program's files, and the package's own rights and changes files.
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Debian keeps that section for programs in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries (Qt 6, libarchive) come from dpkg-shlibdeps; the font is the one the windows'
# captions are laid out and checked with when MS Sans Serif is missing; Qt's own catalogues put
# its buttons and file pickers in the player's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
# Wine starts the game; xdg-open opens the web and mail addresses.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wine, xdg-utils")
include(CPack)
