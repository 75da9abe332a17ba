/*
 * Fills a form module with made-up values and draws it without a real document. The SampleForm
 * constructor asks the module for its named fields, has Find describe each one, and stores a value
 * chosen by type and caption. Painting hands the module a descriptor that carries Answer, the
 * function that looks those values up. Picture builds on Extent and Paint to centre a page on a
 * sheet.
 */
#include "tests/support/sample_form.h"

#include "contract/obliczenia.h"

#include <QPainter>

#include <stdexcept>

using platform::GlobalBlock;

namespace {

/// A value's index is its field number.
std::intptr_t Answer(tMetodaDostepu method, const tPytanieDostepu& question) noexcept {
    const auto& texts = static_cast<const SampleValues*>(method.Obiekt)->Texts;
    const auto value = texts.find(question.Klucz.Pole);
    // Fields without a value and questions about an alias get the same 0.
    if (value == texts.end() || question.Alias)
        return 0;
    // The index given out is the field number, so WartoscNaIndeksie can share the lookup above.
    if (question.Polecenie == tPolecenieDostepu::SzukajPola)
        return ZeSlow(1, value->first);
    // Gives the address of the string inside the map. Adding other fields does not move it, but
    // erasing the entry would leave the address dangling.
    return question.Polecenie == tPolecenieDostepu::WartoscNaIndeksie ? ZAdresu(&value->second) : 0;
}

QString SampleText(const PrintedField& field) {
    if (field.Lines > 1)
        return "Przykładowy wpis w pierwszym wierszu\r\noraz jego dalszy ciąg w drugim";
    // The first caption found wins, so the order matters: "Numer identyfikacji podatkowej (NIP)"
    // matches the second row and gets the number with dashes, not the plain one of the "NIP" row.
    constexpr std::pair<const char*, const char*> byCaption[] = {
        {"Podpis", ""},          {"Identyfikacji Podatkowej", "000-111-22-33"},
        {"NIP", "0001112233"},   {"PESEL", "68030900000"},
        {"REGON", "000111222"},  {"Kod pocztowy", "91-735"},
        {"Kraj", "Polska"},      {"Urząd skarbowy", "Urząd Skarbowy w Łodzi"},
        {"Imię", "Żaneta"},      {"Nazwisko", "Przykładowa"},
        {"Ulica", "Źródłowa"},   {"Województwo", "łódzkie"},
        {"Powiat", "Łódź"},      {"Gmina", "Łódź"},
        {"Miejscowość", "Łódź"}, {"Poczta", "Łódź"},
        {"Nr domu", "12"},       {"Nr lokalu", "4"},
    };
    for (const auto& [caption, text] : byCaption)
        if (field.Description.contains(caption, Qt::CaseInsensitive))
            return text;
    return "Przykładowy tekst";
}

QString SampleValue(const PrintedField& field) {
    const QStringList amounts{"52000,00", "1005,96", "493,32", "154000,00", "9729,20", "87,78", "41264,84"};
    const bool whole = field.Description.contains("pełnych złotych") || field.Description.contains("pełnych procent");
    const QString date = field.Description.contains("urodzenia") ? "09-03-1968" : "15-02-2001";
    switch (field.Type) {
    // The field number picks the amount, so a field shows the same one in every run: field 10
    // gives 10 % 7 = 3, which is "154000,00".
    case tTypPola::Kwota: return whole ? "40965" : amounts[field.Number % amounts.size()];
    case tTypPola::Procent: return whole ? "25" : "25,00";
    case tTypPola::Numer: return "1";
    // A date field without a day part gets only a year.
    case tTypPola::Data: return field.DateFormat.testFlag(tSkladnikDaty::Dzien) ? date : "2000";
    case tTypPola::JednaKratka:
    case tTypPola::WieleKratek: return "01";
    case tTypPola::Tekst: break;
    }
    return SampleText(field);
}

} // namespace

// The descriptor holds the address of this object, which is why the class can be neither copied
// nor moved.
SampleValues::SampleValues() : descriptor_(GlobalBlock::OfRecord(tDeskryptorDostepu{Answer, {this}})) {}

