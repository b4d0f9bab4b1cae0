/*
 * Defines the destructor out of line, giving the interface's vtable one home.
 */
#include "reports/fits/SummaryResultsSource.h"

ISummaryResults::~ISummaryResults() = default;
