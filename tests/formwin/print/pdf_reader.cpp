/*
 * Runs Poppler's command-line tools on a PDF and turns their output into Qt values. Each query of
 * the class goes through Run, which starts a new process and returns its standard output, so
 * nothing is kept between calls. A tool that fails is recorded as a test failure, but the query
 * still goes on with whatever was written.
 */
#include "pdf_reader.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double mmPerInch = 25.4;
constexpr double mmPerPoint = mmPerInch / 72;
// The darkest grey still taken for paper is 201, so faint smoothed edges do not widen a box.
constexpr int palestInk = 200;

} // namespace

QByteArray PdfFile::Run(const QString& tool, int page, QStringList arguments) const {
    // Page 0 means the whole document. The range goes in front because the tools expect options
    // before the file name.
    if (page > 0)
        arguments = QStringList{"-f", QString::number(page), "-l", QString::number(page)} + arguments;
    QProcess process;
    process.start(tool, arguments);
    // ASSERT cannot be used in a function that returns a value. A tool that does not start or
    // outlasts the default wait of 30 seconds fails here too.
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0)
        << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

int PdfFile::PageCount() const {
    return QRegularExpression(R"(Pages: +(\d+))").match(Run("pdfinfo", 0, {path_})).captured(1).toInt();
}

QSize PdfFile::PageSize(int page) const {
    const auto size = QRegularExpression(R"(size: +([\d.]+) x ([\d.]+) pts)").match(Run("pdfinfo", page, {path_}));
    return (QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) * mmPerPoint).toSize();
}

QString PdfFile::Text(int page) const {
    return QString(Run("pdftotext", page, {"-raw", path_, "-"})).remove(QRegularExpression(R"(\s)"));
}

QRectF PdfFile::WordBox(int page, const QString& word) const {
    // The closing bracket before the word and the opening one after it admit whole words only.
    // Without a match the captures read as 0, which makes the box null.
    const QRegularExpression line(R"re(xMin="(.*?)" yMin="(.*?)" xMax="(.*?)" yMax="(.*?)">)re" +
                                  QRegularExpression::escape(word) + '<');
    const auto box = line.match(Run("pdftotext", page, {"-bbox", path_, "-"}));
    const auto corner = [&box](int first) {
        return QPointF(box.captured(first).toDouble(), box.captured(first + 1).toDouble()) * mmPerPoint;
    };
    return {corner(1), corner(3)};
}

QImage PdfFile::Picture(int page, int dotsPerInch) const {
    return QImage::fromData(Run("pdftoppm", page, {"-r", QString::number(dotsPerInch), path_}));
}

QList<QImage> PdfFile::Pictures(int dotsPerInch) const {
    const QTemporaryDir folder;
    // Grey, because writing colour pictures takes the tool five times as long.
    Run("pdftoppm", 0, {"-r", QString::number(dotsPerInch), "-gray", path_, folder.filePath("sheet")});
    QList<QImage> pictures;
    // The tool pads page numbers to equal width, so order by name is page order.
    for (const QFileInfo& file : QDir(folder.path()).entryInfoList({"*.pgm"}, QDir::Files, QDir::Name))
        pictures << QImage(file.filePath());
    return pictures;
}

QRectF PdfFile::InkBox(int page, int dotsPerInch) const {
    const QRectF box = ::InkBox(Picture(page, dotsPerInch));
    const double mmPerDot = mmPerInch / dotsPerInch;
    return {box.topLeft() * mmPerDot, box.size() * mmPerDot};
}

QRect InkBox(const QImage& picture) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QRect box;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        // In a blank row left ends up one past right, and the row adds nothing. A picture without
        // ink therefore gives a null box.
        int left = 0;
        int right = grey.width() - 1;
        while (left <= right && row[left] > palestInk)
            ++left;
        while (left <= right && row[right] > palestInk)
            --right;
        if (left <= right)
            box |= QRect(left, y, right - left + 1, 1);
    }
    return box;
}
