/*
 * Builds databases of two devices in memory and reads databases, devices, name tables and learned
 * signals from raw bytes. The readers return false for bytes that they cannot read. Those for
 * databases and devices pass what they read to UseDatabase or UseDevice, which convert codes, make
 * pulse trains and build an image, so that damage which loading lets through still meets the code
 * that works on the data.
 */
#pragma once

#include "irdb/names/name_table.h"
#include "irdb/signal/learn.h"
#include "irdb/signal/pulse_train.h"
#include "irdb/store/multi_db.h"

// Small databases, and readers that use what they have read, for the tests, the fuzz targets and the benchmarks.
namespace irdb_fixtures {

// Makes a device whose keys share one system code; a key's place in the list is its index in the
// map. The format must be set before the preloaded code is taken, as that code is the pattern for
// the keys.
inline UDObjDeviceEx DeviceOf(const UDObjFormat& format, int setupNumber, const std::vector<std::uint64_t>& keys)
{
    UDObjDeviceEx device;
    device.SetEmpty(true);
    device.SetInfoSetupNumber(setupNumber);
    device.ChangeFormatFrom(format);
    device.GetPtrObjMap().CreateMap(80);
    UDObjData code = device.PreloadAsObjData();
    code.GetPtrData().systemCode = 0xFB04;
    // All data bits set, 0xFF for a format of 8 bits. The shift needs fewer data bits than an
    // unsigned has. This value must be stored as the dummy before the loop below puts the keys'
    // values into the same object.
    code.GetPtrData().dataCode = (1u << format.GetBitsPerData()) - 1;
    device.SetDataInfoSystemCode(code);
    device.SetDummyCodeValue(code);
    for (int index = 0; index < std::ssize(keys); ++index) {
        code.GetPtrData().dataCode = keys[index];
        device.MISetButtonData(index, code);
    }
    return device;
}

// Keys of 8 bits under the system code 04 FB; 0xFF is the dummy.
inline UDObjDeviceEx PlainDevice(int setupNumber, const std::vector<std::uint64_t>& keys = {0x08, 0x02})
{
    UDObjFormatEx format;
    format.FormatInitAsNEC();
    return DeviceOf(format, setupNumber, keys);
}

// Keys of 6 bits and 2 index bits, which pick one of the one-byte system codes.
inline UDObjDeviceEx MultiSystemDevice(int setupNumber, const Bytes& systemCodes)
{
    UDObjFormat format;
    format.FormatFromBuffer(Bytes{0x21, 0x80, 0x45, 0x07, 0xFC, 0x13, 0x92, 0x91, 0x15, 0x40, 0x0F, 0x7A}, 0);
    UDObjDeviceEx device = DeviceOf(format, setupNumber, {0x05, 0x46});
    device.GetPtrObjSpecial().SpecialFromMemory(systemCodes);
    return device;
}

inline void AddClasses(UDSingleDB& database)
{
    // Gives the classes a map of 80 keys, the size that DeviceOf gives its devices. The database
    // must be initialised before this call, and devices are inserted after it.
    UDObjMap map;
    map.CreateMap(80);
    database.UdPreBuild();
    for (int index = 0; index < database.GetCountClass(); ++index)
        database.GetPtrClassWithIndex(index)->MapFromObject(map);
}

// Plain device 17 in class 0 and multi-system device 5 in class 1.
inline UDSingleDB SmallDatabase()
{
    UDSingleDB database;
    database.GetPtrUDObjFile().InitializeForQZ100({1, 2});
    AddClasses(database);
    database.InsertDevice(0, 0, PlainDevice(17), 17);
    database.InsertDevice(1, 0, MultiSystemDevice(5, {0xA1, 0xB2}), 5);
    return database;
}

// The same devices in two classes without key maps, which makes for short files.
inline UDSingleDB TinyDatabase()
{
    UDSingleDB database;
    database.GetPtrUDObjFile().InitializeFor_YR5_Rev2({.maps = 2, .classes = 2});
    database.UdPreBuild();
    database.InsertDevice(0, 0, PlainDevice(17), 17);
    database.InsertDevice(1, 0, MultiSystemDevice(5, {0xA1, 0xB2}), 5);
    return database;
}

inline void UseDevice(const UDObjDeviceEx& device)
{
    // The three conversions write to the same buffer in turn, so the pulse train is made from what
    // the last one leaves. Key 1 is read, so a test device needs at least two keys.
    Bytes form(UDObjData::kQZ01FormBytes);
    const UDObjData code = device.MIGetButtonData(1);
    code.AsYR5CodeOutFormat(form);
    code.AsQZ01CodeOutFormat(form);
    code.AsQZ6KCodeOutFormat(form);
    PulseTrainOfCode(form);
}

inline void UseDatabase(UDSingleDB& database)
{
    // The walk ends at the first index that gives a null table.
    for (int index = 0; const UDTableClass* table = database.GetPtrClassWithIndex(index); ++index)
        for (const int setupNumber : table->GetSetupNumbers())
            if (const auto device = table->FindDevice(setupNumber))
                UseDevice(*device);
    // This changes the database, so it follows the walk over the devices, and the image is built
    // from what remains.
    database.DeleteUnusedMultiSystemData();
    // The result of the build is not looked at, so a database that this buffer cannot hold does
    // not count as a failed read.
    Bytes image(2048);
    database.UdBuildAsFixedMemory(image);
}

inline bool ReadStream(ByteView bytes)
{
    CMemFile file(bytes);
    UDMultiDB databases;
    if (!databases.LoadFile(file))
        return false;
    for (int index = 0; index < databases.GetCountDB(); ++index)
        UseDatabase(*databases.GetPtrSingleDB(index));
    return true;
}

inline bool ReadImage(ByteView bytes)
{
    UDSingleDB database;
    if (!database.UdFromMemory(bytes, 0))
        return false;
    database.BuildSpecialTableCheckPoint(true);
    UseDatabase(database);
    return true;
}

inline bool ReadDeviceFile(ByteView bytes)
{
    // Built on the first call and shared by later ones, which saves the building for each input;
    // being const, it stays the same from one input to the next.
    static const UDMultiDB databases = [] {
        UDMultiDB small;
        SmallDatabase().CopyTo(*small.GetPtrSingleDB(0));
        return small;
    }();
    CMemFile file(bytes);
    UDObjDeviceEx device;
    if (!device.DeviceReadFromFileQZ01(file, &databases))
        return false;
    UseDevice(device);
    // The empty map comes last, because UseDevice reads a key from the device as it was loaded.
    device.ChangeMapFrom(UDObjMap());
    return true;
}

inline bool ReadNameTable(ByteView bytes)
{
    TDBTypeQZ1Mgr table;
    // The steps depend on each other: the text is read from the record that the search found. An
    // empty text still counts as read, since the result is an optional.
    return table.Open(bytes) && table.FindFunctionTable("TV", 12) && table.GetButtonText(0x111);
}

inline bool ReadLearned(ByteView bytes)
{
    using enum YRLearn::TargetModule;
    // Converts in both directions between the two modules. A conversion that fails is passed over,
    // and the result of the function depends on the direct reading of the bytes at the end alone.
    for (const auto& [from, to] : {std::pair(Short, Long3000), std::pair(Long3000, Short)}) {
        YRLearn source(from);
        YRLearn target(to);
        if (source.FromBuffer(bytes) && source.IncreaseTimeValue_Minimum() && target.FromObject(source))
            PulseTrainOfLearned(target.GetPtrLearnedData());
    }
    return PulseTrainOfLearned(bytes).has_value();
}

} // namespace irdb_fixtures
