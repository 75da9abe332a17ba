#pragma once

#include "formdoc/program/srodowisko.h"
#include "formdoc/zestaw/otwieranie_zestawu.h"
#include "platform/message_box.h"
#include "scenario_file.h"

#include <optional>

class TFormularz;

/// Thrown by a step that did not go as the scenario says.
struct Mismatch {
    QString Expected;
    QString Got;
};

/// Takes the steps of one case, as a person would, in a program directory that was never started.
class ScenarioPlayer {
public:
    explicit ScenarioPlayer(const QString& programFolder);
    ~ScenarioPlayer();
    Q_DISABLE_COPY_MOVE(ScenarioPlayer)

    void Take(const Step& step);

    /// Every stored value of every member, as lines "ALIAS sheet.field=value|formula".
    QStringList StoredValues() const;
    /// Where a step's field stands in its member's order of calculation, members in the order of the set.
    int PlaceInForm(const QString& arguments) const;

private:
    struct Field;

    void Today(const QString& arguments);
    void Open(const QString& arguments);
    void Auxiliary(const QString& arguments);
    void Type(const QString& arguments);
    void Tick(const QString& arguments);
    void Untick(const QString& arguments);
    void Check(const QString& arguments);
    void Reopen(const QString& arguments);
    void Amount(const QString& arguments);
    void Expect(const QString& arguments);
    void Shown(const QString& arguments);
    void Ticked(const QString& arguments);
    void Message(const QString& arguments);
    void NoMessage(const QString& arguments);

    void Start();
    void OpenSet(const tWyborZestawu& choice);
    TZestawFormul& Set() const;
    Field ParseField(const QString& arguments) const;
    /// What the message boxes of this step said, to explain a failure.
    QString Refusal() const;

    QString programFolder_;
    std::optional<TSrodowisko> environment_;
    TZestawFormul* set_ = nullptr;
    platform::MessageHandler previousHandler_;
    QStringList boxes_;
};
