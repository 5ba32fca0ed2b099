#pragma once

#include "platform/bytes.h"

// Bytes with a position, on disk or in memory.
class CFile {
public:
    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile() = default;

    // Answers how many bytes came; fewer than asked for only at the end or on an error.
    virtual std::size_t Read(ByteSpan buffer) = 0;
    [[nodiscard]] virtual bool Write(ByteView data) = 0;
    // The same for bytes that the caller is done with, which can spare a copy.
    [[nodiscard]] virtual bool WriteTaking(Bytes data) { return Write(data); }
    virtual std::uint64_t GetLength() const = 0;
    virtual CString GetFilePath() const { return {}; }
    virtual bool Close() { return true; }

    std::uint64_t GetPosition() const { return m_position; }
    // The position may lie past the end; a write there fills the gap with zeros.
    void Seek(std::uint64_t position) { m_position = position; }
    std::uint64_t Remaining() const;

    // Exactly `count` bytes. The count is checked before anything is allocated, so it may come from the file.
    std::optional<Bytes> ReadExactly(std::uint64_t count);
    // The whole content, wherever the position was.
    std::optional<Bytes> ReadAll();

private:
    std::uint64_t m_position = 0;
};

// A file in memory that grows as it is written.
class CMemFile : public CFile {
public:
    CMemFile() = default;
    explicit CMemFile(Bytes content) : m_content(std::move(content)) {}
    explicit CMemFile(ByteView content) : m_content(ToBytes(content)) {}

    std::size_t Read(ByteSpan buffer) override;
    bool Write(ByteView data) override;
    bool WriteTaking(Bytes data) override;
    std::uint64_t GetLength() const override { return m_content.size(); }

    const Bytes& Data() const { return m_content; }
    Bytes TakeData() && { return std::move(m_content); }

private:
    Bytes m_content;
};
