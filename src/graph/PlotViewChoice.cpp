// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotViewChoice.h"

#include "toolkit/ErrorBox.h"
#include "toolkit/Language.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace tavrolin {
namespace {

// Concentrations leaves the switch for the last return. Without a default label, a compiler can
// warn of a view that has no case.
QString Title(PlotView view) {
    switch (view) {
    case PlotView::Rates:
        //: The view of the forward and reverse reaction rates.
        return Tr("PlotViewChoice", "Rates");
    case PlotView::Quotient:
        return Tr("PlotViewChoice", "Q and K");
    case PlotView::Label:
        //: The view of the labelled iodine atoms' share in HI.
        return Tr("PlotViewChoice", "Labelled Iodine");
    case PlotView::Molecules:
        //: The view of the molecules in the vessel beside the concentrations.
        return Tr("PlotViewChoice", "Molecules");
    case PlotView::Concentrations:
        break;
    }
    return Tr("PlotViewChoice", "Concentrations");
}

} // namespace

PlotViewChoice::PlotViewChoice(QWidget* window, std::function<void()> changed)
    : QObject(window), Menu(new QMenu(window)), Next(new QAction(window)), group_(this),
      changed_(std::move(changed)) {
    setObjectName(QStringLiteral("Views"));
    // The position in kPlotViews is also the one in actions_, which ActionFor looks up by the
    // enum's value, so kPlotViews has to keep the enum's order.
    for (std::size_t i = 0; i < kPlotViews.size(); ++i) {
        const PlotView view = kPlotViews.at(i);
        // An action made with the group as its parent joins it, and the group is exclusive:
        // checking one view unchecks the one before.
        auto* action = new QAction(&group_);
        action->setCheckable(true);
        action->setChecked(view == view_);
        // Digit keys are consecutive, so index 0 gives 1 and index 2 gives 3; this holds for nine
        // views at most.
        action->setShortcut(QKeySequence(Qt::Key_1 + static_cast<int>(i)));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this,
                [this, view] { RunGuarded([this, view] { Choose(view); }); });
        // Added to the window as well as the menu, so the key works while the menu is closed.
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
    // Needs Menu, Next and every entry of actions_ in place, so it comes after the loop.
    Retranslate();
}

void PlotViewChoice::Retranslate() {
    Menu->setTitle(Tr("PlotViewChoice", "View"));
    Next->setText(Tr("PlotViewChoice", "Next View"));
    for (std::size_t i = 0; i < kPlotViews.size(); ++i) {
        actions_.at(i)->setText(Title(kPlotViews.at(i)));
    }
}

QAction* PlotViewChoice::ActionFor(PlotView view) const {
    return actions_.at(static_cast<std::size_t>(view));
}

// Next View gets here without a check mark having moved, so it is set first. setChecked does not
// emit triggered, so this does not call itself again. Choosing the current view tells nobody;
// otherwise view_ changes before changed_ runs, which can then read the new one.
void PlotViewChoice::Choose(PlotView view) {
    ActionFor(view)->setChecked(true);
    if (view == view_) {
        return;
    }
    view_ = view;
    changed_();
}

} // namespace tavrolin
