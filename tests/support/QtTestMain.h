// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ArithmeticEnvironment.h"
#include "support/PrivateHome.h"
#include "toolkit/ErrorBox.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace tavrolin::test {

// What a test sets up after its home and before its application, kept until
// the test ends (say, the program's quiet session).
using Preparation = std::function<std::shared_ptr<void>()>;

// The one main of every Qt test: a home and settings of its own, so the
// user's zoom, colours, keys, language and folders never reach a test and
// nothing a test keeps stays behind; the working-format environment; the
// program's application; then the test's functions.
template <typename Test> int RunQtTest(int argc, char** argv, const Preparation& prepare = {}) {
    const PrivateHome home;
    if (!EstablishArithmeticEnvironment()) {
        return 1;
    }
    const std::shared_ptr<void> kept = prepare ? prepare() : nullptr;
    TavrolinApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace tavrolin::test
