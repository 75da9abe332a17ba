/*
 * Reads a scenario line by line into steps, skipping blank lines and those that start with #, and
 * groups them into cases at every `case` line.
 */
#include "scenario_file.h"

#include <QFile>
#include <QTextStream>

std::optional<ScenarioFile> ReadScenarioFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};

    ScenarioFile scenario;
    ScenarioCase startOfCase;
    QTextStream stream(&file);
    // Skipped lines are counted too, so a step's number is its line in the file.
    for (int number = 1; !stream.atEnd(); ++number) {
        const QString line = stream.readLine();
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;

        const Step step{number, line.section(' ', 0, 0), line.section(' ', 1)};
        QList<Step>& current = scenario.Cases.isEmpty() ? scenario.StepsOutsideCases : scenario.Cases.last();
        if (step.Command != "case") {
            current << step;
            continue;
        }
        // A `today` last in the previous case moves to the new one. startOfCase keeps it for the
        // cases after that, until another `today` before a `case` replaces it.
        if (!current.isEmpty() && current.last().Command == "today")
            startOfCase = {current.takeLast()};
        scenario.Cases << startOfCase;
    }
    return scenario;
}
