# Whether the executable links the C++ runtime in. Finding, mapping and relocating the shared
# runtime was a tenth of a headless start (0.45 of 4.6 ms); linked in, the start pays for the
# part it runs. Needs the runtime's static archive (GCC's libstdc++.a, libstdc++-12-dev).
option(CORVINA_STATIC_CXX_RUNTIME "Link the C++ runtime into the executable" ON)

# Sets `out` to the shared C++ runtime that g++ links by default (libstdc++.so) when the
# executable is to carry its static archive instead, and to nothing when the runtime stays
# shared: turned off, another compiler, or no archive.
function(corvina_shared_runtime out)
  set(${out} "" PARENT_SCOPE)
  if(NOT CORVINA_STATIC_CXX_RUNTIME OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  foreach(kind so a)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++.${kind}
      OUTPUT_VARIABLE file_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    # An answer that is not a path means the compiler has no such file.
    if(failed OR NOT IS_ABSOLUTE "${file_${kind}}" OR NOT EXISTS "${file_${kind}}")
      message(STATUS "C++ runtime: shared (no libstdc++.${kind} beside ${CMAKE_CXX_COMPILER})")
      return()
    endif()
  endforeach()
  message(STATUS "C++ runtime: linked into the executable from ${file_a}")
  set(${out} ${file_so} PARENT_SCOPE)
endfunction()
