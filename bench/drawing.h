#pragma once

#include "ratio.h"
#include "tests/support/page_recorder.h"
#include "tests/support/sample_form.h"

#include <QImage>

#include <memory>

/// Of all installed forms with every field filled, the page with the most texts and lines, at 100 % on a screen.
class FullestPage {
public:
    explicit FullestPage(const QString& programFolder);

    /// Has the form's module draw it; answers the milliseconds.
    double Draw();
    /// Against bare QPainter calls for the same texts and lines.
    Ratio Measure();
    /// The page with a value of 200 000 characters in its text field of the most lines, against the page as it is.
    Ratio MeasureLongValue();

private:
    double MillisecondsOnPaper(auto draw);

    QString name_;
    std::shared_ptr<SampleForm> form_;
    int page_ = 0;
    std::unique_ptr<PageRecorder> recorded_;
    QImage paper_;
};
