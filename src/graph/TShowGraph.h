// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/WindowKeys.h"
#include "plot/Canvas.h"
#include "plot/GraphSession.h"
#include "plot/RunHost.h"
#include "toolkit/PainterCanvas.h"
#include "toolkit/PumpClock.h"
#include "toolkit/ViewSettings.h"

#include <QEventLoop>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace tavrolin {

class AccessiblePlot;
class ComparisonControl;
class ExperimentControl;
class ModalShowing;
class FinalValues;
class GraphMenu;
class PauseHint;
class PlotSurface;
class LanguageMenu;
class PlotViewChoice;
class ReadingCursor;
class ReadingView;
class VesselMomentView;
class RunAnnouncer;
class RunLogView;
class RunResults;
class RunValues;
class SingleKeys;
class StepLengthMenu;
class StepNotice;
class ViewActions;
class WindowLook;
class ZoomLayout;

// The graph window: shown maximised and modally for each run, which it
// animates from its activation handler MakeTop before the modal wait begins.
// Its handlers talk to a running animation only through Paused,
// CloseRequested and Timer1.
class TShowGraph : public QWidget, private RunHost {
public:
    TShowGraph();
    ~TShowGraph() override;
    TShowGraph(const TShowGraph&) = delete;
    TShowGraph& operator=(const TShowGraph&) = delete;

    // The reading cursor's step, -1 when hidden.
    [[nodiscard]] int CursorStep() const;

    // Marks the window modal, shows it maximised, runs MakeTop once and only
    // then starts the modal wait; returns the modal result when it closes.
    int ShowModal();

    void MakeTop();
    void FormMouseDown();
    void BitBtn1Click();
    void Timer1Timer();

    [[nodiscard]] bool IsPaused() const override { return Paused; }
    [[nodiscard]] bool IsCloseRequested() const override { return CloseRequested; }
    [[nodiscard]] PlotView WantedView() const override;
    [[nodiscard]] bool LessMotion() const override { return view_.LessMotion(); }
    [[nodiscard]] const PlotLanguage* WantedLanguage() const override { return &language_; }
    [[nodiscard]] std::int32_t Delay() const { return DelayCount; }
    [[nodiscard]] const QImage& WindowSurface() const;
    [[nodiscard]] const QImage& CopySurface() const;
    // The user's zoom and colours, which both windows follow; a run keeps
    // what it started with, and takes a change after it has ended.
    [[nodiscard]] ViewSettings& View() { return view_; }
    [[nodiscard]] int ZoomPercent() const;
    [[nodiscard]] const PlotColours& Colours() const;
    // Zoom In, Zoom Out, Actual Size, Fit to Screen, Projector Colours.
    [[nodiscard]] ViewActions& ViewKeys() { return *viewKeys_; }
    // How the calibration and the run process messages: called with
    // AllEvents to handle what is pending, with WaitForMoreEvents to sleep
    // until something comes first. Tests script it; benchmarks time it.
    using MessagePump = std::function<void(QEventLoop::ProcessEventsFlags)>;
    void SetMessagePump(MessagePump pump) { pump_ = std::move(pump); }
    // The clock that keeps each run on its three-second schedule, sleeping
    // through the pump; by default the steady clock. None: the calibrated
    // calls alone pace the run (tests that script every call).
    void SetRunClock(RunClock* clock) { runClock_ = clock; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] bool MayClose();

