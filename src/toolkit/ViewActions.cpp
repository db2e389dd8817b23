// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewActions.h"

#include "ErrorBox.h"
#include "Language.h"
#include "ViewSettings.h"

#include <QAction>
#include <QWidget>

namespace tavrolin {
namespace {

QAction* MakeAction(QWidget* window, const QString& text, const QList<QKeySequence>& shortcuts,
                    std::function<void()> act) {
    auto* action = new QAction(text, window);
    action->setShortcuts(shortcuts);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window,
                     [act = std::move(act)] { RunGuarded(act); });
    window->addAction(action);
    return action;
}

} // namespace

ViewActions::ViewActions(QWidget* window, ViewSettings& view,
                         const std::function<int()>& chosenPercent)
    : ZoomIn(MakeAction(
          window, QString(),
          {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
          [&view, chosenPercent] { view.ZoomIn(chosenPercent()); })),
      ZoomOut(MakeAction(window, QString(), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                         [&view, chosenPercent] { view.ZoomOut(chosenPercent()); })),
      ActualSize(MakeAction(window, QString(), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                            [&view] { view.ActualSize(); })),
      Fit(MakeAction(window, QString(), {QKeySequence(Qt::CTRL | Qt::Key_9)},
                     [&view] { view.Fit(); })),
      Projector(MakeAction(window, QString(), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)},
                           [&view] {
                               view.SetScheme(view.Scheme() == ColourScheme::Projector
                                                  ? ColourScheme::Design
                                                  : ColourScheme::Projector);
                           })),
      Motion(MakeAction(window, QString(), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)},
                        [&view] { view.SetLessMotion(!view.LessMotion()); })) {
    Retranslate();
    Projector->setCheckable(true);
    Fit->setCheckable(true);
    Motion->setCheckable(true);
    // The checks show the choice, also after a trigger that changed nothing.
    const auto follow = [this, &view] {
        Projector->setChecked(view.Scheme() == ColourScheme::Projector);
        Fit->setChecked(view.Zoom().Fit);
        Motion->setChecked(view.LessMotion());
    };
    follow();
    QObject::connect(&view, &ViewSettings::Changed, window, follow);
    for (QAction* action : All()) {
        QObject::connect(action, &QAction::triggered, window, follow);
    }
}

void ViewActions::Retranslate() {
    ZoomIn->setText(Tr("ViewActions", "Zoom In"));
    ZoomOut->setText(Tr("ViewActions", "Zoom Out"));
    ActualSize->setText(Tr("ViewActions", "Actual Size"));
    Fit->setText(Tr("ViewActions", "Fit to Screen"));
    Projector->setText(Tr("ViewActions", "Projector Colours"));
    //: The molecules view's molecules stand still between their reactions.
    Motion->setText(Tr("ViewActions", "Less Motion"));
}

} // namespace tavrolin
