# What `cmake --install` puts where, and the Debian package CPack makes of it.
#
#   P/bin/corvina                        the game
#   P/lib/corvina/corvina_desktop.so     its window, drawing and sound (opened at run time)
#   P/share/corvina/                     scene, art and sounds
#   P/share/applications, icons, metainfo  the desktop entry, icons and AppStream data
#
# The game finds its data relative to its own location (../share/corvina), so an installed
# tree may be moved anywhere; saves and settings live in the user's XDG data folder, never in
# the installed data.

install(TARGETS corvina RUNTIME DESTINATION bin)
install(TARGETS corvina_desktop LIBRARY DESTINATION lib/corvina)
install(FILES ${CMAKE_SOURCE_DIR}/assets/scene.json DESTINATION share/corvina)
# The scripts that draw the art and make the sounds stay in the source tree.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/scene ${CMAKE_SOURCE_DIR}/assets/art
  ${CMAKE_SOURCE_DIR}/assets/sounds DESTINATION share/corvina
  PATTERN "*.sh" EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/corvina.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/corvina.metainfo.xml DESTINATION share/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/corvina-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME corvina.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvina)
set(CPACK_PACKAGE_VENDOR "The Corvina team")
set(CPACK_PACKAGE_CONTACT "The Corvina team <games@corvina.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Point-and-click escape-room game")
set(CPACK_PACKAGE_DESCRIPTION
  "Walk between the rooms of a locked house, collect objects, use them where they are needed and solve small puzzles until the last piece is in its place.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The text font is the system's DejaVu Sans, which no library dependency brings in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
