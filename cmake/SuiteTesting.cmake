# Environment every test runs in: the offscreen platform unless a test asks
# for a real X server, a pinned locale, and sanitizer options that stop at the
# first fault.
set(SUITE_TEST_ENV
  "QT_QPA_PLATFORM=offscreen"
  "LC_ALL=C.UTF-8"
  "DBUS_SESSION_BUS_ADDRESS=disabled:"
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
)

# suite_add_gtest(target sources... LIBS libs...)
function(suite_add_gtest target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} suite_test_support GTest::gtest)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${SUITE_TEST_ENV}" TIMEOUT 300)
endfunction()

# Environment of the tests that run a program in a real X server.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/xdg-runtime)
file(CHMOD ${CMAKE_BINARY_DIR}/xdg-runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(SUITE_SMOKE_ENV
  "LC_ALL=C.UTF-8"
  "DBUS_SESSION_BUS_ADDRESS=disabled:"
  "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0"
)

# suite_add_xserver_test(NAME name COMMAND command... [ENVIRONMENT env...]
#                        [TIMEOUT seconds]): a test that runs a program in a
# real X server of its own (through xvfb-run). Such tests take turns, and are
# left out where no xvfb-run is installed.
find_program(XVFB_RUN xvfb-run)
function(suite_add_xserver_test)
  cmake_parse_arguments(ARG "" "NAME;TIMEOUT" "COMMAND;ENVIRONMENT" ${ARGN})
  if(NOT XVFB_RUN)
    return()
  endif()
  if(NOT ARG_ENVIRONMENT)
    set(ARG_ENVIRONMENT ${SUITE_SMOKE_ENV})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 180)
  endif()
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_COMMAND})
  set_tests_properties(${ARG_NAME} PROPERTIES
    ENVIRONMENT "${ARG_ENVIRONMENT}" TIMEOUT ${ARG_TIMEOUT} RESOURCE_LOCK xserver)
endfunction()
