# A subsystem is two libraries: its rules (postings, numbering, queries;
# plain functions over the core library, no widget) and its windows with the
# report layouts they print. The rules link only the core library and the
# rules of the subsystems named in DEPENDS; the windows add the widgets
# library and those subsystems' windows.
#
#   vekoral_subsystem(basedata RULES goods numbering DEPENDS app)
#
# RULES names files without their extension (goods.h and goods.cpp); every
# other source of the folder belongs to the windows. The layering is
# recorded for the layer check (scripts/check_layers.py).
function(vekoral_subsystem name)
  cmake_parse_arguments(S "" "" "RULES;DEPENDS" ${ARGN})
  set(rules)
  foreach(base ${S_RULES})
    foreach(ext h cpp)
      if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${base}.${ext})
        list(APPEND rules ${CMAKE_CURRENT_SOURCE_DIR}/${base}.${ext})
      endif()
    endforeach()
  endforeach()
  file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(windows ${all})
  if(rules)
    list(REMOVE_ITEM windows ${rules})
  endif()

  add_library(vekoral_${name}_rules STATIC ${rules})
  target_link_libraries(vekoral_${name}_rules PUBLIC vekoral_core)
  # A subsystem whose windows are still to come (its rules serve others
  # already) gets a windows target that only passes its rules on.
  if(windows)
    add_library(vekoral_${name}_windows STATIC ${windows})
    set(scope PUBLIC)
  else()
    add_library(vekoral_${name}_windows INTERFACE)
    set(scope INTERFACE)
  endif()
  target_link_libraries(vekoral_${name}_windows ${scope} vekoral_${name}_rules vekoral_widgets)
  foreach(dep ${S_DEPENDS})
    target_link_libraries(vekoral_${name}_rules PUBLIC vekoral_${dep}_rules)
    target_link_libraries(vekoral_${name}_windows ${scope} vekoral_${dep}_windows)
  endforeach()

  string(JOIN " " deps ${S_DEPENDS})
  string(JOIN " " rulefiles ${S_RULES})
  set_property(GLOBAL APPEND PROPERTY VEKORAL_LAYERS "${name}|${deps}|${rulefiles}")
endfunction()

# Writes the recorded layering for the layer check.
function(vekoral_write_layers file)
  get_property(layers GLOBAL PROPERTY VEKORAL_LAYERS)
  string(JOIN "\n" text ${layers})
  file(WRITE ${file} "${text}\n")
endfunction()
