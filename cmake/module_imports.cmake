# Writes the linker's dynamic list for the executable: every symbol the desktop module leaves
# for others to define or may share (undefined, weak and unique ones). The executable exports
# those of them it defines, and nothing else, so the module finds the game library's code and
# class-wide fields, and the C++ runtime the executable carries, in the executable.
#   cmake -DNM=nm -DMODULE=corvina_desktop.so -DOUT=list.txt
#     [-DRUNTIME=libstdc++.so -DPULLS=pulls.txt] -P module_imports.cmake
#
# With RUNTIME (the shared C++ runtime, whose archive the executable links instead), the list
# also names every symbol the shared runtime exports, and PULLS gets a linker option `-u NAME`
# for each, so that the executable takes all of them from the archive and exports them. The
# libraries a window brings along (SDL_mixer's decoders, the GL driver opened at run time)
# load the shared runtime for themselves, but each of their lookups finds the executable's
# copy first: the process runs one C++ runtime, whose memory, locales and exceptions every
# part of it shares. A part of the runtime's symbols alone would not do: a library would make
# an object with one copy and destroy it with the other.

# The dynamic symbols of `file` (nm -D, with `options`) whose kind letter matches the regex
# character class `kinds`.
function(dynamic_symbols file options kinds out)
  execute_process(COMMAND ${NM} -D ${options} ${file} OUTPUT_VARIABLE symbols
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} cannot read the symbols of ${file}")
  endif()
  string(REPLACE "\n" ";" lines "${symbols}")
  set(names)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-f ]+ [${kinds}] ([^@ ]+)")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

function(write_if_changed file content)
  file(WRITE ${file}.new "${content}")
  file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
  file(REMOVE ${file}.new)
endfunction()

dynamic_symbols(${MODULE} "" "UVWuvw" imports)

if(RUNTIME)
  get_filename_component(runtime_file ${RUNTIME} REALPATH)
  # Version nodes (GLIBCXX_3.4, ...) are absolute symbols, not the runtime's code or data.
  dynamic_symbols(${runtime_file} "--defined-only" "^A" runtime_names)
  # A name the runtime exports in two versions is one symbol of the archive.
  list(REMOVE_DUPLICATES runtime_names)
  set(pulls "")
  foreach(name IN LISTS runtime_names)
    string(APPEND pulls "-u ${name}\n")
  endforeach()
  write_if_changed(${PULLS} "${pulls}")
  list(APPEND imports ${runtime_names})
  list(REMOVE_DUPLICATES imports)
endif()

set(list "{\n")
foreach(name IN LISTS imports)
  string(APPEND list "  \"${name}\";\n")
endforeach()
string(APPEND list "};\n")
write_if_changed(${OUT} "${list}")
