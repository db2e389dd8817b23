#include "TShowGraph.h"

#include "toolkit/Fonts.h"
#include "toolkit/Glyphs.h"
#include "toolkit/ModalRun.h"

#include <QPushButton>

namespace tavrolin {

TShowGraph::TShowGraph() {
    setWindowTitle(QStringLiteral("Graph of results"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(MsSansSerif(13));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(palette);
    resize(640, 453);

    BitBtn1 = new QPushButton(ShadowedCheckGlyph(), QStringLiteral("Close"), this);
    BitBtn1->setIconSize({18, 18});
    BitBtn1->setGeometry(12, 425, 69, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(1); });
}

int TShowGraph::ShowModal() {
    setWindowState(Qt::WindowMaximized);
    return RunModal(*this);
}

} // namespace tavrolin
