// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotSurface.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <QtMath>
#include <chrono>

namespace tavrolin {
namespace {

constexpr std::chrono::milliseconds kFirstPaintLimit{1000};

// Paints the part of a drawing surface that lies under rect (in window
// pixels), one image pixel to one device pixel at any ratio: the surface
// holds zoom x the window's ratio device pixels per plot pixel.
void DrawSurface(QPainter& painter, const QRect& rect, const QImage& surface, int zoom) {
    const qreal ratio = surface.devicePixelRatio() * 100 / zoom;
    painter.drawImage(QRectF(rect), surface,
                      QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
}

// The persistent copy of the plot, painted unstretched at the top-left corner
// of the client area; the window's background shows beyond it.
class CopyView : public QWidget {
public:
    CopyView(QWidget* parent, const QImage& image, const int& zoom)
        : QWidget(parent), image_(image), zoom_(zoom) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().color(QPalette::Window));
        DrawSurface(painter, event->rect(), image_, zoom_);
    }

private:
    const QImage& image_;
    const int& zoom_;
};

} // namespace

PlotSurface::PlotSurface(QWidget* window)
    : QWidget(window), window_(FontSpec{"MS Sans Serif", 10, false, kBlack}, kSilver),
      copy_(FontSpec{"MS Sans Serif", 8, false, kBlack}, kSilver),
      copyView_(new CopyView(window, copy_.Image(), zoom_)) {
    setObjectName(QStringLiteral("PlotSurface"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(window->rect());
    lower();
    copyView_->setObjectName(QStringLiteral("Image2"));
    copyView_->setGeometry(0, 0, 640, 453);
    copyView_->hide();
    copyView_->setMouseTracking(true);
    window_.Touched = [this](const QRect& rect) { update(WindowRect(rect)); };
    copy_.Touched = [this](const QRect& rect) {
        if (copyView_->isVisible()) {
            copyView_->update(WindowRect(rect));
        }
    };
}

void PlotSurface::Restyle(int zoom, const PlotColours& colours) {
    zoom_ = zoom;
    background_ = colours.Background;
    StartInColours(window_, colours);
    StartInColours(copy_, colours);
    window_.Resize(PlotSize(), PlotRatio());
    FitCopy();
    update();
}

QSize PlotSurface::PlotSize() const {
    return {qCeil(width() * 100.0 / zoom_), qCeil(height() * 100.0 / zoom_)};
}

qreal PlotSurface::PlotRatio() const {
    return devicePixelRatio() * zoom_ / 100.0;
}

int PlotSurface::PlotOuterWidth() const {
    return window()->frameGeometry().width() * 100 / zoom_;
}

QRect PlotSurface::WindowRect(const QRect& plotRect) const {
    const qreal zoom = zoom_ / 100.0;
    return QRectF(QPointF(plotRect.topLeft()) * zoom, QSizeF(plotRect.size()) * zoom)
        .toAlignedRect();
}

QPoint PlotSurface::PlotPoint(QPoint windowPoint) const {
    return windowPoint * 100 / zoom_;
}

void PlotSurface::ClearForRun() {
    copyView_->hide();
    // What shows where the copy was is the window's background.
    window_.Resize(PlotSize(), PlotRatio());
    const Rgb fill = window_.FillColor();
    window_.SetFillColor(background_);
    window_.Clear();
    window_.SetFillColor(fill);
}

void PlotSurface::SizeCopy() {
    copy_.Resize(PlotSize(), PlotRatio());
}

void PlotSurface::FitCopy() {
    if (copyView_->isVisible()) {
        copyView_->setGeometry(parentWidget()->rect());
    }
}

void PlotSurface::ShowCopy() {
    copyView_->setGeometry(parentWidget()->rect());
    copyView_->show();
    copyView_->update();
}

void PlotSurface::Paste(const QImage& picture) {
    for (PainterCanvas* canvas : {&window_, &copy_}) {
        canvas->Resize(PlotSize(), PlotRatio());
        canvas->Clear();
        canvas->Paste(picture);
    }
}

void PlotSurface::Fit() {
    setGeometry(parentWidget()->rect());
    window_.Resize(PlotSize(), PlotRatio());
    FitCopy();
}

// Until the first paint one processing call can take milliseconds, and the
// calibration that follows must count calls on an idle window.
void PlotSurface::AwaitFirstPaint() {
    QEventLoop loop;
    paintLoop_ = &loop;
    // A window that is never exposed (say, on another desktop) is never
    // painted; the run must start all the same.
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(kFirstPaintLimit);
    loop.exec();
    paintLoop_ = nullptr;
    // Handles what is queued, waits until the window system has carried out
    // every request so far (the first paint among them), then handles what
    // that brought in.
    QGuiApplication::sync();
}

void PlotSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), ToQColor(background_));
    DrawSurface(painter, event->rect(), window_.Image(), zoom_);
    if (paintLoop_ != nullptr && window()->windowHandle() != nullptr &&
        window()->windowHandle()->isExposed()) {
        paintLoop_->quit();
    }
}

} // namespace tavrolin
