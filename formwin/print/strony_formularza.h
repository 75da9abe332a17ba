#pragma once

#include "contract/flagi_druku.h"
#include "formwin/print/pamiec_ustawien.h"
#include "formwin/print/uklad_kartki.h"

#include <QPointer>

class QPainter;
class TCustomFormul;
class TModulFormularza;
class TParamFormul;

/// All that printing asks of a document and its form module. A document that was freed has no pages.
class tStronyFormularza {
public:
    explicit tStronyFormularza(TCustomFormul* dokument = nullptr);

    explicit operator bool() const { return Param() != nullptr; }

    QString PelnaNazwa() const;
    tPamiecUstawien Pamiec() const;
    /// The colours that the form has on the screen.
    QList<QColor> Kolory() const;
    /// What the form's display options ask of the drawing.
    tFlagiDruku FlagiWygladu() const;

    /// Pages, or double sheets.
    int Ilosc(bool dwieStrony) const;
    /// Whether the form wants this page turned on the paper.
    bool Obrocona(int strona) const;
    tZawartoscKartki Zawartosc(int numer, bool dwieStrony, const tKorektaStrony& korekta) const;

    void Maluj(QPainter& painter, int strona, const QRectF& obcinanie, tFlagiDruku flagi,
               const QList<QColor>& kolory) const;
    void PrzerwijRysowanie() const;

private:
    TParamFormul* Param() const;
    TModulFormularza Modul() const;
    tStronaFormularza Strona(int numer) const;

    QPointer<TCustomFormul> dokument_;
};
