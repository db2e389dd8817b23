# SPDX-License-Identifier: GPL-3.0-or-later
# The version, from one place. The latest release is the newest "## [X.Y.Z] -
# DATE" heading of CHANGELOG.md. In a git checkout:
# - at a release tag vX.Y.Z the version is X.Y.Z, and N commits later
#   X.Y.Z+N.gHASH;
# - with no release tag yet, the commits so far lead up to the changelog's
#   release: X.Y.Z~gitN.gHASH, which sorts below X.Y.Z and its later builds.
# Without git (a source tarball) it is the changelog's release. Every commit
# thus gives a higher version, so a rebuilt package upgrades. Sets
# TAVROLIN_VERSION, TAVROLIN_RELEASE_DATE (YYYY-MM-DD), TAVROLIN_MAN_DATE,
# TAVROLIN_BUILD_DATE (RFC 2822: the commit's date, else the build's), and
# the lists TAVROLIN_RELEASES and TAVROLIN_RELEASE_DATES.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md headings
     REGEX "^## \\[[0-9]+\\.[0-9]+\\.[0-9]+\\] - [0-9]+-[0-9]+-[0-9]+$")
if(NOT headings)
    message(FATAL_ERROR "CHANGELOG.md names no release (## [X.Y.Z] - YYYY-MM-DD)")
endif()
# Every release, newest first: TAVROLIN_RELEASES and TAVROLIN_RELEASE_DATES.
set(TAVROLIN_RELEASES)
set(TAVROLIN_RELEASE_DATES)
foreach(heading IN LISTS headings)
    string(REGEX MATCH "^## \\[([0-9.]+)\\] - ([0-9-]+)$" heading "${heading}")
    list(APPEND TAVROLIN_RELEASES ${CMAKE_MATCH_1})
    list(APPEND TAVROLIN_RELEASE_DATES ${CMAKE_MATCH_2})
endforeach()
list(GET TAVROLIN_RELEASES 0 TAVROLIN_RELEASE)
list(GET TAVROLIN_RELEASE_DATES 0 TAVROLIN_RELEASE_DATE)
set(TAVROLIN_VERSION ${TAVROLIN_RELEASE})

find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(
        COMMAND ${GIT_EXECUTABLE} describe --tags --long --match "v[0-9]*.[0-9]*.[0-9]*"
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE described RESULT_VARIABLE describe_failed
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(
        COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE commits OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(
        COMMAND ${GIT_EXECUTABLE} rev-parse --short=10 HEAD
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE head OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(
        COMMAND ${GIT_EXECUTABLE} log -1 --format=%aD
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE TAVROLIN_BUILD_DATE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT describe_failed AND described MATCHES "^v([0-9]+\\.[0-9]+\\.[0-9]+)-([0-9]+)-g([0-9a-f]+)$")
        if(CMAKE_MATCH_2 EQUAL 0)
            set(TAVROLIN_VERSION ${CMAKE_MATCH_1})
        else()
            set(TAVROLIN_VERSION "${CMAKE_MATCH_1}+${CMAKE_MATCH_2}.g${CMAKE_MATCH_3}")
        endif()
    elseif(commits MATCHES "^[0-9]+$" AND head MATCHES "^[0-9a-f]+$")
        set(TAVROLIN_VERSION "${TAVROLIN_RELEASE}~git${commits}.g${head}")
    endif()
    # A commit or checkout configures again, so the version follows it.
    execute_process(
        COMMAND ${GIT_EXECUTABLE} rev-parse --git-path logs/HEAD
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(head_log AND NOT IS_ABSOLUTE ${head_log})
        set(head_log ${PROJECT_SOURCE_DIR}/${head_log})
    endif()
    if(head_log AND EXISTS ${head_log})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_log})
    endif()
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
if(NOT TAVROLIN_BUILD_DATE)
    string(TIMESTAMP TAVROLIN_BUILD_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()

# The manual pages' date: the release's month, in English.
string(REGEX REPLACE "^([0-9]+)-([0-9]+)-.*$" "\\1;\\2" year_month ${TAVROLIN_RELEASE_DATE})
list(GET year_month 0 year)
list(GET year_month 1 month)
math(EXPR month_index "${month} - 1")
set(month_names January February March April May June July August September October November
    December)
list(GET month_names ${month_index} month_name)
set(TAVROLIN_MAN_DATE "${month_name} ${year}")
