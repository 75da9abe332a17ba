#include "arvlib/controls/pomoc_kontekstowa.h"

#include "arvlib/controls/ikony.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include <utility>

namespace {

std::function<void(int)> pokazPomoc;

} // namespace

void UstawPomocKontekstowa(std::function<void(int)> pokaz) {
    pokazPomoc = std::move(pokaz);
}

void PokazPomocKontekstowa(int kontekst) {
    if (pokazPomoc)
        pokazPomoc(kontekst);
}

QPushButton* DodajPrzyciskPomocy(QDialogButtonBox& przyciski, int kontekst) {
    QPushButton* pomoc = przyciski.addButton("Pomoc", QDialogButtonBox::HelpRole);
    pomoc->setIcon(Ikona("pomoc"));
    pomoc->setShortcut(Qt::Key_F1);
    pomoc->setAutoDefault(false);
    // A message box would close on any click that its button box reports.
    QObject::disconnect(pomoc, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(pomoc, &QPushButton::clicked, pomoc, [kontekst] { PokazPomocKontekstowa(kontekst); });
    return pomoc;
}
