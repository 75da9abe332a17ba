// The yardstick for the program's start and size.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    window.setObjectName("empty");
    window.setCentralWidget(new QMdiArea);
    window.menuBar()->addMenu("&Pliki");
    window.show();
    return QApplication::exec();
}
