#pragma once

#include "wizard/model/device_program.h"

// The list of activities that the user edits, and how an activity is made from the device that it is about.
//
// In the movie an entry reads "<verb> <number>|<activity name>|<device name>". "flob.ls_sl00" onwards is the user's
// list, with "EDIT <activity id>" for what exists; "flob.ls_de00" onwards are the offers, "ADD <device id>". The movie
// copies an offer into the list, changes names in it and removes entries from it.
class CDeviceArray {
public:
    static constexpr int kRowCount = 100;
    // In an offer, in place of a device id.
    static constexpr int kDeviceChosenLater = 0;
    static constexpr int kFavorites = -1;

    explicit CDeviceArray(CWizardYKF34& wizard) : m_wizard(wizard) {}

    void UpdateDeviceList(const CWDeviceProgram& activities);
    // An entry that counts as if it stood at the end of the movie's list.
    void AddEntry(const CString& entry) { m_added.push_back(entry); }
    void ApplyDeviceList();

    // Gives the activity the source's keys, the look of its category and a link to it. A name that the user chose
    // stays.
    void AddCategoryActivity(const CWDevice& source, const CWDevice& activity) const;
    // Only the activity's menu button.
    void AddCategoryActivityEx(const CWDevice& source, const CWDevice& activity) const;

private:
    void CreateActivity(int sourceId, const CString& name) const;

    CWizardYKF34& m_wizard;
    CStringArrayEx m_listed;
    CStringArray m_added;
};

class CLayoutActivity {
public:
    // Marks an activity's layout as final, once it has something to operate.
    static bool FinalizeLayout(const R2DKLDeviceEx& activity);
};
