// The help as it is installed: nothing in the program or in a page may lead nowhere.

#include "dialogs/pomoc/pomoc.h"
#include "dialogs/pomoc/widok_stron.h"

#include "contract/modul.h"
#include "formdoc/modul/param_formul.h"
#include "platform/library.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Holds one page view that every check moves from address to address, so a helper that still needs
// the page it started on has to read it before following a link. Open picks the archive or the
// loose pages, ExpectResolves tests one address, and ExpectSoundPage builds on it for a whole
// page.
class HelpContents : public testing::Test {
protected:
    QStringList Installed(const QStringList& masks) const { return QDir(program.Path()).entryList(masks, QDir::Files); }

    /// Without an archive, the loose pages.
    void Open(const QString& archive = {}) {
        tZrodloStron source{program.Path()};
        if (!archive.isEmpty())
            source.Archiwum.emplace(program.Path(archive));
        view.UstawZrodlo(source);
    }

    /// Every page has a title, and what is shown in place of a missing one has none.
    void ExpectResolves(const QString& address, const QString& origin) {
        view.Przejdz(address);
        // Everything after the first '#': "PIT2000.HTM#CA" gives "CA", and an address without '#'
        // gives an empty string, which skips the anchor check below.
        const QString anchor = address.section('#', 1);
        EXPECT_TRUE(!view.documentTitle().isEmpty() &&
                    (anchor.isEmpty() || view.Kotwice().contains(anchor, Qt::CaseInsensitive)))
            << origin.toStdString() << " leads to the missing " << address.toStdString();
    }

    void ExpectSoundPage(const QString& page) {
        ExpectResolves(page, "the installation");
        QSet<QString> anchors;
        for (const QString& anchor : view.Kotwice()) {
            // Names are compared in upper case because ExpectResolves looks anchors up without
            // regard to case: "Ca" and "CA" would be one target.
            EXPECT_FALSE(anchors.contains(anchor.toUpper()))
                << page.toStdString() << " repeats " << anchor.toStdString();
            anchors << anchor.toUpper();
        }
        // Odsylacze is called once, before the first link moves the view. By the second link the
        // view may be on another page, so a bare "#CA" gets the name of its own page put in front.
        for (const QString& link : view.Odsylacze())
            ExpectResolves(link.startsWith('#') ? page + link : link, page);
    }

    tStringListEx HelpMapOf(const QString& module) const {
        const platform::Library library(program.Path(module));
        auto* const ask = library.Find<tDajParamF>("DajParamF");
        EXPECT_NE(ask, nullptr) << module.toStdString();
        // EXPECT_NE does not end the function, and ASSERT_NE cannot stand in one that returns a
        // value, so a module without the entry point is recorded as a failure and then treated as
        // handle 0 instead of being called through null.
        const auto answer = static_cast<platform::Handle>(ask ? ask(tKodModulu::MapaPomocy, 0) : 0);
        return platform::GlobalBlock::Adopt(answer).Text().remove('\r').split('\n', Qt::SkipEmptyParts);
    }

    InstalledProgram program;
    TWidokStron view;
    MessageLog messages;
};

TEST_F(HelpContents, EveryLinkLeadsToAPageAndAnchor) {
    const QStringList archives = Installed({"*.HTA", "*.HLP"});
    // With no archives the loop would check nothing and the test would pass.
    ASSERT_FALSE(archives.isEmpty());
    for (const QString& archive : archives) {
        SCOPED_TRACE(archive.toStdString());
        Open(archive);
        for (const QString& page : view.Zrodlo().Archiwum->Nazwy().filter(".HTM"))
            ExpectSoundPage(page);
    }
    Open();
    for (const char* page : {"LIC.HTM", "ODA_VEXA.HTM"})
        ExpectSoundPage(page);
}

TEST_F(HelpContents, EveryContextOfTheProgramHasATopic) {
    Open(plikPomocyProgramu);
    const QMap<int, QString> topics = MapaKontekstow(*view.Zrodlo().Archiwum);
    for (const auto& [context, topic] : topics.asKeyValueRange())
        ExpectResolves(topic, QString::number(context));

    // The loop above goes from the map to the pages. These lists go the other way: a context that
    // is absent from the map would go unnoticed there.
    const QList<int> windows{100,  801,  802,  803,  804,  900,  902,  903,  905,  906,
                             1020, 2010, 2020, 2030, 8020, 9010, 9018, 9080, 9081, 9090};
    const QList<int> mainMenu{110, 11020, 11030, 11040, 11080, 12010, 12020, 12030, 13010, 13020, 13030, 13040};
    const QList<int> formMenu{19010, 19018, 19020, 19025, 19030, 19040, 19050, 19060, 19070, 19080, 19090, 19095};
    for (const int context : windows + mainMenu + formMenu)
        EXPECT_TRUE(topics.contains(context)) << context;

    Open("vexa2000.hta");
    ExpectResolves("jakiform.htm", "the open dialog");
}

TEST_F(HelpContents, EveryTopicOfEveryFormHasAnAnchor) {
    int formsWithHelp = 0;
    for (const QString& module : Installed({"*.F_I"})) {
        tStringListEx map = HelpMapOf(module);
        ASSERT_FALSE(map.isEmpty()) << module.toStdString() << " has no help";
        ++formsWithHelp;
        // Removes the entry from the map as well as reading it, so that "nPl" and "index" are gone
        // before the loop below treats the remaining lines as topics. A key that is absent gives
        // the fallback.
        const auto take = [&](QStringView key, const QString& fallback) {
            return map.IndexOfName(key) < 0 ? fallback : WartoscLinii(map.takeAt(map.IndexOfName(key)));
        };
        const QString name = QFileInfo(take(u"nPl", module)).completeBaseName();
        Open(name + ".HTA");
        ExpectResolves(take(u"index", "index.htm"), module);
        for (const QString& line : map) {
            const QString topic = WartoscLinii(line);
            // A value that names a page is used as it stands. Any other is an anchor on the form's
            // main page: with the name PIT2000, "CA" becomes "PIT2000.HTM#CA".
            ExpectResolves(topic.contains(".HTM", Qt::CaseInsensitive) ? topic : name + ".HTM#" + topic, module);
        }
    }
    EXPECT_GT(formsWithHelp, 0);
}

} // namespace
