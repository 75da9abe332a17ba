#pragma once

#include <QFileInfoList>
#include <QString>

// File chores of the start-up. Names and masks match in any letter case.

bool KatalogIstnieje(const QString& sciezka);

/// Creates every missing level.
bool UtworzKatalogi(const QString& sciezka);

/// The files of a folder that match a mask, sorted by name.
QFileInfoList ListaPlikow(const QString& katalog, const QString& maska);

/// Copies the file, or moves it when `kopiuj` is false. An existing target is replaced whole or not at all.
bool KopiujPlik(const QString& zrodlo, const QString& cel, bool kopiuj);

/// KopiujPlik for the matching files of the program directory. A page archive supersedes its update copy.
void KopiujPlikiDoKatalogu(const QString& maska, const QString& katalog, bool kopiuj);

/// Answers whether the file is gone.
bool UsunPlik(const QString& sciezka);
