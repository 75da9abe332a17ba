/*
 * Wraps the desktop's style and keeps the title button icons it has drawn, one for each kind, for
 * as long as the style lives. Other icons, and requests that carry an option, go straight to the
 * wrapped style.
 */
#include "shell/styl_programu.h"

#include <QApplication>

namespace {

bool JestPrzyciskiemTytulu(QStyle::StandardPixmap rodzaj) {
    switch (rodzaj) {
    case QStyle::SP_TitleBarMenuButton:
    case QStyle::SP_TitleBarMinButton:
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_TitleBarNormalButton:
    case QStyle::SP_TitleBarShadeButton:
    case QStyle::SP_TitleBarUnshadeButton:
    case QStyle::SP_TitleBarContextHelpButton: return true;
    default: return false;
    }
}

} // namespace

QIcon TStylProgramu::standardIcon(StandardPixmap rodzaj, const QStyleOption* opcja, const QWidget* kontrolka) const {
    // An option could ask for another state of the picture.
    if (opcja || !JestPrzyciskiemTytulu(rodzaj))
        return QProxyStyle::standardIcon(rodzaj, opcja, kontrolka);
    // The cache is mutable because Qt declares standardIcon const.
    auto znany = przyciskiTytulu_.constFind(rodzaj);
    if (znany == przyciskiTytulu_.cend())
        znany = przyciskiTytulu_.insert(rodzaj, QProxyStyle::standardIcon(rodzaj, opcja, kontrolka));
    return *znany;
}

void UstawStylProgramu() {
    // A repeated call keeps the style in place, and its icons with it. QApplication takes
    // ownership of the new one.
    if (!dynamic_cast<TStylProgramu*>(QApplication::style()))
        QApplication::setStyle(new TStylProgramu);
}
