#include "model/ArithmeticEnvironment.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Before any real computation, and before the toolkit starts.
    tavrolin::EstablishArithmeticEnvironment();
    const QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("tavrolin1"));
    return 0;
}
