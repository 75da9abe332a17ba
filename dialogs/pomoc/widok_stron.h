#pragma once

#include "dialogs/pomoc/zrodlo_stron.h"

#include <QTextBrowser>

/// Shows the pages of a tZrodloStron and follows their links. Names of pages and anchors are blind to letter case.
class TWidokStron : public QTextBrowser {
    Q_OBJECT

public:
    explicit TWidokStron(QWidget* rodzic = nullptr);

    const tZrodloStron& Zrodlo() const { return zrodlo_; }
    /// Starts a new history.
    void UstawZrodlo(tZrodloStron zrodlo);

    /// "PAGE.HTM", "PAGE.HTM#ANCHOR", or "#ANCHOR" on the page shown.
    void Przejdz(const QString& adres);
    /// The place shown, in the first two forms and in upper case; empty before the first.
    QString Adres() const;

    bool MoznaWstecz() const { return biezace_ > 0; }
    bool MoznaDalej() const { return biezace_ + 1 < historia_.size(); }
    void backward() override;
    void forward() override;

    /// In points.
    int RozmiarCzcionki() const { return font().pointSize(); }
    void UstawRozmiarCzcionki(int rozmiar);

    /// The anchors of the page shown, and where its links lead.
    QStringList Kotwice() const;
    QStringList Odsylacze() const;

    QVariant loadResource(int rodzaj, const QUrl& nazwa) override;

signals:
    void Przeszedl();

private:
    struct Miejsce {
        QString Strona;
        QString Kotwica;
        int Przewiniecie = 0;
    };

    void PodazZa(const QUrl& cel);
    void ZapamietajPrzewiniecie();
    void Wczytaj(const QString& strona);
    /// Qt lays a long page out bit by bit, and until it is done the view cannot be scrolled far.
    void UlozCalaStrone();
    void Wroc(qsizetype pozycja);

    tZrodloStron zrodlo_;
    QString wczytana_;
    QList<Miejsce> historia_;
    qsizetype biezace_ = -1;
};
