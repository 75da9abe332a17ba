#pragma once

#include "formdoc/dokument/formularze.h"
#include "formdoc/program/srodowisko.h"
#include "formwin/print/wydruk_formul.h"
#include "pdf_reader.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

#include <optional>

/// A running program with an open PIT-37, whose only printer writes "wydruk.pdf".
class PrintTest : public testing::Test {
protected:
    void SetUp() override {
        qputenv("CUPS_SERVER", program.Path("no-cups.sock").toLocal8Bit());
        Printer().PytanieOPlik = [this](QWidget*, const QString&) { return pdfPath; };
        Start();
    }

    void TearDown() override { Stop(); }

    void Start() {
        environment.emplace(program.Path());
        Open("F_PIT37");
    }

    void Stop() {
        engine.reset();
        ZwolnijFormularze();
        environment.reset();
    }

    /// Writes the page's mark into all the texts and amounts of each page.
    void Open(const QString& module) {
        document = OtworzFormularz(module, {});
        ASSERT_TRUE(document);
        for (int field = 1; field <= document->MaxPole; ++field) {
            const tPolozeniePola place = document->DajPolozeniePola(IdPola(field));
            const tTypPola type = document->DajTypPola(field);
            if (place.Strona != 0 && (type == tTypPola::Tekst || type == tTypPola::Kwota))
                document->UstawWartosc(IdPola(field), Mark(place.Strona));
        }
        engine.emplace();
        engine->UstawDokument(document);
    }

    static QString Mark(int page) { return "97" + QString::number(page) + "86"; }

    /// As the print dialog does: asks what to do with pages that would not come whole onto the paper, then prints.
    tWynikWydruku TryPrint() {
        const std::optional<tUlozenie> layout = engine->ZapytajOUlozenie();
        return layout ? engine->Drukuj(nullptr, *layout) : tWynikWydruku::Odwolano;
    }

    PdfFile Print() {
        EXPECT_EQ(TryPrint(), tWynikWydruku::Wydrukowano);
        return PdfFile(pdfPath);
    }

    /// The form's pages found on each sheet, in drawing order: "1 23" is page 1, then pages 2 and 3 together.
    QString PagesOnSheets(const PdfFile& pdf) const {
        QStringList sheets;
        for (int sheet = 1, count = pdf.PageCount(); sheet <= count; ++sheet) {
            const QString text = pdf.Text(sheet);
            QMap<qsizetype, QString> found;
            for (int page = 1; page <= document->DajParamFormul().IloscStron(); ++page)
                found[text.indexOf(Mark(page))] = QString::number(page);
            found.remove(-1);
            sheets << found.values().join("");
        }
        return sheets.join(' ');
    }

    void SelectPages(int first, int last) {
        engine->UstawParametr(tParametrWydruku::OdStrony, first);
        engine->UstawParametr(tParametrWydruku::DoStrony, last);
    }

    PrivateHome home;
    InstalledProgram program;
    QString pdfPath = program.Path("wydruk.pdf");
    MessageLog messages;
    std::optional<TSrodowisko> environment;
    TCustomFormul* document = nullptr;
    std::optional<TWydrukFormul> engine;
};
