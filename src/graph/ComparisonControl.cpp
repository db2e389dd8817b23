// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComparisonControl.h"

#include "toolkit/ErrorBox.h"
#include "toolkit/Language.h"

#include <QAction>
#include <QWidget>

namespace tavrolin {

// Offers two window actions that keep the session's current experiment for comparison or forget
// the kept ones, and announces what happened. Keep is enabled by RunEnded and disabled by
// Withdraw, so the owner must call these as runs end and begin. Clear follows whether the session
// holds any kept run. The session is held by reference and must outlive this object.
ComparisonControl::ComparisonControl(QWidget* window, GraphSession& session,
                                     std::function<void(const QString& news)> announce)
    : QObject(window), Keep(new QAction(window)), Clear(new QAction(window)), session_(session),
      announce_(std::move(announce)) {
    setObjectName(QStringLiteral("Comparison"));
    Keep->setShortcut(QKeySequence(Qt::Key_K));
    Keep->setShortcutContext(Qt::WindowShortcut);
    Keep->setEnabled(false);
    Clear->setEnabled(false);
    // A shortcut works only once its action belongs to a widget; Clear has no shortcut and is not
    // added here.
    window->addAction(Keep);
    connect(Keep, &QAction::triggered, this, [this] { RunGuarded([this] { KeepShown(); }); });
    connect(Clear, &QAction::triggered, this, [this] { RunGuarded([this] { ClearAll(); }); });
    Retranslate();
}

void ComparisonControl::Retranslate() {
    Keep->setText(Tr("ComparisonControl", kKeepForComparison));
    Clear->setText(Tr("ComparisonControl", kClearComparison));
}

void ComparisonControl::RunEnded() {
    Keep->setEnabled(true);
}

void ComparisonControl::Withdraw() {
    Keep->setEnabled(false);
}

void ComparisonControl::KeepShown() {
    const QString most = QString::number(kMostKeptRuns);
    const QString run = QString::fromStdString(
        KeptRunLabel(session_.Current(), TranslatedPlotWords(), ShownDecimalSeparator()));
    QString news;
    switch (session_.Keep(session_.Current())) {
    case GraphSession::Keeping::Kept:
        // The size is read after Keep has stored the run, so the first run kept is announced with
        // a count of 1.
        news = Tr("ComparisonControl", kKeptNews)
                   .replace(QStringLiteral("{count}"), QString::number(session_.Kept().size()));
        break;
    case GraphSession::Keeping::KeptAlready:
        news = Tr("ComparisonControl", kKeptAlreadyNews);
        break;
    case GraphSession::Keeping::Full:
        news = Tr("ComparisonControl", kComparisonFullNews);
        break;
    }
    // Set from the session and not from the outcome, so it is right in all three cases.
    Clear->setEnabled(!session_.Kept().empty());
    // Both names are filled in for whichever news was chosen; a text without one of them passes
    // through unchanged.
    announce_(news.replace(QStringLiteral("{run}"), run).replace(QStringLiteral("{most}"), most));
}

void ComparisonControl::ClearAll() {
    session_.ClearKept();
    Clear->setEnabled(false);
    announce_(Tr("ComparisonControl", kComparisonClearedNews));
}

} // namespace tavrolin
