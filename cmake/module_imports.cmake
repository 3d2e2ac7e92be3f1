# Writes the linker's dynamic list for the executable: every symbol the desktop module leaves
# for others to define or may share (undefined, weak and unique ones). The executable exports
# those of them it defines, and nothing else, so the module finds the game library's code and
# class-wide fields, and the C++ runtime the executable carries, in the executable.
#   cmake -DNM=nm -DMODULE=corvina_desktop.so -DOUT=list.txt -P module_imports.cmake
execute_process(COMMAND ${NM} -D ${MODULE} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} cannot read the symbols of ${MODULE}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(list "{\n")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-f ]+ [UVWuvw] ([^@ ]+)")
    string(APPEND list "  \"${CMAKE_MATCH_1}\";\n")
  endif()
endforeach()
string(APPEND list "};\n")
file(WRITE ${OUT}.new "${list}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
