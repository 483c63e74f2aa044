# The programs bench/run measures Hushwell.exe with: the smallest tray program of our own
# (a hidden window, one icon, a thread waking every 2 s), the yardstick that makes Wine's
# own cost cancel out, and the probe that reads a running process's threads, handles, GDI
# objects and windows from outside (the soak tests compile the same source themselves).
# Built in every Windows build so that they keep compiling cleanly; bench/run builds them
# on demand.

if(NOT WIN32)
    return()
endif()

add_executable(hushwell_bench_baseline WIN32 ${CMAKE_SOURCE_DIR}/bench/baseline/baseline_win32.cpp)
target_link_libraries(hushwell_bench_baseline PRIVATE user32 shell32)
target_link_options(hushwell_bench_baseline PRIVATE -municode -mwindows)
set_target_properties(hushwell_bench_baseline PROPERTIES
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
hushwell_warnings(hushwell_bench_baseline)

add_executable(hushwell_process_probe ${CMAKE_SOURCE_DIR}/tests/process_probe/process_probe.cpp)
# A console program, so that its JSON lines reach a redirected standard output as they are.
target_link_options(hushwell_process_probe PRIVATE -municode)
target_link_libraries(hushwell_process_probe PRIVATE user32 psapi)
set_target_properties(hushwell_process_probe PROPERTIES
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
hushwell_warnings(hushwell_process_probe)
