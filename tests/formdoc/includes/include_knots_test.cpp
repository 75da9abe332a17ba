// Headers of formdoc/ that need each other, through their own includes or those of the sources behind them.

#include "tests/support/sandbox.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>

namespace {

using tGraf = std::map<QString, std::set<QString>>;

// Returns the quoted includes of one source in their order, which matters because the first names
// the header that a .cpp belongs to. Includes in angle brackets are passed over. A file that
// cannot be opened fails the test and gives an empty list.
QStringList Wlaczane(const QString& plik) {
    static const QRegularExpression wlaczenie(R"re(^\s*#\s*include\s+"([^"]+)")re",
                                              QRegularExpression::MultilineOption);
    QFile zrodlo(SourcePath(plik));
    EXPECT_TRUE(zrodlo.open(QIODevice::ReadOnly)) << plik.toStdString();
    QStringList wlaczane;
    for (const QRegularExpressionMatch& m : wlaczenie.globalMatch(QString::fromUtf8(zrodlo.readAll())))
        wlaczane << m.captured(1);
    return wlaczane;
}

/// A source counts for the header that it includes first, whose class or functions it defines.
tGraf GrafNaglowkow(const QString& folder) {
    QStringList pliki;
    for (QDirIterator it(SourcePath(folder), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        pliki << QDir(SourcePath({})).relativeFilePath(it.next());
    tGraf graf;
    // Every header gets a node before any edge is drawn, even one that includes nothing, so that
    // the second pass can tell headers of the folder from others.
    for (const QString& plik : pliki) {
        if (plik.endsWith(".h"))
            graf[plik];
    }
    for (const QString& plik : pliki) {
        const QStringList wlaczane = Wlaczane(plik);
        // A source without quoted includes gives an empty name here, which is no node, and is
        // skipped. If a.cpp includes a.h and then b.h, the edge runs from a.h to b.h; should b.h
        // include a.h, the two form a knot.
        const QString wlasciciel = plik.endsWith(".h") ? plik : wlaczane.value(0);
        if (!graf.contains(wlasciciel))
            continue;
        for (const QString& naglowek : wlaczane) {
            if (naglowek != wlasciciel && graf.contains(naglowek))
                graf[wlasciciel].insert(naglowek);
        }
    }
    return graf;
}

/// The strongly connected parts of more than one header.
std::vector<std::set<QString>> Wezly(const tGraf& graf) {
    // Tarjan's algorithm: numer holds the order of visiting, najnizszy the lowest number known to
    // be reachable among the headers still on the stack.
    std::map<QString, int> numer, najnizszy;
    std::vector<QString> stos;
    std::set<QString> naStosie;
    std::vector<std::set<QString>> wezly;
    std::function<void(const QString&)> odwiedz = [&](const QString& v) {
        numer[v] = najnizszy[v] = static_cast<int>(numer.size());
        stos.push_back(v);
        naStosie.insert(v);
        // The lookup throws for an unknown header, so each target of an edge must be a node
        // itself, as GrafNaglowkow ensures.
        for (const QString& w : graf.at(v)) {
            if (!numer.contains(w)) {
                odwiedz(w);
                najnizszy[v] = std::min(najnizszy[v], najnizszy[w]);
            } else if (naStosie.contains(w)) {
                // Only headers on the stack count. One that was visited and taken off belongs to a
                // finished part, and counting it would join parts that do not need each other.
                najnizszy[v] = std::min(najnizszy[v], numer[w]);
            }
        }
        // A lower number means that v belongs to a part begun earlier, so it stays on the stack
        // for that one. With a to b, b to c and c to b, numbered 0, 1 and 2, c gets 1 and waits; b
        // then takes both off as a knot.
        if (najnizszy[v] != numer[v])
            return;
        std::set<QString> wezel;
        QString w;
        do {
            w = stos.back();
            stos.pop_back();
            naStosie.erase(w);
            wezel.insert(w);
        } while (w != v);
        if (wezel.size() > 1)
            wezly.push_back(wezel);
    };
    for (const auto& [naglowek, _] : graf) {
        if (!numer.contains(naglowek))
            odwiedz(naglowek);
    }
    return wezly;
}

// Keeps the first two parts of the path, so formdoc/dokument/custom_formul.h gives
// formdoc/dokument, and deeper headers count for the same folder.
std::string Folder(const QString& naglowek) {
    return naglowek.section('/', 0, 1).toStdString();
}

TEST(IncludeKnots, OnlyTheDocumentAndItsCalculationNeedEachOtherAcrossFolders) {
    const tGraf graf = GrafNaglowkow("formdoc");
    // Guards against passing on an empty or wrongly read graph, in which no knot would be found.
    ASSERT_TRUE(graf.contains("formdoc/dokument/custom_formul.h"));
    ASSERT_TRUE(graf.at("formdoc/dokument/custom_formul.h").contains("formdoc/obliczenia/obliczenia.h"));

    const std::set<std::string> dokumentIObliczenia{"formdoc/dokument", "formdoc/obliczenia"};
    for (const std::set<QString>& wezel : Wezly(graf)) {
        std::set<std::string> foldery;
        for (const QString& naglowek : wezel)
            foldery.insert(Folder(naglowek));
        // Knots within one folder are allowed. One that crosses folders must span exactly these
        // two, so a third folder drawn into it fails as well.
        if (foldery.size() > 1) {
            EXPECT_EQ(foldery, dokumentIObliczenia) << QStringList(wezel.begin(), wezel.end()).join(", ").toStdString();
        }
    }
}

} // namespace
