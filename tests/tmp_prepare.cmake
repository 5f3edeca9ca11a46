# Empties the tests' temporary folder before a run and makes the runtime folder Qt asks for.
file(REMOVE_RECURSE ${TMP})
file(MAKE_DIRECTORY ${TMP})
if(NOT EXISTS ${RUNTIME})
  file(MAKE_DIRECTORY ${RUNTIME})
endif()
file(CHMOD ${RUNTIME} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
