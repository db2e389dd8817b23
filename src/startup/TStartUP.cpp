// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStartUP.h"

#include "entry/EntryCheck.h"
#include "graph/TShowGraph.h"
#include "toolkit/AccessibleRole.h"
#include "toolkit/EntryBox.h"
#include "toolkit/ErrorBox.h"
#include "toolkit/Fonts.h"
#include "toolkit/Glyphs.h"
#include "toolkit/InstanceMarker.h"
#include "toolkit/Language.h"
#include "toolkit/LanguageMenu.h"
#include "toolkit/MenuKeys.h"
#include "toolkit/ModalRun.h"
#include "toolkit/RefusalBox.h"
#include "toolkit/StepLengthMenu.h"
#include "toolkit/UserSettings.h"
#include "toolkit/ViewActions.h"
#include "toolkit/ZoomLayout.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

namespace tavrolin {
namespace {

const QColor kBlue(0, 0, 255);
const QSize kDesignSize(440, 219);
// The design's columns: labels at 14, boxes at 306 and 121 wide; the buttons
// 110 wide, 30 apart.
constexpr int kLabelLeft = 14;
constexpr int kBoxLeft = 306;
constexpr int kBoxWidth = 121;
constexpr int kButtonWidth = 110;
constexpr int kButtonGap = 30;
constexpr int kGap = 8;

QLabel* MakeLabel(QWidget* parent, int left, int top, bool boldBlue) {
    auto* label = new QLabel(parent);
    label->move(left, top);
    if (boldBlue) {
        label->setFont(MsSansSerif(11, true));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, kBlue);
        label->setPalette(palette);
    }
    return label;
}

QLineEdit* MakeEntry(QWidget* parent, int top) {
    auto* box = new EntryBox(parent);
    box->setGeometry(306, top, 121, 21);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const QIcon& glyph, QSize glyphSize, int left) {
    auto* button = new QPushButton(glyph, QString(), parent);
    button->setIconSize(glyphSize);
    button->setGeometry(left, 184, 110, 25);
    return button;
}

} // namespace

TStartUP::TStartUP(TShowGraph& showGraph) : showGraph_(showGraph) {
    // A fixed dialog frame with a close box and system menu, but no minimise
    // or maximise box; an ordinary top-level window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(MsSansSerif(11));
    setFixedSize(kDesignSize);
    move(112, 88);

    Label2 = MakeLabel(this, 8, 8, false);
    Label3 = MakeLabel(this, 8, 24, false);
    BitBtn1 = MakeButton(this, CheckMarkGlyph(), {18, 18}, 95);
    BitBtn2 = MakeButton(this, DoorGlyph(), {16, 16}, 235);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(0, 48, 440, 125);
    H2ConcLabel = MakeLabel(Panel1, 14, 12, true);
    I2ConcLabel = MakeLabel(Panel1, 14, 40, true);
    HIConcLabel = MakeLabel(Panel1, 14, 68, true);
    Label1 = MakeLabel(Panel1, 14, 96, true);
    H2Conc = MakeEntry(Panel1, 8);
    I2Conc = MakeEntry(Panel1, 36);
    HIConc = MakeEntry(Panel1, 64);
    Temp = MakeEntry(Panel1, 93);
    SetTexts();

    // Show Graph is the default button; Enter in an edit box presses it and
    // Enter on a focused button presses that button.
    BitBtn1->setDefault(true);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, H2Conc);
    setTabOrder(H2Conc, I2Conc);
    setTabOrder(I2Conc, HIConc);
    setTabOrder(HIConc, Temp);
    setTabOrder(Temp, BitBtn1);

    // A screen reader finds the window as a window, by its caption.
    SetAccessibleRole(this, QAccessible::Window);
    SetAccessibleRole(Panel1, QAccessible::Pane);

    const std::initializer_list<std::pair<QWidget*, const char*>> names = {
        {BitBtn1, "BitBtn1"},
        {BitBtn2, "BitBtn2"},
        {Panel1, "Panel1"},
        {Label1, "Label1"},
        {H2ConcLabel, "H2ConcLabel"},
        {H2Conc, "H2Conc"},
        {I2ConcLabel, "I2ConcLabel"},
        {I2Conc, "I2Conc"},
        {HIConcLabel, "HIConcLabel"},
        {HIConc, "HIConc"},
        {Temp, "Temp"},
        {Label2, "Label2"},
        {Label3, "Label3"}};
    for (const auto& [widget, name] : names) {
        widget->setObjectName(QString::fromLatin1(name));
    }

    QList<QWidget*> controls;
    for (const auto& [widget, name] : names) {
        controls << widget;
    }
    layout_ = std::make_unique<ZoomLayout>(this, controls);
    FitTexts();
    layout_->Apply(layout_->Percent());
    setFixedSize(layout_->DesignSize());
    viewKeys_ =
        std::make_unique<ViewActions>(this, showGraph_.View(), [this] { return ChosenZoom(); });
    connect(&showGraph_.View(), &ViewSettings::Changed, this, [this] { FollowView(); });
    FollowView();
    languages_ = new LanguageMenu(this);
    steps_ = new StepLengthMenu(this);
    OpenMenuWithKeys(this);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { RunGuarded([this] { NoHISet(); }); });
    connect(BitBtn2, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { BitBtn2Click(); }); });
}

