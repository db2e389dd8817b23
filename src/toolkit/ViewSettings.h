// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/PlotColours.h"

#include <QObject>

namespace tavrolin {

// The zoom a user chose: a percentage, or whatever fits the graph window.
struct ZoomChoice {
    bool Fit = false;
    int Percent = 100; // when not Fit

    friend bool operator==(const ZoomChoice&, const ZoomChoice&) = default;
};

// How the user wants the windows shown: the zoom of both windows, the
// graph window's colours and whether its molecules move. Read from the
// user's settings when made and kept there at every change; a missing or
// nonsense setting reads as 100 %, the design's colours and full motion.
class ViewSettings : public QObject {
    Q_OBJECT

public:
    ViewSettings();

    [[nodiscard]] ZoomChoice Zoom() const { return zoom_; }
    [[nodiscard]] ColourScheme Scheme() const { return scheme_; }
    // Less motion: the molecules view's molecules stand still between their
    // reactions.
    [[nodiscard]] bool LessMotion() const { return lessMotion_; }
    // The zoom in percent for a window of this client height and outer
    // width (the graph window, maximised), in screen pixels.
    [[nodiscard]] int PercentFor(int clientHeight, int outerWidth) const;

    // One step up or down from what the choice comes to for a window.
    void ZoomIn(int chosenPercent);
    void ZoomOut(int chosenPercent);
    void ActualSize();
    void Fit();
    void SetScheme(ColourScheme scheme);
    void SetLessMotion(bool less);

signals:
    void Changed();

private:
    void Keep(ZoomChoice zoom, ColourScheme scheme, bool lessMotion);

    ZoomChoice zoom_;
    ColourScheme scheme_ = ColourScheme::Design;
    bool lessMotion_ = false;
};

} // namespace tavrolin
