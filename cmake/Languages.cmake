# SPDX-License-Identifier: GPL-3.0-or-later
# The languages besides English: one catalogue each in translations/, which
# both the windows and the page are built with. To add one, run
# scripts/update-translations.sh with its code, translate the new catalogue
# and add the code here.
set(TAVROLIN_LANGUAGES
    de
    fr
    es
    pt_BR
    it
    nl
    pl
    zh_CN
    ar
)
set(TAVROLIN_CATALOGUES)
foreach(code IN LISTS TAVROLIN_LANGUAGES)
    list(APPEND TAVROLIN_CATALOGUES ${PROJECT_SOURCE_DIR}/translations/tavrolin1_${code}.ts)
endforeach()
