// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tavrolin {

// What the plot shows of a run: the concentrations (the first and default
// view), the forward and reverse rates, log10 Q against log10 K, or the
// labelled iodine's share in HI beside the share full mixing gives, or the
// molecules in the vessel beside a strip of the concentrations.
enum class PlotView { Concentrations, Rates, Quotient, Label, Molecules };

inline constexpr std::array<PlotView, 5> kPlotViews{PlotView::Concentrations, PlotView::Rates,
                                                    PlotView::Quotient, PlotView::Label,
                                                    PlotView::Molecules};

// The view's name in the companion's options and the page's links.
constexpr std::string_view ViewName(PlotView view) {
    switch (view) {
    case PlotView::Rates:
        return "rates";
    case PlotView::Quotient:
        return "q";
    case PlotView::Label:
        return "label";
    case PlotView::Molecules:
        return "molecules";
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
    const auto next = static_cast<std::size_t>(view) + 1;
    return next < kPlotViews.size() ? kPlotViews.at(next) : kPlotViews.front();
}

} // namespace tavrolin
