# hushwell_settings_probe.exe: runs the real settings storage from whatever folder it is
# copied to, for the end-to-end tests of portable mode, the settings path and safe saving.

add_executable(hushwell_settings_probe ${CMAKE_CURRENT_LIST_DIR}/settings_probe.cpp)
target_link_libraries(hushwell_settings_probe PRIVATE hushwell_win32)
target_link_options(hushwell_settings_probe PRIVATE -municode)
set_target_properties(hushwell_settings_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
hushwell_warnings(hushwell_settings_probe)
