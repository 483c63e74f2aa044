# libFuzzer targets for the code that reads untrusted text. Off unless asked for, and only
# with clang: -DCMAKE_CXX_COMPILER=clang++ -DHUSHWELL_FUZZ=ON (tools/run-fuzz does this).

option(HUSHWELL_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(HUSHWELL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "HUSHWELL_FUZZ needs clang, not ${CMAKE_CXX_COMPILER_ID}")
    endif()
    set(hushwell_fuzz_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all
                                 -fno-omit-frame-pointer)
    # The library is instrumented for coverage; only the fuzz target links the fuzzer's main.
    target_compile_options(hushwell_core PRIVATE -fsanitize=fuzzer-no-link ${hushwell_fuzz_sanitizers})

    add_executable(hushwell_settings_fuzz ${CMAKE_SOURCE_DIR}/tests/fuzz/settings_reader_fuzz.cpp)
    target_link_libraries(hushwell_settings_fuzz PRIVATE hushwell_core)
    target_compile_options(hushwell_settings_fuzz PRIVATE -fsanitize=fuzzer ${hushwell_fuzz_sanitizers})
    target_link_options(hushwell_settings_fuzz PRIVATE -fsanitize=fuzzer ${hushwell_fuzz_sanitizers})
    hushwell_warnings(hushwell_settings_fuzz)
endif()
