// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tavrolin {

// What the plot shows of a run: the concentrations (the first and default
// view), the forward and reverse rates, or log10 Q against log10 K.
enum class PlotView { Concentrations, Rates, Quotient };

inline constexpr std::array<PlotView, 3> kPlotViews{PlotView::Concentrations, PlotView::Rates,
                                                    PlotView::Quotient};

// The view's name in the companion's options and the page's links.
constexpr std::string_view ViewName(PlotView view) {
    switch (view) {
    case PlotView::Rates:
        return "rates";
    case PlotView::Quotient:
        return "q";
    case PlotView::Concentrations:
        break;
    }
    return "concentrations";
}

constexpr std::optional<PlotView> ViewNamed(std::string_view name) {
    for (const PlotView view : kPlotViews) {
        if (ViewName(view) == name) {
            return view;
        }
    }
    return std::nullopt;
}

// The view after this one, the last followed by the first: what V shows.
constexpr PlotView NextView(PlotView view) {
    return view == PlotView::Concentrations ? PlotView::Rates
           : view == PlotView::Rates        ? PlotView::Quotient
                                            : PlotView::Concentrations;
}

} // namespace tavrolin
