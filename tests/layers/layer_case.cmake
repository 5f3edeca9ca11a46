# cmake -DCASE=<case> -DWORK=<folder> -DMODULE=<ZelvoraLayers.cmake> -DGENERATOR=<g> -DCXX=<compiler> -P layer_case.cmake
#
# Builds a small project of four layers with the program's own layer functions: low <- left,
# right <- top (left and right beside each other, top opening both). CASE breaks it one way and
# says how the build must end:
#   sound             every arrow down: it builds
#   calls_up          low calls a function of left, declared by hand: the link fails
#   includes_up       low uses an inline function of a left header: the include check fails
#   includes_beside   left includes a header of right: the include check fails
#   form_beside       a form (.ui) of left promotes a widget from right: the include check fails
# The work folder is removed at the end.
cmake_minimum_required(VERSION 3.25)
foreach(v CASE WORK MODULE GENERATOR CXX)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "layer_case: ${v} is required")
  endif()
endforeach()

set(src ${WORK}/src)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${src}/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.25)
project(LayerCase LANGUAGES CXX)
include(${MODULE})
zelvora_layer(low FOLDER low)
zelvora_layer(left FOLDER left LINKS low)
zelvora_layer(right FOLDER right LINKS low)
zelvora_layer(top FOLDER top LINKS left right)
target_include_directories(low PUBLIC ${CMAKE_SOURCE_DIR})
zelvora_check_layer_includes()
]=])
file(WRITE ${src}/low/low.h "#pragma once\nint lowValue();\n")
file(WRITE ${src}/low/low.cpp "#include \"low/low.h\"\nint lowValue() { return 1; }\n")
foreach(side left right)
  file(WRITE ${src}/${side}/${side}.h "#pragma once\nint ${side}Value();\ninline int ${side}Twice() { return 2; }\n")
  file(WRITE ${src}/${side}/${side}.cpp
    "#include \"${side}/${side}.h\"\n#include \"low/low.h\"\nint ${side}Value() { return lowValue() + 1; }\n")
endforeach()
file(WRITE ${src}/top/top.cpp
  "#include \"left/left.h\"\n#include \"right/right.h\"\nint topValue() { return leftValue() + rightValue(); }\n")

set(expected "")
if(CASE STREQUAL "sound")
elseif(CASE STREQUAL "calls_up")
  file(APPEND ${src}/low/low.cpp "int leftValue();\nint lowReachesUp() { return leftValue(); }\n")
  set(expected "undefined reference to `leftValue")
elseif(CASE STREQUAL "includes_up")
  file(APPEND ${src}/low/low.cpp "#include \"left/left.h\"\nint lowReachesUp() { return leftTwice(); }\n")
  set(expected "low/low.cpp: includes left/left.h")
elseif(CASE STREQUAL "includes_beside")
  file(APPEND ${src}/left/left.cpp "#include \"right/right.h\"\nint leftReachesAside() { return rightTwice(); }\n")
  set(expected "left/left.cpp: includes right/right.h")
elseif(CASE STREQUAL "form_beside")
  file(WRITE ${src}/left/ufrmleft.ui [=[
<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TfrmLeft</class>
 <widget class="QDialog" name="TfrmLeft"/>
 <customwidgets>
  <customwidget>
   <class>TRightWidget</class>
   <extends>QWidget</extends>
   <header>right/right.h</header>
  </customwidget>
 </customwidgets>
</ui>
]=])
  set(expected "left/ufrmleft.ui: includes right/right.h")
else()
  message(FATAL_ERROR "layer_case: unknown case ${CASE}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${WORK}/build -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${CXX} -DMODULE=${MODULE}
                RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(built 1)
if(configured EQUAL 0)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build
                  RESULT_VARIABLE built OUTPUT_VARIABLE build_out ERROR_VARIABLE build_out)
  string(APPEND out "${build_out}")
endif()
file(REMOVE_RECURSE ${WORK})

if(NOT configured EQUAL 0)
  message(FATAL_ERROR "${CASE}: the project did not configure:\n${out}")
endif()
if(expected STREQUAL "")
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "${CASE}: the sound layers did not build:\n${out}")
  endif()
else()
  if(built EQUAL 0)
    message(FATAL_ERROR "${CASE}: the build succeeded; it must fail with \"${expected}\":\n${out}")
  endif()
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${CASE}: the build failed, but not with \"${expected}\":\n${out}")
  endif()
endif()
message(STATUS "${CASE}: as expected")
