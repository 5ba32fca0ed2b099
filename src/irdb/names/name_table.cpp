/*
 * Ties buttons to the named columns of a function-name record, and finds, reads and changes such
 * records. One list of columns serves all of this, and a button's position in it is also the index
 * of its text in m_buttonTexts. A search loads a record into the members, the button methods work
 * on those members, and DbUpdateData of the base class carries changes to the file.
 */
#include "irdb/names/name_table.h"

#include "irdb/names/class_registry.h"
#include "irdb/names/lookup.h"

using namespace db_button;

namespace {

struct ButtonColumn {
    int buttonId;
    CString name;
};

// Must yield kButtons entries: 22 listed, 10 digits, 2 more and 40 for the LCD pages make 74.
// Columns are matched to the file by name, so after renaming one the texts stored under the old
// name are no longer read.
std::vector<ButtonColumn> MakeButtonColumns()
{
    std::vector<ButtonColumn> columns{{kPowerOn, "POWERON"},    {kPowerOff, "POWEROFF"},
                                      {kVolumeUp, "VOLUP"},     {kVolumeDown, "VOLDOWN"},
                                      {kMute, "MUTE"},          {kChannelUp, "CHUP"},
                                      {kChannelDown, "CHDOWN"}, {kPreviousChannel, "PREVCH"},
                                      {kGuide, "GUIDE"},        {kMenu, "MENU"},
                                      {kInfo, "INFO"},          {kExit, "EXIT"},
                                      {kRewind, "REW"},         {kFastForward, "FF"},
                                      {kStop, "STOP"},          {kPlay, "PLAY"},
                                      {kPause, "PAUSE"},        {kUp, "UP"},
                                      {kDown, "DOWN"},          {kLeft, "LEFT"},
                                      {kRight, "RIGHT"},        {kSelect, "SELECT"}};
    for (const int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
        columns.push_back({kDigit0 + digit, Format("N%d", digit)});
    columns.push_back({kPlus10, "NP10"});
    columns.push_back({kEnter, "ENTER"});
    // The left side has the upper ids of a page: XP1R1 is kFirstLcd, XP1L1 is kFirstLcd + 5 and
    // XP2L3 is kFirstLcd + 17.
    for (int page = 0; page < 4; ++page)
        for (const char side : {'L', 'R'})
            for (int row = 0; row < kLcdPerColumn; ++row)
                columns.push_back({kFirstLcd + page * kLcdPerPage + (side == 'L' ? kLcdPerColumn : 0) + row,
                                   Format("XP%d%c%d", page + 1, side, row + 1)});
    return columns;
}

const std::vector<ButtonColumn>& ButtonColumns()
{
    static const std::vector<ButtonColumn> columns = MakeButtonColumns();
    return columns;
}

} // namespace

std::optional<int> TDBTypeQZ1::ButtonOfColumn(const CString& column)
{
    const auto index = lookup::IndexOf(ButtonColumns(), column, &ButtonColumn::name);
    return index ? std::optional(ButtonColumns()[*index].buttonId) : std::nullopt;
}

// The setup number and m_isDefault keep their values.
void TDBTypeQZ1::SetEmpty()
{
    m_deviceId = m_brandName = m_modelName = m_deviceButton = m_note = "";
    m_buttonTexts = {};
}

CStringArray TDBTypeQZ1::ColumnNames()
{
    CStringArray names{"SETUPNUMBER", "ISDEFAULT", "DEVICEID", "BRANDNAME", "MODELNAME", "DEVICEBTN"};
    for (const ButtonColumn& column : ButtonColumns())
        names.push_back(column.name);
    names.push_back("NOTE");
    return names;
}

// Serves reading and writing alike, as m_direction decides which way each call copies. A column
// that the file lacks leaves its member as it was, even with the value of an earlier record.
void TDBTypeQZ1::OsDB_FieldExchange()
{
    FieldExchangeLong("SETUPNUMBER", m_setupNumber);
    FieldExchangeLong("ISDEFAULT", m_isDefault);
    FieldExchangeText("DEVICEID", m_deviceId);
    FieldExchangeText("BRANDNAME", m_brandName);
    FieldExchangeText("MODELNAME", m_modelName);
    FieldExchangeText("DEVICEBTN", m_deviceButton);
    for (std::size_t i = 0; i < kButtons; ++i)
        FieldExchangeText(ButtonColumns()[i].name, m_buttonTexts[i]);
    FieldExchangeText("NOTE", m_note);
}

// An unknown class id clears the selection without moving to another record.
bool TDBTypeQZ1Mgr::FindFunctionTable(int classId, int setupNumber)
{
    const auto className = TMRegistryDevice::DeviceIDSystemToString(classId);
    m_selected = className && FindFunctionTable(*className, setupNumber);
    return m_selected;
}

// The first DbMoveNext delivers the first record again, which merely repeats one comparison. After
// a failed search the members hold the last record read, so m_selected alone tells whether they
// are the table asked for.
bool TDBTypeQZ1Mgr::FindFunctionTable(const CString& className, int setupNumber)
{
    m_selected = DbMoveFirst();
    while (m_selected && (m_setupNumber != setupNumber || m_deviceId != className))
        m_selected = DbMoveNext();
    return m_selected;
}

std::optional<CString> TDBTypeQZ1Mgr::GetButtonText(int buttonId) const
{
    const auto index = lookup::IndexOf(ButtonColumns(), buttonId, &ButtonColumn::buttonId);
    if (!index)
        return std::nullopt;
    // Names are padded to stand centred on the remote's display; the shortest keep their blank.
    CString text = m_buttonTexts[*index];
    if (text.GetLength() > 2 && text.StartsWith(" "))
        text = text.Mid(1);
    // The length is tested anew after the first cut: " TV " becomes "TV", but " A " stops at "A ".
    if (text.GetLength() > 2 && text.EndsWith(" "))
        text = text.Left(text.GetLength() - 1);
    return text;
}

// Changes the member alone; moving to another record before DbUpdateData loses the text.
bool TDBTypeQZ1Mgr::SetButtonText(int buttonId, const CString& text)
{
    const auto index = lookup::IndexOf(ButtonColumns(), buttonId, &ButtonColumn::buttonId);
    if (index)
        m_buttonTexts[*index] = text;
    return index.has_value();
}
