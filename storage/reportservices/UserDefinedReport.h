#pragma once
// IUserDefinedReport: a user-defined report type shown as a document. It previews its
// reports itself when the document window's reports button is pressed, where any other
// document sends a sample's reports to the screen.

class IUserDefinedReport {
public:
    virtual ~IUserDefinedReport() = default;
    virtual void PreviewReports() = 0;
};
