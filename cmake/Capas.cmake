# The layer of every library, lowest first (see ARCHITECTURE.md, "Layers").
# A library may link only libraries of a lower layer; a ui library may also
# link the plain library of its own folder. A library missing here fails
# the test too: place it when you add it.
set(ZEL_CAPAS
  zel_core=0 zel_core_ui=1
  zel_platform=2
  zel_controls=3 zel_controls_ui=4 zel_works_finder=3 zel_works_finder_ui=4
  zel_listing=5 zel_listing_ui=6
  zel_building=7 zel_building_ui=8 zel_columns=8
  zel_concrete=9 zel_concrete_ui=10 zel_steel=9 zel_steel_ui=10 zel_timber=9 zel_timber_ui=10
  zel_masonry=9 zel_masonry_ui=10 zel_foundations=9 zel_foundations_ui=10
  zel_shell_common=11 zel_shell_common_ui=12
  zel_shell=13 zel_shell_ui=14 zel_section_checker=13 zel_section_checker_ui=14)

# What a program must never link, directly or through any library it links:
# Talmor shares the core, platform, controls, building data, listings and
# shell/common with Zelvarin, but no element code, no Zelvarin shell and no
# works finder.
set(ZEL_PROGRAMAS_PROHIBIDOS
  "talmor=zel_shell zel_shell_ui zel_concrete zel_concrete_ui zel_steel zel_steel_ui zel_timber zel_timber_ui zel_masonry zel_masonry_ui zel_foundations zel_foundations_ui zel_works_finder zel_works_finder_ui")

# Writes, for the link-set test, each library's layer and direct links, and
# each checked program's direct links and forbidden libraries.
function(zel_escribe_enlaces archivo)
  set(_txt "")
  foreach(_par ${ZEL_PROGRAMAS_PROHIBIDOS})
    string(REGEX REPLACE "=.*$" "" _prog "${_par}")
    string(REGEX REPLACE "^[^=]*=" "" _prohibidos "${_par}")
    get_target_property(_deps ${_prog} LINK_LIBRARIES)
    set(_zel "")
    foreach(_d ${_deps})
      if(_d MATCHES "^zel_")
        list(APPEND _zel ${_d})
      endif()
    endforeach()
    string(REPLACE ";" " " _zel "${_zel}")
    string(APPEND _txt "programa ${_prog} ${_zel}\n")
    string(APPEND _txt "prohibe ${_prog} ${_prohibidos}\n")
  endforeach()
  foreach(_par ${ZEL_CAPAS})
    string(REPLACE "=" ";" _p ${_par})
    list(GET _p 0 _t)
    string(APPEND _txt "capa ${_par}\n")
  endforeach()
  get_property(_libs GLOBAL PROPERTY ZEL_LIBRARIES)
  foreach(_t ${_libs})
    get_target_property(_deps ${_t} LINK_LIBRARIES)
    set(_zel "")
    foreach(_d ${_deps})
      if(_d MATCHES "^zel_")
        list(APPEND _zel ${_d})
      endif()
    endforeach()
    string(REPLACE ";" " " _zel "${_zel}")
    string(APPEND _txt "enlaza ${_t} ${_zel}\n")
  endforeach()
  file(WRITE ${archivo} "${_txt}")
endfunction()
