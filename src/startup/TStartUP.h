// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavrolin {

class LanguageMenu;
class StepLengthMenu;
class TShowGraph;
class ViewActions;
class ZoomLayout;
enum class EntryField;

// The parameter window and the program's main window: four entry boxes for
// the starting concentrations and the temperature, "Show Graph" and "Close".
// Closing it ends the program.
class TStartUP : public QDialog {
public:
    explicit TStartUP(TShowGraph& showGraph);
    ~TStartUP() override;
    TStartUP(const TStartUP&) = delete;
    TStartUP& operator=(const TStartUP&) = delete;

    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QFrame* Panel1;
    QLabel* Label1;
    QLabel* H2ConcLabel;
    QLineEdit* H2Conc;
    QLabel* I2ConcLabel;
    QLineEdit* I2Conc;
    QLabel* HIConcLabel;
    QLineEdit* HIConc;
    QLineEdit* Temp;
    QLabel* Label2;
    QLabel* Label3;

    // Reads, stores and checks the four boxes; on success shows the graph
    // window modally and returns when it has closed.
    void NoHISet();
    void BitBtn2Click();
    // True when another copy of the program is already running.
    static bool DoIExist();
    void FormActivate();
    // The zoom the window is laid out at, in percent: the graph window's.
    [[nodiscard]] int ZoomPercent() const;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The zoom and colour actions and the Language menu.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] QLineEdit* BoxOf(EntryField field) const;
    // Every text in the language spoken now, each label sized to its text.
    void SetTexts();
    // The design grown where the texts need it: the boxes right of the
    // longest label, the buttons as wide as their words, the window as wide
    // as the rest. English fits the design as it is.
    void FitTexts();
    void ShowRefusal(const QString& message);
    // Lays the window out at the zoom the user chose.
    void FollowView();
    // The zoom the user's choice comes to on this window's screen.
    [[nodiscard]] int ChosenZoom() const;

    TShowGraph& showGraph_;
    // Qt reports every activation; the focus moves to H2Conc only on the first.
    bool activated_ = false;
    std::unique_ptr<ZoomLayout> layout_;
    std::unique_ptr<ViewActions> viewKeys_;
    LanguageMenu* languages_ = nullptr;
    StepLengthMenu* steps_ = nullptr;
};

} // namespace tavrolin
