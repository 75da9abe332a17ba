/*
 * Plays scenario steps against the form library and throws a Mismatch as soon as one does not go
 * as written. Take finds the action for a step's command, forgets the message boxes of the step
 * before and runs the action. Steps about a field pass through ParseField, which looks it up in
 * the set that is open now. Message boxes are answered at once by a handler that keeps their text,
 * and Refusal quotes that text when a step fails. An environment has to be running before a set is
 * opened, and set_ is dropped whenever the environment is replaced.
 */
#include "scenario_player.h"

#include "arvlib/core/liczby.h"
#include "formdoc/dokument/zatwierdzanie.h"
#include "formdoc/modul/param_formul.h"
#include "formdoc/obliczenia/rozmowa.h"
#include "formdoc/program/dane_globalne.h"
#include "formdoc/zestaw/zapis_zestawu.h"
#include "formdoc/zestaw/zestaw_formul.h"
#include "platform/clock.h"
#include "tests/support/page_recorder.h"

#include <algorithm>

namespace {

const QDate defaultToday(2001, 2, 15);
constexpr int setNumber = 1;

// Line breaks become visible escapes, so a report stays on one line.
QString Quoted(QString text) {
    return '"' + text.replace('\r', "\\r").replace('\n', "\\n") + '"';
}

void Require(bool holds, const QString& expected, const QString& got) {
    if (!holds)
        throw Mismatch{expected, got};
}

// Takes 0 to 65535; an empty text, "-1" or "70000" ends the step with a Mismatch.
int ParseNumber(const QString& text) {
    bool valid = false;
    const int number = text.toUShort(&valid);
    Require(valid, "a number", Quoted(text));
    return number;
}

// Empty text counts as 0. The error code is a global, so it is read right after the conversion it
// belongs to.
std::optional<Real> ParseAmount(const QString& text) {
    const Real amount = KwotaZTekstu(text.isEmpty() ? "0" : text);
    return KodBleduKwoty == 0 ? std::optional(amount) : std::nullopt;
}

// Brings lists into one form for comparing: "PITO PITD" and "PITD PITO PITD" both become "PITD
// PITO".
QString AliasList(QStringList aliases) {
    aliases.sort();
    aliases.removeDuplicates();
    return Quoted(aliases.join(' '));
}

/// Those that contain the text.
QList<TRBledu> MessagesOf(const TZestawFormul& set, const QString& text = {}) {
    // With the default empty text every message stays, since every string contains the empty one.
    QList<TRBledu> messages;
    for (const TFormularz* member : set.DokumentyZestawu())
        messages << member->Komunikaty;
    messages.removeIf([&](const TRBledu& message) { return !message.Tekst.contains(text); });
    return messages;
}

QString Listed(const QList<TRBledu>& messages) {
    QStringList lines;
    for (const TRBledu& message : messages)
        lines << QString::number(static_cast<int>(message.Rodzaj)) + ' ' + Quoted(message.Tekst);
    return lines.isEmpty() ? "none" : lines.join(", ");
}

} // namespace

/// A step's first argument, and the text after it.
struct ScenarioPlayer::Field {
    // A reference into the open set, so a Field must not outlive the step that parsed it.
    TFormularz& Document;
    TNrPola Key;
    QString Text;

    QString Value() const { return Document.DajWartosc(Key); }
};

// The handler and the date are in place before Start, so that starting already runs on the pinned
// day and its message boxes are caught.
ScenarioPlayer::ScenarioPlayer(const QString& programFolder) : programFolder_(programFolder) {
    previousHandler_ = platform::SetMessageHandler([this](const platform::Message& message) {
        boxes_ << Quoted(message.Text);
        return platform::DismissingAnswer(message.Buttons);
    });
    platform::PinToday(defaultToday);
    Start();
}

ScenarioPlayer::~ScenarioPlayer() {
    // The environment ends while the handler is still installed, so boxes shown on the way out are
    // caught too. Afterwards the handler has to go, because it holds a pointer to this player.
    environment_.reset();
    platform::SetMessageHandler(previousHandler_);
}

void ScenarioPlayer::Start() {
    // The pointer belongs to a set of the old environment and must not be used after it.
    set_ = nullptr;
    environment_.reset();
    environment_.emplace(programFolder_);
}

