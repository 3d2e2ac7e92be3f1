# Checks the executable against the start's list of functions (cmake/start_order.txt):
# - at least 90 % of the listed functions are still in the executable (a list that has gone
#   stale lays out nothing: scripts/start-order writes it anew);
# - they lie together: the stretch of code from the first of them to the last is at most a
#   quarter larger than their sizes added up (without the ordering they are spread over all
#   of the executable's code).
#   cmake -DNM=nm -DEXECUTABLE=corvina -DORDER=start_order.txt -P start_code_together.cmake
file(STRINGS ${ORDER} listed REGEX "^[^#]")
list(LENGTH listed listed_count)
execute_process(COMMAND ${NM} -S --defined-only ${EXECUTABLE} OUTPUT_VARIABLE symbols
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} cannot read the symbols of ${EXECUTABLE}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([0-9a-f]+) ([0-9a-f]+) [tTwW] (.+)$")
    set("at_${CMAKE_MATCH_3}" ${CMAKE_MATCH_1})
    set("size_${CMAKE_MATCH_3}" ${CMAKE_MATCH_2})
  endif()
endforeach()

set(found 0)
set(total 0)
set(first "")
set(last_end "")
foreach(name IN LISTS listed)
  if(NOT DEFINED "at_${name}")
    continue()
  endif()
  math(EXPR found "${found} + 1")
  math(EXPR start "0x${at_${name}}")
  math(EXPR size "0x${size_${name}}")
  math(EXPR end "${start} + ${size}")
  math(EXPR total "${total} + ${size}")
  if(first STREQUAL "" OR start LESS first)
    set(first ${start})
  endif()
  if(last_end STREQUAL "" OR end GREATER last_end)
    set(last_end ${end})
  endif()
endforeach()

math(EXPR wanted "${listed_count} * 9 / 10")
if(found LESS wanted)
  message(FATAL_ERROR "${EXECUTABLE} has ${found} of the ${listed_count} functions in ${ORDER}: "
    "the list is stale, scripts/start-order writes it anew")
endif()
math(EXPR span "${last_end} - ${first}")
math(EXPR allowed "${total} * 5 / 4")
if(span GREATER allowed)
  message(FATAL_ERROR "the start's ${found} functions (${total} bytes) are spread over ${span} "
    "bytes of ${EXECUTABLE}: the link did not lay them together")
endif()
