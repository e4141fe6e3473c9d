# zel_discover_suites(<target> [PER_TEST] SHUFFLE_SEED <n> ENVIRONMENT <k=v...> TIMEOUT <s>)
#
# Registers with ctest one test per GoogleTest suite of <target>, run as
# `<target> --gtest_filter=<Suite>.* --gtest_shuffle --gtest_random_seed=<n>`
# (so a test that leans on what an earlier one of its suite left behind
# fails by its name), listed after every link. One process
# per suite instead of one per test: a library's thousand short tests each
# paid a process start, a test main and its set-up, a fifth of the whole
# test run's CPU. A failure still names the test (the suite's output shows
# it); one test alone: `build/tests_bin/<target> --gtest_filter=Suite.Test`.
# PER_TEST keeps a process per test, for executables whose tests are each
# long (the self-check harness's windows): ctest spreads them over its jobs.
# Tests named in tests/costes_ctest.txt take their COST from it (the longest
# start first on a fresh build, whose ctest has no timings yet); the table is
# read when an executable links, and rewritten by tools/costes_ctest.sh.
function(zel_discover_suites target)
  cmake_parse_arguments(ZS "PER_TEST" "TIMEOUT;SHUFFLE_SEED" "ENVIRONMENT" ${ARGN})
  set(_per_test OFF)
  if(ZS_PER_TEST)
    set(_per_test ON)
  endif()
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${target}> -DOUT=${_out}
            "-DENVIRONMENT=${ZS_ENVIRONMENT}" -DTIMEOUT=${ZS_TIMEOUT} -DSEED=${ZS_SHUFFLE_SEED}
            -DPER_TEST=${_per_test} -DCOSTS=${CMAKE_SOURCE_DIR}/tests/costes_ctest.txt
            -P ${CMAKE_SOURCE_DIR}/cmake/ZelSuitesScan.cmake
    BYPRODUCTS ${_out}
    VERBATIM)
  set(_inc ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
  file(WRITE ${_inc}
    "if(EXISTS \"${_out}\")\n  include(\"${_out}\")\n"
    "else()\n  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_inc})
endfunction()
