// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuildInfo.h"
#include "graph/TShowGraph.h"
#include "model/ArithmeticEnvironment.h"
#include "startup/TStartUP.h"
#include "toolkit/DisplayCheck.h"
#include "toolkit/ErrorBox.h"
#include "toolkit/FocusStyle.h"
#include "toolkit/Glyphs.h"
#include "toolkit/Language.h"
#include "toolkit/MenuToggleAccessible.h"
#include "toolkit/QuietSession.h"
#include "toolkit/UserSettings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char* argv[]) {
    // Asked from a terminal or a package script: answered without a window.
    if (std::find(argv + 1, argv + argc, std::string_view("--version")) != argv + argc) {
        std::printf("tavrolin1 %.*s\n", static_cast<int>(tavrolin::kVersion.size()),
                    tavrolin::kVersion.data());
        return 0;
    }
    // Before any real computation.
    tavrolin::EstablishArithmeticEnvironment();
    // A second copy ends here, silently and before it touches the window
    // system, so it needs no display and shows nothing.
    if (tavrolin::TStartUP::DoIExist()) {
        return 0;
    }
    if (const auto problem = tavrolin::MissingDisplay(&std::getenv)) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    const tavrolin::QuietSession session(tavrolin::RuntimeFallback::Kept);
    tavrolin::TavrolinApplication app(argc, argv);
    tavrolin::TavrolinApplication::setApplicationName(QStringLiteral("tavrolin1"));
    tavrolin::TavrolinApplication::setDesktopFileName(QStringLiteral("tavrolin1"));
    tavrolin::TavrolinApplication::setWindowIcon(tavrolin::ApplicationIcon());
    tavrolin::TavrolinApplication::setStyle(new tavrolin::FocusStyle);
    tavrolin::ReadMenuTogglesWithTheirState();
    tavrolin::UseLanguage(tavrolin::KeptLanguage());

    tavrolin::TShowGraph showGraph;
    tavrolin::TStartUP startUp(showGraph);
    startUp.show();
    tavrolin::TavrolinApplication::exec();
    return 0;
}
