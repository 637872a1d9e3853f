#pragma once

#include <cstddef>

// A table of rows written once in a source file and walked from others, as long as the rows
// written there: the compiler counts them, so no length is kept by hand beside the rows.
// Declare it in the header (`extern const CountedTable<Row> kRows;`) and define it beside its
// rows (`const Row kRowList[] = {...}; const CountedTable<Row> kRows(kRowList);`); it is made
// before any code runs, so it can be walked from anywhere.
template <class T> class CountedTable
{
public:
    template <std::size_t N> constexpr CountedTable(const T (&rows)[N]) : m_rows(rows), m_size(N) {}

    constexpr const T *begin() const { return m_rows; }
    constexpr const T *end() const { return m_rows + m_size; }
    constexpr std::size_t size() const { return m_size; }
    constexpr const T &operator[](std::size_t i) const { return m_rows[i]; }

private:
    const T *m_rows;
    std::size_t m_size;
};
