# The name check run over bad_names.txt: it fails, and names exactly the bad names, each with
# its fault.
execute_process(COMMAND ${CMAKE_COMMAND} -DLISTING=${CMAKE_CURRENT_LIST_DIR}/bad_names.txt
  -P ${CMAKE_CURRENT_LIST_DIR}/check_test_names.cmake
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(code EQUAL 0)
  message(FATAL_ERROR "the check passed a listing of bad names")
endif()
string(REGEX MATCHALL "(has characters|a case known|longer than) [^\n]+" found "${err}")
set(expected
  "has characters beyond letters, digits and _ / . -: Answers/ServerAnswers.EndAsTheyShould/Ok  # GetParam() = 40-byte object <22-D1 9A-38>"
  "a case known only by its number: Cases/Numbered.HasNoName/3"
  "a case known only by its number: Typed/0.HasNoTypeName"
  "longer than 150 characters (156): Cases/Long.AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA/x")
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " found "${found}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "the check named\n  ${found}\ninstead of\n  ${expected}\n(all it said: ${err})")
endif()
