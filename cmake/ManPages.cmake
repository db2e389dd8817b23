# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages, with the version filled in and compressed as Debian
# installs them.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(man_pages)
foreach(page tavrolin1.1 tavrolin-sim.1)
    configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page} ${PROJECT_BINARY_DIR}/man/${page} @ONLY)
    add_custom_command(
        OUTPUT ${PROJECT_BINARY_DIR}/man/${page}.gz
        COMMAND ${GZIP_PROGRAM} -9nf -k ${PROJECT_BINARY_DIR}/man/${page}
        DEPENDS ${PROJECT_BINARY_DIR}/man/${page}
        COMMENT "Compressing ${page}")
    list(APPEND man_pages ${PROJECT_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
