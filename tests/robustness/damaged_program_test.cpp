// Damage to the files that the program itself lives on.

#include "damage.h"
#include "sample_sets.h"

#include "arvlib/controls/edytor_pola.h"
#include "arvlib/core/archiwum_hta.h"
#include "arvlib/core/ini_file.h"
#include "dialogs/pomoc/okno_html.h"
#include "dialogs/pomoc/pomoc.h"
#include "dialogs/pomoc/widok_stron.h"
#include "dialogs/slowniki/edytor_slownika.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/skan_modulow.h"
#include "formdoc/program/ustawienia.h"
#include "formdoc/zestaw/zapis_zestawu.h"
#include "formwin/boards/okno_plansz.h"
#include "formwin/boards/plansza.h"
#include "formwin/okna_formularzy.h"
#include "formwin/okno_formularza.h"
#include "formwin/print/wydruk.h"
#include "platform/ini_document.h"
#include "platform/library.h"
#include "shell/otwieranie/okna_dokumentow.h"
#include "tests/shell/support/desktop.h"
#include "tests/support/input.h"
#include "tests/support/running_program.h"

#include <QAction>
#include <QDateTime>
#include <QDir>

#include <sys/stat.h>

namespace {

constexpr int revenue = 44;
constexpr char programIni[] = "vexa2000.ini";
constexpr char updateFile[] = "vexa2000.now";

class DamagedSettings : public Desktop {
protected:
    /// One run of the program that reads, and at its end has written, as many settings as it can.
    void Visit() {
        ASSERT_TRUE(Start());
        OtworzZestawWOknach({1, "PIT37"});
        if (const FormDriver form(BiezaceOknoFormularza()); form.IsOpen()) {
            Type(form.Document(), revenue, "100000");
            form.Picture();
            form.Click(revenue);
            TParamFormul& parameters = form.Document().DajParamFormul();
            parameters.UstawKolor(1, tListaKolorow::Biezace, Qt::darkBlue);
            parameters.Zapisz();
            for (const char* dialog : {"ParamFormul", "StrukPodDoch1"}) {
                // With a damaged registry the form in front may be one without a tax scale.
                if (auto* item = form.Window().findChild<QAction*>(dialog)) {
                    WhenOpened<QDialog>([](QDialog& opened) { opened.accept(); });
                    item->trigger();
                }
            }
            OtworzWydruk(&form.Document(), {});
            PokazPomocProgramu(0);
            Settle();
            ZamknijWydrukFormularza(&form.Document());
            EXPECT_TRUE(ZapiszOkno(&form.Window()));
        } else {
            EXPECT_THAT(log.Texts, testing::Not(testing::IsEmpty())) << "the return stayed shut without a word";
        }
        Stop();
        log.Texts.clear();
    }
};

class DamagedFiles : public testing::Test {
protected:
    MessageLog boxes;
    RunningProgram program;
};

/// Shows a page and those that it leads to.
void Browse(const QString& archive, const QString& page, Dice& dice) {
    constexpr int links = 2;
    TformHTML* window = OtworzPomoc(archive, page, {}, {});
    for (int i = 0; window && i < links; ++i) {
        window->Widok().grab();
        QStringList targets = window->Widok().Odsylacze();
        if (!targets.isEmpty())
            window->Widok().Przejdz(dice.OneOf(targets));
    }
    delete window;
}

} // namespace

TEST_F(DamagedSettings, ProgramIni) {
    Visit();
    const QByteArray settings = folder.Read(programIni);
    ForEachSeed(5, [&](Dice& dice) {
        RestoreSavedFiles(folder, {});
        folder.Write(programIni, DamageText(settings, dice));
        Visit();
    });
}

TEST_F(DamagedFiles, UpdateFile) {
    const QByteArray update = InstalledProgram().Read(updateFile);
    TFormularz& taxReturn = program.Open("PIT37");
    Type(taxReturn, revenue, "100000");
    TIniFile(PlikIniProgramu()).EraseSection("strukPodDoch");
    const QByteArray settings = program.Read(programIni);

    ForEachSeed(50, [&](Dice& dice) {
        program.Write(programIni, settings);
        program.Write(updateFile, DamageText(update, dice));
        ZapomnijZamknietePlikiIni();
        WczytajUstawienia();
        taxReturn.WczytajStrukPodDoch();
        taxReturn.WczytajStawkiZUS();
        taxReturn.PrzeliczPoZmianie(IdPola(revenue));
    });
}

