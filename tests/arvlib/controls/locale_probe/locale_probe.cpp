/*
 * Prints two dates, a data size and a number from the C++ library, showing whether the Polish
 * settings reach both Qt and the C locale.
 */
#include "arvlib/controls/okna_komunikatow.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QTextStream>

#include <string>

int main(int argc, char** argv) {
    // Comes before QApplication, which reads the desktop's settings when created.
    UstawPolskiJezykPulpitu();
    const QApplication qt(argc, argv);
    WlaczJezykPolski();
    const QLocale system = QLocale::system();
    QTextStream(stdout) << system.toString(QDate(2026, 12, 29), QLocale::ShortFormat) << '\n'
                        << system.toString(QDate(2026, 12, 29), "d MMM") << '\n'
                        << system.formattedDataSize(2560) << '\n'
                        << QString::fromStdString(std::to_string(1.5)) << '\n';
}
