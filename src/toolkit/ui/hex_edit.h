#pragma once

#include "platform/ui/controls/edit.h"

constexpr std::uint16_t SwapBytes16(std::uint16_t value)
{
    return static_cast<std::uint16_t>(value << 8 | value >> 8);
}

// Shows and takes any number of 16-bit values as hexadecimal words. What the clipboard keys mean is for the parent
// to say: they reach it as these commands.
class TLHexEditCtrl : public CEdit {
public:
    static constexpr int kCopyCommand = 57110;
    static constexpr int kPasteCommand = 57112;
    static constexpr int kCutCommand = 57116;

    void SetHexWords(const std::vector<std::uint32_t>& words);
    // Appends the low 16 bits of each word; what is no number is passed over.
    void GetHexWords(std::vector<std::uint32_t>& words) const;

protected:
    void PreCreateWindow(WindowSpec& spec) override { spec.style |= Style::kMultiLine; }
    bool OnCreate() override;
    bool PreTranslateMessage(const InputMessage& message) override;
};
