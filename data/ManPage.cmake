# cmake -DPROGRAM=path -DOUTPUT=file -DVERSION=x -P ManPage.cmake: writes the manual page
# of the runner from its --help text. The first line "qv - summary" becomes the NAME
# section, every line "Heading:" at the left margin a section, and the text between
# them is kept as it is laid out.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${PROGRAM}" --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${result}")
endif()

string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "\n$" "" help "${help}")
# Semicolons would split the list of lines: they travel as a control character.
string(ASCII 1 semicolon)
string(REPLACE ";" "${semicolon}" help "${help}")
string(REPLACE "\n" ";" lines "${help}")

list(POP_FRONT lines name)
list(POP_FRONT lines blank)
set(page ".TH QV 1 \"\" \"Quorvantinumerix ${VERSION}\" \"User Commands\"\n.SH NAME\n${name}\n")
set(page "${page}.SH DESCRIPTION\n.nf\n")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Z][A-Za-z ]*):$")
    string(TOUPPER "${CMAKE_MATCH_1}" heading)
    set(page "${page}.fi\n.SH ${heading}\n.nf\n")
  elseif(line MATCHES "^[.']")
    set(page "${page}\\&${line}\n")
  else()
    set(page "${page}${line}\n")
  endif()
endforeach()
set(page "${page}.fi\n")
string(REPLACE "${semicolon}" ";" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
