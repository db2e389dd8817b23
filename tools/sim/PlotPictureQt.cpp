#include "PlotPicture.h"
#include "graph/Animation.h"
#include "graph/PlotState.h"
#include "model/Reaction.h"
#include "toolkit/AxisTitle.h"
#include "toolkit/Fonts.h"
#include "toolkit/PainterCanvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <memory>

namespace tavrolin {
namespace {

constexpr int kHeight = 453;

// The graph window without a window: both canvases are images, messages are
// never processed, nothing pauses or closes.
class PictureHost : public RunHost {
public:
    explicit PictureHost(int width)
        : window_(FontSpec{"MS Sans Serif", 10, false, kBlack}, kSilver),
          copy_(FontSpec{"MS Sans Serif", 8, false, kBlack}, kSilver) {
        window_.Resize({width, kHeight});
        copy_.Resize({width, kHeight});
    }

    Canvas& WindowCanvas() override { return window_; }
    Canvas& CopyCanvas() override { return copy_; }
    [[nodiscard]] bool IsPaused() const override { return false; }
    [[nodiscard]] bool IsCloseRequested() const override { return false; }
    void ProcessMessages() override {}
    void HideHint() override {}
    void ShowCopy() override { copyShown_ = true; }
    void ShowFinalValues(const std::string& hi, const std::string& i2,
                         const std::string& h2) override {
        finalValues_ = {{500, hi, kTeal}, {216, i2, kPurple}, {118, h2, kWhite}};
    }
    void ShowOverflowMessage() override { overflow_ = true; }
    void Close() override {}

    [[nodiscard]] bool Overflowed() const { return overflow_; }

    // What the window shows once the run has ended.
    [[nodiscard]] QImage Picture() const {
        QImage picture = copyShown_ ? copy_.Image() : window_.Image();
        QPainter painter(&picture);
        const QFont font = MsSansSerif(13);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        for (const auto& [left, text, color] : finalValues_) {
            const QString caption = QString::fromStdString(text);
            const QRect box(left, 30, metrics.horizontalAdvance(caption), metrics.height());
            painter.fillRect(box, ToQColor(kSilver));
            painter.setPen(ToQColor(color));
            painter.drawText(left, 30 + metrics.ascent(), caption);
        }
        return picture;
    }

private:
    struct FinalValue {
        int Left;
        std::string Text;
        Rgb Color;
    };

    PainterCanvas window_;
    PainterCanvas copy_;
    bool copyShown_ = false;
    bool overflow_ = false;
    std::vector<FinalValue> finalValues_;
};

// Fonts need a GUI application; the picture never needs a display.
std::unique_ptr<QGuiApplication> EnsureApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tavrolin-sim";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

PictureOutcome WritePlotPicture(TReactionState& reaction, int width, const std::string& file) {
    const auto application = EnsureApplication();
    PictureHost host(width);
    const Bitmap axisTitle = MakeAxisTitle();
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
