#pragma once
// For the options pages' tests: a sample window of its own in which the report type's
// Edit opens its page, and the page of the editor class found in it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "reports/framework/ReportType.h"
#include "reports/model/options/ReportList.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/gui/container/Container.h"

template <class E>
E* EditInNewWindow(CReportType& report, CCoordSubset* sample, CContainer*& window, int width = 1100, int height = 800)
{
    window = new CContainer(sample, false);
    EXPECT_TRUE(window->CreateFrame());
    window->GetSubWindow()->show();
    window->GetSubWindow()->resize(width, height);
    report.Edit(window);
    QApplication::processEvents();
    E* found = nullptr;
    for (QWidget* child : window->GetSubWindow()->findChildren<QWidget*>())
        if (auto* editor = dynamic_cast<E*>(child))
            found = editor;
    return found;
}

// The sample's report list emptied, owning the report types then added to it.
inline CReportListBase& EmptyReportList(CGasAdsSample& sample)
{
    CReportListBase& list = sample.GetReportOptions()->GetReportList();
    list.Clear();
    list.SetOwning(true);
    return list;
}
