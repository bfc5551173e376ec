# Writes the build's version and date into OUTPUT, a header for the about box: the
# project's VERSION, followed by the commit when SOURCE_DIR is a git checkout, and the
# date of the build (SOURCE_DATE_EPOCH, when set, fixes it). The file is rewritten only
# when its text changes, so an unchanged build compiles nothing again.
set(version "${VERSION}")
find_program(git_program git)
if(git_program)
  execute_process(
    COMMAND "${git_program}" -C "${SOURCE_DIR}" rev-parse --short HEAD
    OUTPUT_VARIABLE commit
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET
    RESULT_VARIABLE failed)
  if(NOT failed AND commit)
    string(APPEND version " (${commit})")
  endif()
endif()
string(TIMESTAMP date "%Y-%m-%d" UTC)
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "#pragma once

// Written by the build: the version and the date of this build of the program.
#define QV_BUILD_VERSION \"${version}\"
#define QV_BUILD_DATE \"${date}\"
")
