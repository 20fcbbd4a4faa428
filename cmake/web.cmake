# SPDX-FileCopyrightText: 2026 The Vornak developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game as a web page, on a static Qt for WebAssembly (make build-web,
# docs/web.md).

# The dialogs run nested event loops, which a page can only have when the
# code can pause and resume on the browser's own loop; asyncify does that, at
# a size that -Os keeps down.
target_link_options(vornak PRIVATE -sASYNCIFY -Os)
# What a page needs of the program's start-up that a desktop does itself.
target_sources(vornak_core PRIVATE src/app/pagewindows.cpp)

# A page sees none of the system's fonts: the layout's are built in, as they
# are on Linux, uncompressed, as the web server compresses the whole.
set(VORNAK_WEB_FONTS /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
    CACHE STRING "The fonts built into the page")
set(web_fonts "")
foreach(font ${VORNAK_WEB_FONTS})
    get_filename_component(name ${font} NAME)
    configure_file(${font} ${CMAKE_CURRENT_BINARY_DIR}/fonts/${name} COPYONLY)
    list(APPEND web_fonts ${CMAKE_CURRENT_BINARY_DIR}/fonts/${name})
endforeach()
vornak_add_pictures(vornak fonts ${web_fonts})

# The folder for a web server and its zip, in web/ of the build folder.
add_custom_target(web_package
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VORNAK_SOURCE_DATE_EPOCH}
        ${CMAKE_CURRENT_SOURCE_DIR}/scripts/web/package $<TARGET_FILE_DIR:vornak> ${QT6_INSTALL_PREFIX}
        ${PROJECT_VERSION} ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/web "${VORNAK_WEB_FONTS}"
    DEPENDS vornak VERBATIM)

# A bare Qt window, built the same way, that the start-up benchmark compares
# the game with (make bench-web).
qt_add_executable(barewindow EXCLUDE_FROM_ALL bench/barewindow.cpp)
target_link_libraries(barewindow PRIVATE Qt6::Widgets)
target_link_options(barewindow PRIVATE -sASYNCIFY -Os)

# The game with a control lost once it runs, for the page's end after a
# runtime error (make test-web builds it; tests/probe/goneprobe.cpp).
qt_add_executable(vornak_goneprobe EXCLUDE_FROM_ALL src/app/main.cpp tests/probe/goneprobe.cpp)
target_link_libraries(vornak_goneprobe PRIVATE vornak_core)
target_compile_definitions(vornak_goneprobe PRIVATE ${vornak_main_definitions})
target_link_options(vornak_goneprobe PRIVATE -sASYNCIFY -Os)
vornak_add_pictures(vornak_goneprobe probefonts ${web_fonts})
# The test hands it the control's name through the environment.
set_target_properties(vornak_goneprobe PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)