TEST_F(DamagedFiles, Dictionary) {
    constexpr char file[] = "danewsp.obs/SLOWA1.DTA";
    const QByteArray words = program.Read(file);
    ASSERT_FALSE(words.isEmpty());
    const TSlownikiProgramu dictionaries;

    ForEachSeed(30, [&](Dice& dice) {
        UstawSlowniki(false);
        program.Write(file, DamageText(words, dice));
        ZapomnijZamknietePlikiIni();
        UstawSlowniki(true, KatalogDanychWspolnych());

        const QString name = dice.OneOf({"imie", "miejsc", "woj", "kraj", "nazwa_i_adres"});
        tEdit_formul editor;
        editor.SetNazwaSlownika(name);
        QTest::keyClicks(&editor, dice.OneOf({"Wa", "a M", "po", "K"}));
        GlobalnySlownik->DodajSlowo(name, "Przykładowe");
        if (dice.OneIn(10)) {
            Tform_edytorSlownika picker(nullptr, *GlobalnySlownik);
            picker.UstawSlownik(name);
            picker.UstawTekst(editor.Tekst());
            picker.grab();
            picker.accept();
        }
        EXPECT_TRUE(GlobalnySlownik->Zapisz());
    });
}

TEST_F(DamagedFiles, PageArchive) {
    const tHTA shipped(program.Path("html/vexa2000.hta"));
    QMap<QString, QByteArray> pages;
    for (const QString& name : shipped.Nazwy())
        pages[name] = shipped.Czytaj(name);
    const QStringList names = pages.keys().filter(".HTM");

    ForEachSeed(30, [&](Dice& dice) {
        const QString page = dice.OneOf(names);
        QMap<QString, QByteArray> contents = pages;
        const bool withinPage = dice.OneIn(4);
        if (withinPage)
            contents[page] = DamageText(contents[page], dice);
        QByteArray archive = tHTA::Spakuj(contents);
        // Blows spread over the whole archive would hardly ever hit its directory.
        const qsizetype directory = archive.lastIndexOf(contents.firstKey().toLatin1() + '=');
        if (!withinPage)
            archive = archive.first(directory) + DamageText(archive.sliced(directory), dice);
        program.Write("html/damaged.hta", dice.OneIn(10) ? DamageBytes(archive, dice) : archive);
        Browse(program.Path("html/damaged.hta"), page, dice);
    });
}

TEST_F(DamagedFiles, ModuleCutShort) {
    constexpr char annex[] = "F_PITC.F_I";
    const QByteArray whole = program.Read(annex);
    // The program tells files apart by their times, which count in steps of two seconds.
    QDateTime time = QDateTime::currentDateTime();
    const auto write = [&](const QString& file, const QByteArray& bytes) {
        program.Write(file, bytes);
        QFile written(program.Path(file));
        ASSERT_TRUE(written.open(QIODevice::Append));
        written.setFileTime(time = time.addSecs(2), QFile::FileModificationTime);
    };
    ForEachSeed(10, [&](Dice& dice) {
        // A copy of an update that was cut short, over a module the program knows or beside it.
        const QString file = dice.OneIn(2) ? annex : "F_UCIETY.F_I";
        write(file, whole.first(dice.Below(whole.size())));
        boxes.Texts.clear();
        program.Restart();
        EXPECT_EQ(boxes.Texts.size(), 1);
        EXPECT_TRUE(boxes.Texts.value(0).contains(program.Path(file))) << boxes.Texts.value(0).toStdString();

        program.Restart();
        EXPECT_EQ(boxes.Texts.size(), 1) << "a file that did not change was asked again";
        if (const TZestawFormul* set = OtworzZestaw({1, "PIT36", {"PITC"}})) {
            EXPECT_TRUE(set->Glowny());
        }
        EXPECT_EQ(boxes.Texts.size(), file == annex ? 2 : 1);
        ZwolnijZestawyIFormularze();
        if (file == annex)
            write(annex, whole);
        else
            QFile::remove(program.Path(file));
    });
}