void ScenarioPlayer::Take(const Step& step) {
    using Action = void (ScenarioPlayer::*)(const QString&);
    static const QHash<QString, Action> actions{
        {"today", &ScenarioPlayer::Today},         {"open", &ScenarioPlayer::Open},
        {"type", &ScenarioPlayer::Type},           {"tick", &ScenarioPlayer::Tick},
        {"untick", &ScenarioPlayer::Untick},       {"check", &ScenarioPlayer::Check},
        {"reopen", &ScenarioPlayer::Reopen},       {"amount", &ScenarioPlayer::Amount},
        {"expect", &ScenarioPlayer::Expect},       {"shown", &ScenarioPlayer::Shown},
        {"ticked", &ScenarioPlayer::Ticked},       {"message", &ScenarioPlayer::Message},
        {"nomessage", &ScenarioPlayer::NoMessage}, {"auxiliary", &ScenarioPlayer::Auxiliary},
    };
    // An unknown command yields a null pointer to member, which has to be caught before the call
    // below.
    const Action action = actions.value(step.Command);
    Require(action != nullptr, "a step", Quoted(step.Command));
    boxes_.clear();
    (this->*action)(step.Arguments);
}

TZestawFormul& ScenarioPlayer::Set() const {
    Require(set_ != nullptr, "an open set", "none");
    return *set_;
}

// A name without a dot means the main document: "44 100" is its field 44 with the text "100".
// "PITO.4 Jan Kowal" is field 4 of the member PITO with the text "Jan Kowal", for only the first
// blank separates.
ScenarioPlayer::Field ScenarioPlayer::ParseField(const QString& arguments) const {
    const QString name = arguments.section(' ', 0, 0);
    const QString alias = name.section('.', 0, -2);
    TFormularz* document = name.contains('.') ? Set().Dokument(alias) : Set().Glowny();
    Require(document != nullptr, "a member of the set", Quoted(alias));
    return {*document, IdPola(ParseNumber(name.section('.', -1))), arguments.section(' ', 1)};
}

QString ScenarioPlayer::Refusal() const {
    return boxes_.isEmpty() ? "a refusal" : boxes_.join(", ");
}

void ScenarioPlayer::Today(const QString& arguments) {
    // The day comes first: 5-3-2001 is the fifth of March.
    const QDate date = QDate::fromString(arguments.trimmed(), "d-M-yyyy");
    Require(date.isValid(), "a date", Quoted(arguments));
    platform::PinToday(date);
    UstalDaty();
}

void ScenarioPlayer::Open(const QString& arguments) {
    const QStringList words = arguments.toUpper().split(' ', Qt::SkipEmptyParts);
    // `open pit37 pito` asks for PIT37 with the annex PITO. Without any words value(0) gives an
    // empty name instead of failing here.
    OpenSet({.Numer = setNumber, .Zeznanie = words.value(0), .Zalaczniki = words.mid(1)});
}

void ScenarioPlayer::OpenSet(const tWyborZestawu& choice) {
    // Cleared first, so that a failed opening leaves no earlier set for later steps to work on.
    set_ = nullptr;
    set_ = OtworzZestaw(choice);
    Require(set_ != nullptr, "the set to open", Refusal());
    const QString wanted = AliasList(choice.Zalaczniki);
    // A set may open with other annexes than those asked for, so the choice is read back and
    // compared, regardless of order and repetition.
    const QString attached = AliasList(DajWyborZestawu(setNumber, choice.Zeznanie).Zalaczniki);
    Require(attached == wanted, "the annexes " + wanted, attached);
}

void ScenarioPlayer::Auxiliary(const QString& arguments) {
    const QString word = arguments.trimmed();
    Require(word == "on" || word == "off", "on or off", Quoted(arguments));
    TParamFormul& options = Set().Glowny()->DajParamFormul();
    const TParametryFormul option(pwWyswOblWPomCzesciach);
    // Switches this one option and leaves the others as they are.
    options.SetParametry(word == "on" ? options.Parametry() | option : options.Parametry() & ~option);
}

void ScenarioPlayer::Type(const QString& arguments) {
    const Field field = ParseField(arguments);
    const tWynikZatwierdzenia result = ZatwierdzTekst(field.Document, field.Key, field.Text);
    // Only DoPoprawy fails the step; any other result counts as taken.
    Require(result != tWynikZatwierdzenia::DoPoprawy, "the text to be taken", Refusal());
}

void ScenarioPlayer::Tick(const QString& arguments) {
    const Field field = ParseField(arguments);
    // Whether the box really took the tick is not checked here; a `ticked` step after it can tell.
    ZatwierdzKratke(field.Document, field.Key, ParseNumber(field.Text), true);
}

void ScenarioPlayer::Untick(const QString& arguments) {
    const Field field = ParseField(arguments);
    ZatwierdzKratke(field.Document, field.Key, ParseNumber(field.Text), false);
}

void ScenarioPlayer::Check(const QString&) {
    for (TFormularz* member : Set().DokumentyZestawu())
        member->SprawdzPrzedWydrukiem();
}

