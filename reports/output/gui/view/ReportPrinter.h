#pragma once
// The printer of a report window's print job: the default printer, and the printer the
// user picks in the system's print dialog after choosing the reports. Tests set the
// printer up themselves (a PDF file) so that no dialog of the system's comes up.

#include <functional>

class QPrinter;
class QString;
class QWidget;

// Sets the printer up as the default printer (or, without one, the first printer there
// is); false when there is no printer at all.
bool SetUpDefaultPrinter(QPrinter& printer);
// The system's print dialog over the printer; false when the user cancels.
bool ChoosePrinter(QPrinter& printer, QWidget* owner);

// Tests' stand-in for both: sets the printer up (false: no printer); the print dialog is
// then skipped. Empty: the system's printers.
using PrinterSetUp = std::function<bool(QPrinter& printer)>;
PrinterSetUp& PrinterSetUpSeam();
// A stand-in that prints to a PDF file at the path.
PrinterSetUp PrintToPdfFile(const QString& path);
