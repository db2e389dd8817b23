# `cpack -G DEB` in a build folder: one package with both programs, the
# picture module, the manual pages, the desktop entry, icons and AppStream
# data. Its dependencies come from the binaries (dpkg-shlibdeps).
set(CPACK_PACKAGE_NAME tavrolin1)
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
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binaries do not name: the plot's typeface. The computed
# dependencies are added to this.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Found next to the module when dpkg-shlibdeps looks for its libraries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/tools)
include(CPack)