void ScenarioPlayer::Reopen(const QString&) {
    const bool saved = ZapiszFormularzIZestaw(Set().Glowny());
    Require(saved, "the set to be saved", Refusal());
    Start();
    // The choice is asked for again after the restart instead of being kept from before, so a
    // return or annex that was not saved shows up.
    OpenSet(DajWyborZestawu(setNumber, ZeznanieZestawu(setNumber)));
}

void ScenarioPlayer::Amount(const QString& arguments) {
    const Field field = ParseField(arguments);
    const std::optional<Real> expected = ParseAmount(field.Text);
    // The scenario has to name an amount, although an empty field does count as 0: `amount 44 0`
    // holds for an empty field 44.
    Require(expected && !field.Text.isEmpty(), "an amount", Quoted(field.Text));
    // Compares numbers, not spelling. A value that is no amount gives nullopt, which never equals
    // the expected one.
    Require(ParseAmount(field.Value()) == expected, field.Text, Quoted(field.Value()));
}

void ScenarioPlayer::Expect(const QString& arguments) {
    const Field field = ParseField(arguments);
    // The text must match exactly; `expect 44` with nothing after it demands an empty field.
    Require(field.Value() == field.Text, Quoted(field.Text), Quoted(field.Value()));
}

void ScenarioPlayer::Shown(const QString& arguments) {
    const Field field = ParseField(arguments);
    const TFormularz& document = field.Document;
    // Draws the page on which the field lies and takes the text recorded for it, which may differ
    // from the stored value that `expect` reads.
    const QString shown = ShownText(document.Modul().MalujSF(), document.DajPolozeniePola(field.Key).Strona,
                                    document.Dane().DajBlokDanych(), field.Key.Pole);
    Require(shown == field.Text, Quoted(field.Text), Quoted(shown));
}

void ScenarioPlayer::Ticked(const QString& arguments) {
    const Field field = ParseField(arguments);
    const QString boxes = field.Document.Dane().DajTekstPokazywany(field.Key);
    Require(FlagaPola(boxes, ParseNumber(field.Text)), "box " + field.Text + " to be ticked", Quoted(boxes));
}

void ScenarioPlayer::Message(const QString& arguments) {
    const int kind = ParseNumber(arguments.section(' ', 0, 0));
    const QString text = arguments.section(' ', 1);
    // Kind and text must be found in one and the same message. A failure lists all messages of the
    // set, not just those with the text.
    const bool found = std::ranges::any_of(
        MessagesOf(Set(), text), [&](const TRBledu& message) { return static_cast<int>(message.Rodzaj) == kind; });
    Require(found, QString("a message of kind %1 with ").arg(kind) + Quoted(text), Listed(MessagesOf(Set())));
}

void ScenarioPlayer::NoMessage(const QString& arguments) {
    // The kind does not matter here, and without an argument the set must have no messages at all.
    const QList<TRBledu> messages = MessagesOf(Set(), arguments);
    Require(messages.isEmpty(), "no message with " + Quoted(arguments), Listed(messages));
}

QStringList ScenarioPlayer::StoredValues() const {
    QStringList lines;
    for (const TFormularz* member : Set().DokumentyZestawu()) {
        const tDaneFormul& values = member->Dane();
        for (int sheet = 0; sheet < values.IloscStronic(); ++sheet) {
            for (const tRekordWartosci& record : *values.DajStronice(sheet)) {
                const TNrPola key = IdPola(record.Pole, sheet);
                lines << QString("%1 %2.%3=").arg(member->DajAlias()).arg(sheet).arg(record.Pole) + record.Wartosc +
                             '|' + values.DajWzor(key);
            }
        }
    }
    // Sorting makes two results comparable whatever order the members and records came in.
    lines.sort();
    return lines;
}

// Gives a number to sort steps by: place 3 in the second member is 1 * 10000 + 3 = 10003. A field
// missing from an order of 200 entries comes after those, by its own number: field 44 gets 244.
// Members stay apart as long as such sums remain below 10000.
int ScenarioPlayer::PlaceInForm(const QString& arguments) const {
    constexpr int placesOfAMember = 10000;
    const Field field = ParseField(arguments);
    const int member = static_cast<int>(Set().DokumentyZestawu().indexOf(&field.Document));
    const TKolejnoscObliczen order = KolejnoscObliczen(field.Document);
    int place = 0;
    // Ends at the length of the order when the field is not in it.
    while (place < order.Dlugosc() && order[place] != field.Key.Pole)
        ++place;
    return member * placesOfAMember + (place < order.Dlugosc() ? place : order.Dlugosc() + field.Key.Pole);
}
