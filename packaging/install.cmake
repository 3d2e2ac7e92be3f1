# What `cmake --install` puts where, and the Debian package CPack makes of it.
#
#   P/bin/corvina                        the game (/usr/games/corvina in the package)
#   P/lib/corvina/corvina_desktop.so     its window, drawing and sound (opened at run time)
#   P/share/corvina/                     scene, art, sounds, the font and the window icon
#   P/share/applications, icons, metainfo  the desktop entry, icons and AppStream data
#   P/share/man/man6/corvina.6.gz        the manual page
#   P/share/doc/corvina/                 README, the licences (copyright) and changelog.gz
#
# The game finds its data relative to its own location (../share/corvina), so an installed
# tree may be moved anywhere; saves and settings live in the user's XDG data folder, never in
# the installed data.

install(TARGETS corvina RUNTIME DESTINATION bin)
install(TARGETS corvina_desktop LIBRARY DESTINATION lib/corvina)
install(FILES ${CMAKE_SOURCE_DIR}/assets/scene.json ${CMAKE_SOURCE_DIR}/assets/icon.png
  DESTINATION share/corvina)
# The scripts that draw the art and make the sounds stay in the source tree.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/scene ${CMAKE_SOURCE_DIR}/assets/art
  ${CMAKE_SOURCE_DIR}/assets/sounds ${CMAKE_SOURCE_DIR}/assets/fonts DESTINATION share/corvina
  PATTERN "*.sh" EXCLUDE)

# The manual page and the changelog, compressed as Debian's policy wants them (gzip -9n: no
# name or time stamp in the file, so that two builds make the same bytes).
set(CORVINA_MAN_PAGE ${CMAKE_BINARY_DIR}/packaging/corvina.6.gz)
set(CORVINA_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
foreach(pair "corvina.6|${CORVINA_MAN_PAGE}" "changelog|${CORVINA_CHANGELOG}")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 compressed)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/${source} > ${compressed}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${source} VERBATIM)
endforeach()
add_custom_target(corvina_docs ALL DEPENDS ${CORVINA_MAN_PAGE} ${CORVINA_CHANGELOG})
install(FILES ${CORVINA_MAN_PAGE} DESTINATION share/man/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CORVINA_CHANGELOG}
  ${CMAKE_SOURCE_DIR}/README.md DESTINATION share/doc/corvina)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/example.corvina.Corvina.desktop
  DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/example.corvina.Corvina.metainfo.xml
  DESTINATION share/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/corvina-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME corvina.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvina)
set(CPACK_PACKAGE_VENDOR "The Corvina team")
set(CPACK_PACKAGE_CONTACT "The Corvina team <games@corvina.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click escape-room game")
# The control file's long description under the summary: lines of at most 80 characters, as
# CPack copies them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Walk between the rooms of a locked house, look closer at what you find,
collect objects into the inventory and use them where they are needed.
Open doors and containers and solve small puzzles (number locks, a pairs
game, swap and sliding puzzles, a sum grid and a combination dial) until
the last piece is in its place.
.
Progress is saved after every step and resumed from the title screen. The
game fetches an advertising configuration from the network.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://games.corvina.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian's policy for games: the executable in /usr/games. A user's prefix keeps bin/; the
# game finds its data and module from either place (../share/corvina, ../lib/corvina).
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/debian_layout.cmake)
include(CPack)