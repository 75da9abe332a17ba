#pragma once

#include "formwin/widok/zakrycie.h"

#include <QFrame>

#include <functional>

class QLabel;

/// The floating note that describes the current field. The person may drag it out of the way.
class TPanelOpisu : public QFrame {
    Q_OBJECT

public:
    explicit TPanelOpisu(QWidget* rodzic);

    /// Shows the text by the editor; answers as UstawPrzy.
    bool Pokaz(const QString& opis, const QRect& edytor);

    /// A control that floats over the page and would hide the description.
    void Omijaj(const QWidget& przeszkoda) { przeszkoda_ = &przeszkoda; }

    /// What a place would hide of the page.
    void MierzZakrycie(std::function<tZakrycie(const QRect&)> miara) { zakrycie_ = std::move(miara); }

    /// By the editor, never over a box of its field: below it where that hides no field, else the first place
    /// that hides none; else below or where it hides the least, sparing the fields before it.
    /// Answers false where it hides a field that Tab came to before this one.
    bool UstawPrzy(const QRect& edytor);

    /// The editor with the room that the note takes below it, clear of the control to avoid.
    QRect ZMiejscemPonizej(const QRect& edytor) const;

signals:
    void Zamknieto();

protected:
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseMoveEvent(QMouseEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;

private:
    QRect Przeszkoda() const;

    QLabel* etykieta_;
    const QWidget* przeszkoda_ = nullptr;
    std::function<tZakrycie(const QRect&)> zakrycie_;
    QPoint uchwyt_; ///< where the mouse holds the panel
};
