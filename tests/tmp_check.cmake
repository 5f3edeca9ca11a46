# After every test: what any of them left in the temporary folder is a failure, listed by name.
file(GLOB left LIST_DIRECTORIES true RELATIVE ${TMP} ${TMP}/*)
if(left)
  list(JOIN left "\n  " names)
  message(FATAL_ERROR "The tests left these behind in ${TMP}:\n  ${names}")
endif()
message(STATUS "Nothing left behind in ${TMP}")
