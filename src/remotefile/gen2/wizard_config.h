#pragma once

class R2VZObjArchive;

// The hook through which the wizard keeps a block of its own inside a generation-2 file. An answer of false, or an
// archive exception, fails the whole load or save. A save calls SaveFile twice; both calls must write the same.
class CWizardConfig {
public:
    virtual bool LoadFile(R2VZObjArchive&) { return false; }
    virtual bool SaveFile(R2VZObjArchive&) { return false; }
    virtual ~CWizardConfig() = default;
};
