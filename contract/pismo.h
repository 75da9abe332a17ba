#pragma once

#include "platform/fonts.h"

#include <QFont>

#include <algorithm>

/// The size and style of a printed text. A module measures with the same font that FORMKIT4 draws with.
struct tPismo {
    int Wysokosc = 0; ///< of a line
    int Grubosc = QFont::Normal;
    bool Pochyle = false;
    int SzerokoscZnaku = 0; ///< of an average character; 0: as the face has it

    bool operator==(const tPismo&) const = default;

    /// The em size, which leaves room in the line for accents and descenders.
    constexpr int Stopien() const { return std::max(1, (Wysokosc * 7 + 4) / 8); }

    /// How far the base line lies below the top of the line.
    constexpr qreal LiniaBazowa() const { return Wysokosc * 0.79; }

    /// In page units and unhinted, so that a text has the same width on every device and at every zoom.
    QFont Czcionka(const QString& kroj) const {
        QFont czcionka(platform::FontFamily(kroj));
        czcionka.setPixelSize(Stopien());
        czcionka.setWeight(static_cast<QFont::Weight>(Grubosc));
        czcionka.setItalic(Pochyle);
        czcionka.setHintingPreference(QFont::PreferNoHinting);
        // Without ligatures a PDF can be searched for any word.
        czcionka.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
        return czcionka;
    }
};
