// The loaders for databases in the forms that they are delivered in.

#include "irdb/catalog/api.h"

#include "irdb/store/multi_db.h"
#include "platform/files/file_system.h"
#include "platform/files/path.h"
#include "platform/trace.h"

#include <bit>

namespace {

void Unscramble(ByteSpan bytes)
{
    // The rotation depends on the position and repeats every six bytes: left 3, right 3, right 1,
    // left 1, right 1, right 3. A negative count makes std::rotl turn right. A second pass would
    // rotate the bytes further, not restore them.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::rotl(bytes[i], (i % 2 == 0 ? 1 : -1) + (i % 3 == 0 ? 2 : -2));
}

} // namespace

bool CPlexaAPI::LoadFiveHexImages(const std::array<CString, 5>& paths)
{
    // Indexed by database: database 2 is read from paths[3] and database 3 from paths[2].
    constexpr int kPathOfDatabase[] = {0, 1, 3, 2, 4};
    // The last two images continue this class of the second and third.
    constexpr int kContinuedClass = 6;

    // Built apart from m_database and moved in at the end, so a failed image leaves the loaded set
    // as it was.
    UDMultiDB images;
    images.DeleteAll();
    for (const int path : kPathOfDatabase) {
        const int id = images.GetCountDB();
        if (!images.AddDB().UdFromFileHex16(paths[path], id))
            return false;
    }
    if (!images.CompileSpecialTable(images.GetCountDB()))
        return false;

    const auto continued = [&](int index) {
        return images.GetPtrSingleDB(index)->GetPtrClassWithIndex(kContinuedClass);
    };
    // Databases 3 and 4 hand over their class here, before the total is cut to three. By path,
    // paths[2] extends paths[1] and paths[4] extends paths[3].
    continued(1)->AppendClass(*continued(3));
    continued(2)->AppendClass(*continued(4));
    images.SetTotalDB(3);
    images.AddDB();
    *m_database = std::move(images);
    return true;
}

bool CPlexaAPI::w_FileLoad_LG()
{
    UDSingleDB* first = m_database->GetPtrSingleDB(0);
    return first && first->UdFromBinaryFile_LG(JoinPath(m_folder, "LGSYS.DAT"));
}

bool CPlexaAPI::w_FileLoad_YR5_Rev1(UDMultiDB& database) const
{
    UDSingleDB* first = database.GetPtrSingleDB(0);
    return first && first->UdFromBinaryFile_YR5_Rev1(JoinPath(m_folder, "YR5.DAT"));
}

bool CPlexaAPI::w_FromBufferPrep(ByteSpan images)
{
    // A fourth image may be short: with ten bytes beyond three full images, its view below is ten
    // bytes long.
    const int count = images.size() > 3 * UDSingleDB::kImageBytes ? 4 : 3;
    if (images.size() < 3 * UDSingleDB::kImageBytes)
        return false;
    // This changes the caller's buffer, even if an image then fails to load, so the same buffer
    // must not be passed in again.
    Unscramble(images);

    UDMultiDB loaded;
    for (int index = 0; index < count; ++index) {
        const ByteView rest = images.subspan(index * UDSingleDB::kImageBytes);
        if (!loaded.GetPtrSingleDB(index)->UdFromMemory(rest.first(std::min(rest.size(), UDSingleDB::kImageBytes)),
                                                        index))
            return false;
    }
    // With three images the current OEM database is carried over, which has to happen before the
    // move replaces it.
    if (const UDSingleDB* oem = m_database->GetPtrSingleDB_OEM(); oem && count == 3)
        oem->CopyTo(*loaded.GetPtrSingleDB_OEM());
    *m_database = std::move(loaded);
    return true;
}

bool CPlexaAPI::HexConvertToBin_LG(const CString& binPath, const CString& hexPath)
{
    Bytes image(UDSingleDB::kImageBytes);
    const auto flavour = TLHexFile::GetFormatType(hexPath);
    const auto length = flavour ? TLHexFile(*flavour).ReadHexFile(image, hexPath) : std::nullopt;
    if (!length || *length > image.size()) {
        Trace("Failed to convert file");
        return false;
    }
    if (ReplaceFile(binPath, ByteView(image).first(*length)))
        return true;
    Trace(FileExists(binPath) ? "File WriteExt error" : "File open error to create");
    return false;
}