TStartUP::~TStartUP() = default;

void TStartUP::SetTexts() {
    setWindowTitle(Tr("TStartUP", "Hydrogen - Iodine - Hydrogen Iodide Equilibrium"));
    Label2->setText(
        Tr("TStartUP", "Enter values for hydrogen, iodine, and hydrogen iodide concentrations."));
    Label3->setText(Tr("TStartUP", "Allowed temperatures are from 250 to 450 deg. C."));
    BitBtn1->setText(Tr("TStartUP", "Show Graph"));
    BitBtn2->setText(Tr("TStartUP", "Close"));
    H2ConcLabel->setText(Tr("TStartUP", "Hydrogen gas starting concentration (M)"));
    I2ConcLabel->setText(Tr("TStartUP", "Iodine gas starting concentration (M)"));
    HIConcLabel->setText(Tr("TStartUP", "Hydrogen Iodide starting concentration (M)"));
    Label1->setText(Tr("TStartUP", "Temperature (deg C )"));
    // Labels size themselves to their text; a screen reader names each box
    // by the label in front of it.
    for (const auto& [box, label] : {std::pair{H2Conc, H2ConcLabel},
                                     {I2Conc, I2ConcLabel},
                                     {HIConc, HIConcLabel},
                                     {Temp, Label1}}) {
        label->adjustSize();
        box->setAccessibleName(label->text());
    }
    for (QLabel* label : {Label2, Label3}) {
        label->adjustSize();
    }
}

void TStartUP::FitTexts() {
    // Measured in the design's fonts: the layout is the design's, grown
    // only where a translation's text would not fit it.
    const QFontMetrics plain(MsSansSerif(11));
    const QFontMetrics bold(MsSansSerif(11, true));
    int labels = 0;
    for (const QLabel* label : {H2ConcLabel, I2ConcLabel, HIConcLabel, Label1}) {
        labels = std::max(labels, bold.horizontalAdvance(label->text()));
    }
    // The boxes stand clear right of the longest label.
    const int boxLeft = std::max(kBoxLeft, kLabelLeft + labels + kGap);
    int button = kButtonWidth;
    for (const QPushButton* each : {BitBtn1, BitBtn2}) {
        button = std::max(button, each->iconSize().width() + 4 +
                                      plain.horizontalAdvance(each->text()) + 2 * kGap);
    }
    int width = std::max({kDesignSize.width(), boxLeft + kBoxWidth + 13, 2 * button + 3 * kGap});
    for (const QLabel* label : {Label2, Label3}) {
        width = std::max(width, 2 * 8 + plain.horizontalAdvance(label->text()));
    }
    for (const auto& [box, top] : {std::pair{H2Conc, 8}, std::pair{I2Conc, 36},
                                   std::pair{HIConc, 64}, std::pair{Temp, 93}}) {
        layout_->Redesign(box, QRect(boxLeft, top, kBoxWidth, 21));
    }
    // The two buttons centred with the design's gap between them.
    const int buttonsLeft = (width - (2 * button + kButtonGap)) / 2;
    layout_->Redesign(BitBtn1, QRect(buttonsLeft, 184, button, 25));
    layout_->Redesign(BitBtn2, QRect(buttonsLeft + button + kButtonGap, 184, button, 25));
    layout_->Redesign(Panel1, QRect(0, 48, width, 125));
    layout_->SetDesignSize({width, kDesignSize.height()});
}

