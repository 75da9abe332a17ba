#pragma once

#include <QList>
#include <QString>

#include <stdexcept>

/// A method bound to its object. Unlike a std::function it can be compared, and so found again in a list.
template <class... Args>
struct TMetoda {
    void (*Kod)(void* obiekt, Args...) = nullptr;
    void* Obiekt = nullptr;

    /// `TMetoda<int>::Z<&Okno::PoZmianie>(this)`
    template <auto Metoda, class T>
    static TMetoda Z(T* obiekt) {
        return {[](void* cel, Args... argumenty) { (static_cast<T*>(cel)->*Metoda)(argumenty...); }, obiekt};
    }

    bool operator==(const TMetoda&) const = default;
};

/// The listeners of one event. A wrong index or size throws std::out_of_range.
template <class... Args>
class TEventProcList {
public:
    using Metoda = TMetoda<Args...>;
    static constexpr int maxCount = 8190;

    int Count() const { return static_cast<int>(metody_.size()); }
    /// New entries are empty methods.
    void SetCount(int count) { metody_.resize(CheckedCount(count)); }

    int Capacity() const { return static_cast<int>(metody_.capacity()); }
    void SetCapacity(int capacity) {
        if (capacity < Count() || capacity > maxCount)
            Error("Przekroczenie maksymalnego obszaru pamięci dla listy (%d)", capacity);
        metody_.squeeze();
        metody_.reserve(capacity);
    }

    int IndexOf(Metoda metoda) const { return static_cast<int>(metody_.indexOf(metoda)); }
    Metoda Get(int index) const { return metody_[CheckedIndex(index, Count())]; }
    void Delete(int index) { metody_.removeAt(CheckedIndex(index, Count())); }
    void Clear() { metody_ = {}; }

    void Insert(int index, Metoda metoda) { metody_.insert(CheckedIndex(index, CheckedCount(Count() + 1)), metoda); }

    int Add(Metoda metoda) {
        Insert(Count(), metoda);
        return Count() - 1;
    }

    /// Calls the listeners in order. They may change the list: one removed meanwhile is not called.
    void Wywolaj(Args... argumenty) const {
        for (const QList<Metoda> kopia = metody_; const Metoda& metoda : kopia) {
            if (metoda.Kod && metody_.contains(metoda))
                metoda.Kod(metoda.Obiekt, argumenty...);
        }
    }

private:
    [[noreturn]] static void Error(QString format, int number) {
        throw std::out_of_range(format.replace("%d", QString::number(number)).toStdString());
    }

    static int CheckedIndex(int index, int limit) {
        if (index < 0 || index >= limit)
            Error("Przekroczenie zakresu listy (%d)", index);
        return index;
    }

    static int CheckedCount(int count) {
        if (count < 0 || count > maxCount)
            Error("Przekroczenie maksymalnego rozmiaru listy (%d)", count);
        return count;
    }

    QList<Metoda> metody_;
};

enum class MiejsceZdarzenia { NaPoczatku = 0, NaKoncu = 1 };

/// Adds a listener unless it is empty or already there.
template <class... Args>
void DodajZdarzenie(TEventProcList<Args...>& lista, TMetoda<Args...> metoda,
                    MiejsceZdarzenia gdzie = MiejsceZdarzenia::NaKoncu) {
    if (metoda.Kod && lista.IndexOf(metoda) < 0)
        lista.Insert(gdzie == MiejsceZdarzenia::NaPoczatku ? 0 : lista.Count(), metoda);
}

template <class... Args>
void UsunZdarzenie(TEventProcList<Args...>& lista, TMetoda<Args...> metoda) {
    if (const int index = lista.IndexOf(metoda); index >= 0)
        lista.Delete(index);
}
