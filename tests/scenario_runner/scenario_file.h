#pragma once

#include <QList>
#include <QString>

#include <optional>

/// One line of a scenario: its first word and the rest after one blank.
struct Step {
    int Line = 0;
    QString Command;
    QString Arguments;
};

using ScenarioCase = QList<Step>;

struct ScenarioFile {
    QList<ScenarioCase> Cases;
    QList<Step> StepsOutsideCases;
};

/// Nothing when the file cannot be read. A `today` right before a `case` starts that case and all later ones.
std::optional<ScenarioFile> ReadScenarioFile(const QString& path);
