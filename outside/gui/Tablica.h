// A 1-based array of slots, as the forms number their fields (Pole[1] .. Pole[n]) and
// buttons (Przycisk[1] OK, Przycisk[2] Anuluj). A slot out of range throws rt::Error.
#pragma once

#include "runtime/Error.h"

#include <algorithm>
#include <string>
#include <vector>

namespace gui {

template <class T>
class Tablica {
public:
    Tablica() = default;
    explicit Tablica(int n) : v_(static_cast<std::size_t>(std::max(n, 0))) {}

    // "Pole := an array of n": n empty slots, the old ones forgotten.
    void nowa(int n) { v_.assign(static_cast<std::size_t>(std::max(n, 0)), T{}); }
    int size() const { return static_cast<int>(v_.size()); }
    bool empty() const { return v_.empty(); }

    T& operator[](int n) { return v_.at(indeks(n)); }
    const T& operator[](int n) const { return v_.at(indeks(n)); }
    // The slot or an empty value when it is out of range.
    T get(int n) const { return (n >= 1 && n <= size()) ? v_[static_cast<std::size_t>(n - 1)] : T{}; }

    void dodaj(T x) { v_.push_back(std::move(x)); }                 // AADD
    void usun(int n) { v_.erase(v_.begin() + static_cast<long>(indeks(n))); }  // ADEL + ASIZE
    // 1-based position of x, 0 when absent.
    int znajdz(const T& x) const
    {
        auto it = std::find(v_.begin(), v_.end(), x);
        return it == v_.end() ? 0 : static_cast<int>(it - v_.begin()) + 1;
    }

    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

private:
    std::size_t indeks(int n) const
    {
        if (n < 1 || n > size())
            throw rt::Error("Indeks " + std::to_string(n) + " poza tablicą o rozmiarze " +
                            std::to_string(size()));
        return static_cast<std::size_t>(n - 1);
    }
    std::vector<T> v_;
};

} // namespace gui