    // The window's parts, each found by its object name (the design's names
    // for the design's controls).
    QTimer* Timer1;
    QPushButton* BitBtn1;
    QWidget* Image2;     // the persistent copy of the plot, hidden during a run
    QLabel* Label2;      // final [HI]
    QLabel* Label3;      // final [I2]
    QLabel* Label4;      // final [H2]
    QLabel* Label1;      // the pause hint
    RunResults* Results; // what can be kept of a run once it has ended
    // The experiment: the runs since the window opened, and the Change…
    // button that offers the next one once a run has ended.
    ExperimentControl* Experiments;
    // The runs kept to be drawn behind the next ones: K and the context menu.
    ComparisonControl* Comparison;
    // The log of every showing that ran: R and the context menu, between runs.
    RunLogView* Log;
    // The view the plot shows: chosen at any time, taken up by a run between
    // two steps and by a finished plot at once.
    PlotViewChoice* Views;
    // The reading cursor: shown over the plot once the run has ended or
    // while it is paused, where the mouse or the arrow keys put it.
    ReadingView* Cursor;
    // The plot as a screen reader finds it, the news of the run it is told,
    // and the run's values as a table and in words.
    AccessiblePlot* Plot;
    RunAnnouncer* Announcer;
    RunValues* Values;
    // Whether the single-key shortcuts act, a setting the user keeps.
    SingleKeys* Keys;
    // The language both windows speak, in the context menu.
    LanguageMenu* Languages;
    // The step length of the runs started from now on, in the context menu,
    // and the offer to run again with 1-second steps where a run's 60-second
    // steps went wrong.
    StepLengthMenu* Steps;
    StepNotice* Notice;

    // RunHost
    Canvas& WindowCanvas() override;
    Canvas& CopyCanvas() override;
    void ProcessMessages() override { pump_(QEventLoop::AllEvents); }
    void WaitForMessages() override { pump_(QEventLoop::WaitForMoreEvents); }
    [[nodiscard]] RunClock* Clock() override { return runClock_; }
    void HideHint() override;
    void ShowCopy() override;
    void ShowFinalValues(const std::string& hi, const std::string& i2,
                         const std::string& h2) override;
    void ShowOverflowMessage() override;
    void Close() override;

    void SetModalResult(int result);
    [[nodiscard]] std::vector<WindowKeys::Key> OwnKeys();
    // Puts every text of the window in the language spoken now, and draws
    // and names a finished run's values again in it.
    void Retranslate();
    // The notice of a run whose 60-second steps went wrong, where one did;
    // returns what it says.
    QString OfferNotice();
    // Hides what the end of a run shows and clears the window for the next.
    void ClearForRun();
    void PlaceHint();
    // Draws the experiment so far, its last run animated, and offers what
    // can be kept of it.
    void StartRun();
    // The experiment's next run, after a change, in the same showing.
    void RunNextOfExperiment();
    // The experiment's end drawn at once, as a run that ended whole leaves
    // it, and told after news: after an undo.
    void ShowEndedAtOnce(const QString& news);
    // Offers the notice where a run's 60-second steps went wrong, and
    // returns what a screen reader is told of the run's end.
    [[nodiscard]] QString EndNews();
    // The session's readings have changed: the cursor and the plot's
    // description follow them.
    void ShowReadings();
    // Nothing to read: the cursor hidden and nothing described.
    void DropReadings();

    bool Paused = false;
    bool CloseRequested = false;
    std::int32_t DelayCount = 0;

    ViewSettings view_;
    std::unique_ptr<ZoomLayout> layout_;
    std::unique_ptr<WindowLook> look_;
    std::unique_ptr<ViewActions> viewKeys_;
    std::unique_ptr<GraphMenu> menu_;
    PlotLanguage language_;
    // The experiment, its runs drawn, its readings and the axis titles
    // (Image1's picture among them).
    GraphSession session_;
    MessagePump pump_;
    PumpClock steadyClock_;
    RunClock* runClock_ = &steadyClock_;
    bool running_ = false;    // between the activation and the modal wait
    bool plotting_ = false;   // from the frame to the run's end
    bool overflowed_ = false; // the run ended with the overflow message
    int closeRight_ = 0;      // where Close ends, in design pixels
    std::unique_ptr<ReadingCursor> reading_;
    std::unique_ptr<VesselMomentView> moment_;
    std::unique_ptr<WindowKeys> keys_;
    std::unique_ptr<ModalShowing> showing_;
    FinalValues* finalValues_;
    PauseHint* hint_;
    PlotSurface* surface_;
};

} // namespace tavrolin
