#pragma once
// Choosing and loading another picture for a picture item, shared by the picture window's
// menu and the header dialog's logo.

#include <functional>

class CFileSpec;
class CReportImageData;
class CStr;
class QWidget;

// The picture file selection; the empty specification when the user cancels.
CFileSpec ChooseReportPicture(QWidget* parent);

// Tests' stand-in for the selection; empty: the file dialog.
using PictureChooser = std::function<CFileSpec(QWidget* parent)>;
PictureChooser& PictureChooserSeam();

// Loads the file into the item. A file that cannot be opened keeps the item's picture and
// warns with its path (owner: the window asking); false then.
bool LoadReportPicture(CReportImageData& image, const CStr& path, QWidget* owner);
