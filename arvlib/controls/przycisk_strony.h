#pragma once

#include <QPointer>
#include <QToolButton>

#include <bitset>
#include <functional>

/// Bit n stands for page n; bit 0 is not used.
using ZbiorStron = std::bitset<256>;
using TZmianaStrony = std::function<void(int& nrStrony)>;

/// Shows the current page's number, drives the next and previous buttons, and opens a column of all pages.
class TButtonNrStr : public QToolButton {
    Q_OBJECT

public:
    explicit TButtonNrStr(QWidget* rodzic = nullptr);

    /// Asked after the person has picked a page, never after a setter; it may put another page in its place.
    TZmianaStrony ZmianaStrony;

    int NrStrony() const { return nrStrony_; }
    void SetNrStrony(int nrStrony);
    int MaxStron() const { return maxStron_; }
    void SetMaxStron(int maxStron);

    /// All are allowed at first. A current page before the first or after the last allowed one moves to it.
    void UstawDostepneStrony(const ZbiorStron& strony);
    bool CzyStronaDostepna(int nrStrony) const;

    /// A linked button turns the page, and is enabled while there is a page to turn to.
    void SetButtonNastepnaStrona(QAbstractButton* przycisk);
    void SetButtonPoprzedniaStrona(QAbstractButton* przycisk);

    /// Of the allowed pages; 0 when there is none.
    int PierwszaStrona() const;
    int OstatniaStrona() const;
    /// The nearest allowed page that way; the page itself when there is none.
    int NastepnaStrona(int nrStrony) const;
    int PoprzedniaStrona(int nrStrony) const;

    void NastepnaStronaClick();
    void PoprzedniaStronaClick();

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;

private:
    friend class TwyborStron;

    void Polacz(QPointer<QAbstractButton>& miejsce, QAbstractButton* przycisk, void (TButtonNrStr::*klik)());
    void OdswiezPrzyciski();
    void ZmienionoStrone(int nrStrony);

    int nrStrony_ = 1;
    int maxStron_ = 0;
    ZbiorStron dostepne_ = ZbiorStron().set();
    QPointer<QAbstractButton> buttonNastepnaStrona_;
    QPointer<QAbstractButton> buttonPoprzedniaStrona_;
    bool wWyborze_ = false;
};
