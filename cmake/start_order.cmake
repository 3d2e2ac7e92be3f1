# The headless start runs about a megabyte of the executable's code, spread over all of it;
# the kernel maps 64 KiB around every page touched, so nearly the whole executable became
# resident. Linked with lld, the functions the start runs (cmake/start_order.txt, written by
# scripts/start-order) are laid next to each other, and the start pages in little more than
# them. Without lld the link is the usual one, only the start's memory is larger.
option(CORVINA_ORDER_START_CODE "Lay the headless start's functions together (needs lld)" ON)
include(CheckLinkerFlag)

function(corvina_order_start_code target order_file)
  if(NOT CORVINA_ORDER_START_CODE)
    return()
  endif()
  check_linker_flag(CXX "-fuse-ld=lld" CORVINA_HAVE_LLD)
  if(NOT CORVINA_HAVE_LLD)
    message(STATUS "Start code order: not used (no lld; Debian's package lld brings it)")
    return()
  endif()
  # Names that are gone since the list was written are passed over quietly.
  target_link_options(${target} PRIVATE -fuse-ld=lld
    -Wl,--symbol-ordering-file=${order_file} -Wl,--no-warn-symbol-ordering)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order_file})
  # The tests check the laid-out executable (tests/start_order).
  set(CORVINA_START_ORDER_FILE ${order_file} PARENT_SCOPE)
endfunction()
