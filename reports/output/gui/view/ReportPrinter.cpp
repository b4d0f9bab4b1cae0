/*
 * Points a QPrinter at a printer for the report view's print job. SetUpDefaultPrinter runs first,
 * and ChoosePrinter follows when the user is to decide. A function in the PrinterSetUpSeam slot
 * replaces the first step and makes the second succeed without a dialog.
 */
#include "reports/output/gui/view/ReportPrinter.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "core/hooks/SeamSlot.h"

namespace {

struct PrinterSetUpTag;

}  // namespace

PrinterSetUp& PrinterSetUpSeam()
{
    return SeamSlot<PrinterSetUp, PrinterSetUpTag>();
}

bool SetUpDefaultPrinter(QPrinter& printer)
{
    if (const PrinterSetUp& seam = PrinterSetUpSeam())
        return seam(printer);
    QPrinterInfo chosen = QPrinterInfo::defaultPrinter();
    if (chosen.isNull()) {
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        if (printers.isEmpty())
            return false;
        // Without a system default the first printer listed is used.
        chosen = printers.front();
    }
    printer.setPrinterName(chosen.printerName());
    return true;
}

bool ChoosePrinter(QPrinter& printer, QWidget* owner)
{
    if (PrinterSetUpSeam())
        return true;
    // The reports are chosen in our own dialog: no selection, no page range, no file.
    QPrintDialog dialog(&printer, owner);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    return dialog.exec() == QDialog::Accepted;
}

PrinterSetUp PrintToPdfFile(const QString& path)
{
    // The path is captured by value, since the function is called after this one has returned.
    return [path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
}