SampleForm::SampleForm(const QString& path) : Module(path), MalujSF(Module.Library.Find<tMalujSF>("MalujSF")) {
    // Checked before the first question is put to the module.
    if (!MalujSF)
        throw std::runtime_error("cannot load " + path.toStdString());
    // The part before the first "=" is the field number, and lines without "=" are dropped. A part
    // that is no 16-bit number reads as 0.
    for (const QString& line : Module.Lines(tKodModulu::NazwyPol).filter("=")) {
        const quint16 number = line.section('=', 0, 0).toUShort();
        const PrintedField field = Find(number, 0);
        // A number that the module names twice is listed once; emplace refuses the second.
        if (!Values.Texts.emplace(number, SampleValue(field)).second)
            continue;
        if (!JestPrzelacznikiem(field.Type))
            Fields.push_back(field);
        // A switch is listed by its boxes instead of as a whole. They count from 1, and the first
        // number for which Find reports another type ends the loop, so a gap would hide the boxes
        // after it.
        for (PrintedField box = Find(number, 1); JestPrzelacznikiem(box.Type); box = Find(number, box.Box + 1))
            Fields.push_back(box);
    }
}

PrintedField SampleForm::Find(quint16 number, quint8 box) const {
    // One answer packs the page in its lower word and a first idea of the type in the byte after
    // it.
    const std::intptr_t position = Module.Ask(tKodModulu::PolozeniePola, ZeSlow(number, box));
    PrintedField field{number, box, MlodszeSlowo(position), static_cast<tTypPola>(Bajt(position, 2))};

    const GlobalBlock request = GlobalBlock::OfRecord(tZadanieObliczen{.Pole = number});
    // An answer other than 0 overrides that type and adds the date format; with 0 the type from
    // the position stays.
    if (const std::intptr_t type = Module.Ask(tKodModulu::TypPola, request.Get())) {
        field.Type = static_cast<tTypPola>(MlodszeSlowo(type));
        field.DateFormat = tSkladnikiDaty::fromInt(StarszeSlowo(type));
    }
    const GlobalBlock block = GlobalBlock::Adopt(Module.Ask(tKodModulu::ProstokatPola, ZeSlow(number, box)));
    // Without a rectangle, Place stays empty and Lines stays 1.
    if (const auto* place = block.Record<tProstokatPola>()) {
        field.Place = QRect(place->X, place->Y, place->Szerokosc, place->Wysokosc);
        field.Lines = place->IloscLinii;
    }
    // The question includes the page, so it has to follow the one about the position.
    field.Description =
        GlobalBlock::Adopt(Module.Ask(tKodModulu::OpisPola, ZeSlow(number, ZBajtow(box, field.Page)))).Text();
    return field;
}

int SampleForm::PageCount() const {
    return static_cast<int>(Module.Ask(tKodModulu::IloscStron));
}

QRect SampleForm::Extent(int page) const {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Module.Library.Find<tDajMinMaxSF>("DajMinMaxSF")(page, x1, y1, x2, y2);
    // The module reports two corners, and QRect takes a size: corners (10, 20) and (1910, 2720)
    // give 1900 by 2700.
    return {x1, y1, x2 - x1, y2 - y1};
}

std::pair<quint16, quint8> SampleForm::FieldAt(int page, QPoint point) const {
    const GlobalBlock block = GlobalBlock::OfRecord(tPunktStrony{point.x(), point.y(), static_cast<quint16>(page)});
    const std::intptr_t found = Module.Ask(tKodModulu::PoleWPunkcie, block.Get());
    return {MlodszeSlowo(found), Bajt(found, 2)};
}

void SampleForm::Paint(QPainter& painter, int page, tFlagiDruku flags) const {
    qint32 right = 0;
    qint32 bottom = 0;
    MalujSF(0, &painter, {}, page, Values.Handle(), 0, right, bottom, flags | tFlagaDruku::BezObcinania, 0, 0);
}

QImage SampleForm::Picture(int page, int dotsPerInch) const {
    // A4 in tenths of a millimetre, of which an inch has 254. At 96 dots per inch the scale is
    // about 0.378 and the image 794 by 1123 pixels.
    constexpr QSizeF sheet(2100, 2970);
    constexpr qreal unitsPerInch = 254;
    const qreal scale = dotsPerInch / unitsPerInch;
    QImage image((sheet * scale).toSize(), QImage::Format_RGB32);
    // A new QImage has uninitialised pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    // An extent of 1900 by 2700 leaves margins of 100 and 135. They are in sheet units, so the
    // scale has to be set before the translation.
    const QSizeF margin = (sheet - Extent(page).size()) / 2;
    painter.translate(margin.width(), margin.height());
    Paint(painter, page, wszystkieWarstwy | tFlagaDruku::PochyleWartosci);
    return image;
}
