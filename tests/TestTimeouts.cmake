# SPDX-License-Identifier: GPL-3.0-or-later
# Every timeout of the tests guards against a hang and is never a speed check: each is a figure
# that a quick, idle machine meets with room to spare, times one factor for this machine, worked
# out here from its cores (as nproc counts them, so taskset is seen) and its load when the build is
# configured. BREVOLT_TEST_TIMEOUT_SCALE, set in the environment, is taken as it is instead.
# ctest's TIMEOUTs, the Python and shell harnesses (BREVOLT_TEST_TIMEOUT_SCALE in each test's
# environment, read by tests/support/timeouts.py) and the C++ tests' waits
# (tests/support/Timeouts.h) all read this one factor.
if(DEFINED ENV{BREVOLT_TEST_TIMEOUT_SCALE})
  set(BREVOLT_TEST_TIMEOUT_SCALE $ENV{BREVOLT_TEST_TIMEOUT_SCALE})
else()
  execute_process(COMMAND nproc OUTPUT_VARIABLE cores OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(READ /proc/loadavg loadavg)
  string(REGEX MATCH "^[0-9]+" load "${loadavg}")
  # Twice the figure on any machine, more where fewer than four cores share the tests' processes,
  # and a share more for each core's worth of other work.
  math(EXPR per_core "(8 + ${cores} - 1) / ${cores}")
  if(per_core LESS 2)
    set(per_core 2)
  endif()
  math(EXPR busy "(2 * ${cores} + ${load} - 1) / ${cores}")
  math(EXPR BREVOLT_TEST_TIMEOUT_SCALE "${per_core} * ${busy}")
endif()
if(NOT BREVOLT_TEST_TIMEOUT_SCALE MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "BREVOLT_TEST_TIMEOUT_SCALE must be a whole number from 1: "
                      "'${BREVOLT_TEST_TIMEOUT_SCALE}'")
endif()
message(STATUS "Test timeouts: ${BREVOLT_TEST_TIMEOUT_SCALE} × each test's own figure")

# What every test is started with: the factor, and the folder of the harnesses' shared modules.
set(BREVOLT_TEST_ENVIRONMENT BREVOLT_TEST_TIMEOUT_SCALE=${BREVOLT_TEST_TIMEOUT_SCALE}
    PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/support)

# brevolt_timeout(VAR SECONDS): SECONDS scaled for this machine, in VAR.
function(brevolt_timeout var seconds)
  math(EXPR scaled "${seconds} * ${BREVOLT_TEST_TIMEOUT_SCALE}")
  set(${var} ${scaled} PARENT_SCOPE)
endfunction()

# brevolt_test_timeout(SECONDS TEST...): each TEST may take SECONDS, scaled, and is started with
# the tests' environment.
function(brevolt_test_timeout seconds)
  brevolt_timeout(scaled ${seconds})
  set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${scaled})
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT ${BREVOLT_TEST_ENVIRONMENT})
endfunction()

# brevolt_discover_tests(TARGET SECONDS LABEL [SET NAME=VALUE] [PROPERTIES...]): the GoogleTest
# cases of TARGET, labelled, each allowed SECONDS scaled, with the factor in its environment and
# NAME set to VALUE. (gtest_discover_tests takes each property's value as one word: a list of
# variables would fall apart, so the factor and NAME go in two properties.)
function(brevolt_discover_tests target seconds label)
  cmake_parse_arguments(D "" "SET" "PROPERTIES" ${ARGN})
  brevolt_timeout(scaled ${seconds})
  brevolt_timeout(discovery 60)
  set(properties LABELS ${label} TIMEOUT ${scaled}
      ENVIRONMENT BREVOLT_TEST_TIMEOUT_SCALE=${BREVOLT_TEST_TIMEOUT_SCALE})
  if(D_SET)
    string(FIND "${D_SET}" "=" equals)
    string(SUBSTRING "${D_SET}" 0 ${equals} name)
    math(EXPR after "${equals} + 1")
    string(SUBSTRING "${D_SET}" ${after} -1 value)
    list(APPEND properties ENVIRONMENT_MODIFICATION ${name}=set:${value})
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT ${discovery}
                       PROPERTIES ${properties} ${D_PROPERTIES})
endfunction()
