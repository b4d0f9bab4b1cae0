#pragma once
// A matrix kept as an array of row vectors with a row capacity, so that
// shrinking and regrowing a matrix does not reallocate. Stored form: u32 rows,
// u32 columns, then each row's values, row after row.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <utility>
#include <vector>

#include "core/io/BinaryIO.h"
#include "isotherm/numeric/NumStream.h"
#include "isotherm/numeric/NumVector.h"

template <class T>
class CNumMatrix {
public:
    // Limits a stored matrix may announce; anything above is corrupt.
    static constexpr std::uint32_t MaxStoredRows = 357'913'941;
    static constexpr std::uint32_t MaxStoredColumns = 536'870'911;

    CNumMatrix() = default;
    CNumMatrix(unsigned rows, unsigned columns) { Resize(rows, columns, false); }
    CNumMatrix(const CNumMatrix& other) { *this = other; }
    // A moved-from matrix is left empty (0 x 0).
    CNumMatrix(CNumMatrix&& other) noexcept { Swap(other); }
    CNumMatrix& operator=(CNumMatrix&& other) noexcept
    {
        if (this != &other) {
            CNumMatrix moved;
            moved.Swap(other);
            Swap(moved);
        }
        return *this;
    }
    ~CNumMatrix() = default;

    CNumMatrix& operator=(const CNumMatrix& other)
    {
        if (this != &other) {
            Resize(other.m_rows, other.m_columns);
            for (unsigned r = 0; r < m_rows; ++r)
                m_rowArray[r] = other.m_rowArray[r];
        }
        return *this;
    }

    void Swap(CNumMatrix& other) noexcept
    {
        std::swap(m_rows, other.m_rows);
        std::swap(m_columns, other.m_columns);
        m_rowArray.swap(other.m_rowArray);
    }

    // Sets the size. The row array is replaced when it has too few rows or rows
    // is 0; when the size changed every row is sized to columns (values are not
    // kept where a row is reallocated). keep = false starts from nothing, as a
    // freshly made matrix does.
    void Resize(unsigned rows, unsigned columns, bool keep = true)
    {
        if (!keep) {
            m_rowArray.clear();
            m_rows = 0;
            m_columns = 0;
        }
        if (m_rowArray.size() < rows || rows == 0)
            m_rowArray = std::vector<CNumVector<T>>(rows);
        if (rows != m_rows || columns != m_columns) {
            m_rows = rows;
            m_columns = columns;
            for (unsigned r = 0; r < m_rows; ++r)
                m_rowArray[r].SetSize(columns);
        }
    }

    // Frees every row; rows, columns and the row capacity become 0.
    void Clear()
    {
        std::vector<CNumVector<T>>().swap(m_rowArray);
        m_rows = 0;
        m_columns = 0;
    }

    unsigned GetRows() const { return m_rows; }
    unsigned GetColumns() const { return m_columns; }
    unsigned GetRowCapacity() const { return static_cast<unsigned>(m_rowArray.size()); }

    CNumVector<T>& operator[](std::size_t row) { return m_rowArray[row]; }
    const CNumVector<T>& operator[](std::size_t row) const { return m_rowArray[row]; }
    T& At(std::size_t row, std::size_t column) { return m_rowArray[row][column]; }
    const T& At(std::size_t row, std::size_t column) const { return m_rowArray[row][column]; }

    std::size_t GetStreamSize() const
    {
        return 8 + std::size_t{m_rows} * m_columns * sizeof(T);
    }

    void Write(std::ostream& out) const
    {
        WriteLE(out, static_cast<std::uint32_t>(m_rows));
        WriteLE(out, static_cast<std::uint32_t>(m_columns));
        for (unsigned r = 0; r < m_rows; ++r)
            num_stream::WriteValues(out, m_rowArray[r].GetData(), m_columns);
    }

    // Reads the stored form. Sizes above the limits or a stream that ends early
    // fail the stream and leave the matrix as it was. A matrix without columns
    // holds no values and reads as 0 x 0, so a corrupt row count cannot make it
    // allocate rows for nothing.
    bool Read(std::istream& in)
    {
        std::uint32_t rows = 0;
        std::uint32_t columns = 0;
        if (!ReadLE(in, rows) || !ReadLE(in, columns))
            return false;
        if (rows > MaxStoredRows || columns > MaxStoredColumns) {
            in.setstate(std::ios::failbit);
            return false;
        }
        if (rows == 0 || columns == 0) {
            Resize(0, rows == 0 ? columns : 0);
            return true;
        }
        // Gather rows as they arrive, so the stream has to back every row. Row by
        // row, as the matrix keeps them: one large buffer would cost fresh pages on
        // every read.
        std::vector<std::vector<T>> read;
        for (std::uint32_t r = 0; r < rows; ++r) {
            std::vector<T> row;
            if (!num_stream::ReadValues(in, columns, row))
                return false;
            read.push_back(std::move(row));
        }
        Resize(rows, columns);
        for (unsigned r = 0; r < rows; ++r) {
            m_rowArray[r].SetSize(columns);
            std::copy(read[r].begin(), read[r].end(), m_rowArray[r].GetData());
        }
        return true;
    }

private:
    unsigned m_rows = 0;
    unsigned m_columns = 0;
    std::vector<CNumVector<T>> m_rowArray;  // its size is the row capacity
};
