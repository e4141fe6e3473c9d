# One static library per source folder.
#
#   zel_library(NAME <target> [QT] [DEPS <targets...>])
#
# Sources are the folder's *.cpp except *_test.cpp; the tests of the folder
# (*_test.cpp) become one GoogleTest executable <target>_tests, registered
# with ctest. A library without QT is plain C++: it must not depend on Qt nor
# on any library that does, so the engineering and window logic stays
# testable without a display. The check below makes CMake refuse a plain
# library that would link Qt.
function(zel_library)
  cmake_parse_arguments(ZL "QT" "NAME" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB _all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  set(_src ${_all})
  if(_tests)
    list(REMOVE_ITEM _src ${_tests})
  endif()
  if(NOT _src)
    # A folder that has no code yet still yields a target others can name.
    set(_src ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  if(ZL_QT)
    # Listing the headers lets AUTOMOC see a new Q_OBJECT class on the next
    # build, instead of a stale moc list that fails to link.
    file(GLOB _headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(APPEND _src ${_headers})
  endif()
  add_library(${ZL_NAME} STATIC ${_src})
  set_property(GLOBAL APPEND PROPERTY ZEL_LIBRARIES ${ZL_NAME})
  target_include_directories(${ZL_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  set_target_properties(${ZL_NAME} PROPERTIES ZEL_QT ${ZL_QT})
  if(ZL_QT)
    set_target_properties(${ZL_NAME} PROPERTIES AUTOMOC ON)
  endif()
  foreach(_d ${ZL_DEPS})
    if(NOT ZL_QT)
      if(_d MATCHES "^Qt6?::")
        message(FATAL_ERROR "${ZL_NAME} is a plain C++ library and must not link ${_d}")
      endif()
      if(TARGET ${_d})
        get_target_property(_dq ${_d} ZEL_QT)
        if(_dq)
          message(FATAL_ERROR "${ZL_NAME} is a plain C++ library and must not link the Qt library ${_d}")
        endif()
      endif()
    endif()
  endforeach()
  target_link_libraries(${ZL_NAME} PUBLIC ${ZL_DEPS})
  if(_tests)
    add_executable(${ZL_NAME}_tests ${_tests})
    set_target_properties(${ZL_NAME}_tests PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests_bin)
    if(ZL_QT)
      set_target_properties(${ZL_NAME}_tests PROPERTIES AUTOMOC ON)
    endif()
    target_link_libraries(${ZL_NAME}_tests PRIVATE ${ZL_NAME} ${ZL_TEST_DEPS} GTest::gtest GTest::gmock)
    if(ZL_QT)
      target_link_libraries(${ZL_NAME}_tests PRIVATE zel_testmain_qt)
    else()
      target_link_libraries(${ZL_NAME}_tests PRIVATE zel_testmain_plain)
    endif()
    add_dependencies(${ZL_NAME}_tests zel_data)
    gtest_discover_tests(${ZL_NAME}_tests
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "ZEL_PROGRAM_DIR=${ZEL_BIN_DIR}"
                 TIMEOUT 300)
  endif()
endfunction()
