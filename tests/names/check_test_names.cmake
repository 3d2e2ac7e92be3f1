# Lists every test of the build (ctest -N in BUILD, with CTEST; or the listing in the file
# LISTING, for the check's own test) and fails, naming each, on a name that
# - holds anything but letters, digits and _ / . - (a parameter's printed value, such as
#   "# GetParam() = 24-byte object <BC-0D ...>", carries memory addresses and changes from
#   build to build),
# - is a parameterised case known only by its number ("Suite.Test/3", "Suite/0.Test"): the
#   number moves when a case is added before it,
# - or runs longer than 150 characters.
set(max_length 150)
if(DEFINED LISTING)
  file(READ ${LISTING} listing)
else()
  execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD}
    RESULT_VARIABLE code OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "ctest -N in ${BUILD} failed (${code}): ${errors}")
  endif()
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(count 0)
set(bad "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^ *Test +#[0-9]+: (.*)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  math(EXPR count "${count} + 1")
  string(LENGTH "${name}" length)
  if(NOT name MATCHES "^[A-Za-z0-9_./-]+$")
    string(APPEND bad "\n  has characters beyond letters, digits and _ / . -: ${name}")
  elseif(name MATCHES "\\.[^/]+/[0-9]+$" OR name MATCHES "/[0-9]+\\.")
    string(APPEND bad "\n  a case known only by its number: ${name}")
  elseif(length GREATER max_length)
    string(APPEND bad "\n  longer than ${max_length} characters (${length}): ${name}")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "the listing holds no tests")
endif()
if(NOT bad STREQUAL "")
  message(FATAL_ERROR "test names that change from build to build or cannot be read:${bad}")
endif()
