#pragma once
// One save of a document into its subset file: every block the document writes
// between the two ends of this object reaches the file together, or none does (see
// CSubsetFile::BeginSave). A save left without End failed.

class CSubsetFile;

class CSubsetSave {
public:
    explicit CSubsetSave(CSubsetFile* file);
    ~CSubsetSave();
    CSubsetSave(const CSubsetSave&) = delete;
    CSubsetSave& operator=(const CSubsetSave&) = delete;

    // Ends the save with what the document's write answered: 1 when written is not 0
    // and the whole save reached the file, else 0 (and the file is as it was).
    int End(int written);

private:
    CSubsetFile* m_file;
};
