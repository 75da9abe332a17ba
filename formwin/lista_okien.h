#pragma once

#include "formwin/edycja/edycja_pol.h"

#include <QList>

class TCustomFormul;
class TOknoFormularza;
class TZestawFormul;

// The list of form windows as they themselves use it.

void DopiszOkno(TOknoFormularza& okno);
void WykreslOkno(TOknoFormularza& okno);
void UstawBiezaceOkno(TOknoFormularza& okno);

QList<TOknoFormularza*> OknaZestawu(const TZestawFormul& zestaw);
/// Empty unless the window shows the return of a set.
QList<TOknoFormularza*> OknaZalacznikow(const TOknoFormularza& okno);
/// The window itself, then the others of its set.
QList<TOknoFormularza*> OknoZZestawem(TOknoFormularza& okno);

/// Stores what is typed in the window and in the others of its set; false at the first that refuses.
bool ZapiszEdytoryZestawu(TOknoFormularza& okno, tPrzyBledzie przyBledzie = tPrzyBledzie::Pytaj);
