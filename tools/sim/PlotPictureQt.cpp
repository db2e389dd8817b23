// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotPicture.h"
#include "toolkit/FinishedPlot.h"
#include "toolkit/QuietSession.h"
#include "toolkit/WholeFile.h"

#include <QFile>
#include <QGuiApplication>
#include <array>
#include <memory>

namespace tavrolin {
namespace {

// Fonts need a GUI application; the picture never needs a display.
struct PictureApplication {
    QuietSession Session{RuntimeFallback::Temporary};
    std::unique_ptr<QGuiApplication> Application;
};

std::unique_ptr<PictureApplication> EnsureApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static std::array<char, 13> name{"tavrolin-sim"};
    static std::array<char*, 2> argv{name.data(), nullptr};
    auto made = std::make_unique<PictureApplication>();
    made->Application = std::make_unique<QGuiApplication>(argc, argv.data());
    return made;
}

} // namespace

PictureResult WritePlotPicture(const Experiment& experiment, const PictureSetting& setting,
                               const std::string& file) {
    // The name reaches the file system as the bytes given, or not at all:
    // bytes the system's encoding cannot carry would come back as another
    // name.
    const QByteArray bytes = QByteArray::fromStdString(file);
    const QString name = QFile::decodeName(bytes);
    if (QFile::encodeName(name) != bytes) {
        return {PictureOutcome::BadFileName, {}};
    }
    const auto application = EnsureApplication();
    std::vector<KeptRun> kept;
    for (const Experiment& run : setting.Compare) {
        kept.push_back(KeepRun(run));
    }
    const FinishedPlot plot =
        DrawFinishedPlot(experiment, setting.Width, setting.Scale, ColoursOf(setting.Colours),
                         setting.View, {}, {}, kept);
    const QByteArray png = PngBytes(plot.Picture);
    if (png.isEmpty()) {
        // No picture (one too large to allocate) is never saved as an empty file.
        return {PictureOutcome::WriteFailed, "the picture could not be drawn"};
    }
    if (const auto reason = WriteWholeFile(name, png)) {
        return {PictureOutcome::WriteFailed, reason->toStdString()};
    }
    return {plot.Overflowed ? PictureOutcome::PlotOverflow : PictureOutcome::Finished, {}};
}

} // namespace tavrolin
