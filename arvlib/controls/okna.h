#pragma once

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <utility>

class QDialog;
class QDialogButtonBox;

/// The window that a new dialog or message should stand over; null when none is shown.
QWidget* AktywneOkno();

/// A control's rectangle in the desktop's pixels.
QRect NaEkranie(const QWidget& kontrolka);

/// Puts a window whose controls are laid out in the middle of its owner's screen.
void WysrodkujNaEkranie(QWidget& okno);

/// Shows a window and leaves the keyboard where it is.
void PokazBezAktywacji(QWidget& okno);

/// The nearest page of a notebook or tab widget that is the control or holds it; null when there is none.
QWidget* DajStroneNotesu(QWidget& kontrolka);

/// Turns the notebooks and scrolls the boxes around a control until it can be seen.
void PokazKontrolke(QWidget& kontrolka);
void PrzejdzDoKontrolki(QWidget& kontrolka);

/// With SkalowanieOkien, enlarges a dialog's font, and so the dialog, for the screen that it is on.
void SkalujOkno(QWidget& okno);

/// The row that ends a dialog: an accepting button with this caption, which is the default, and "&Anuluj".
QDialogButtonBox* PrzyciskiDialogu(QDialog& dialog, const QString& napisAkceptacji);

/// Shows a cursor over all windows while it lives.
class KursorNaCzas {
public:
    explicit KursorNaCzas(Qt::CursorShape ksztalt = Qt::WaitCursor) { QGuiApplication::setOverrideCursor(ksztalt); }
    ~KursorNaCzas() { QGuiApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(KursorNaCzas)
};

/// Owns a dialog or menu for one use. Unlike one on the stack, it survives the end of its parent during exec().
template <class Okno>
class OknoModalne {
public:
    template <class... Argumenty>
    explicit OknoModalne(Argumenty&&... argumenty) : okno_(new Okno(std::forward<Argumenty>(argumenty)...)) {}
    ~OknoModalne() { delete okno_.data(); }
    Q_DISABLE_COPY_MOVE(OknoModalne)

    Okno* operator->() const { return okno_; }
    Okno& operator*() const { return *okno_; }

private:
    QPointer<Okno> okno_;
};
