# Run at every build (cmake -P) with SOURCE_DIR and LAYERS (the folders of src/, separated by
# commas). Fails on an include that escapes the include roots of the layers: a relative one
# ("../x.h", "./x.h") anywhere in the project, and in src/ any quoted include that does not
# name a layer's folder first, since the compiler would find it beside the including file
# whatever that file's layer may see.
string(REPLACE "," "|" layers "${LAYERS}")
file(GLOB_RECURSE files "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/app/*.h"
     "${SOURCE_DIR}/app/*.cpp" "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.cpp"
     "${SOURCE_DIR}/bench/*.h" "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/tools/*.h" "${SOURCE_DIR}/tools/*.cpp")
set(faults "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" target "${line}")
    if(target MATCHES "(^|/)\\.\\.?/")
      list(APPEND faults "${name}: relative include \"${target}\"")
    elseif(name MATCHES "^src/" AND NOT target MATCHES "^(${layers})/" AND NOT target STREQUAL "BuildInfo.h")
      list(APPEND faults "${name}: include \"${target}\" names no layer")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that escape the layers' include roots:\n  ${text}")
endif()
