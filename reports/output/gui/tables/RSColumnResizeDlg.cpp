#include "reports/output/gui/tables/RSColumnResizeDlg.h"

#include <QLocale>
#include <QMessageBox>
#include <cstdint>
#include <cmath>
#include <limits>

#include "platform/gui/ResourceText.h"
#include "resources/ResourceModule.h"

CRSColumnResizeDlg::CRSColumnResizeDlg(double width, QWidget* parent)
    : CTemplateEditDialog(kTemplate, kWidthId, parent), inches(width)
{
    SetEditText(QLocale().toString(inches, 'g', 6));
}

bool CRSColumnResizeDlg::TakeEntry()
{
    const QString text = EditText().trimmed();
    bool ok = false;
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value) || value <= 0.0 ||
        value * 100.0 > std::numeric_limits<std::int32_t>::max()) {
        QMessageBox::warning(this, windowTitle(), platform::FromResourceText(res::LoadString(kBadWidthText)));
        if (QWidget* edit = Control(kWidthId))
            edit->setFocus();
        return false;
    }
    inches = value;
    return true;
}
