#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

/// A growing array that owns its elements. Moving one hands its buffer over and copies nothing.
template <typename T>
class TArray
{
public:
    TArray() = default;
    TArray(std::initializer_list<T> Initial) : Elements(Initial) {}

    void Add(T Element) { Elements.push_back(std::move(Element)); }
    std::size_t Count() const { return Elements.size(); }

    auto begin() const { return Elements.begin(); }
    auto end() const { return Elements.end(); }

private:
    std::vector<T> Elements;
};

/// A view of a constant table: its rows and their count. The table must outlive the view.
template <typename T>
class TTable
{
public:
    constexpr TTable() = default;

    template <std::size_t N>
    constexpr TTable(const T (&Table)[N]) : Rows(Table), RowCount(N)
    {
    }

    constexpr const T* begin() const { return Rows; }
    constexpr const T* end() const { return Rows + RowCount; }

private:
    const T* Rows = nullptr;
    std::size_t RowCount = 0;
};