void TStartUP::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
        FitTexts();
        viewKeys_->Retranslate();
        layout_->Apply(layout_->Percent());
        setFixedSize(layout_->Zoomed(QRect(QPoint(), layout_->DesignSize())).size());
    }
    QDialog::changeEvent(event);
}

void TStartUP::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addActions(viewKeys_->All());
    menu.addSeparator();
    menu.addMenu(steps_);
    menu.addMenu(languages_);
    ShowContextMenu(menu, *event);
}

int TStartUP::ZoomPercent() const {
    return layout_->Percent();
}

int TStartUP::ChosenZoom() const {
    // The graph window will be maximised on this window's screen: its
    // client area is the screen's free area less a title bar like ours.
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return 100;
    }
    const QRect free = screen->availableGeometry();
    const int titleBar = frameGeometry().height() - height();
    return showGraph_.View().PercentFor(free.height() - titleBar, free.width());
}

void TStartUP::FollowView() {
    const int percent = ChosenZoom();
    if (percent == layout_->Percent()) {
        return;
    }
    layout_->Apply(percent);
    setFixedSize(layout_->Zoomed(QRect(QPoint(), layout_->DesignSize())).size());
}

bool TStartUP::DoIExist() {
    return CreateInstanceMarker("Start_Tavrolin") == InstanceMarkResult::AlreadyExists;
}

void TStartUP::FormActivate() {
    H2Conc->setFocus();
}

void TStartUP::BitBtn2Click() {
    close();
}

void TStartUP::NoHISet() {
    const QByteArray h2 = H2Conc->text().toUtf8();
    const QByteArray i2 = I2Conc->text().toUtf8();
    const QByteArray hi = HIConc->text().toUtf8();
    const QByteArray temp = Temp->text().toUtf8();
    // A number too large for the six-byte format throws here and reaches the
    // application-wide error box; the focus stays where it was.
    const auto view = [](const QByteArray& text) {
        return std::string_view(text.constData(), static_cast<std::size_t>(text.size()));
    };
    const auto refusal = AcceptEntries({view(h2), view(i2), view(hi), view(temp)}, ReactionState,
                                       TypedDecimalMarks());
    if (refusal) {
        BoxOf(refusal->Focus)->setFocus();
        ShowRefusal(Tr("Entry", refusal->Message));
        return;
    }
    ReactionState.Steps = KeptStepLength();
    showGraph_.ShowModal();
}

QLineEdit* TStartUP::BoxOf(EntryField field) const {
    switch (field) {
    case EntryField::H2Conc:
        return H2Conc;
    case EntryField::I2Conc:
        return I2Conc;
    case EntryField::HIConc:
        return HIConc;
    case EntryField::Temp:
        break;
    }
    return Temp;
}

void TStartUP::ShowRefusal(const QString& message) {
    tavrolin::ShowRefusal(this, message);
}

bool TStartUP::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        FormActivate();
    }
    return handled;
}

void TStartUP::keyPressEvent(QKeyEvent* event) {
    // No button is the cancel button: Escape does nothing here.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tavrolin