/// A library of the program damaged inside, with its size kept. Its time is kept as a disk's bit rot keeps it, when
/// only the opening of a set loads a module, or it is a newer one, as a bad copy leaves it.
class DamagedInside : public DamagedFiles {
protected:
    /// Answers whether the damage is one that no library survives.
    bool Damage(const QString& file, Dice& dice) {
        const QByteArray whole = program.Read(file);
        const bool fatal = dice.OneIn(2);
        const QDateTime time = QFileInfo(program.Path(file)).lastModified();
        program.Write(file, fatal ? ZeroSecondHalf(whole, dice) : FlipBits(whole, dice));
        SetTime(file, dice.OneIn(2) ? time : later_ = later_.addSecs(2));
        damaged_.insert(file, whole);
        return fatal;
    }

    /// The shipped bytes, dated after the damage.
    void Repair() {
        for (const auto& [file, whole] : damaged_.asKeyValueRange()) {
            program.Write(file, whole);
            SetTime(file, later_ = later_.addSecs(2));
        }
        damaged_.clear();
    }

    /// Opens a set of the return and an annex, and closes it.
    bool OpenAndClose(const QString& taxReturn) {
        const TZestawFormul* set = OtworzZestaw({1, taxReturn, {"PITO"}});
        const bool opened = set && set->Glowny();
        ZwolnijZestawyIFormularze();
        return opened;
    }

    QStringList Named(const QString& file, const QString& what) const {
        return boxes.Texts.filter(program.Path(file)).filter(what);
    }

    /// A start that says at most once, and after a damage that no library survives exactly once, that it is damaged.
    void ExpectNamedOnce(const QStringList& named, bool fatal) const {
        const std::string texts = boxes.Texts.join('\n').toStdString();
        EXPECT_LE(named.size(), 1) << texts;
        if (fatal) {
            EXPECT_EQ(named.size(), 1) << texts;
        }
    }

    void Restart() {
        boxes.Texts.clear();
        program.Restart();
    }

    /// Mended, the library serves as before, and without a word.
    void ExpectWholeAfterRepair() {
        Repair();
        Restart();
        EXPECT_TRUE(OpenAndClose("PIT37"));
        EXPECT_THAT(boxes.Texts, testing::IsEmpty());
    }

private:
    void SetTime(const QString& file, const QDateTime& time) {
        QFile written(program.Path(file));
        ASSERT_TRUE(written.open(QIODevice::Append));
        written.setFileTime(time, QFile::FileModificationTime);
    }

    QDateTime later_ = QDateTime::currentDateTime();
    QMap<QString, QByteArray> damaged_;
};

// Bits flipped in code that only a calculation or a paint runs pass a probe, which loads and registers a library, and
// so the opening of a set comes only after a damage that no library survives.

TEST_F(DamagedInside, FormModuleIsNamedOnceAndNeverLoaded) {
    ForEachSeed(8, [&](Dice& dice) {
        const QString module = dice.OneOf({"F_PIT37.F_I", "F_PITO.F_I"});
        const bool fatal = Damage(module, dice);
        Restart();
        const bool opened = fatal && OpenAndClose("PIT37");
        ExpectNamedOnce(Named(module, "plik jest uszkodzony. Program działa bez niego."), fatal);
        if (fatal && module == "F_PIT37.F_I") {
            EXPECT_FALSE(opened);
        }

        // Nothing that was learnt is forgotten: not at the next start, nor at the next opening.
        Restart();
        EXPECT_EQ(fatal && OpenAndClose("PIT37"), opened);
        EXPECT_THAT(Named(module, "uszkodzony"), testing::IsEmpty());
        ExpectWholeAfterRepair();
    });
}

TEST_F(DamagedInside, LibraryIsNamedWithTheAdviceToInstallAgain) {
    ForEachSeed(6, [&](Dice& dice) {
        const QString library = dice.OneOf({"FORMKIT4.DLL", "WZORY.DLL", "CALCDED1.DLL"});
        const bool fatal = Damage(library, dice);
        Restart();
        if (fatal)
            OpenAndClose("PIT37");
        const QStringList named = Named(library, "jest uszkodzony");
        EXPECT_EQ(named.size(), Named(library, "Zainstaluj program ponownie.").size());
        ExpectNamedOnce(named, fatal);
        // The program cannot do without the first two, and goes on without the third, but loads none of them.
        if (!named.isEmpty()) {
            EXPECT_EQ(SkanujModuly(), library == "CALCDED1.DLL");
            EXPECT_FALSE(platform::Library(program.Path(library)));
        }
        ExpectWholeAfterRepair();
    });
}

