# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in a build folder: one package with both programs, the
# picture module, the manual pages, the desktop entry, icons and AppStream
# data. Its dependencies come from the binaries (dpkg-shlibdeps).
set(CPACK_PACKAGE_NAME tavrolin1)
set(CPACK_PACKAGE_VERSION ${TAVROLIN_VERSION})
# The programs report the upstream version; the package adds its revision.
set(TAVROLIN_DEBIAN_REVISION 1 CACHE STRING "Debian revision of the package")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TAVROLIN_DEBIAN_REVISION})
set(CPACK_PACKAGE_VENDOR "tavrolin1")
set(CPACK_PACKAGE_CONTACT "tavrolin1 maintainers <maintainers@tavrolin1.example.org>" CACHE STRING
    "Maintainer named in the package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulation of the equilibrium H2 + I2 <=> 2 HI")
set(CPACK_PACKAGE_DESCRIPTION
    "A teaching simulation of the gas-phase equilibrium between hydrogen, iodine\n"
    "and hydrogen iodide: starting concentrations and a temperature in, twenty\n"
    "simulated hours of concentration curves and rate arrows out. tavrolin-sim\n"
    "runs the same model from the command line for worksheets.")
string(CONCAT CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL ${TAVROLIN_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped by the Debian generator itself, which keeps what it strips in the
# tavrolin1-dbgsym package.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebugPackage.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binaries do not name: the plot's typeface. The computed
# dependencies are added to this.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# The file dialogs' and message boxes' own words in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# Found next to the module when dpkg-shlibdeps looks for its libraries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/tools)
# The licence and the changelogs (upstream's and the package's), where Debian
# keeps them.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tavrolin1)
configure_file(${PROJECT_SOURCE_DIR}/resources/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${doc_dir})
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
    COMMAND ${GZIP_PROGRAM} -9n -c ${PROJECT_SOURCE_DIR}/CHANGELOG.md > ${PROJECT_BINARY_DIR}/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md
    COMMENT "Compressing the changelog")
set(TAVROLIN_DEBIAN_VERSION ${TAVROLIN_VERSION}-${TAVROLIN_DEBIAN_REVISION})
# Below this build's entry, one for each earlier release in CHANGELOG.md: every
# one of them is older than any build of the latest.
set(TAVROLIN_EARLIER_RELEASES "")
find_program(DATE_PROGRAM date)
list(SUBLIST TAVROLIN_RELEASES 1 -1 earlier_numbers)
list(SUBLIST TAVROLIN_RELEASE_DATES 1 -1 earlier_dates)
foreach(number day IN ZIP_LISTS earlier_numbers earlier_dates)
    execute_process(COMMAND ${DATE_PROGRAM} -R -u -d "${day} 12:00"
                    OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(APPEND TAVROLIN_EARLIER_RELEASES
           "\n\ntavrolin1 (${number}-1) unstable; urgency=medium\n\n"
           "  * Release ${number}; see changelog.gz.\n\n"
           " -- ${CPACK_PACKAGE_CONTACT}  ${stamp}")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/resources/changelog.Debian.in
               ${PROJECT_BINARY_DIR}/changelog.Debian @ONLY)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/changelog.Debian.gz
    COMMAND ${GZIP_PROGRAM} -9nf -k ${PROJECT_BINARY_DIR}/changelog.Debian
    DEPENDS ${PROJECT_BINARY_DIR}/changelog.Debian
    COMMENT "Compressing the package's changelog")
add_custom_target(changelog ALL
                  DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz ${PROJECT_BINARY_DIR}/changelog.Debian.gz
        DESTINATION ${doc_dir})

include(CPack)
