#pragma once
// CLinkSubsetOptions: second base of the data blocks whose contents depend on
// the creating program's options (sample-tube data, free-space, Po and
// temperature, backfill, preparation, dose and pressure options...). It links
// the block to the root-section part it belongs to, through which the block
// reaches its record of options (the section's GetFlags, then GetFlag).

class CCoordSubset;

class CLinkSubsetOptions {
public:
    CLinkSubsetOptions() = default;
    explicit CLinkSubsetOptions(CCoordSubset* section) : m_section(section) {}
    // A copy answers for the same section; assigning a block's contents keeps
    // the block in the section it belongs to.
    CLinkSubsetOptions(const CLinkSubsetOptions&) = default;
    CLinkSubsetOptions& operator=(const CLinkSubsetOptions&) { return *this; }
    virtual ~CLinkSubsetOptions();

    CCoordSubset* GetSection() const { return m_section; }
    void Attach(CCoordSubset* section) { m_section = section; }
    void Detach() { m_section = nullptr; }

private:
    CCoordSubset* m_section = nullptr;  // not owned
};