TEST_F(DamagedFiles, NotAFileOrTooLarge) {
    TFormularz& saved = program.Open("PIT37");
    Type(saved, revenue, "100000");
    ASSERT_TRUE(ZapiszFormularzIZestaw(&saved));
    ZwolnijZestawyIFormularze();
    const SavedFiles files = ReadSavedFiles(program);
    QStringList names = files.keys();
    names << programIni << "danewsp.obs/SLOWA1.DTA";

    ForEachSeed(8, [&](Dice& dice) {
        const QString name = dice.OneOf(names);
        const QString path = program.Path(name);
        const QByteArray before = program.Read(name);
        QFile::remove(path);
        const int kind = dice.Below(4);
        switch (kind) {
        case 0: ASSERT_TRUE(QFile::link("/dev/zero", path)); break;
        case 1: ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
        case 2: ASSERT_TRUE(QDir().mkdir(path)); break;
        default: program.Write(name, before + QByteArray(platform::maxIniFileSize, ';')); break;
        }
        const QFileInfo damaged(path);
        boxes.Texts.clear();
        ZapomnijZamknietePlikiIni();
        program.Restart();
        UstawSlowniki(true, KatalogDanychWspolnych());
        GlobalnySlownik->DodajSlowo("miejsc", "Przykładowe");
        GlobalnySlownik->Zapisz();
        UstawSlowniki(false);
        if (TZestawFormul* set = OtworzZestaw({1, "PIT37"}); set && set->Glowny()) {
            Type(*set->Glowny(), revenue, "200000");
            ZapiszFormularzIZestaw(set->Glowny());
        }
        ZwolnijZestawyIFormularze();
        ZapiszPlikiIni();
        EXPECT_TRUE(boxes.Texts.join('\n').contains(path)) << name.toStdString() << " went unmentioned";
        const QFileInfo after(path);
        EXPECT_EQ(after.isSymLink(), damaged.isSymLink()) << name.toStdString();
        EXPECT_EQ(after.isDir(), damaged.isDir()) << name.toStdString();
        EXPECT_EQ(after.size(), damaged.size()) << name.toStdString();

        if (damaged.isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
        program.Write(name, before);
    });
}

TEST_F(DamagedFiles, PagesOfNestedOrManyElements) {
    const char* const openings[] = {
        "<table><tr><td>", "<table><tr><td>a</td><td>", "<ul><li>", "<ol><li>", "<div>", "<b><i>", "<blockquote>",
        "<p>tekst"};
    ForEachSeed(20, [&](Dice& dice) {
        QByteArray page;
        for (int part = 0, parts = 1 + dice.Below(4); part < parts; ++part) {
            const QByteArray opening = dice.OneOf(openings);
            page += opening.repeated(1 + dice.Below(dice.OneIn(3) ? 2000 : 12)) + "tekst";
            if (dice.OneIn(2))
                page += QByteArray("</td></tr></table></li></ul></div>").repeated(dice.Below(12));
        }
        program.Write("html/strona.htm", page);
        Browse({}, program.Path("html/strona.htm"), dice);
    });
}

TEST_F(DamagedFiles, BoardStream) {
    const FormDriver form(OtworzOknoFormularza(&OpenFilled({1, "PIT28", {"PIT28A_1"}}), {}, nullptr, {}));
    // A board of another form names fields that this one lacks, which is one more kind of damage.
    const QByteArrayList streams{ListaFormularzy().last()->Modul().Zasob(zasobPlansz),
                                 form.Document().Modul().Zasob(zasobPlansz)};
    ForEachSeed(30, [&](Dice& dice) {
        OtworzPlansze(form.Window(), DamageBytes(dice.OneIn(10) ? streams.last() : streams.first(), dice));
        const std::unique_ptr<Tform_planszeFormul> boards(PlanszeOkna(&form.Window()));
        if (Tform_planszeFormul_res* board = boards->Plansza()) {
            board->PrzejdzOZakladki(dice.Below(3));
            boards->grab();
        }
        boxes.Texts.clear();
    });
    form.Window().ZamknijBezPytania();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
