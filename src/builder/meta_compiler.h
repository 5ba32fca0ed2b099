#pragma once

#include "remotefile/gen2/handles.h"

// How a device's power key must be pressed.
namespace push_type {
constexpr int kOnce = 1;
constexpr int kTwice = 2;
constexpr int kOnceThenWait = 3; // a single press, after which the user sets how long the device needs
} // namespace push_type

// How an on-screen input menu is worked.
namespace on_screen_method {
constexpr int kKeyForEachInput = 1;
constexpr int kUpAndDown = 2;
} // namespace on_screen_method

// Writes what a device's metadata says as actions that the remote can play: IR codes and delays, and, where one key
// steps through several states, a switch on a variable that tracks the state. The list may be of another file.
class MetaCompiler {
public:
    explicit MetaCompiler(R2DKLActionList target) : m_target(std::move(target)) {}

    // The variable that tracks the state: 0 for off, or the position of the input.
    static CString StateVariable(const R2DKLMetadataMgrComm& manager);

    // Presses the key whatever state the device is thought to be in.
    void PowerKey(const R2DKLMetadata& key);
    void Power(const R2DKLMetadataPower& power, bool on);
    void Input(const R2DKLMetadataInputs& inputs, int index);
    // Copies a macro, with its meta actions compiled. Devices that are switched on together warm up together.
    void Macro(const R2DKLActionList& macro);

    // False when a list ran out of room.
    bool Succeeded() const { return m_succeeded; }

private:
    void Codes(const R2DKLActionList& into, const R2DKLActionList& from, int depth = 0);
    void Delay(const R2DKLActionList& into, int milliseconds);
    void Presses(const R2DKLActionList& into, const R2DKLMetadata& key, int count, int pause);
    void SetState(const R2DKLActionList& into, const CString& variable, int value);
    template <typename FillCase>
    void SwitchTo(const CString& variable, int stateCount, int wanted, FillCase fillCase);
    void OnScreenInput(const R2DKLMetadataInputs& inputs, int index);
    void Check(bool added) { m_succeeded = m_succeeded && added; }

    R2DKLActionList m_target;
    bool m_succeeded = true;
};
