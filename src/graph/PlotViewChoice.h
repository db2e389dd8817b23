// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/PlotView.h"

#include <QActionGroup>
#include <QObject>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace tavrolin {

// Which view the graph window shows: Concentrations (key 1, the default),
// Rates (2) and Q and K (3), checked as chosen, and Next View (V), which
// goes round them. They make up the View menu of the window's context menu.
// The choice lasts while the program runs; changed is told of each new one.
class PlotViewChoice : public QObject {
public:
    PlotViewChoice(QWidget* window, std::function<void()> changed);

    QMenu* Menu;
    QAction* Next;

    [[nodiscard]] PlotView View() const { return view_; }
    [[nodiscard]] QAction* ActionFor(PlotView view) const;
    void Choose(PlotView view);
    // Puts the menu's texts in the language spoken now.
    void Retranslate();

private:
    QActionGroup group_;
    std::array<QAction*, kPlotViews.size()> actions_{};
    PlotView view_ = PlotView::Concentrations;
    std::function<void()> changed_;
};

} // namespace tavrolin
