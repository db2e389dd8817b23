# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after it has made the packages: puts the -dbgsym package in the
# form Debian's own tools give it. CPack's md5sums there name files by their
# path in the build folder, which dpkg --verify and debsums report missing;
# its .debug files are executable; and it carries no copyright or changelog.
# Here the sums are computed again from the package's own paths, the files
# made plain data, and the documentation folder a link to the main package's,
# which the -dbgsym package depends on at the same version.
foreach(ddeb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT ddeb MATCHES "\\.ddeb$")
        continue()
    endif()
    get_filename_component(name ${ddeb} NAME)
    string(REGEX REPLACE "_.*" "" package ${name})
    string(REGEX REPLACE "-dbgsym$" "" main_package ${package})
    set(root ${CPACK_TOPLEVEL_DIRECTORY}/debug-package-repair)
    file(REMOVE_RECURSE ${root})
    execute_process(COMMAND dpkg-deb -R ${ddeb} ${root} COMMAND_ERROR_IS_FATAL ANY)

    file(GLOB_RECURSE debug_files LIST_DIRECTORIES false RELATIVE ${root} ${root}/usr/*)
    list(SORT debug_files)
    set(sums "")
    foreach(file IN LISTS debug_files)
        file(CHMOD ${root}/${file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        file(MD5 ${root}/${file} sum)
        string(APPEND sums "${sum}  ${file}\n")
    endforeach()
    file(WRITE ${root}/DEBIAN/md5sums "${sums}")

    file(MAKE_DIRECTORY ${root}/usr/share/doc)
    file(CREATE_LINK ${main_package} ${root}/usr/share/doc/${package} SYMBOLIC)
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${root} ${ddeb}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${root})
endforeach()
