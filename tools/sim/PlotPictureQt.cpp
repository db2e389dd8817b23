#include "PlotPicture.h"
#include "graph/Animation.h"
#include "graph/PlotState.h"
#include "model/Reaction.h"
#include "toolkit/AxisTitle.h"
#include "toolkit/ImageRunHost.h"

#include <QGuiApplication>
#include <QLocale>
#include <array>
#include <memory>

namespace tavrolin {
namespace {

constexpr int kHeight = 453;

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
    ImageRunHost host(width, kHeight, scale);
    const Bitmap axisTitle = MakeAxisTitle(scale);
    FrameSetting frame;
    frame.OuterWidth = width;
    frame.ButtonFace = kSilver;
    frame.DecimalSeparator = QLocale::system().decimalPoint().toStdString();
    frame.AxisTitle = &axisTitle;
    TPlotState plot;
    RunGraph(host, 0, frame, reaction, plot);
    if (!host.Picture().save(QString::fromStdString(file), "PNG")) {
        return PictureOutcome::WriteFailed;
    }
    return host.Overflowed() ? PictureOutcome::PlotOverflow : PictureOutcome::Finished;
}

} // namespace tavrolin
