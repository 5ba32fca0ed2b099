#pragma once

#include "editordoc/file.h"
#include "platform/files/archive.h"

// The file format of an editor document: a signature with a version, then every field in the order in which the
// Transfer operations list them. Numbers are little-endian, a list is a 32-bit count and its members, and an optional
// value is a flag byte and the value.
class QZArchive : private CArchive {
public:
    using CArchive::CArchive;

    static bool IsKnownFormat(ByteView content);
    // Reads into an empty document, or writes; throws an archive exception when it cannot go on.
    void Transfer(QZFile& file);

private:
    void Transfer(QZOptionReceivers::Receiver& receiver);
    void Transfer(QZDevice& device);
    void Transfer(QZObjPage& page);
    void Transfer(ObjItem& item);
    void Transfer(ObjMacroStep& step);
    void Transfer(ObjPrep& code);
    void Transfer(ObjLearn& code);

    template <typename Value>
    void Transfer(Value& value);
    template <typename Value>
    void Transfer(std::optional<Value>& value);
    template <typename Value, std::size_t Size>
    void Transfer(std::array<Value, Size>& values);
    template <typename Value>
    void Transfer(std::vector<Value>& values);

    template <typename... Values>
    void Fields(Values&... values);
    // New members are constructed from `parent`.
    template <typename List, typename... Parent>
    void Members(List& list, const Parent&... parent);
};
