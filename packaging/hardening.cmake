# Adds the hardening flags of dpkg-buildflags (all its hardening features) to every target
# defined after this point. dpkg-buildflags also hands out its optimisation and debug flags
# and maps the checkout's path away; those are left to the build type, so that the objects
# stay the same in every checkout and compiler caches can share them.
function(corvina_dpkg_flags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${CORVINA_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed (${rc}); -DCORVINA_HARDENING=OFF "
      "builds without its flags")
  endif()
  separate_arguments(flags UNIX_COMMAND "${text}")
  list(FILTER flags EXCLUDE REGEX "^-(g.*|O.*|f(file|debug|macro)-prefix-map=.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

corvina_dpkg_flags(CXXFLAGS hardening_compile)
corvina_dpkg_flags(CPPFLAGS hardening_preprocess)
corvina_dpkg_flags(LDFLAGS hardening_link)
# Fortified calls need the optimiser; an unoptimised build would only warn that it has none.
list(TRANSFORM hardening_preprocess REPLACE "^(-D_FORTIFY_SOURCE=.*)$"
  "$<$<NOT:$<CONFIG:Debug>>:\\1>")
add_compile_options(${hardening_compile} ${hardening_preprocess})
add_link_options(${hardening_link})
message(STATUS "Hardening flags: ${hardening_compile} ${hardening_preprocess} ${hardening_link}")
