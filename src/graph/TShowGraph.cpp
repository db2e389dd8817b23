// SPDX-License-Identifier: GPL-3.0-or-later
#include "TShowGraph.h"

#include "graph/AccessiblePlot.h"
#include "graph/ButtonRow.h"
#include "graph/CloseQuestion.h"
#include "graph/ComparisonControl.h"
#include "graph/ControlInput.h"
#include "graph/ExperimentControl.h"
#include "graph/FinalValues.h"
#include "graph/GraphMenu.h"
#include "graph/ModalShowing.h"
#include "graph/PaceCalibration.h"
#include "graph/PauseHint.h"
#include "graph/PlotSurface.h"
#include "graph/PlotViewChoice.h"
#include "graph/ReadingCursor.h"
#include "graph/RunAnnouncer.h"
#include "graph/RunLogView.h"
#include "graph/RunResults.h"
#include "graph/RunValues.h"
#include "graph/SingleKeys.h"
#include "graph/StepNotice.h"
#include "graph/VesselMomentView.h"
#include "graph/WindowKeys.h"
#include "graph/WindowLook.h"
#include "model/Reaction.h"
#include "plot/Animation.h"
#include "plot/PlotDescription.h"
#include "plot/PlotGeometry.h"
#include "plot/PlotState.h"
#include "plot/ViewNews.h"
#include "toolkit/AccessibleRole.h"
#include "toolkit/AxisTitle.h"
#include "toolkit/ErrorBox.h"
#include "toolkit/ErrorMessage.h"
#include "toolkit/Fonts.h"
#include "toolkit/Glyphs.h"
#include "toolkit/Language.h"
#include "toolkit/LanguageMenu.h"
#include "toolkit/MenuKeys.h"
#include "toolkit/PainterCanvas.h"
#include "toolkit/StepLengthMenu.h"
#include "toolkit/ViewActions.h"
#include "toolkit/ZoomLayout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace tavrolin {

TShowGraph::TShowGraph()
    : session_(PainterLettering()),
      pump_([](QEventLoop::ProcessEventsFlags flags) { QApplication::processEvents(flags); }),
      steadyClock_([this](QEventLoop::ProcessEventsFlags flags) { pump_(flags); }) {
    SetAccessibleRole(this, QAccessible::Window);
    // A fixed frame with a close box only; an ordinary window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(MsSansSerif(13));
    setAutoFillBackground(false); // the retained window surface paints everything
    resize(640, 453);
    surface_ = new PlotSurface(this);

    Timer1 = new QTimer(this);
    Timer1->setInterval(50);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] { RunGuarded([this] { Timer1Timer(); }); });

    BitBtn1 = new QPushButton(ShadowedCheckGlyph(), QString(), this);
    BitBtn1->setIconSize({18, 18});
    BitBtn1->setGeometry(12, 425, 69, 25);
    // A click sets the modal result 1 before its handler runs.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        SetModalResult(1);
        RunGuarded([this] { BitBtn1Click(); });
    });

    Image2 = surface_->Copy();
    finalValues_ = new FinalValues(this);
    Label2 = finalValues_->Labels()[0];
    Label3 = finalValues_->Labels()[1];
    Label4 = finalValues_->Labels()[2];
    hint_ = new PauseHint(this);
    Label1 = hint_->Label();
    Results = new RunResults(this);
    Experiments = new ExperimentControl(
        this, session_.Experiments(), [this] { RunNextOfExperiment(); },
        [this](const QString& news) { ShowEndedAtOnce(news); });
    Views = new PlotViewChoice(this, [this] {
        look_->FollowPlotView(running_);
        Announcer->Announce(
            Tr("RunAnnouncer", kViewNews)
                .replace(QStringLiteral("{view}"), Views->ActionFor(Views->View())->text()));
    });
    Plot = new AccessiblePlot(this);
    Announcer = new RunAnnouncer(this);
    reading_ = std::make_unique<ReadingCursor>(this, Plot, Announcer, session_);
    Cursor = reading_->View();
    moment_ = std::make_unique<VesselMomentView>(
        *surface_, session_, [this]() -> const PlotColours& { return look_->Colours(); },
        [this] { return view_.LessMotion(); });
    // A run going on draws its own vessel; a paused one shows the moment read.
    reading_->FollowMoment([this](int step) {
        if (!plotting_ || Paused) {
            moment_->Show(step);
        }
    });
    Values = new RunValues(this, session_, [this] { return Views->View(); });
    Log = new RunLogView(this, session_, *Results);
    Comparison = new ComparisonControl(this, session_,
                                       [this](const QString& news) { Announcer->Announce(news); });
    Keys = new SingleKeys(this);
    Languages = new LanguageMenu(this);
    Steps = new StepLengthMenu(this);
    Notice = new StepNotice(this, [this] { Experiments->RunAgainWithOneSecondSteps(); });
    OpenMenuWithKeys(this);
    showing_ = std::make_unique<ModalShowing>(this);
    keys_ = std::make_unique<WindowKeys>(*Keys, OwnKeys());
    for (const PlotView view : kPlotViews) {
        Keys->Govern(Views->ActionFor(view));
    }
    Keys->Govern(Views->Next);
    Keys->Govern(Values->Show);
    Keys->Govern(Comparison->Keep);
    Keys->Govern(Log->Show);
    setMouseTracking(true);
    new ControlInput(this, *reading_, BitBtn1, Image2, {Label1, Label2, Label3, Label4});
    BitBtn1->raise(); // a window of its own: above the labels and the copy
    Experiments->Button->raise();
    Experiments->UndoButton->raise();
    Plot->raise();
    setTabOrder(BitBtn1, Experiments->Button);
    setTabOrder(Experiments->Button, Experiments->UndoButton);
    setTabOrder(Experiments->UndoButton, Notice->Button);
    setTabOrder(Notice->Button, Plot);
    BitBtn1->setFocus();

    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Timer1->setObjectName(QStringLiteral("Timer1"));

    // The controls keep their places under the chart in every language.
    layout_ = std::make_unique<ZoomLayout>(this,
                                           QList<QWidget*>{BitBtn1, Experiments->Button,
                                                           Experiments->UndoButton, Label1, Label2,
                                                           Label3, Label4},
                                           ZoomLayout::Mirroring::Never);
    look_ = std::make_unique<WindowLook>(
        view_, WindowLook::Parts{this, layout_.get(), surface_, hint_, finalValues_, Results,
                                 Notice, reading_.get(), Plot, Views});
    viewKeys_ = std::make_unique<ViewActions>(this, view_, [this] { return look_->ChosenZoom(); });
    Announcer->TellToggles(*viewKeys_);
    menu_ = std::make_unique<GraphMenu>(
        this, *Results,
        QList<QAction*>{Views->Menu->menuAction(), Values->Show, Log->Show, Comparison->Keep,
                        Comparison->Clear, Experiments->Undo} +
            viewKeys_->All() +
            QList<QAction*>{Keys->Toggle, Steps->menuAction(), Languages->menuAction()});
    // A run takes the zoom and colours chosen during it at its end.
    connect(&view_, &ViewSettings::Changed, this, [this] {
        if (!running_) {
            look_->Take();
        }
    });
    look_->Take();

    Retranslate();
    Timer1->start(); // enabled from creation; its first tick only switches it off
}

