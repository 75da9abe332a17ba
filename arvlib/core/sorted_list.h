#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

/// Items in the order of their keys, found by binary search. `KeyOf` gives an item's key: a pointer to a member,
/// a function, or by default the item itself. An item's key must not change while it is in the list.
template <class Item, auto KeyOf = std::identity{}>
class tSortedList {
public:
    using Key = std::remove_cvref_t<std::invoke_result_t<decltype(KeyOf), const Item&>>;

    /// Equal keys may be stored; the one added last comes first.
    bool Duplicates = false;
    /// When false, this is a plain list in the order of adding.
    bool Sorted = true;
    /// Answers below, at or above zero; null compares the keys themselves.
    int (*OnCompare)(const Key&, const Key&) = nullptr;

    int Compare(const Key& left, const Key& right) const {
        return OnCompare ? OnCompare(left, right) : (right < left) - (left < right);
    }

    /// For a missing key, `index` is where it would go; -1 in a plain list.
    bool Find(const Key& key, int& index) const {
        if (!Sorted) {
            const auto found = std::ranges::find(items_, key, KeyOf);
            index = found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
            return index >= 0;
        }
        const auto less = [this](const Key& left, const Key& right) { return Compare(left, right) < 0; };
        index = static_cast<int>(std::ranges::lower_bound(items_, key, less, KeyOf) - items_.begin());
        return index < Count() && Compare(std::invoke(KeyOf, items_[index]), key) == 0;
    }

    /// The new item's index, or -1 when its key is taken.
    int Add(Item item) {
        int index = Count();
        if (Sorted && Find(std::invoke(KeyOf, item), index) && !Duplicates)
            return -1;
        items_.insert(items_.begin() + index, std::move(item));
        return index;
    }

    void Delete(int index) { items_.erase(items_.begin() + index); }
    void Clear() { items_.clear(); }

    int Count() const { return static_cast<int>(items_.size()); }
    Item& operator[](int index) { return items_[index]; }
    const Item& operator[](int index) const { return items_[index]; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Item> items_;
};
