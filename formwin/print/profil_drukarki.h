#pragma once

#include <QMarginsF>
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include <optional>

/// The settings that belong to the person, not to one program directory.
inline constexpr char profilOsoby[] = "WIN.INI";

/// What the person set in a printer's own dialog. What is not set is left to the printer.
struct tProfilDrukarki {
    QPageSize Papier{QPageSize::A4};    ///< the forms' paper, whatever the system prefers
    std::optional<QMarginsF> Marginesy; ///< of the upright paper, in millimetres
    std::optional<QPrinter::DuplexMode> Dwustronnie;
    std::optional<QPrinter::ColorMode> Kolor;
};

/// An empty file name means WIN.INI.
tProfilDrukarki WczytajProfilDrukarki(const QString& plik, const QString& drukarka);
void ZapiszProfilDrukarki(const QString& plik, const QString& drukarka, const tProfilDrukarki& profil);
