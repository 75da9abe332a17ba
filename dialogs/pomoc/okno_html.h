#pragma once

#include <QDialog>
#include <QPointer>
#include <QSet>

class QToolBar;
class TSzukanieTekstu;
class TWidokStron;

/// The window of help and information pages. The functions of dialogs/pomoc/pomoc.h make and show it.
class TformHTML : public QDialog {
    Q_OBJECT

public:
    enum class Rodzaj {
        /// The shared window: Escape only hides it, and closing deletes it.
        Pomoc,
        /// For one modal showing.
        Informacja,
    };

    TformHTML(Rodzaj rodzaj, QWidget* rodzic);
    ~TformHTML() override;

    TWidokStron& Widok() const { return *widok_; }

    /// The INI file that keeps the window's place and the size of its letters.
    void UstawPlikUstawien(const QString& plikIni);

    /// Pages come from the path's folder and from the archive that it names; a path that ends in "/" names none.
    /// False, after telling the person why, when the archive cannot be read.
    bool OtworzArchiwum(const QString& sciezka);
    const QString& Archiwum() const { return archiwum_; }

    /// Shows the page that topics are looked for on, unless it is that page already.
    void UstawPlik(const QString& nazwa);
    /// An anchor of that page, or "PAGE.HTM#ANCHOR"; none is the top of that page.
    void UstawTemat(const QString& temat);
    void UstawTytul(const QString& tytul) { setWindowTitle(tytul); }

    /// Shows the window in front. It closes when the last of its owners lets it go or is destroyed.
    void PokazDla(QObject* wlasciciel);
    void ZwolnijDla(QObject* wlasciciel);
    /// The shared window was closed and only waits to be deleted.
    bool Zamkniete() const { return zamkniete_; }

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    QToolBar* ZbudujPasek();
    QString SekcjaUstawien() const;
    void PoPrzejsciu();
    void Szukaj();
    void Drukuj();
    void Zamknij();

    Rodzaj rodzaj_;
    TWidokStron* widok_;
    QAction* wstecz_ = nullptr;
    QAction* dalej_ = nullptr;
    QPointer<TSzukanieTekstu> szukanie_;
    QPointer<QObject> polozenie_;
    QString plikIni_;
    QString archiwum_;
    QString strona_;
    QSet<QObject*> wlasciciele_;
    bool zamkniete_ = false;
};
