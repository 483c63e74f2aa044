# The licence texts that ship beside Hushwell.exe, and the stand-in host that lets the
# end-to-end tests drive the settings and About windows without the tray.

set(hushwell_licenses_source ${CMAKE_SOURCE_DIR}/THIRD_PARTY_LICENSES.txt)
set(hushwell_licenses_output ${CMAKE_BINARY_DIR}/THIRD_PARTY_LICENSES.txt)
add_custom_command(OUTPUT ${hushwell_licenses_output}
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${hushwell_licenses_source}
                           ${hushwell_licenses_output}
                   DEPENDS ${hushwell_licenses_source}
                   COMMENT "Copying THIRD_PARTY_LICENSES.txt beside Hushwell.exe")
add_custom_target(hushwell_licenses ALL DEPENDS ${hushwell_licenses_output})
add_dependencies(Hushwell hushwell_licenses)

if(CMAKE_CROSSCOMPILING)
    # Same manifest as the product (common controls 6 for the link, system DPI awareness)
    # and the same icon, so the windows look and scale as they do in Hushwell.exe.
    add_executable(hushwell_dialog_host WIN32 ${CMAKE_SOURCE_DIR}/tools/dialog_host/dialog_host.cpp
                                              ${CMAKE_SOURCE_DIR}/tools/dialog_host/text_fit_report.cpp
                                              ${CMAKE_SOURCE_DIR}/resources/hushwell.rc)
    target_link_libraries(hushwell_dialog_host PRIVATE hushwell_win32)
    target_link_options(hushwell_dialog_host PRIVATE -municode -mwindows)
    set_target_properties(hushwell_dialog_host PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    hushwell_warnings(hushwell_dialog_host)
endif()
