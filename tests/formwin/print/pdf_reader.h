#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

/// A PDF file as Poppler's tools see it. Pages count from 1; lengths are millimetres from the top left corner.
class PdfFile {
public:
    explicit PdfFile(QString path) : path_(std::move(path)) {}

    int PageCount() const;
    /// Rounded to whole millimetres.
    QSize PageSize(int page) const;
    /// In drawing order and without blanks, so that a value written in a comb reads as one word.
    QString Text(int page) const;
    /// Null when the page has no such word.
    QRectF WordBox(int page, const QString& word) const;
    QImage Picture(int page, int dotsPerInch) const;
    /// Of all the pages in grey, with one run of the tool.
    QList<QImage> Pictures(int dotsPerInch) const;
    /// The bounds of all that is not white, to a tenth of a millimetre by default.
    QRectF InkBox(int page, int dotsPerInch = 254) const;

private:
    QByteArray Run(const QString& tool, int page, QStringList arguments) const;

    QString path_;
};

/// In pixels.
QRect InkBox(const QImage& picture);
