#pragma once

#include "contract/dostep_danych.h"
#include "contract/modul.h"
#include "tests/support/loaded_form.h"

#include <QImage>
#include <QRect>

#include <map>
#include <vector>

/// The values of a document that exists only to be drawn; quicker to read than a FakeDocument.
class SampleValues {
public:
    SampleValues();
    Q_DISABLE_COPY_MOVE(SampleValues)

    /// Its access descriptor.
    platform::Handle Handle() const { return descriptor_.Get(); }

    std::map<quint16, QString> Texts;

private:
    platform::GlobalBlock descriptor_;
};

/// A value's place or a tick box, as the module reports it.
struct PrintedField {
    quint16 Number = 0;
    quint8 Box = 0;
    int Page = 0; ///< 0: on none
    tTypPola Type{};
    tSkladnikiDaty DateFormat;
    QRect Place;
    int Lines = 1;
    QString Description;
};

/// An installed form module with a made-up value in every field that it names.
class SampleForm {
public:
    explicit SampleForm(const QString& path);

    int PageCount() const;
    QRect Extent(int page) const;
    /// The field and the box.
    std::pair<quint16, quint8> FieldAt(int page, QPoint point) const;

    void Paint(QPainter& painter, int page, tFlagiDruku flags = wszystkieWarstwy) const;
    /// The page on a sheet of A4.
    QImage Picture(int page, int dotsPerInch) const;

    const LoadedForm Module;
    tMalujSF* MalujSF = nullptr;
    SampleValues Values;
    std::vector<PrintedField> Fields;

private:
    PrintedField Find(quint16 number, quint8 box) const;
};
