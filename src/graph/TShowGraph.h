#pragma once

#include <QDialog>

class QPushButton;

namespace tavrolin {

// The graph window, shown maximised and modally for each run.
class TShowGraph : public QDialog {
public:
    TShowGraph();

    QPushButton* BitBtn1;

    // Shows the window maximised and modal; returns when it has closed.
    int ShowModal();
};

} // namespace tavrolin