TShowGraph::~TShowGraph() = default;

const QImage& TShowGraph::WindowSurface() const {
    return surface_->WindowCanvas().Image();
}

const QImage& TShowGraph::CopySurface() const {
    return surface_->CopyCanvas().Image();
}

const PlotColours& TShowGraph::Colours() const {
    return look_->Colours();
}

int TShowGraph::ZoomPercent() const {
    return surface_->Zoom();
}

Canvas& TShowGraph::WindowCanvas() {
    return surface_->WindowCanvas();
}

Canvas& TShowGraph::CopyCanvas() {
    return surface_->CopyCanvas();
}

// The window's keys besides its menus' shortcuts.
std::vector<WindowKeys::Key> TShowGraph::OwnKeys() {
    using Rule = WindowKeys::Rule;
    return {
        // Close is the default and the cancel button, and Space presses it
        // as it would the focused button when the plot has the focus.
        {{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space},
         Rule::Always,
         true,
         {},
         [this] { BitBtn1->click(); }},
        // The Change… button's key; Ctrl+C copies the picture. Where the
        // experiment is full, it tells why there is no change.
        {{Qt::Key_C},
         Rule::Single,
         true,
         [this] { return Experiments->Button->isVisible(); },
         [this] {
             if (Experiments->Button->isEnabled()) {
                 Experiments->Button->click();
             } else {
                 Announcer->Announce(ExperimentControl::FullReason());
             }
         }},
        // Run again with 1-second steps, where the notice offers it.
        {{Qt::Key_F},
         Rule::Single,
         true,
         [this] { return Notice->isVisible(); },
         [this] { Notice->Button->click(); }},
        // The keyboard's press on the window; a held key toggles once.
        {{Qt::Key_P}, Rule::SingleCase, false, {}, [this] { FormMouseDown(); }},
        {{Qt::Key_Pause}, Rule::Always, false, {}, [this] { FormMouseDown(); }},
    };
}

int TShowGraph::ShowModal() {
    // The window shows its notification again as it opens: with no news.
    Announcer->Clear();
    const int result = showing_->Run(
        [this] {
            running_ = true;
            RunGuarded([this] { MakeTop(); });
            running_ = false;
        },
        [this] {
            if (CloseRequested && !Timer1->isActive()) {
                // The tick of a Close pressed before the wait was handled already.
                Timer1->start();
            }
        });
    Announcer->Clear();
    return result;
}

