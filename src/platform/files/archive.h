#pragma once

#include "platform/files/file.h"

#include <array>
#include <concepts>
#include <exception>

// Ends a load or store that cannot go on. Whoever starts the load or store catches it.
class CArchiveException : public std::exception {
public:
    enum Cause { writeFailed = 1, readOnly = 2, endOfFile = 3, writeOnly = 4, badData = 5 };

    explicit CArchiveException(Cause cause) : m_cause(cause) {}

    const char* what() const noexcept override;

private:
    Cause m_cause;
};

// Numbers of the widths that files hold. A `long` or `size_t` does not compile.
template <typename T>
concept StoredNumber = std::integral<T> && !std::same_as<T, bool> && sizeof(T) <= 4;

// A one-way stream of little-endian numbers and counted strings over a file. It holds nothing back, so the file's
// position is the stream's; load a file from disk into a CMemFile first.
class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    CArchive(CFile& file, Mode mode) : m_file(file), m_mode(mode) {}

    bool IsLoading() const { return m_mode == load; }
    CFile& GetFile() const { return m_file; }
    std::uint64_t Remaining() const { return m_file.Remaining(); }

    // Answers how many bytes came. Every other read throws when the bytes run out.
    std::size_t Read(ByteSpan buffer);
    void ReadExactly(ByteSpan buffer);
    // The count is checked before anything is allocated, so it may come from the file.
    Bytes ReadBlock(std::uint64_t count);
    void Skip(std::uint64_t count);
    void Write(ByteView data);

    template <StoredNumber T>
    T Get()
    {
        std::array<std::uint8_t, sizeof(T)> field{};
        ReadExactly(field);
        return LoadNumber<T>(field, 0);
    }

    template <StoredNumber T>
    CArchive& operator>>(T& value)
    {
        value = Get<T>();
        return *this;
    }

    template <StoredNumber T>
    CArchive& operator<<(T value)
    {
        std::array<std::uint8_t, sizeof(T)> field{};
        StoreNumber<T>(field, 0, value);
        Write(field);
        return *this;
    }

    // A length of one, three or seven bytes, then the characters. The wide form is read but never written.
    CArchive& operator>>(CString& text);
    CArchive& operator<<(const CString& text);

private:
    bool IsStoring() const { return m_mode == store; }

    CFile& m_file;
    Mode m_mode;
};
