#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

/// The program's options. Most of them are read from the program's INI file at start and written back at exit.
struct TDaneGlobalne {
    bool Maksymalizacja = false; ///< form windows open maximized
    bool InfoWBledach = true;    ///< the message window also lists information
    quint8 SortPrac = 0;
    quint8 SortKontr = 0;
    bool PokazujPolaFormul = false;       ///< the form window shows its field list
    bool PokazujOpisyPol = true;          ///< the form window shows field descriptions; not saved
    bool PokazujZarzadceZestawow = false; ///< the form window shows the set manager
    bool CzyZestawWOknie = true;
    qint16 WybFormStr = 0;
    bool WybFormTree = true;
    bool PomijaniePolW = false;  ///< moving between the fields of a page passes over calculated ones
    bool PomijaniePolWPl = true; ///< the same on a board
    bool WylaczStopke = false;
    bool Chmurki = true; ///< hints are shown

    QDate DataDzisiejsza;
    QDate DataRobocza;                ///< a day of the month that is being settled
    qint16 PrzesuniecieMiesiecy = 1;  ///< by how many months the working date lies before today
    qint16 PrzesuniecieEfektywne = 1; ///< the shift applied at this start
    bool ProgDniaWlaczony = true;
    quint8 ProgDnia = 26; ///< from this day of the month the shift is one month smaller

    QDateTime DataWersji; ///< of the program file; invalid when there is none
    QString TekstWersji;

    bool NowyWczytujDaneStale = true;
    bool NowyWczytujDaneZSzablonu = false;
    bool NowyProponujZestaw = true;
    bool UstawieniaWczytane = false; ///< nothing is saved at exit until they are
};

TDaneGlobalne& DaneGlobalne();

/// The main window's caption.
QString NazwaProgramu();

/// The date of the program's start.
QDate DzisiejszaData();

/// Takes today's date from the clock and derives the working date from it.
void UstalDaty();

/// The day is cut to the length of the new month. With `zachowajKoniecMiesiaca` a last day stays a last day.
QDate DodajMiesiace(QDate data, int miesiace, bool zachowajKoniecMiesiaca);

inline constexpr char parametrIkony[] = "/I";        ///< offers to put the program into the desktop's menu
inline constexpr char parametrSerwera[] = "/SERWER"; ///< starts without the splash

/// The command line without the program's name.
void UstawParametryWywolania(const QStringList& parametry);
bool JestParametrWywolania(const QString& parametr);
