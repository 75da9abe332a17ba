#pragma once

#include "arvlib/controls/edycja_tekstu.h"

#include <QPlainTextEdit>

/// The editor that the form window lays over the current field. It has no frame and no scroll bars, and refuses
/// with a beep what cannot be stored or is too long. It leaves Tab, Esc and a single line's Enter to its parent.
class tEdit_formul : public QPlainTextEdit, public EdycjaTekstu {
    Q_OBJECT

public:
    explicit tEdit_formul(QWidget* rodzic = nullptr);
    ~tEdit_formul() override;

    /// Asked before each change by the person (typing, deleting, pasting) and before the picker opens.
    TBooleanEvent OnCzyEdycjaDozwolona;

    /// With CR LF between lines. Use these two, not toPlainText and setPlainText.
    QString Tekst() const;
    /// Leaves the caret at the start and the document unmodified.
    void UstawTekst(const QString& tekst);

    /// 0, as at first, is no limit.
    void SetMaxLength(int dlugosc) { maxDlugosc_ = dlugosc; }

    /// Whether it wraps and takes Enter; off at first.
    bool Wielowierszowy() const { return lineWrapMode() != NoWrap; }
    void UstawWielowierszowy(bool wielowierszowy);

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void inputMethodEvent(QInputMethodEvent* zdarzenie) override;
    void insertFromMimeData(const QMimeData* dane) override;
    void contextMenuEvent(QContextMenuEvent* zdarzenie) override;
    void focusInEvent(QFocusEvent* zdarzenie) override;
    void focusOutEvent(QFocusEvent* zdarzenie) override;

private:
    QString TekstEdycji() const override;
    Zakres Zaznaczenie() const override;
    void Zaznacz(Zakres zakres) override;
    void Wstaw(const QString& tekst) override;
    bool CzyPrzyjmujeSlowa() const override { return !isReadOnly(); }
    bool CzyEdycjaDozwolona() override { return !OnCzyEdycjaDozwolona || OnCzyEdycjaDozwolona(); }
    QWidget& ObszarTekstu() override { return *viewport(); }

    /// Beeps when the text cannot take the selection's place.
    bool SprawdzWpis(const QString& tekst) const;
    void NowaLinia(QKeyEvent& enter);

    int maxDlugosc_ = 0;
    bool wTrakcieKlawisza_ = false;
};
