/*
 * Reads sets of remote control keys from a text source and turns them into device records of the
 * database. A "set" line starts a new set, and the lines after it fill that set until the next
 * one. Within a set the protocol comes first, then the system code, then the keys, because the
 * protocol decides how large the other numbers may be. A failed check throws, so a set that has
 * keys also has its protocol and address when ToDevice uses them.
 */
#include "code_set.h"

#include "irdb/catalog/brands.h"
#include "irdb/catalog/button_map.h"
#include "irdb/names/class_registry.h"
#include "irdb/names/key_registry.h"
#include "irdb/names/name_table.h"

std::vector<CodeSet> CodeSet::ReadAll(const CString& path, const std::map<CString, Protocol>& protocols)
{
    std::vector<CodeSet> sets;
    ReadSource(path, [&](SourceLine& line) {
        const CString word = line.Word();
        if (word != "set") {
            Require(!sets.empty(), "a set must be started first");
            return sets.back().ReadLine(word, line, protocols);
        }
        CodeSet& set = sets.emplace_back();
        set.place = line.Place();
        set.classId = TMRegistryDevice::StringToID(line.Word());
        Require(TMRegistryDevice::DeviceIDSystemToQZ01(set.classId).has_value(), "the database has no such class");
        set.setupNumber = line.Number(1, TYvrSetupNumber::kNoCodeSet - 1);
        // The brand comes last because it takes the rest of the line, spaces included.
        set.brand = line.Rest();
    });
    return sets;
}

void CodeSet::ReadLine(const CString& word, SourceLine& line, const std::map<CString, Protocol>& protocols)
{
    if (word == "protocol") {
        const auto protocol = protocols.find(line.Word());
        Require(protocol != protocols.end(), "there is no such protocol");
        Require(!m_protocol, "the set has a protocol already");
        m_protocol = &protocol->second;
        return;
    }
    Require(m_protocol, "the protocol must come first");
    if (word == "system") {
        Require(!m_address, "the set has a system code already");
        m_address = line.Number(0, m_protocol->LargestAddress());
        return;
    }
    Require(m_address.has_value(), "the system code must come before the keys");
    if (word == "DIGITS") {
        // One line gives ten commands, for the digits 0 to 9 in this order. The empty names make
        // AddKey look them up.
        for (int digit = 0; digit <= 9; ++digit)
            AddKey(db_button::kDigit0 + digit, line.Number(0, m_protocol->LargestCommand()), "");
        return;
    }
    // LCD keys have no column word of their own; they take the next button id in the order of
    // their lines.
    const auto buttonId = word == "LCD" ? m_nextLcdButton++ : TDBTypeQZ1::ButtonOfColumn(word);
    Require(buttonId.has_value(), "there is no key \"" + word + "\"");
    Require(buttonId <= db_button::kLastLcd, "a set has forty LCD keys at most");
    const std::uint32_t command = line.Number(0, m_protocol->LargestCommand());
    AddKey(*buttonId, command, line.Rest());
}

void CodeSet::AddKey(int buttonId, std::uint32_t command, const CString& names)
{
    // "VOL+ | Volume up" gives the short name "VOL+" and the full name "Volume up".
    Key key{command, names.Left(names.Find('|')).Trimmed(), names.Mid(names.Find('|') + 1).Trimmed()};
    // A key without names gets those of the button registry. An LCD key does not, so the next
    // check refuses it.
    if (names.IsEmpty() && !TKeyRegQZ01::IsButtonID_ForLCDPage(buttonId))
        key = {command, *TRegistryButton::GetButtonNameShort(buttonId), *TRegistryButton::GetButtonName(buttonId)};
    Require(!key.shortName.IsEmpty() && !key.fullName.IsEmpty(), "the key needs its names: SHORT | Full");
    Require(keys.emplace(buttonId, key).second, "the set has this key already");
}

UDObjDeviceEx CodeSet::ToDevice(const UDObjMap& map) const
{
    Require(!keys.empty(), "the set has no keys");
    UDObjDeviceEx device;
    device.SetEmpty(true);
    device.GetPtrObjMap() = map;
    device.ChangeFormatFrom(m_protocol->GetFormat());
    device.SetInfoSetupNumber(setupNumber);
    device.SetInfoCarrier(m_protocol->GetCarrier());

    // Until all keys are known, "no code" is a value that none of them can have.
    UDObjData code = device.PreloadAsObjData();
    code.GetPtrData().systemCode = m_protocol->SystemCode(*m_address);
    // Data codes have at most 24 + 8 + 1 = 33 bits, so no key can equal this value.
    code.GetPtrData().dataCode = UINT64_MAX;
    device.SetDataInfoSystemCode(code);
    device.SetDummyCodeValue(code);
    for (const auto& [buttonId, key] : keys) {
        code.GetPtrData().dataCode = m_protocol->DataCode(*m_address, key.command);
        device.MISetButtonData(*UDBManager::ButtonIDtoDBIndex(buttonId), code);
    }
    device.InvalidateDummyData();
    // If the placeholder is still there, no unused code was found to replace it.
    Require(device.GetDummyCodeValue().GetPtrData().dataCode != UINT64_MAX, "one command must stay unused");
    return device;
}
