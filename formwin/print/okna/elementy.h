#pragma once

#include "formwin/print/opcje_wydruku.h"

class QDialog;
class QDialogButtonBox;
class QSpinBox;

// What the print dialogs are built of.

inline constexpr int kontekstPomocyWydruku = 9080;
inline constexpr char przyrostekMm[] = " mm";
inline constexpr char przyrostekProcent[] = " %";

QSpinBox* NowyLicznik(tGranice granice, const QString& przyrostek = {});

/// "Akceptuj", "Anuluj" and the help of that context, all connected to the dialog.
QDialogButtonBox* NowePrzyciski(QDialog& okno, int kontekstPomocy);
