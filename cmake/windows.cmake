# SPDX-FileCopyrightText: 2026 The Vornak developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build: a GUI program with no console, with the game's icon and
# version information in its resources, and the portable zip and per-user
# installer made from it (target windows_package, docs/windows.md).
enable_language(RC)
set_target_properties(vornak PROPERTIES WIN32_EXECUTABLE ON)

# Explorer's and the Start menu's icon, from the PNGs rendered for Linux.
set(windows_icon ${CMAKE_CURRENT_BINARY_DIR}/icons/${PROJECT_NAME}.ico)
set(windows_icon_pngs "")
foreach(size 16 32 48 256)
    list(APPEND windows_icon_pngs ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${VORNAK_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${windows_icon} COMMAND vornak_icofile ${windows_icon} ${windows_icon_pngs}
    DEPENDS vornak_icofile ${windows_icon_pngs} VERBATIM)
set(VORNAK_WINDOWS_ICON ${windows_icon})
set(VORNAK_WINDOWS_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/vornak.manifest)
configure_file(data/windows/vornak.manifest.in vornak.manifest @ONLY)
configure_file(data/windows/vornak.rc.in vornak.rc @ONLY)
target_sources(vornak PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/vornak.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/vornak.rc PROPERTIES
    OBJECT_DEPENDS "${windows_icon};${VORNAK_WINDOWS_MANIFEST}")

# The zip and the installer, in windows/ of the build folder, from the Qt
# that the game was built with and MinGW's runtime, whose DLLs GCC names.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "The Windows package takes its runtime from MinGW-w64's GCC, not ${CMAKE_CXX_COMPILER_ID}")
endif()
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE windows_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
    OUTPUT_VARIABLE windows_winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(windows_gcc_dir ${windows_libstdcxx} DIRECTORY)
get_filename_component(windows_winpthread_dir ${windows_winpthread} DIRECTORY)
add_custom_target(windows_package
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VORNAK_SOURCE_DATE_EPOCH}
        STRIP=${CMAKE_STRIP}
        ${CMAKE_CURRENT_SOURCE_DIR}/scripts/windows/package $<TARGET_FILE:vornak> ${windows_icon}
        ${QT6_INSTALL_PREFIX} "${windows_gcc_dir}" "${windows_winpthread_dir}"
        ${PROJECT_VERSION} ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/windows
    DEPENDS vornak ${windows_icon} VERBATIM)

# A bare Qt window, built the same way, that the start-up benchmark under wine
# compares the game with (make bench-windows).
add_executable(barewindow EXCLUDE_FROM_ALL bench/barewindow.cpp)
target_link_libraries(barewindow PRIVATE Qt6::Widgets)
set_target_properties(barewindow PROPERTIES WIN32_EXECUTABLE ON)

# The window styles of a window of the game under wine, which make
# test-windows checks: a probe of its own, not shipped.
add_executable(windowstyles EXCLUDE_FROM_ALL tests/windows/windowstyles.cpp)
target_link_options(windowstyles PRIVATE -static)