void TShowGraph::MakeTop() {
    session_.Start(ReactionState);
    session_.Log().Begin();
    Experiments->Withdraw();
    CloseRequested = false;
    ClearForRun();
    Paused = false;
    DelayCount = 0;
    surface_->AwaitFirstPaint();
    DelayCount = CalibratePace(*Timer1, [this] { ProcessMessages(); });
    StartRun();
}

void TShowGraph::ClearForRun() {
    Results->Withdraw();
    Comparison->Withdraw();
    Log->Show->setEnabled(false);
    Notice->Withdraw();
    DropReadings();
    overflowed_ = false;
    finalValues_->Hide();
    surface_->ClearForRun();
    // Every run starts with the pause hint, so pause works on every run.
    PlaceHint();
    hint_->Show(false);
}

void TShowGraph::PlaceHint() {
    hint_->Place(*layout_, closeRight_, surface_->PlotOuterWidth() - kPlotRightMargin);
}

void TShowGraph::RunNextOfExperiment() {
    ClearForRun();
    Paused = false;
    // The showing's pace, calibrated once.
    running_ = true;
    StartRun();
    running_ = false;
}

void TShowGraph::ShowEndedAtOnce(const QString& news) {
    ClearForRun();
    look_->Take();
    surface_->SizeCopy();
    ReactionState = session_.End().Final;
    Results->Offer(session_.Current(), surface_->PlotOuterWidth(), surface_->PlotRatio(),
                   look_->Colours(), Views->View(), session_.ShownKept(), view_.LessMotion());
    look_->RedrawFinishedPlot();
    HideHint();
    ShowCopy();
    const std::string& separator = language_.DecimalSeparator;
    finalValues_->Show(FinalValueCaption(ReactionState.ConcHI, separator),
                       FinalValueCaption(ReactionState.ConcI2, separator),
                       FinalValueCaption(ReactionState.ConcH2, separator), ReactionState,
                       separator);
    Announcer->Announce(news + u' ' + EndNews());
    session_.RunEnded(ReactionState, false);
    ShowReadings();
    Experiments->RunEnded();
    Comparison->RunEnded();
    Log->Show->setEnabled(true);
    update();
}

void TShowGraph::StartRun() {
    // The run takes the zoom and colours of now, for the window as it now
    // lies, and keeps them to its end.
    look_->Take();
    // The copy is as large as the client area, so the finished plot shows whole.
    surface_->SizeCopy();
    // The plot's text boxes take the window's button face, which is the
    // colours' background.
    const RunLook look{surface_->PlotOuterWidth(), surface_->PlotRatio(), look_->Colours(),
                       language_};
    plotting_ = true;
    look_->PlacePlot(PlotWidthFor(look.OuterWidth));
    session_.Run(*this, DelayCount, look, ReactionState, PlotState, session_.Kept());
    plotting_ = false;
    if (overflowed_) {
        // A run that ended whole offered it with its final values.
        OfferNotice();
    }
    // Reached when the run has ended, by its last step, a failed one or the
    // overflow message; a failure of the scales leaves nothing to keep.
    Results->Offer(session_.Current(), look.OuterWidth, look.Ratio, look.Colours, PlotState.View,
                   session_.ShownKept(), view_.LessMotion());
    session_.RunEnded(ReactionState, overflowed_);
    ShowReadings();
    Experiments->RunEnded();
    if (Results->Offered()) {
        Comparison->RunEnded();
    }
    Log->Show->setEnabled(true);
    // A zoom or colours chosen during the run apply now.
    look_->Take();
}

void TShowGraph::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RunGuarded([this] { Retranslate(); });
    }
    QWidget::changeEvent(event);
}

void TShowGraph::Retranslate() {
    setWindowTitle(Tr("TShowGraph", "Graph of results"));
    BitBtn1->setText(Tr("TShowGraph", "Close"));
    hint_->Retranslate();
    Results->Retranslate();
    Experiments->Retranslate();
    Notice->Retranslate();
    if (Notice->isVisible()) {
        OfferNotice();
    }
    Views->Retranslate();
    Values->Retranslate();
    Comparison->Retranslate();
    Log->Retranslate();
    Keys->Retranslate();
    viewKeys_->Retranslate();
    look_->NamePlot();
    closeRight_ = FitButtonRow(*layout_, BitBtn1, Experiments->Button, Experiments->UndoButton);
    PlaceHint();
    language_ = {ShownDecimalSeparator(), TranslatedPlotWords()};
    // A run's frame shows this title: it is written again in place.
    session_.Retitle(language_.Words.ConcentrationTitle);
    // A run takes the new language up between two steps; what is left of a
    // finished one is drawn and said again in it.
    if (!running_ && Results->Offered()) {
        look_->RedrawFinishedPlot();
        update();
    }
    finalValues_->Retranslate(ReactionState, language_.DecimalSeparator);
    reading_->Describe();
    look_->RestyleReading();
}

