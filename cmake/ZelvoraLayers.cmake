# The layers of the program as build targets, and the two checks that keep their arrows pointing down.
#
# zelvora_layer(<target> FOLDER <folder> [LINKS <targets>...])
#   A shared library of the sources in <folder> (its .cpp and .h, not its subfolders), linked with
#   the layers (and other libraries) below it. It is linked with --no-undefined: every symbol its
#   code uses must come from itself or from what it links, so code that calls into a layer above it
#   (which it does not link) fails to link.
#   A folder may include its own headers and those of the folders of the layers it links, directly
#   or through them; zelvora_layer records that, and zelvora_check_layer_includes() checks it.
#
# zelvora_check_layer_includes()
#   After the last zelvora_layer: a step of every build that fails when a file of a layer's folder
#   includes a header of a folder that layer does not link (a header alone, inline code or a
#   struct, would slip past the linker). Every layer target waits for it.

function(zelvora_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "FOLDER" "LINKS")
  if(NOT L_FOLDER)
    message(FATAL_ERROR "zelvora_layer(${target}): FOLDER is missing")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/${L_FOLDER}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${L_FOLDER}/*.h)
  add_library(${target} SHARED ${sources})
  target_link_libraries(${target} PUBLIC ${L_LINKS})
  target_link_options(${target} PRIVATE LINKER:--no-undefined)
  if(CMAKE_AUTOUIC)
    # The classes generated from the folder's forms (ui_*.h), for the layers above and the tests.
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
  endif()

  set(allowed ${L_FOLDER})
  foreach(lower IN LISTS L_LINKS)
    get_property(below GLOBAL PROPERTY ZELVORA_LAYER_FOLDERS_${lower})
    list(APPEND allowed ${below})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY ZELVORA_LAYER_FOLDERS_${target} ${allowed})

  # One rule per folder: the twins of a layer (the earlier build) link the same folders.
  get_property(rules GLOBAL PROPERTY ZELVORA_LAYER_RULES)
  string(JOIN "," allowed_text ${allowed})
  list(APPEND rules "${L_FOLDER}=${allowed_text}")
  list(REMOVE_DUPLICATES rules)
  set_property(GLOBAL PROPERTY ZELVORA_LAYER_RULES ${rules})
  set_property(GLOBAL APPEND PROPERTY ZELVORA_LAYER_TARGETS ${target})
endfunction()

function(zelvora_check_layer_includes)
  get_property(rules GLOBAL PROPERTY ZELVORA_LAYER_RULES)
  get_property(targets GLOBAL PROPERTY ZELVORA_LAYER_TARGETS)
  # The folder of every rule must say the same thing for every twin.
  set(folders)
  foreach(rule IN LISTS rules)
    string(REGEX REPLACE "=.*" "" folder "${rule}")
    if(folder IN_LIST folders)
      message(FATAL_ERROR "The layers of folder ${folder} link different folders: ${rules}")
    endif()
    list(APPEND folders ${folder})
  endforeach()

  set(watched)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h
      ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.ui)
    list(APPEND watched ${files})
  endforeach()
  string(REPLACE ";" "|" rules_arg "${rules}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/layer_includes.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR} "-DRULES=${rules_arg}"
            -P ${ZELVORA_LAYERS_DIR}/check_layer_includes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${watched} ${ZELVORA_LAYERS_DIR}/check_layer_includes.cmake
    COMMENT "Checking that no layer includes a folder above or beside it"
    VERBATIM)
  add_custom_target(layer_includes ALL DEPENDS ${stamp})
  foreach(target IN LISTS targets)
    add_dependencies(${target} layer_includes)
  endforeach()
endfunction()

set(ZELVORA_LAYERS_DIR ${CMAKE_CURRENT_LIST_DIR})
