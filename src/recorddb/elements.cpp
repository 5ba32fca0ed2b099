/*
 * Keeps m_chain, a copy in memory of the chain's records, in step with the file. Read or Create
 * has to fill it first; on an empty chain Add finds no slot and fails. Add compresses the content,
 * takes the first free slot that FitInto accepts, has Occupy write the record there and then frees
 * the former record of that name. An entry of m_chain changes after its writes have succeeded.
 */
#include "recorddb/elements.h"

#include "recorddb/compress.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace {

// The capacity must exceed the description, not just equal it: one that deflates to 70 bytes gets
// 78, and may reach 77 once the real offsets are in.
constexpr std::uint32_t kInfoSlack = 8;
constexpr std::uint32_t kTerminalInfoSlack = 10;
constexpr std::uint32_t kGapAfterContent = 8;
constexpr std::size_t kReadAheadBytes = 64 * 1024;

// Opening reads every header and info of the chain, a few dozen bytes each and mostly one after another, so they are
// served from blocks of the file. Nothing else changes the file meanwhile.
class ReadAhead : public CFile {
public:
    explicit ReadAhead(CFile& file) : m_file(file), m_length(file.GetLength()) {}

    std::size_t Read(ByteSpan buffer) override
    {
        const std::uint64_t position = GetPosition();
        // The block is empty at first, so the first read fills it. Near the end of the file it
        // comes out shorter, and so does the answer.
        if (position < m_start || position + buffer.size() > m_start + m_block.size()) {
            m_file.Seek(position);
            // A request larger than a block could never be served from one, so it goes straight to
            // the file.
            if (buffer.size() > kReadAheadBytes) {
                Seek(position + m_file.Read(buffer));
                return GetPosition() - position;
            }
            m_block.resize(kReadAheadBytes);
            m_block.resize(m_file.Read(m_block));
            m_start = position;
        }
        const std::size_t count = std::min<std::uint64_t>(buffer.size(), m_start + m_block.size() - position);
        std::copy_n(m_block.begin() + (position - m_start), count, buffer.begin());
        Seek(position + count);
        return count;
    }

    bool Write(ByteView) override { return false; }
    std::uint64_t GetLength() const override { return m_length; }

private:
    CFile& m_file;
    const std::uint64_t m_length;
    std::uint64_t m_start = 0;
    Bytes m_block;
};

COstraElement Terminal(std::uint32_t offset, std::uint32_t previous)
{
    COstraElement terminal{.offset = offset, .previous = previous};
    terminal.infoCapacity = terminal.DeflatedInfoLength() + kTerminalInfoSlack;
    return terminal;
}

// The record as it would stand in the free slot; nothing when it does not fit there.
std::optional<COstraElement> FitInto(const COstraElement& slot, COstraElement record)
{
    record.offset = slot.offset;
    record.previous = slot.previous;
    record.next = slot.next;
    // The real offsets can deflate longer than the zeros that the capacity was first reckoned with.
    for (;; ++record.infoCapacity) {
        // Nothing follows the terminal, so next is derived: offset 1000, capacity 78 and 500
        // deflated bytes give 1000 + 24 + 78 + 500 + 8 = 1610. A slot inside the chain keeps its
        // next, and the content, reckoned from the slot's own larger capacity, must end below it.
        if (slot.IsTerminal()) {
            const std::uint64_t next = record.ContentOffset() + record.deflated.length + kGapAfterContent;
            if (!std::in_range<std::uint32_t>(next))
                return std::nullopt;
            record.next = next;
        } else if (slot.infoCapacity <= record.infoCapacity ||
                   slot.ContentOffset() + record.deflated.length >= slot.next) {
            return std::nullopt;
        }
        // Both forms have to fit, because Delete later writes the deleted one into the same area.
        // Otherwise the capacity grows by one until they fit or the slot is refused.
        if (std::max(record.DeflatedInfoLength(), record.AsDeleted().DeflatedInfoLength()) < record.infoCapacity)
            return record;
    }
}

} // namespace

bool COstraElements::Read(CFile& file)
{
    Clear();
    ReadAhead chainFile(file);
    std::vector<COstraElement> chain;
    std::unordered_set<std::uint32_t> visited;
    std::uint32_t offset = 0;
    do {
        auto element = COstraElement::Read(chainFile, offset);
        // An offset met twice means that the links run in a circle and would never reach a next of
        // 0.
        if (!element || !visited.insert(offset).second)
            return false;
        offset = element->next;
        chain.push_back(std::move(*element));
    } while (offset != 0);
    m_chain = std::move(chain);
    return true;
}

bool COstraElements::Create(CFile& file)
{
    Clear();
    const COstraElement terminal = Terminal(0, 0);
    if (!terminal.WriteInfo(file))
        return false;
    m_chain.push_back(terminal);
    return true;
}

std::optional<std::size_t> COstraElements::Find(const CString& name) const
{
    for (std::size_t index = 0; index < m_chain.size(); ++index)
        if (!m_chain[index].IsFree() && EqualsNoCase(m_chain[index].name, name))
            return index;
    return std::nullopt;
}

bool COstraElements::Add(CFile& file, const CString& name, ByteView content)
{
    const auto stream = CCompressEx::Compress(content);
    if (!stream || !std::in_range<std::uint32_t>(content.size()))
        return false;
    const LocalTime now = Clock::Get().Now();
    COstraElement record{.flags = COstraElement::kHoldsContent,
                         .deflated = COstraElement::Measure::Of(*stream),
                         .content = COstraElement::Measure::Of(content),
                         .added = now,
                         .changed = now,
                         .name = name};
    record.infoCapacity = record.DeflatedInfoLength() + kInfoSlack;

    // Looked up before the new record goes in, since afterwards the name could match either. The
    // index stays good: Occupy replaces a free entry or appends one at the end.
    const auto former = Find(name);
    for (std::size_t index = 0; index < m_chain.size(); ++index) {
        const auto placed = m_chain[index].IsFree() ? FitInto(m_chain[index], record) : std::nullopt;
        if (!placed)
            continue;
        if (!Occupy(file, index, *placed, *stream))
            return false;
        // The former record is freed only once the new one is complete. If that fails, the new one
        // is taken back, so that the name is not left with two live records.
        if (!former || Delete(file, *former))
            return true;
        Delete(file, index);
        return false;
    }
    return false;
}

// The chain stays readable after every step, and the record comes alive only with the last.
bool COstraElements::Occupy(CFile& file, std::size_t index, const COstraElement& record, ByteView stream)
{
    if (!m_chain[index].IsTerminal()) {
        // The content may reach into the slot's former, larger info area.
        if (!record.AsDeleted().WriteInfo(file) || !record.WriteStream(file, stream) || !record.WriteInfo(file))
            return false;
        m_chain[index] = record;
        return true;
    }
    // The new terminal has to be on file before the record that points to it. Until that last
    // write the old terminal still ends the chain.
    const COstraElement terminal = Terminal(record.next, record.offset);
    if (!record.WriteStream(file, stream) || !terminal.WriteInfo(file) || !record.WriteInfo(file))
        return false;
    m_chain[index] = record;
    m_chain.push_back(terminal);
    return true;
}

bool COstraElements::Delete(CFile& file, std::size_t index)
{
    const COstraElement deleted = m_chain[index].AsDeleted();
    if (!deleted.WriteInfo(file))
        return false;
    m_chain[index] = deleted;
    return true;
}
