# End-to-end tests: the real Hushwell.exe under Wine, steered by our test driver. One ctest
# test per tests/e2e/test_*.py file; inside it every test method gets its own Wine prefix,
# wineserver and Xvfb display (harness.py), so the files run in parallel.

add_executable(hushwell_testdriver ${CMAKE_SOURCE_DIR}/tools/testdriver/testdriver.cpp)
# A console program, so that its JSON lines reach a redirected standard output as they are.
target_link_options(hushwell_testdriver PRIVATE -municode)
target_link_libraries(hushwell_testdriver PRIVATE user32 version)
hushwell_warnings(hushwell_testdriver)

# Another program that wants the user's input: what a break blocks must not reach it.
add_executable(hushwell_input_witness ${CMAKE_SOURCE_DIR}/tools/input_witness/input_witness.cpp)
target_link_options(hushwell_input_witness PRIVATE -municode)
target_link_libraries(hushwell_input_witness PRIVATE user32)
hushwell_warnings(hushwell_input_witness)

find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
    message(STATUS "Python 3 not found: the end-to-end tests are not registered")
    return()
endif()

set(HUSHWELL_E2E_DIR ${CMAKE_BINARY_DIR}/e2e)
set(hushwell_e2e_environment
    "HUSHWELL_EXE=$<TARGET_FILE:Hushwell>"
    "HUSHWELL_TESTDRIVER=$<TARGET_FILE:hushwell_testdriver>"
    "HUSHWELL_INPUT_WITNESS=$<TARGET_FILE:hushwell_input_witness>"
    "HUSHWELL_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    "HUSHWELL_E2E_DIR=${HUSHWELL_E2E_DIR}"
    "PYTHONDONTWRITEBYTECODE=1")

# The template prefix is made once per run; every test copies it.
add_test(NAME e2e_template
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/e2e/harness.py make-template)
set_tests_properties(e2e_template PROPERTIES
    FIXTURES_SETUP e2e_prefix
    ENVIRONMENT "${hushwell_e2e_environment}"
    LABELS e2e
    TIMEOUT 120)

file(GLOB hushwell_e2e_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/test_*.py)
foreach(test_file IN LISTS hushwell_e2e_tests)
    get_filename_component(test_name ${test_file} NAME_WE)
    add_test(NAME e2e_${test_name}
             COMMAND ${Python3_EXECUTABLE} -m unittest -v ${test_name}
             WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/e2e)
    set_tests_properties(e2e_${test_name} PROPERTIES
        FIXTURES_REQUIRED e2e_prefix
        ENVIRONMENT "${hushwell_e2e_environment}"
        LABELS e2e
        TIMEOUT 300)
endforeach()
