#include "PlotPicture.h"
#include "toolkit/FinishedPlot.h"

#include <QGuiApplication>
#include <array>
#include <memory>

namespace tavrolin {
namespace {

// Fonts need a GUI application; the picture never needs a display.
std::unique_ptr<QGuiApplication> EnsureApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static std::array<char, 13> name{"tavrolin-sim"};
    static std::array<char*, 2> argv{name.data(), nullptr};
    return std::make_unique<QGuiApplication>(argc, argv.data());
}

} // namespace

PictureOutcome WritePlotPicture(TReactionState& reaction, int width, double scale,
                                const std::string& file) {
    const auto application = EnsureApplication();
    const FinishedPlot plot = DrawFinishedPlot(reaction, width, scale);
    if (!plot.Picture.save(QString::fromStdString(file), "PNG")) {
        return PictureOutcome::WriteFailed;
    }
    return plot.Overflowed ? PictureOutcome::PlotOverflow : PictureOutcome::Finished;
}

} // namespace tavrolin
