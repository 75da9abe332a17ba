#pragma once

#include "arvlib/controls/przycisk_strony.h"
#include "formdoc/modul/modul_formularza.h"
#include "formwin/widok/obraz_strony.h"
#include "formwin/widok/skala_widoku.h"
#include "formwin/widok/zakrycie.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QTimer>

class TCustomFormul;
class tDaneFormul;

/// Of the frame under the mouse, and of that round the editor.
inline constexpr QColor kolorRamkiPola{31, 111, 197};

/// Shows one page of a document, and keeps up with its values by itself. Pixels here are the viewport's;
/// the page's own unit is a tenth of a millimetre.
class TWidokFormularza : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TWidokFormularza(QWidget* rodzic = nullptr);
    ~TWidokFormularza() override;

    /// Null lets go of the document.
    void UstawDokument(TCustomFormul* dokument);
    TCustomFormul* Dokument() const { return dokument_; }
    /// What a module is given to reach the document's values; 0 without a document.
    platform::Handle BlokDanych() const;

    /// Whether its fields answer the mouse.
    bool Interaktywny() const { return interaktywny_; }
    void UstawEdycje(bool interaktywny);

    int MaxStron() const;
    int Strona() const { return strona_; }
    /// Ignores a page that the form lacks.
    void UstawStrone(int strona);
    /// The pages that the person is offered to turn to: all, at first.
    const ZbiorStron& DostepneStrony() const { return dostepneStrony_; }
    void UstawDostepneStrony(const ZbiorStron& strony);

    qreal Skala() const { return skala_.Wartosc(); }
    void Powieksz();
    void Pomniejsz();

    /// Scrolls, in long steps with `szybko`. False for a key that does not scroll.
    bool Klawisz(int klawisz, bool szybko);
    /// Scrolls until these pixels are in sight.
    void PokazObszar(const QRect& obszar);

    QRect PikselePola(const tMiejscePola& miejsce) const;
    /// What these pixels of the view would hide of the page, every box of the field `chronione` apart.
    tZakrycie Zakrycie(const QRect& obszar, TNrPola chronione);
    tMiejscePola PoleWPunkcie(QPoint piksel) const;

    /// The frame round the field under the mouse; field 0 removes it.
    void RamkaPola(const tMiejscePola& miejsce);
    const tMiejscePola& PoleWRamce() const { return wRamce_; }

    /// Paints the magnified page so that what lies at `rog` of the view is at the painter's origin.
    void RysujLupe(QPainter& malarz, QPoint rog, TObrazStrony& obraz) const;

    /// Has the page drawn anew before it is next shown.
    void Przerysuj();
    /// The same for the views of the other members of the document's set.
    void OdswiezZestaw();
    /// Both.
    void Odswiez();
    /// Gives back the megabytes of the page's picture until it is needed again.
    void ZwolnijObraz() { obraz_.Uniewaznij(); }
    /// How often the page has been drawn for the view, at its own magnification.
    int RysowaniaStrony() const { return obraz_.Rysowania(); }

    /// Fits the whole page.
    QSize sizeHint() const override;

signals:
    void OnZmianaStrony();
    void ZmianaDostepnychStron();
    void OnZmianaSkali();
    /// The page now lies elsewhere in the viewport.
    void Przesunieto();
    void ZmianaInteraktywnosci();
    /// Follows a run of changes of the document, once they are over.
    void ZmianaDanych();

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Sluchaj();
    void PrzestanSluchac();
    void ZaplanujOdswiezenie();
    void OdswiezParametry();

    void RysujKartke(QPainter& malarz, const QRect& odsloniete);
    tKartkaWidoku KartkaWSkali(qreal skala) const;
    QPoint RogKartki() const;
    void UlozKartke();
    void UstawZakresy();
    void PoZmianieSkali();
    int TrescPod(const QRect& obszar);
    /// Every box of every field on the page, in the page's units.
    const QList<std::pair<quint16, QRect>>& PolaStrony();

    TCustomFormul* dokument_ = nullptr;
    /// To the signals of the document; each can be broken after the document is gone.
    QList<QMetaObject::Connection> sluchanie_;
    bool interaktywny_ = true;
    int strona_ = 1;
    ZbiorStron dostepneStrony_ = ZbiorStron().set();
    tSkalaWidoku skala_;
    QRect zasieg_;
    tKartkaWidoku kartka_;
    TObrazStrony obraz_;
    tMiejscePola wRamce_;
    /// The fields of one page in its own units, gathered when first asked for.
    struct tPolaStrony {
        int Strona = 0;
        QList<std::pair<quint16, QRect>> Pola;
        QHash<quint16, int> Kolejnosc; ///< where the person comes to each field of the form, going by Tab
    } polaStrony_;
    QTimer koniecZmian_;
};

QList<TWidokFormularza*> WidokiDokumentu(const TCustomFormul* dokument);
