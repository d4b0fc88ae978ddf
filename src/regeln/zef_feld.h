/*
 * Owning arrays that check the index on every access: Feld has one dimension, and Feld2D has
 * columns by rows, stored row after row so that (i, j) sits at i + j * spalten. Copies are deep,
 * and an index out of range goes to gfw_assert_fail. Shrinking keeps the buffer and only lowers
 * the count. Any other resize frees the buffer and value-initializes a new one, so an equal or
 * larger size loses the old elements.
 */
#ifndef ZEF_FELD_H
#define ZEF_FELD_H

#include "gfw_error.h"

// Bounds-checked arrays of the game. resize() below the present size only
// lowers the count and keeps the elements; any other size starts afresh.
template <class T>
class Feld {
public:
    Feld() = default;
    explicit Feld(int n) { resize(n); }
    Feld(const Feld& o) { copy_from(o); }
    Feld& operator=(const Feld& o)
    {
        if (this != &o) { release(); copy_from(o); }
        return *this;
    }
    ~Feld() { release(); }

    void resize(int n)
    {
        // A size of 0 or below frees the array and leaves it empty.
        if (n > 0 && n < anzahl) { anzahl = n; return; }
        release();
        if (n > 0) { daten = new T[n](); anzahl = n; }
    }
    int size() const { return anzahl; }
    bool isIndexValid(int i) const { return i >= 0 && i < anzahl; }
    T& operator[](int i)
    {
        if (!isIndexValid(i)) gfw_assert_fail(__FILE__, __LINE__, "isIndexValid(i)");
        return daten[i];
    }
    const T& operator[](int i) const
    {
        if (!isIndexValid(i)) gfw_assert_fail(__FILE__, __LINE__, "isIndexValid(i)");
        return daten[i];
    }

private:
    void release() { delete[] daten; daten = nullptr; anzahl = 0; }
    void copy_from(const Feld& o)
    {
        if (o.anzahl > 0) {
            // Elements are default-constructed and then assigned, so T needs both.
            daten = new T[o.anzahl];
            anzahl = o.anzahl;
            for (int i = 0; i < anzahl; ++i) daten[i] = o.daten[i];
        }
    }
    int anzahl = 0;
    T* daten = nullptr;
};

template <class T>
class Feld2D {
public:
    Feld2D() = default;
    Feld2D(int spalten, int zeilen) { resize(spalten, zeilen); }
    Feld2D(const Feld2D& o) { copy_from(o); }
    Feld2D& operator=(const Feld2D& o)
    {
        if (this != &o) { release(); copy_from(o); }
        return *this;
    }
    ~Feld2D() { release(); }

    void resize(int spalten, int zeilen)
    {
        long n = static_cast<long>(spalten) * zeilen;
        // Only the dimensions change: the buffer stays as it lies and is read with the new column
        // count.
        if (n > 0 && n < static_cast<long>(sp) * ze) { sp = spalten; ze = zeilen; return; }
        release();
        if (spalten > 0 && zeilen > 0) { daten = new T[n](); sp = spalten; ze = zeilen; }
    }
    int spalten() const { return sp; }
    int zeilen() const { return ze; }
    bool isIndexValid(int i, int j) const { return i >= 0 && i < sp && j >= 0 && j < ze; }
    T& operator()(int i, int j)
    {
        if (!isIndexValid(i, j)) gfw_assert_fail(__FILE__, __LINE__, "isIndexValid(i,j)");
        // In a 10 x 22 field, (2, 1) is element 2 + 1 * 10 = 12.
        return daten[i + j * sp];
    }
    const T& operator()(int i, int j) const
    {
        if (!isIndexValid(i, j)) gfw_assert_fail(__FILE__, __LINE__, "isIndexValid(i,j)");
        return daten[i + j * sp];
    }

private:
    void release() { delete[] daten; daten = nullptr; sp = ze = 0; }
    void copy_from(const Feld2D& o)
    {
        // An empty source leaves this object empty, as release() left it.
        long n = static_cast<long>(o.sp) * o.ze;
        if (n > 0) {
            daten = new T[n];
            sp = o.sp; ze = o.ze;
            for (long k = 0; k < n; ++k) daten[k] = o.daten[k];
        }
    }
    int sp = 0, ze = 0;
    T* daten = nullptr;
};

#endif
