# Runs the include check of every build on a small tree of its own, written into WORK_DIR,
# whose includes escape the layers' roots, and checks that it names both faults.
file(REMOVE_RECURSE "${WORK_DIR}")
file(WRITE "${WORK_DIR}/src/graphics/Escapes.cpp"
     "#include \"graphics/FaceLayout.h\"\n#include \"../shell/Simulator.h\"\n#include \"gui/QvSkin.h\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -DLAYERS=platform,graphics -P ${RULES}
                RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_QUIET)
if(result EQUAL 0)
  message(FATAL_ERROR "The include check took includes that escape the layers")
endif()
foreach(fault "relative include \"../shell/Simulator.h\"" "include \"gui/QvSkin.h\" names no layer")
  string(FIND "${output}" "${fault}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The include check did not name: ${fault}\n${output}")
  endif()
endforeach()
string(FIND "${output}" "FaceLayout" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "The include check refused an include that names its layer\n${output}")
endif()
