# Installs the built game (MODE=prefix: `cmake --install` into a prefix that is then moved
# elsewhere; MODE=deb: the CPack Debian package unpacked with `dpkg -x`) and checks that the
# installed copy starts on its own: its version, its title from its installed data, a clear
# error for a missing data folder, and no file written into the installed tree.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/run)

function(run_checked)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}):\n${out}\n${err}")
  endif()
endfunction()

if(MODE STREQUAL "prefix")
  run_checked(${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/installed)
  # Moved after installing: the game must find everything relative to its own place.
  file(RENAME ${WORK}/installed ${WORK}/moved)
  set(root ${WORK}/moved)
elseif(MODE STREQUAL "deb")
  run_checked(cpack -G DEB -B ${WORK}/package --config ${BUILD}/CPackConfig.cmake)
  file(GLOB deb ${WORK}/package/corvina_*.deb)
  if(NOT deb)
    message(FATAL_ERROR "cpack made no corvina_*.deb in ${WORK}/package")
  endif()
  execute_process(COMMAND dpkg-deb -f ${deb} Depends OUTPUT_VARIABLE depends)
  # The C++ runtime may be linked into the game; its unwinder, libgcc_s, is always shared.
  foreach(needed libsdl2-2.0-0 libsdl2-ttf-2.0-0 libgcc-s1)
    string(FIND "${depends}" "${needed}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
    endif()
  endforeach()
  # The game brings its font, and decodes and writes pictures with stb.
  foreach(unwanted libsdl2-image fonts-dejavu)
    string(FIND "${depends}" "${unwanted}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "the package depends on ${unwanted}: ${depends}")
    endif()
  endforeach()
  execute_process(COMMAND dpkg-deb -f ${deb} Homepage OUTPUT_VARIABLE homepage)
  if(NOT homepage MATCHES "^https://")
    message(FATAL_ERROR "the package names no homepage: '${homepage}'")
  endif()
  # The desktop module is opened by its path, so the package needs no ldconfig run.
  file(MAKE_DIRECTORY ${WORK}/control)
  run_checked(dpkg-deb -e ${deb} ${WORK}/control)
  file(GLOB control_files ${WORK}/control/*)
  foreach(control_file ${control_files})
    file(READ ${control_file} control_text)
    if(control_text MATCHES "ldconfig")
      get_filename_component(name ${control_file} NAME)
      message(FATAL_ERROR "the package's ${name} runs ldconfig:\n${control_text}")
    endif()
  endforeach()
  if(LINTIAN)
    execute_process(COMMAND ${LINTIAN} --allow-root --fail-on error,warning ${deb}
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "lintian finds fault with the package (exit ${rc}):\n${out}\n${err}")
    endif()
  endif()
  run_checked(dpkg -x ${deb} ${WORK}/root)
  set(root ${WORK}/root/usr)
  # Debian's policy for games.
  set(game_dir games)
  set(module_dir lib/games/corvina)
else()
  message(FATAL_ERROR "MODE is prefix or deb, not '${MODE}'")
endif()

if(NOT game_dir)
  set(game_dir bin)
  set(module_dir lib/corvina)
endif()
set(game ${root}/${game_dir}/corvina)
foreach(part ${game_dir}/corvina ${module_dir}/corvina_desktop.so share/corvina/scene.json
    share/corvina/fonts/corvina_sans.ttf share/corvina/fonts/LICENSE share/corvina/icon.png
    share/applications/example.corvina.Corvina.desktop
    share/metainfo/example.corvina.Corvina.metainfo.xml
    share/icons/hicolor/48x48/apps/corvina.png share/man/man6/corvina.6.gz
    share/doc/corvina/copyright share/doc/corvina/changelog.gz)
  if(NOT EXISTS ${root}/${part})
    message(FATAL_ERROR "the installed tree has no ${part}")
  endif()
endforeach()

execute_process(COMMAND ${game} --version OUTPUT_VARIABLE version RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version STREQUAL "Corvina ${VERSION}\n")
  message(FATAL_ERROR "--version printed '${version}' (exit ${rc}), not 'Corvina ${VERSION}'")
endif()

file(GLOB_RECURSE data_before LIST_DIRECTORIES true ${root}/share/corvina/*)
# From a working folder of its own, with its own data folder for the save.
execute_process(COMMAND ${game} --headless --script ${SCRIPT} --data-dir ${WORK}/data
  WORKING_DIRECTORY ${WORK}/run RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game did not reach its title (exit ${rc}):\n${out}\n${err}")
endif()
string(REGEX MATCH "^[^\n]*" first_line "${out}")
if(NOT first_line STREQUAL "Corvina ${VERSION}")
  message(FATAL_ERROR "the log's first line is '${first_line}', not the version")
endif()
if(NOT EXISTS ${WORK}/data/corvina_may25.txt)
  message(FATAL_ERROR "the installed game wrote no save into its data folder")
endif()
file(GLOB_RECURSE data_after LIST_DIRECTORIES true ${root}/share/corvina/*)
if(NOT data_before STREQUAL data_after)
  message(FATAL_ERROR "the installed game wrote into its installed data")
endif()

execute_process(COMMAND ${game} --headless --assets ${WORK}/no-such-folder --data-dir ${WORK}/data
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "no game data \\(scene.json\\) in ${WORK}/no-such-folder")
  message(FATAL_ERROR "a missing data folder gave exit ${rc} and '${err}'")
endif()

# The installed game draws its title with its own font, the same picture as the build's: it
# reads no font of the system's.
foreach(which installed built)
  if(which STREQUAL installed)
    set(exe ${game})
  else()
    set(exe ${BUILD}/corvina)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SDL_VIDEODRIVER ${exe} --screenshot
    ${WORK}/${which}.png --seed 1 --data-dir ${WORK}/${which}-data
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
    message(FATAL_ERROR "the ${which} game's --screenshot gave exit ${rc}, printing:\n${out}\n${err}")
  endif()
  file(SHA256 ${WORK}/${which}.png ${which}_hash)
endforeach()
if(NOT installed_hash STREQUAL built_hash)
  message(FATAL_ERROR "the installed game's title (${WORK}/installed.png) differs from the "
    "build's (${WORK}/built.png)")
endif()
