# Helpers of the layered libraries in src/.

# Root: the include root of the core layer Layer, a folder in the build tree holding a
# folder named after the layer with a link to each of its headers, so that they are
# reached as "Layer/Header.h" and nothing else: neither the layers above nor the layer's
# own Qt side in its gui/ folder.
function(qv_core_root Root Layer)
  set(root "${CMAKE_CURRENT_BINARY_DIR}/layers/core/${Layer}")
  file(MAKE_DIRECTORY "${root}/${Layer}")
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${Layer}/*.h")
  foreach(header IN LISTS headers)
    get_filename_component(name "${header}" NAME)
    file(CREATE_LINK "${header}" "${root}/${Layer}/${name}" SYMBOLIC)
  endforeach()
  set(${Root} "${root}" PARENT_SCOPE)
endfunction()

# Root: the include root of the Qt side of Layer, a folder in the build tree with a link
# Layer/gui to the layer's gui/ folder, reached as "Layer/gui/Header.h".
function(qv_gui_root Root Layer)
  set(root "${CMAKE_CURRENT_BINARY_DIR}/layers/gui/${Layer}")
  file(MAKE_DIRECTORY "${root}/${Layer}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${Layer}/gui" "${root}/${Layer}/gui" SYMBOLIC)
  set(${Root} "${root}" PARENT_SCOPE)
endfunction()

# Checks: one generated source for every header of Folder that none of Sources includes,
# so that every header is compiled inside its own layer, with only that layer's include
# roots, and one that points up a layer fails there.
function(qv_header_checks Checks Folder Sources Headers)
  set(included "")
  foreach(source IN LISTS Sources)
    file(STRINGS "${source}" lines REGEX "^#include \"${Folder}/[^/\"]+\\.h\"")
    list(APPEND included ${lines})
  endforeach()
  set(checks "")
  foreach(header IN LISTS Headers)
    get_filename_component(name "${header}" NAME)
    set(line "#include \"${Folder}/${name}\"")
    if(NOT line IN_LIST included)
      get_filename_component(stem "${header}" NAME_WE)
      set(check "${CMAKE_CURRENT_BINARY_DIR}/headerchecks/${Folder}/${stem}Check.cpp")
      file(CONFIGURE OUTPUT "${check}" CONTENT "${line}\n")
      list(APPEND checks "${check}")
    endif()
  endforeach()
  set(${Checks} ${checks} PARENT_SCOPE)
endfunction()