QString TShowGraph::OfferNotice() {
    QString notice = Notice->Offer(session_, language_);
    Notice->Place(*layout_);
    return notice;
}

PlotView TShowGraph::WantedView() const {
    return Views->View();
}

void TShowGraph::FormMouseDown() {
    if (!hint_->Showing()) {
        return;
    }
    hint_->Show(!Paused);
    Paused = !Paused;
    // A paused run can be read up to the step it holds after.
    if (Paused && plotting_) {
        session_.ReadUpTo(ReactionState.ElapsedSeconds / 60);
        ShowReadings();
        reading_->PointAt(mapFromGlobal(QCursor::pos()));
    } else {
        DropReadings();
    }
    Announcer->Announce(
        QString::fromStdString(PauseNews(Paused, ReactionState.ElapsedSeconds, language_.Words)));
}

int TShowGraph::CursorStep() const {
    return reading_->Step();
}

void TShowGraph::ShowReadings() {
    look_->RestyleReading();
    reading_->Describe();
}

void TShowGraph::DropReadings() {
    session_.DropReadings();
    reading_->Drop();
}

void TShowGraph::BitBtn1Click() {
    if (!CloseRequested && !MayClose()) {
        return;
    }
    CloseRequested = true;
    Timer1->start();
}

// A single run closes at once; an experiment with a change asks first, as
// closing loses its runs.
bool TShowGraph::MayClose() {
    const int runs = session_.Experiments().Runs();
    return runs < 2 || ConfirmDiscard(this, runs);
}

void TShowGraph::Timer1Timer() {
    Timer1->stop();
    if (CloseRequested) {
        Close();
    }
}

void TShowGraph::HideHint() {
    hint_->Hide();
}

void TShowGraph::ShowCopy() {
    surface_->ShowCopy();
}

void TShowGraph::ShowFinalValues(const std::string& hi, const std::string& i2,
                                 const std::string& h2) {
    finalValues_->Show(hi, i2, h2, ReactionState, language_.DecimalSeparator);
    Announcer->Announce(EndNews());
}

QString TShowGraph::EndNews() {
    QString news = QString::fromStdString(
        EndOfRunNews(ReactionState, language_.DecimalSeparator, language_.Words));
    if (const QString notice = OfferNotice(); !notice.isEmpty()) {
        news += u' ' + notice + u'.';
    }
    return news;
}

void TShowGraph::ShowOverflowMessage() {
    overflowed_ = true;
    ShowErrorMessage(this, Tr("Animation", kPlotOverflowMessage));
}

// The program's own close: while the window is modal it only sets the modal
// result, which a modal wait that has not begun yet clears again.
void TShowGraph::Close() {
    SetModalResult(2);
}

void TShowGraph::SetModalResult(int result) {
    showing_->SetResult(result);
}

void TShowGraph::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    surface_->Fit();
    PlaceHint();
}

void TShowGraph::mousePressEvent(QMouseEvent* /*event*/) {
    RunGuarded([this] { FormMouseDown(); });
}

void TShowGraph::mouseMoveEvent(QMouseEvent* event) {
    RunGuarded([this, event] { reading_->PointAt(event->position().toPoint()); });
}

void TShowGraph::leaveEvent(QEvent* /*event*/) {
    reading_->Hide();
}

void TShowGraph::mouseDoubleClickEvent(QMouseEvent* /*event*/) {
    // The second press of a double click is a press too.
    RunGuarded([this] { FormMouseDown(); });
}

void TShowGraph::keyPressEvent(QKeyEvent* event) {
    // Esc first dismisses the reading box the pointer brought up, as content
    // shown on hover must be; the next one closes.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        reading_->Step() >= 0) {
        reading_->Hide();
        event->accept();
        return;
    }
    if (reading_->Move(*event) || keys_->Press(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TShowGraph::closeEvent(QCloseEvent* event) {
    event->ignore(); // the modal wait hides the window
    if (running_) {
        // The close box during the calibration or the run acts like Close.
        RunGuarded([this] { BitBtn1Click(); });
        return;
    }
    if (showing_->Waiting() && MayClose()) {
        SetModalResult(2);
    }
}

void TShowGraph::contextMenuEvent(QContextMenuEvent* event) {
    // During a run the menu holds only the zoom and colours, which wait for
    // the run's end; the press that brought it pauses as any press does.
    RunGuarded([this, event] { menu_->Show(*event); });
}

} // namespace tavrolin
