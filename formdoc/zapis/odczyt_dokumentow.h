#pragma once

#include <QList>
#include <QString>

class TFormularz;

/// False when the base holds no such document, or cannot be read: then NieczytelnyPlik names it.
bool WczytajDokument(TFormularz& dokument, const QString& opis, const QString& sekcja, const QString& katalog);

/// Gives a new document to the taxpayer and reads it from the year's folder, if it was ever saved. When its base
/// cannot be read, the person is told and the document is freed, lest it be saved empty over the real one.
[[nodiscard]] bool WczytajDokumentPodatnika(TFormularz& formularz, int podatnik, int rok);
/// OtworzFormularz and WczytajDokumentPodatnika; null when either fails.
TFormularz* WczytajFormularz(const QString& modul, const QString& klucz, int podatnik, int rok);

/// The other open instances of the same saved document.
QList<TFormularz*> PodobneDokumenty(const TFormularz& dokument);
