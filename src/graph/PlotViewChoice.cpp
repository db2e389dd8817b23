// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotViewChoice.h"

#include "toolkit/ErrorBox.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace tavrolin {
namespace {

QString Title(PlotView view) {
    switch (view) {
    case PlotView::Rates:
        return QStringLiteral("Rates");
    case PlotView::Quotient:
        return QStringLiteral("Q and K");
    case PlotView::Concentrations:
        break;
    }
    return QStringLiteral("Concentrations");
}

} // namespace

PlotViewChoice::PlotViewChoice(QWidget* window, std::function<void()> changed)
    : QObject(window), Menu(new QMenu(QStringLiteral("View"), window)),
      Next(new QAction(QStringLiteral("Next View"), window)), group_(this),
      changed_(std::move(changed)) {
    for (std::size_t i = 0; i < kPlotViews.size(); ++i) {
        const PlotView view = kPlotViews.at(i);
        auto* action = new QAction(Title(view), &group_);
        action->setCheckable(true);
        action->setChecked(view == view_);
        action->setShortcut(QKeySequence(Qt::Key_1 + static_cast<int>(i)));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this,
                [this, view] { RunGuarded([this, view] { Choose(view); }); });
        window->addAction(action);
        Menu->addAction(action);
        actions_.at(i) = action;
    }
    Menu->addSeparator();
    Next->setShortcut(QKeySequence(Qt::Key_V));
    Next->setShortcutContext(Qt::WindowShortcut);
    connect(Next, &QAction::triggered, this,
            [this] { RunGuarded([this] { Choose(NextView(view_)); }); });
    window->addAction(Next);
    Menu->addAction(Next);
}

QAction* PlotViewChoice::ActionFor(PlotView view) const {
    return actions_.at(static_cast<std::size_t>(view));
}

void PlotViewChoice::Choose(PlotView view) {
    ActionFor(view)->setChecked(true);
    if (view == view_) {
        return;
    }
    view_ = view;
    changed_();
}

} // namespace tavrolin
