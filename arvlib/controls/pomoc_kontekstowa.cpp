/*
 * Opens help topics by number through one function that the program supplies. The help button and
 * the F1 filter both end in PokazPomocKontekstowa(), which looks the function up at the moment of
 * the call, so widgets may be prepared before it is set. Until then a request does nothing.
 */
#include "arvlib/controls/pomoc_kontekstowa.h"

#include "arvlib/controls/ikony.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

#include <utility>

namespace {

std::function<void(int)> pokazPomoc;

constexpr char nazwaObslugiF1[] = "obslugaF1";

/// A key that a child leaves alone travels up through its parents, and so through their filters.
class ObslugaF1 : public QObject {
public:
    ObslugaF1(QWidget& kontrolka, int kontekst) : QObject(&kontrolka), kontekst_(kontekst) {
        // UstawKontekstPomocy() finds the filter by this name when it replaces or removes it.
        setObjectName(nazwaObslugiF1);
        kontrolka.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* zdarzenie) override {
        if (zdarzenie->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(zdarzenie)->key() != Qt::Key_F1)
            return false;
        // Accepted and reported as handled, the key stops here; otherwise a parent with its own
        // context would open a second topic.
        zdarzenie->accept();
        PokazPomocKontekstowa(kontekst_);
        return true;
    }

private:
    int kontekst_;
};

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
    pomoc->setObjectName("HelpBtn");
    pomoc->setIcon(Ikona("pomoc"));
    pomoc->setShortcut(Qt::Key_F1);
    // Enter on this button then goes to the dialog's default button.
    pomoc->setAutoDefault(false);
    // A message box would close on any click that its button box reports.
    QObject::disconnect(pomoc, &QPushButton::clicked, nullptr, nullptr);
    // Connected after the disconnect, which would have removed this connection too.
    QObject::connect(pomoc, &QPushButton::clicked, pomoc, [kontekst] { PokazPomocKontekstowa(kontekst); });
    return pomoc;
}

void UstawKontekstPomocy(QWidget& kontrolka, int kontekst) {
    // Direct children only: a filter deeper down belongs to another widget.
    delete kontrolka.findChild<QObject*>(nazwaObslugiF1, Qt::FindDirectChildrenOnly);
    if (kontekst != 0)
        new ObslugaF1(kontrolka, kontekst);
}
